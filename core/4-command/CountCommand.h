// The count command and the hide rule, over the three fields they touch.
#pragma once

#include <string>

// What the count command needs of a field: its text and its visible flag.
class CountField {
 public:
  virtual ~CountField() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetVisible(bool visible) = 0;
};

// Shows the result field, reads N and then M, counts and writes the count's text.
// Raises EConvertError for a rejected field text and EOverflow for an overflowing count;
// the result field then keeps its former text.
void CountCommand(const CountField& nField, const CountField& mField, CountField& resultField);

// Every change of the N text hides the result field; its text stays for the next count.
void HideResult(CountField& resultField);

// A field without a window.
class FieldModel final : public CountField {
 public:
  std::string Text() const override { return text; }
  void SetText(const std::string& newText) override { text = newText; }
  void SetVisible(bool newVisible) override { visible = newVisible; }

  std::string text;
  bool visible = true;
};

// The window's three fields without the window: for the headless command and the tests.
class CountFormModel {
 public:
  FieldModel Edit1;  // N
  FieldModel Edit2;  // result
  FieldModel Edit3;  // M

  void Button1Click() { CountCommand(Edit1, Edit3, Edit2); }
  void Edit1Change() { HideResult(Edit2); }
};
