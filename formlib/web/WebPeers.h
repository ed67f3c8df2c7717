// The web widgetset's controls and forms: DOM elements made and driven through Dom.h.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "formlib/Widgetset.h"

// Declares the peers that stand for a form and its controls on a web page. The form library's
// calls go down to the element through the overrides, while the page's reports come back through
// Events() or, for focus, through FocusEntered. A form peer makes control peers in CreateControl,
// handing each the events object it will report to. SetFocus and FocusEntered share focusReason_,
// which carries the caller's reason across to the focus event.
class WebControlPeer final : public widgetset::ControlPeer {
 public:
  WebControlPeer(widgetset::ControlKind kind, int form, widgetset::ControlEvents& events);
  ~WebControlPeer() override;
  // The page's reports carry a peer's address as a void pointer, which is cast straight back to
  // this class, so a peer must stay at one address while its element can report.
  WebControlPeer(const WebControlPeer&) = delete;
  WebControlPeer& operator=(const WebControlPeer&) = delete;

  void SetBounds(const TRect& bounds) override;
  void SendToBack() override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetColors(widgetset::Rgb background, widgetset::Rgb text) override;
  void SetFont(const widgetset::Typeface& font) override;
  void SetCursor(TCursor cursor) override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SetFocus(widgetset::FocusReason reason) override;
  void SelectAll() override;
  void MoveCaret(int characters, bool extendSelection) override;
  void SetDefaultLook(bool isDefault) override;
  void Click() override;
  void SetAccessibleName(const std::string& name) override;
  void SetLabelFor(widgetset::ControlPeer& control) override;

  // What the page reports of the element (Dom.h's formlib_control_event).
  void FocusEntered(bool byMouse);
  widgetset::ControlEvents& Events() const { return events_; }

 private:
  widgetset::ControlKind kind_;
  // Held by reference and not owned: the events object must outlive the peer, as reports reach it
  // through here.
  widgetset::ControlEvents& events_;
  int element_;
  // The reason that SetFocus gives to the focus event it causes.
  std::optional<widgetset::FocusReason> focusReason_;
};

class WebFormPeer final : public widgetset::FormPeer {
 public:
  explicit WebFormPeer(widgetset::FormEvents& events);
  ~WebFormPeer() override;
  WebFormPeer(const WebFormPeer&) = delete;
  WebFormPeer& operator=(const WebFormPeer&) = delete;

  // Answers from the peer's own copy, without asking the page, so SetCaption has to keep caption_
  // current.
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
  std::unique_ptr<widgetset::ControlPeer> CreateControl(widgetset::ControlKind kind,
                                                        widgetset::ControlEvents& events) override;

  widgetset::FormEvents& Events() const { return events_; }

 private:
  widgetset::FormEvents& events_;
  int element_;
  std::string caption_;
};
