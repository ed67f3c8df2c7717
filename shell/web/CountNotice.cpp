// NoticeCountsOnThePage: the button's own handler runs as before, wrapped in the notice.
#include "shell/web/CountNotice.h"

#include <emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Cel_Farh.h"
#include "core/0-errors/Errors.h"
#include "core/3-text/IntegerFromText.h"

namespace {

// A text as the count reads it; none for a text the count rejects.
std::optional<std::int32_t> Integer(const std::string& text) {
  try {
    return IntegerFromText(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

// The page's exactCountNoticed, when the page has one.
// clang-format off
EM_JS(void, TellThePage, (int nRead, int n, int mRead, int m, const char* shown, int failed), {
  if (typeof exactCountNoticed === "function") {
    exactCountNoticed(nRead ? n : null, mRead ? m : null, UTF8ToString(shown), failed !== 0);
  }
});
// clang-format on

void Notice(const TForm1& form, const std::string& shown, bool failed) {
  const std::optional<std::int32_t> n = Integer(form.Edit1->Text());
  const std::optional<std::int32_t> m = Integer(form.Edit3->Text());
  TellThePage(n.has_value(), n.value_or(0), m.has_value(), m.value_or(0), shown.c_str(), failed);
}

}  // namespace

void NoticeCountsOnThePage(TForm1& form) {
  TButton& button = *form.Button1;
  button.OnClick = [&form, count = std::move(button.OnClick)](TObject* sender) {
    try {
      count(sender);
    } catch (const Exception& error) {
      Notice(form, error.what(), true);
      throw;
    }
    Notice(form, form.Edit2->Text(), false);
  };
}
