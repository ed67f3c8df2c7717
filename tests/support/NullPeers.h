// The null widgetset's window or control under a form library object, for the tests on the null
// widgetset.
#pragma once

#include "formlib/Control.h"
#include "formlib/Form.h"
#include "formlib/null/NullWidgetset.h"

namespace nullwidgetset {

inline NullForm& PeerOf(const TForm& form) { return static_cast<NullForm&>(form.Peer()); }

inline NullControl& PeerOf(const TControl& control) {
  return dynamic_cast<NullControl&>(control.Peer());
}

}  // namespace nullwidgetset
