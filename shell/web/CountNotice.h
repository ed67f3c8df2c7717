// The page learns of each count of the window, for its exact count beside the window.
#pragma once

class TForm1;

// From now on, each click on CONTEGGIA tells the page the N and M that the count read and what
// the window then showed: the result field's text, or the error box's message.
void NoticeCountsOnThePage(TForm1& form);
