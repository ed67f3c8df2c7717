// The unit of the main window: the form class TForm1, built from its stored description
// "TFORM1", the global Form1 and the three handlers that bind the window to the count.
#pragma once

#include "formlib/Button.h"
#include "formlib/Edit.h"
#include "formlib/Form.h"
#include "formlib/Label.h"

class TForm1 : public TForm {
 public:
  // Builds the window, hidden, with all its controls, scales it to the screen, and wires the
  // handlers.
  TForm1();

  TEdit* Edit1 = nullptr;  // N field
  TLabel* Label1 = nullptr;
  TButton* Button1 = nullptr;  // "CONTEGGIA"
  TEdit* Edit2 = nullptr;      // result field
  TButton* Button2 = nullptr;  // "Esci"
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label2 = nullptr;
  TEdit* Edit3 = nullptr;  // M field
  TLabel* Label3 = nullptr;
  TLabel* Label6 = nullptr;

  // The count command.
  void Button1Click(TObject* Sender);
  // Ends the program.
  void Button2Click(TObject* Sender);
  // Hides the result field.
  void Edit1Change(TObject* Sender);
};

extern TForm1* Form1;
