// Escapes an input so that a failure report stays on one line.
#include "fuzz/Printable.h"

#include <cstdio>

namespace fuzz {

namespace {

std::string Escaped(const std::string& bytes) {
  std::string text;
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 && code < 0x7F && code != '\\') {
      text += byte;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", code);
      text += escape;
    }
  }
  return text;
}

}  // namespace

std::string Printable(const std::string& bytes) {
  if (bytes.size() <= 200) return "'" + Escaped(bytes) + "'";
  return std::to_string(bytes.size()) + " bytes '" + Escaped(bytes.substr(0, 60)) + "..." +
         Escaped(bytes.substr(bytes.size() - 60)) + "'";
}

}  // namespace fuzz
