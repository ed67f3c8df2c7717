// The web widgetset's controls and forms: DOM elements made and driven through Dom.h.
#pragma once

#include <memory>
#include <string>

#include "formlib/Widgetset.h"

// What every kind of control does on its element, which it owns. The page names it by its
// WebControl (Dom.h's flPeer), and reports a field's and a button's input to it.
class WebControl : public virtual widgetset::ControlPeer {
 public:
  ~WebControl() override;
  WebControl(const WebControl&) = delete;
  WebControl& operator=(const WebControl&) = delete;

  int Element() const { return element_; }

  void SetBounds(const TRect& bounds) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetColors(widgetset::Rgb background, widgetset::Rgb text) override;
  void SetFont(const widgetset::Typeface& font) override;
  void SetCursor(TCursor cursor, const CursorPicture& picture) override;
  void SetAccessibleName(const std::string& name) override;

 protected:
  // create makes the element on the form.
  WebControl(int (*create)(int form, void* peer), int form) : element_(create(form, this)) {}

 private:
  int element_;
};

// An edit field or a button: what the page reports of it (Dom.h's formlib_control_event).
class WebFocusable : public WebControl, public virtual widgetset::FocusablePeer {
 public:
  void SetFocus(widgetset::FocusReason reason) override;

  // The element took the focus: by the mouse, or by the page's window becoming active again, the
  // browser giving back the element it had (or else the form library's own request).
  void FocusEntered(bool byMouse);
  bool KeyPressed(widgetset::Key key, widgetset::Modifiers modifiers);
  // The page's kInput or kClick.
  virtual void Reported(int /*event*/) {}

 protected:
  WebFocusable(int (*create)(int form, void* peer), int form, widgetset::FocusableEvents& events)
      : WebControl(create, form), events_(events) {}

 private:
  widgetset::FocusableEvents& events_;
};

class WebLabelPeer final : public WebControl, public widgetset::LabelPeer {
 public:
  explicit WebLabelPeer(int form);

  void SetText(const std::string& text) override;
  void SendToBack() override;
  void SetLabelFor(widgetset::FocusablePeer& control) override;
};

class WebEditPeer final : public WebFocusable, public widgetset::EditPeer {
 public:
  WebEditPeer(int form, widgetset::EditEvents& events);

  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SelectAll() override;
  void MoveCaret(int characters, bool extendSelection) override;

  void Reported(int event) override;
  std::string PastedText(const char* offered) { return events_.PastedText(offered); }

 private:
  widgetset::EditEvents& events_;
};

class WebButtonPeer final : public WebFocusable, public widgetset::ButtonPeer {
 public:
  WebButtonPeer(int form, widgetset::ButtonEvents& events);

  void SetText(const std::string& caption) override;
  void SetDefaultLook(bool isDefault) override;
  void Click() override;

  void Reported(int event) override;

 private:
  widgetset::ButtonEvents& events_;
};

class WebFormPeer final : public widgetset::FormPeer {
 public:
  explicit WebFormPeer(widgetset::FormEvents& events);
  ~WebFormPeer() override;
  WebFormPeer(const WebFormPeer&) = delete;
  WebFormPeer& operator=(const WebFormPeer&) = delete;

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  void SetOuterBounds(const TRect& bounds) override;
  void SetColor(widgetset::Rgb color) override;
  void SetScrollExtent(int width, int height) override;
  TSize ClientSize() const override;
  TPoint ScrollPosition() const override;
  void SetScrollPosition(const TPoint& position) override;
  void Show() override;
  bool Visible() const override;
  void ActivateWindow() override;
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  std::unique_ptr<widgetset::LabelPeer> CreateLabel() override;
  std::unique_ptr<widgetset::EditPeer> CreateEdit(widgetset::EditEvents& events) override;
  std::unique_ptr<widgetset::ButtonPeer> CreateButton(widgetset::ButtonEvents& events) override;

  widgetset::FormEvents& Events() const { return events_; }

 private:
  widgetset::FormEvents& events_;
  int element_;
  std::string caption_;
};
