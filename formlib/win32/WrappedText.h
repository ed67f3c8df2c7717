// A memo's text broken into the lines that fit its width, by our own measuring: the EDIT shows the
// lines with line breaks between them, since its own wrapping of a long word takes time that
// grows with the square of the word's length (seconds for ten thousand digits under wine), and
// this takes time in proportion to the text (a million digits in well under a second). Maps a
// place in the lines shown back to the text. Used inside the Win32 widgetset only.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

class WrappedText {
 public:
  WrappedText() = default;
  // text's paragraphs (between its line feeds) broken anywhere, a word included, into lines no
  // wider than width in the font that dc holds.
  WrappedText(HDC dc, const std::wstring& text, int width);

  // The lines, a carriage return and a line feed after each but the last.
  const std::wstring& Shown() const { return shown_; }
  // The place in the text of a place in Shown(); a place inside a line break is the next line's
  // start.
  std::size_t TextOffset(std::size_t shownOffset) const;

 private:
  struct Line {
    std::size_t shownStart;
    std::size_t textStart;
    std::size_t length;
  };

  void Add(const std::wstring& text, std::size_t start, std::size_t length);

  std::wstring shown_;
  std::vector<Line> lines_;
};
