// The Qt widgetset's native controls and windows: a QLabel, an EditWidget or a ButtonWidget on a
// FormWindow's scrolled client area. Used inside the Qt widgetset and its tests only.
//
// A form reports WindowActivated as it shows, on ActivateWindow, and on every activation of its
// window (FormWindow); Qt's own giving back of the focus then finds it where the form put it.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "formlib/Widgetset.h"
#include "formlib/qt/FormWindow.h"

class QtControlPeer final : public widgetset::ControlPeer {
 public:
  QtControlPeer(widgetset::ControlKind kind, QWidget* parent, widgetset::ControlEvents& events);
  ~QtControlPeer() override;
  QtControlPeer(const QtControlPeer&) = delete;
  QtControlPeer& operator=(const QtControlPeer&) = delete;

  QWidget& Widget() const { return *widget_; }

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

 private:
  widgetset::ControlKind kind_;
  QWidget* widget_;
};

class QtFormPeer final : public widgetset::FormPeer {
 public:
  explicit QtFormPeer(widgetset::FormEvents& events);

  FormWindow& Window() const { return *window_; }
  // The surface of the client area that the controls stand on.
  QWidget& Surface() const;

  std::string Caption() const override;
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

 private:
  widgetset::FormEvents& events_;
  std::unique_ptr<FormWindow> window_;
};
