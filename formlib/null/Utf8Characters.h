// UTF-8 text as characters, so that the null edit field counts its caret and selection in
// characters; an ill-formed sequence becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

std::u32string CharactersOf(std::string_view utf8);
std::string Utf8Of(std::u32string_view characters);
