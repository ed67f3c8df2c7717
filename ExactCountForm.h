// The unit of the exact count's own window "Conteggio esatto", beside the main one: the form class
// TExactCountForm, built from its stored description "TEXACTCOUNTFORM", the global ExactCountForm,
// its handlers, and OfferExactCount, which opens it from the main window's result field.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WindowCounts.h"
#include "core/4-exact-texts/ExactCountTexts.h"
#include "formlib/Button.h"
#include "formlib/Form.h"
#include "formlib/Label.h"
#include "formlib/Memo.h"
#include "formlib/ProgressBar.h"
#include "formlib/WorkerThread.h"

class TForm1;

class TExactCountForm : public TForm {
 public:
  // Builds the window, hidden, scaled to the screen, with its handlers.
  TExactCountForm();
  // Stops the count and waits for its thread.
  ~TExactCountForm() override;

  TLabel* DigitCountLabel = nullptr;  // N, M and the number of digits
  TMemo* DigitsMemo = nullptr;        // the exact number
  TLabel* ComparisonLabel = nullptr;  // what the window's count was beside it
  TLabel* StatusLabel = nullptr;      // the count's progress, its stop, a refusal
  TProgressBar* CountProgress = nullptr;
  TButton* CopyButton = nullptr;   // "Copia"
  TButton* StopButton = nullptr;   // "Ferma"
  TButton* CloseButton = nullptr;  // "Chiudi", also Esc

  // Shows the window for the main window's last count (none before the first), counting it
  // unless it shows that count already; opened, the window has the focus on the number.
  void Open(const std::optional<WindowCount>& last);
  // The main window counted again: an open window follows, stopping a count that runs.
  void WindowCounted(const WindowCount& count);
  // An exact count runs on its thread.
  bool Counting() const { return counting_ != nullptr; }

  // Copies the whole number.
  void CopyButtonClick(TObject* Sender);
  // Stops the count.
  void StopButtonClick(TObject* Sender);
  // Closes the window.
  void CloseButtonClick(TObject* Sender);
  // OnClose: a count that runs stops.
  void FormClose(TObject* Sender);

 private:
  // Starts the exact count of count, or says why it does not; notice: what stands before the
  // count's texts until the next count.
  void Show(const WindowCount& count, const std::string& notice);
  void ShowProgress(double done);
  void ShowDigits(const std::string& digits);
  // The count failed; its error reaches the error box after this.
  void ShowFailure(bool outOfMemory);
  // Stops the count that runs, its thread left to end by itself; false when none ran.
  bool StopCounting();
  // The progress bar and Ferma, shown while a long count runs; the focus leaves Ferma first.
  void ShowLongCountControls(bool shown);
  void ShowStatus(const std::string& text);

  std::optional<WindowCount> shownCount_;
  exact::ExactRequest request_;
  std::string notice_;
  std::string digits_;
  std::unique_ptr<TWorkerThread> counting_;
  // Stopped counts whose thread has not ended yet.
  std::vector<std::unique_ptr<TWorkerThread>> stopped_;
};

extern TExactCountForm* ExactCountForm;

// Offers the exact count from form's result field (its context menu) and its system menu, where
// the widgetset shows forms beside the main one; from now on form's counts reach the window.
void OfferExactCount(TForm1& form);
