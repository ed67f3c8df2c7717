// The Qt widgets under the form library's objects, for the tests of the Qt widgetset.
#pragma once

#include <QWidget>

#include "formlib/Control.h"
#include "formlib/Form.h"
#include "formlib/qt/QtPeers.h"

inline QWidget* QtWidget(const TControl& control) {
  return &dynamic_cast<QtControl&>(control.Peer()).Widget();
}

// The form's top-level window.
inline QWidget* QtWindow(const TForm& form) {
  return &static_cast<QtFormPeer&>(form.Peer()).Window();
}

// The surface of the form's client area, which the controls stand on.
inline QWidget* QtClient(const TForm& form) {
  return &static_cast<QtFormPeer&>(form.Peer()).Surface();
}
