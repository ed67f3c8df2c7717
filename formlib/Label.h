// TLabel: a caption drawn on the form; it never takes the focus and reacts to nothing.
#pragma once

#include <string>

#include "formlib/Control.h"

class QLabel;

class TLabel final : public TControl {
 public:
  explicit TLabel(TForm& owner);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

 private:
  QLabel* label_;
};
