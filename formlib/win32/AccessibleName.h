// A control's name for screen readers, given by the program rather than by a label: Windows'
// readers would otherwise name an edit field after the static text just above it in the z-order,
// and the labels here lie beneath the fields.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Names one control for as long as it lives. Windows' own accessibility (MSAA's standard proxy,
// UI Automation's Win32 proxies) reads the name through Dynamic Annotation; a reader that asks
// the control itself (WM_GETOBJECT) gets the standard accessible object with the name put in.
class AccessibleName {
 public:
  AccessibleName(HWND control, const std::wstring& name);
  ~AccessibleName();
  AccessibleName(const AccessibleName&) = delete;
  AccessibleName& operator=(const AccessibleName&) = delete;

  // WM_GETOBJECT: the answer for the control's client object, with value as its value where the
  // control's own would differ; 0 for any other object, which the control's own window procedure
  // then answers.
  LRESULT Answer(WPARAM flags, LPARAM objectId, std::optional<std::wstring> value) const;

 private:
  HWND control_;
  std::wstring name_;
  bool annotated_ = false;
};
