// The error box: how an error that leaves one of the program's handlers is shown.
#pragma once

#include "core/0-errors/Errors.h"

class TObject;

// Shows the error's message followed by one "." (always, also after a final period), captioned
// with ApplicationTitle, with one OK button and the stop icon; returns once it is dismissed.
void ShowErrorBox(const Exception& error);

// Releases any mouse grab, then shows the error box for every error but an EAbort. Sender, the
// form whose event failed, is not used.
void ReportError(const Exception& error, TObject* Sender);

// The application's error hook: the floating-point unit is set back to its start-up state
// (a failed count leaves nothing behind), then the error is reported.
void HandleError(const Exception& error, TObject* Sender);
