// NoticeCountsOnThePage: the button's own handler runs as before, wrapped in the notice.
#include "shell/web/CountNotice.h"

#include <emscripten.h>

#include <string>
#include <utility>

#include "Cel_Farh.h"
#include "core/0-errors/Errors.h"
#include "core/3-text/DecimalSymbol.h"

namespace {

// The page's exactCountNoticed, when the page has one.
// clang-format off
EM_JS(void, TellThePage, (const char* nText, const char* mText, const char* shown, int failed,
                          int decimal), {
  if (typeof exactCountNoticed === "function") {
    exactCountNoticed({nText: UTF8ToString(nText), mText: UTF8ToString(mText),
                       shown: UTF8ToString(shown), failed: failed !== 0,
                       decimal: String.fromCharCode(decimal)});
  }
});
// clang-format on

void Notice(const TForm1& form, const std::string& shown, bool failed) {
  TellThePage(form.Edit1->Text().c_str(), form.Edit3->Text().c_str(), shown.c_str(), failed,
              DecimalSymbol());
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
