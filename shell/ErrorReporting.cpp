// The error box and the reporting of handlers' errors.
#include "shell/ErrorReporting.h"

#include "formlib/Application.h"
#include "formlib/MessageBox.h"
#include "platform/floating-point/FloatingPoint.h"

// Reports an error in a fixed order: floating-point unit reloaded, mouse released, box shown.
void ShowErrorBox(const Exception& error) {
  ModalMessageBox(error.Message() + ".", Application->Title(), kMbOk | kMbIconError);
}

void ReportError(const Exception& error, TObject* /*Sender*/) {
  ReleaseMouseCapture();
  // Tested only after the release, so a silent EAbort also leaves no mouse grab behind.
  if (dynamic_cast<const EAbort*>(&error) != nullptr) {
    return;
  }
  ShowErrorBox(error);
}

void HandleError(const Exception& error, TObject* Sender) {
  LoadStartupControlWord();
  ReportError(error, Sender);
}
