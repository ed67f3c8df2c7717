// The Qt widgetset's native controls and windows: a QLabel, an EditWidget or a ButtonWidget on a
// FormWindow's scrolled client area. Used inside the Qt widgetset and its tests only.
//
// A form reports WindowActivated as it shows, on ActivateWindow, and on every activation of its
// window (FormWindow); Qt's own giving back of the focus then finds it where the form put it.
#pragma once

#include <QPalette>
#include <QWidget>
#include <memory>
#include <string>

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"
#include "formlib/qt/FormWindow.h"

class ButtonWidget;
class EditWidget;
class MemoWidget;
class QLabel;
class QProgressBar;

// What every kind of control does on its widget, which it owns.
class QtControl : public virtual widgetset::ControlPeer {
 public:
  ~QtControl() override;
  QtControl(const QtControl&) = delete;
  QtControl& operator=(const QtControl&) = delete;

  QWidget& Widget() const { return *widget_; }

  void SetBounds(const TRect& bounds) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetColors(widgetset::Rgb background, widgetset::Rgb text) override;
  void SetFont(const widgetset::Typeface& font) override;
  void SetCursor(TCursor cursor, const CursorPicture& picture) override;
  void SetAccessibleName(const std::string& name) override;

 protected:
  // The palette roles of the widget's surface and text, and the cursor it shows for crDefault.
  QtControl(QWidget* widget, QPalette::ColorRole background, QPalette::ColorRole text,
            Qt::CursorShape defaultCursor);

 private:
  QWidget* widget_;
  QPalette::ColorRole background_;
  QPalette::ColorRole text_;
  Qt::CursorShape defaultCursor_;
};

// An edit field or a button.
class QtFocusable : public QtControl, public virtual widgetset::FocusablePeer {
 public:
  void SetFocus(widgetset::FocusReason reason) override;

 protected:
  using QtControl::QtControl;
};

class QtLabelPeer final : public QtControl, public widgetset::LabelPeer {
 public:
  explicit QtLabelPeer(QWidget* parent);

  void SetText(const std::string& text) override;
  void SendToBack() override;
  void SetLabelFor(widgetset::FocusablePeer& control) override;
  void SetWordWrap(bool wrap) override;

 private:
  QLabel* label_;
};

class QtEditPeer final : public QtFocusable, public widgetset::EditPeer {
 public:
  QtEditPeer(QWidget* parent, widgetset::EditEvents& events);

  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SelectAll() override;
  void MoveCaret(int characters, bool extendSelection) override;
  void SetMenuItems(const std::vector<std::string>& captions) override;

 private:
  EditWidget* edit_;
};

class QtMemoPeer final : public QtFocusable, public widgetset::MemoPeer {
 public:
  QtMemoPeer(QWidget* parent, widgetset::FocusableEvents& events);

  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  MemoWidget* memo_;
};

class QtProgressBarPeer final : public QtControl, public widgetset::ProgressBarPeer {
 public:
  explicit QtProgressBarPeer(QWidget* parent);

  void SetPercent(int percent) override;

 private:
  QProgressBar* bar_;
};

class QtButtonPeer final : public QtFocusable, public widgetset::ButtonPeer {
 public:
  QtButtonPeer(QWidget* parent, widgetset::ButtonEvents& events);

  void SetText(const std::string& caption) override;
  void SetDefaultLook(bool isDefault) override;
  void Click() override;

 private:
  ButtonWidget* button_;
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
  void Hide() override;
  bool Visible() const override;
  void ActivateWindow() override;
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  std::unique_ptr<widgetset::LabelPeer> CreateLabel() override;
  std::unique_ptr<widgetset::EditPeer> CreateEdit(widgetset::EditEvents& events) override;
  std::unique_ptr<widgetset::ButtonPeer> CreateButton(widgetset::ButtonEvents& events) override;
  std::unique_ptr<widgetset::MemoPeer> CreateMemo(widgetset::FocusableEvents& events) override;
  std::unique_ptr<widgetset::ProgressBarPeer> CreateProgressBar() override;

 private:
  widgetset::FormEvents& events_;
  std::unique_ptr<FormWindow> window_;
};
