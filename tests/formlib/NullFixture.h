// A small window on the null widgetset for the form library's own rules: a button, then an edit
// field, then the label that names it, made in that order; shown and active.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "formlib/Application.h"
#include "formlib/Button.h"
#include "formlib/Edit.h"
#include "formlib/Label.h"
#include "formlib/null/NullWidgetset.h"
#include "tests/support/NullPeers.h"

class SmallForm : public TForm {
 public:
  SmallForm();

  TButton& Button;
  TEdit& Edit;
  TLabel& Label;
};

class NullWindowTest : public testing::Test {
 protected:
  void SetUp() override;

  nullwidgetset::NullControl& EditPeer() const { return nullwidgetset::PeerOf(form_->Edit); }
  // Gives the edit field the text, unreported changes aside, and the caret at its end.
  void TypeIntoEdit(const std::string& text) const;

  std::unique_ptr<TApplication> application_;
  SmallForm* form_ = nullptr;
  nullwidgetset::NullApplication* null_ = nullptr;
  // How often the edit field's OnChange ran.
  int changes_ = 0;
};
