// Qt's focus reasons and key presses in the form library's terms. Used inside the Qt widgetset
// only.
#pragma once

#include <Qt>

#include "formlib/Widgetset.h"

class QEvent;

widgetset::FocusReason ToFocusReason(Qt::FocusReason reason);
Qt::FocusReason ToQtFocusReason(widgetset::FocusReason reason);

// Reports a key press to the control's events; true when the form library acted on it, and the
// event is then accepted and goes no further.
bool ReportKey(QEvent& event, widgetset::FocusableEvents& events);
