// Fuzz target: any field text is either accepted with the Integer it denotes or rejected with
// EConvertError and the right message; nothing else may happen.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/0-errors/Errors.h"
#include "core/3-text/IntegerFromText.h"
#include "fuzz/IntegerEntryOracle.h"
#include "fuzz/Printable.h"

namespace {

[[noreturn]] void Fail(const std::string& text, const std::string& what) {
  std::fprintf(stderr, "IntegerFromText(%s): %s\n", fuzz::Printable(text).c_str(), what.c_str());
  std::abort();
}

// Texts that are not UTF-8 cannot come from a field; their characters are counted somehow,
// so only the bytes decide which message is certain.
void CheckMessage(const std::string& text, const std::string& message) {
  if (fuzz::IsUtf8(text)) {
    const std::string expected = fuzz::ExpectedMessage(text, fuzz::Utf8Characters(text));
    if (message != expected) Fail(text, "message '" + fuzz::Printable(message) + "'");
    return;
  }
  const std::string quoted = fuzz::ExpectedMessage(text, 0);
  const std::string tooLong = fuzz::ExpectedMessage(text, text.size());
  if (message != quoted && message != tooLong) {
    Fail(text, "message '" + fuzz::Printable(message) + "'");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = fuzz::ExpectedInteger(text);
  try {
    const std::int32_t value = IntegerFromText(text);
    if (!expected) Fail(text, "accepted as " + std::to_string(value) + ", expected a rejection");
    if (value != *expected) {
      Fail(text, "gave " + std::to_string(value) + ", expected " + std::to_string(*expected));
    }
  } catch (const EConvertError& error) {
    if (expected) Fail(text, "rejected, expected " + std::to_string(*expected));
    CheckMessage(text, error.Message());
  } catch (const std::exception& error) {
    Fail(text, std::string("unexpected error: ") + error.what());
  }
  return 0;
}
