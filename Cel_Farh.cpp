// The main window: its stored description "TFORM1", its construction and its handlers.
#include "Cel_Farh.h"

#include <array>
#include <functional>
#include <variant>

#include "core/4-command/CountCommand.h"
#include "formlib/Application.h"

TForm1* Form1 = nullptr;

namespace {

// The face that stands in for "MS Sans Serif" in every font of the window. At 96 pixels per inch
// "0" in its 11-pixel face is 13 pixels high, so the stored layout holds unscaled, and every bold
// 19-pixel caption fits its label.
constexpr char kFaceName[] = "Cantarell";

using Handler = void (TForm1::*)(TObject*);
// The field that a control is stored into; its type is the control's class.
using ControlField = std::variant<TLabel * TForm1::*, TEdit * TForm1::*, TButton * TForm1::*>;

constexpr int kNoTabStop = -1;

struct ControlDescription {
  ControlField field;
  int left, top, width, height;
  const char* caption;  // a label's or button's caption, an edit field's initial text
  TColor color;
  TColor fontColor;
  int fontHeight;
  bool bold;
  TCursor cursor;
  int tabOrder;                // kNoTabStop for the labels
  Handler handler;             // OnClick of a button, OnChange of an edit field
  const char* accessibleName;  // for a screen reader; a label is read by its caption
};

struct FormDescription {
  const char* caption;
  int left, top, width, height;  // outer: frame and title bar included
  TColor color;
  int fontHeight;  // the window's font, no style; the scaling is measured in it
  TColor fontColor;
  std::array<ControlDescription, 11> controls;  // in their order of creation
};

// clang-format off
constexpr FormDescription TFORM1 = {
    "FUNZIONI SURIETTIVE", 203, 179, 492, 326, clBtnFace, -11, clWindowText,
    {{
        {&TForm1::Label1,   176, 128,  30, 24, "M=",                                     clLime,    clRed,   -19, true,  TCursor::crDefault, kNoTabStop, nullptr,               nullptr},
        {&TForm1::Label4,   192,  16, 121, 24, "Quirandel",                              clAqua,    clBlack, -19, true,  TCursor::crDefault, kNoTabStop, nullptr,               nullptr},
        {&TForm1::Label5,    56, 136,  28, 24, "N=",                                     clLime,    clRed,   -19, true,  TCursor::crDefault, kNoTabStop, nullptr,               nullptr},
        {&TForm1::Label2,    16, 168, 204, 24, "N° Funnz. Suriettive =",                 clAqua,    clRed,   -19, true,  TCursor::crDefault, kNoTabStop, nullptr,               nullptr},
        {&TForm1::Label3,   104,  48, 332, 24, "NUMERRO FUNZIONI SURIETTIVE",            clAqua,    clRed,   -19, true,  TCursor::crDefault, kNoTabStop, nullptr,               nullptr},
        {&TForm1::Label6,    96,  80, 347, 24, "di A di N elementi su B di M elementi",  clAqua,    clRed,   -19, true,  TCursor::crDefault, kNoTabStop, nullptr,               nullptr},
        {&TForm1::Edit1,     88, 128,  65, 32, "",                                       clLime,    clRed,   -19, true,  TCursor::crDefault, 0,          &TForm1::Edit1Change,  "N: numero di elementi di A"},
        {&TForm1::Button1,  296, 120, 113, 33, "CONTEGGIA",                              clBtnFace, clBlack, -16, true,  TCursor::crHelp,    1,          &TForm1::Button1Click, "CONTEGGIA"},
        {&TForm1::Edit2,    216, 160, 241, 32, "",                                       clAqua,    clRed,   -19, true,  TCursor::crDefault, 2,          nullptr,               "Numero di funzioni suriettive"},
        {&TForm1::Button2,   40, 232,  73, 25, "Esci",                                   clBtnFace, clBlack, -19, false, TCursor::crHSplit,  3,          &TForm1::Button2Click, "Esci"},
        {&TForm1::Edit3,    208, 120,  65, 32, "",                                       clLime,    clRed,   -19, true,  TCursor::crDefault, 4,          nullptr,               "M: numero di elementi di B"},
    }},
};
// clang-format on

// The label beside each field names it for a screen reader.
struct FieldLabel {
  TLabel* TForm1::*label;
  TEdit* TForm1::*field;
};

constexpr FieldLabel kFieldLabels[] = {
    {&TForm1::Label5, &TForm1::Edit1},  // "N="
    {&TForm1::Label1, &TForm1::Edit3},  // "M="
    {&TForm1::Label2, &TForm1::Edit2},  // "N° Funnz. Suriettive ="
};

// What the count command needs of an edit field.
class EditField final : public CountField {
 public:
  explicit EditField(TEdit& edit) : edit_(edit) {}
  std::string Text() const override { return edit_.Text(); }
  void SetText(const std::string& text) override { edit_.SetText(text); }
  void SetVisible(bool visible) override { edit_.SetVisible(visible); }

 private:
  TEdit& edit_;
};

void ApplyCommon(TControl& control, const ControlDescription& description) {
  control.SetBounds(description.left, description.top, description.width, description.height);
  control.SetColor(description.color);
  control.SetFont({kFaceName, description.fontHeight, description.fontColor, description.bold});
  control.SetCursor(description.cursor);
  if (description.accessibleName != nullptr) {
    control.SetAccessibleName(description.accessibleName);
  }
}

}  // namespace

TForm1::TForm1() {
  SetCaption(TFORM1.caption);
  SetBounds(TFORM1.left, TFORM1.top, TFORM1.width, TFORM1.height);
  SetColor(TFORM1.color);
  SetFont({kFaceName, TFORM1.fontHeight, TFORM1.fontColor, false});
  for (const ControlDescription& description : TFORM1.controls) {
    std::visit(
        [&](auto TForm1::*field) {
          using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*field)>>;
          Control& control = Insert<Control>();
          this->*field = &control;
          ApplyCommon(control, description);
          if constexpr (std::is_same_v<Control, TEdit>) {
            control.SetText(description.caption);
          } else {
            control.SetCaption(description.caption);
          }
          if constexpr (!std::is_same_v<Control, TLabel>) {
            control.SetTabOrder(description.tabOrder);
          }
        },
        description.field);
  }
  for (const FieldLabel& pair : kFieldLabels) {
    (this->*pair.label)->SetFocusControl(*(this->*pair.field));
  }
  ScaleToScreen();
  // The handlers are wired last, so that none runs while the window is built.
  for (const ControlDescription& description : TFORM1.controls) {
    if (description.handler == nullptr) {
      continue;
    }
    const TNotifyEvent handler = std::bind_front(description.handler, this);
    std::visit(
        [&](auto TForm1::*field) {
          auto* control = this->*field;
          if constexpr (std::is_same_v<decltype(control), TEdit*>) {
            control->OnChange = handler;
          } else if constexpr (std::is_same_v<decltype(control), TButton*>) {
            control->OnClick = handler;
          }
        },
        description.field);
  }
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  EditField result(*Edit2);
  CountCommand(EditField(*Edit1), EditField(*Edit3), result);
}

void TForm1::Button2Click(TObject* /*Sender*/) { RequestQuit(); }

void TForm1::Edit1Change(TObject* /*Sender*/) {
  EditField result(*Edit2);
  HideResult(result);
}
