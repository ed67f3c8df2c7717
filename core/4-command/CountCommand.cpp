// The count command and the hide rule.
#include "core/4-command/CountCommand.h"

#include <cstdint>

#include "core/2-counting/Surjections.h"
#include "core/3-text/CountToText.h"
#include "core/3-text/IntegerFromText.h"

namespace {

// A negative count is no count at all: rounding has swallowed it.
constexpr char kNegativeCountText[] = "Numero troppo grande";

}  // namespace

void CountCommand(const CountField& nField, const CountField& mField, CountField& resultField) {
  // Shown first, so that a failing count still shows the field with its former text.
  resultField.SetVisible(true);
  const std::int32_t N = IntegerFromText(nField.Text());
  const std::int32_t M = IntegerFromText(mField.Text());
  const Extended x = Surjections(N, M);
  std::string resultText = CountToText(x);
  if (x < Extended()) {
    resultText = kNegativeCountText;
  }
  if (resultField.Text() != resultText) {
    resultField.SetText(resultText);
  }
}

void HideResult(CountField& resultField) { resultField.SetVisible(false); }
