// NoticeCountsOnThePage: each count of the window told to the page's script.
#include "shell/web/CountNotice.h"

#include <emscripten.h>

#include "WindowCounts.h"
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

}  // namespace

void NoticeCountsOnThePage(TForm1& form) {
  FollowWindowCounts(form, [](const WindowCount& count) {
    TellThePage(count.nText.c_str(), count.mText.c_str(), count.shown.c_str(), count.failed,
                DecimalSymbol());
  });
}
