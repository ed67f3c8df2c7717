// The null widgetset's window: what the form library set on it, its controls and scrolling, and
// the user's resizing, closing and switching. See formlib/null/NullWidgetset.h.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"
#include "formlib/null/NullControl.h"

namespace nullwidgetset {

class NullApplication;

class NullForm final : public widgetset::FormPeer {
 public:
  NullForm(NullApplication& application, widgetset::FormEvents& events);
  ~NullForm() override;
  NullForm(const NullForm&) = delete;
  NullForm& operator=(const NullForm&) = delete;

  // What the form library asked.
  widgetset::Rgb Color() const { return color_; }
  bool Active() const;
  int ActivatedReports() const { return activatedReports_; }
  // The form's controls in their order of creation.
  const std::vector<NullControl*>& Controls() const { return controls_; }
  // The form's controls from the bottom of the stacking to its top.
  const std::vector<NullControl*>& Stacking() const { return stacking_; }

  // The user resizes the window: the part of the client area that shows the controls.
  void ResizeClient(int width, int height);
  // The close button: true when the form library let the window close (it is hidden then).
  bool RequestClose();
  // Another program's window takes the activation, and gives it back.
  bool SwitchAway();
  bool SwitchTo();
  // The user chooses an item that the form library added to the window's system menu.
  bool ChooseSystemMenuItem(const std::string& caption);

  // widgetset::FormPeer
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void SetOuterBounds(const TRect& bounds) override;
  void SetColor(widgetset::Rgb color) override { color_ = color; }
  void SetScrollExtent(int width, int height) override;
  TSize ClientSize() const override { return clientSize_; }
  TPoint ScrollPosition() const override { return scrollPosition_; }
  void SetScrollPosition(const TPoint& position) override;
  void Show() override;
  void Hide() override;
  bool Visible() const override { return visible_; }
  void ActivateWindow() override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  std::unique_ptr<widgetset::LabelPeer> CreateLabel() override;
  std::unique_ptr<widgetset::EditPeer> CreateEdit(widgetset::EditEvents& events) override;
  std::unique_ptr<widgetset::ButtonPeer> CreateButton(widgetset::ButtonEvents& events) override;
  std::unique_ptr<widgetset::MemoPeer> CreateMemo(widgetset::FocusableEvents& events) override;
  std::unique_ptr<widgetset::ProgressBarPeer> CreateProgressBar() override;
  void SetSystemMenuItems(const std::vector<std::string>& captions) override {
    systemMenuItems_ = captions;
  }

 private:
  friend class NullApplication;
  friend class NullControl;
  friend class NullFocusable;
  friend class NullLabel;

  NullApplication& application_;
  widgetset::FormEvents& events_;
  std::string caption_;
  widgetset::Rgb color_;
  TSize scrollExtent_;
  TSize clientSize_;
  bool clientResized_ = false;
  TPoint scrollPosition_;
  bool visible_ = false;
  bool enabled_ = true;
  int activatedReports_ = 0;
  std::vector<NullControl*> controls_;
  std::vector<NullControl*> stacking_;
  // The control that gets the focus when the window becomes active.
  NullFocusable* windowFocus_ = nullptr;
  std::vector<std::string> systemMenuItems_;
};

}  // namespace nullwidgetset
