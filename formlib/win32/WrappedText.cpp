// A memo's text broken into lines.
#include "formlib/win32/WrappedText.h"

#include <algorithm>

namespace {

// The most characters that GDI measures at once, and the fewest.
constexpr std::size_t kMeasuredAtMost = 4096;
constexpr std::size_t kMeasuredAtLeast = 16;

// How many characters from start fit in width: at least one, so that every line takes some.
// guess: how many to measure, twice what the last line took, so that a paragraph of a million
// characters is measured about twice over, not whole for every line.
std::size_t FittingCharacters(HDC dc, const std::wstring& text, std::size_t start, std::size_t end,
                              int width, std::size_t& guess) {
  for (;;) {
    const std::size_t measured = std::min(end - start, guess);
    int fit = 0;
    SIZE extent{};
    GetTextExtentExPointW(dc, text.data() + start, static_cast<int>(measured), width, &fit, nullptr,
                          &extent);
    const auto fitting = static_cast<std::size_t>(fit);
    if (fitting < measured || measured == end - start || measured >= kMeasuredAtMost) {
      guess = std::clamp(2 * fitting, kMeasuredAtLeast, kMeasuredAtMost);
      return std::max<std::size_t>(1, fitting);
    }
    guess = std::min(2 * guess, kMeasuredAtMost);
  }
}

}  // namespace

WrappedText::WrappedText(HDC dc, const std::wstring& text, int width) {
  shown_.reserve(text.size() + text.size() / 16);
  std::size_t paragraph = 0;
  std::size_t guess = kMeasuredAtLeast;
  for (;;) {
    const std::size_t end = std::min(text.find(L'\n', paragraph), text.size());
    // An empty paragraph is an empty line; a line feed after a carriage return ends the line once.
    const std::size_t contentEnd = end > paragraph && text[end - 1] == L'\r' ? end - 1 : end;
    std::size_t start = paragraph;
    do {
      const std::size_t length =
          start == contentEnd ? 0 : FittingCharacters(dc, text, start, contentEnd, width, guess);
      Add(text, start, length);
      start += length;
    } while (start < contentEnd);
    if (end == text.size()) break;
    paragraph = end + 1;
  }
}

void WrappedText::Add(const std::wstring& text, std::size_t start, std::size_t length) {
  if (!lines_.empty()) shown_ += L"\r\n";
  lines_.push_back({shown_.size(), start, length});
  shown_.append(text, start, length);
}

std::size_t WrappedText::TextOffset(std::size_t shownOffset) const {
  if (lines_.empty()) return 0;
  const auto after = std::upper_bound(
      lines_.begin(), lines_.end(), shownOffset,
      [](std::size_t offset, const Line& line) { return offset < line.shownStart; });
  const Line& line = *(after - 1);
  const std::size_t within = shownOffset - line.shownStart;
  if (within <= line.length) return line.textStart + within;
  return after != lines_.end() ? after->textStart : line.textStart + line.length;
}
