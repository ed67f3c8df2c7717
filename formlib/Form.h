// TForm: a top-level window that owns its controls, keeps their tab cycle and active control,
// scrolls them when it is too small for them, and scales them to the screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formlib/Control.h"
#include "formlib/Graphics.h"
#include "formlib/MenuItem.h"
#include "formlib/Widgetset.h"

class TForm : public TObject, private widgetset::FormEvents, private TControlSite {
 public:
  TForm();
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  // Every form that exists now, in the order of their creation.
  static const std::vector<TForm*>& Existing();

  // The widgetset's native window; for the form library, the widgetsets and their tests.
  widgetset::FormPeer& Peer() const { return *peer_; }
  // What the form's controls ask of it.
  TControlSite& Site() { return *this; }

  // The window's title bar text.
  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // The window's outer top-left corner on the screen and its outer size, frame and title bar
  // included.
  void SetBounds(int left, int top, int width, int height);
  // The background of the client area.
  void SetColor(TColor color);
  // The window's own font: no control takes it, but the scaling to the screen is measured in it.
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  bool Visible() const;
  // Shows and activates the window; the focus goes to the first control in tab order that
  // can take it, unless a control of the window already holds it.
  void Show();
  // Closes the window as its close button does: the MainForm's ends the program; any other form
  // runs OnClose, hides, and gives the activation back to the MainForm. Shown again, it gives the
  // focus to the first control of its tab cycle.
  void Close();
  // A form beside the main one is closing: by Close or by the window's close button.
  TNotifyEvent OnClose;

  // The items that the window's system menu shows after a separator, where the widgetset lets the
  // program add to it (systemMenus); each item's onClick gets the form as Sender.
  void SetSystemMenuItems(std::vector<TMenuItem> items);

  // Creates a control on this form; the form owns it and destroys it with its window.
  template <class Control>
  Control& Insert() {
    auto control = std::make_unique<Control>(*this);
    Control& inserted = *control;
    controls_.push_back(std::move(control));
    return inserted;
  }

  // The control that holds the focus, or last held it while the window was active; null until
  // one has taken it.
  TWinControl* ActiveControl() const { return activeControl_; }

  // Moves the focus from control to the next control of the tab cycle that can take it (the
  // previous one when forward is false), round from the last to the first.
  void SelectNext(const TWinControl& control, bool forward) override;
  // Presses the first Cancel button that is visible and enabled.
  bool PressCancelButton() override;

  // Scales the window as built to the screen: on a screen of other than 96 pixels per inch the
  // window's font follows the screen, the height of "0" in it is measured, and the controls are
  // scaled by it. The window's own position and size stay.
  void ScaleToScreen();
  // The height in pixels of the text "0" in the window's font.
  int MeasureTextHeight() const;
  // Scales every control, in its order of creation, by textHeight / 13: its rectangle, and its
  // font through its size in points on a screen of pixelsPerInch. Nothing changes at 13.
  void ScaleControls(int textHeight, int pixelsPerInch);

  // Fits the client area's scroll range to the visible controls' extent.
  void UpdateScrollExtent() override;
  // Scrolls the client area just far enough to show the whole control, or its top-left part when
  // it is larger than the client area.
  void ScrollInView(const TControl& control);

 private:
  // Makes control the active control; false when it already was.
  bool MakeActiveControl(TWinControl& control);

  // TControlSite
  TObject* ErrorSender() override { return this; }
  const widgetset::WidgetsetApplication& Desktop() const override;
  void NoteFocusRequest(const TWinControl& control, widgetset::FocusReason reason) override;
  // The reason of the form library's own request when the focus comes from it, however late the
  // widgetset reports it; a click is always Mouse. Every report ends the request.
  std::optional<widgetset::FocusReason> FocusArrived(TWinControl& control,
                                                     widgetset::FocusReason reported) override;

  // The focusable controls in the order of their TabOrder.
  std::vector<TWinControl*> TabCycle() const;
  // The first control of the tab cycle that can take the focus; null when none can.
  TWinControl* FirstInTabCycle() const;

  void WindowActivated() noexcept override;
  bool CloseRequested() noexcept override;
  void SystemMenuItemChosen(int index) noexcept override;
  // The closing of a form beside the main one: OnClose; false for the MainForm, which ends the
  // program instead.
  bool Closing();

  struct FocusRequest {
    const TWinControl* control;
    widgetset::FocusReason reason;
  };

  TFont font_;
  TWinControl* activeControl_ = nullptr;
  std::optional<FocusRequest> focusRequest_;
  std::vector<TMenuItem> systemMenuItems_;
  // Closed: shown again, the focus goes to the first control of the tab cycle.
  bool focusFromStart_ = false;
  // Declared first so that the window goes after its controls.
  std::unique_ptr<widgetset::FormPeer> peer_;
  std::vector<std::unique_ptr<TControl>> controls_;
};
