// suriettive-count: the count command without a window, on the N and M texts of the command line.
#include <cstdio>
#include <string_view>

#include "counting/CountCommand.h"
#include "counting/Errors.h"
#include "text/DecimalSymbol.h"

namespace {

constexpr int kCounted = 0;
constexpr int kCountFailed = 1;
constexpr int kWrongUsage = 2;

constexpr char kUsage[] = "Usage: suriettive-count NTEXT MTEXT\n";

constexpr char kHelp[] =
    "Usage: suriettive-count NTEXT MTEXT\n"
    "\n"
    "Counts the surjective functions from a set of N elements onto a set of M elements, as the\n"
    "calculator's button CONTEGGIA does, with NTEXT and MTEXT as the texts of its N and M\n"
    "fields (for example 3, -7, $FF or '  42').\n"
    "\n"
    "On success it prints the text of the result field and exits with 0. When a text is not an\n"
    "integer, or the count overflows, it prints the message of the error box on standard error\n"
    "and exits with 1. Wrong usage exits with 2.\n"
    "\n"
    "The decimal separator of counts from 10^15 on comes from LC_NUMERIC (LC_ALL, LANG).\n";

int Count(const char* nText, const char* mText) {
  CountFormModel form;
  form.Edit1.text = nText;
  form.Edit3.text = mText;
  try {
    form.Button1Click();
  } catch (const Exception& error) {
    std::fprintf(stderr, "%s.\n", error.what());
    return kCountFailed;
  }
  std::printf("%s\n", form.Edit2.text.c_str());
  return kCounted;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fputs(kHelp, stdout);
    return kCounted;
  }
  if (argc != 3) {
    std::fputs(kUsage, stderr);
    return kWrongUsage;
  }
  ReadDecimalSymbol();
  return Count(argv[1], argv[2]);
}
