// The page learns of each count of the window, for its exact count beside the window.
#pragma once

class TForm1;

// From now on, each click on CONTEGGIA tells the page the texts of N and M that the count read,
// what the window then showed (the result field's text, or the error box's message) and the
// window's decimal symbol, which the exact count's numbers follow.
void NoticeCountsOnThePage(TForm1& form);
