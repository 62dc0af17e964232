#pragma once

// A small engine that draws characters from a compiled C font of Unicode tables the way the
// firmware's library finds them: for each code point it walks the font's chain of property
// records through pNext until one covers it, takes the entry and reads the bitmap. Compiled
// with the stand-in header of c_roundtrip.h, -std=c99 -Wall -Wextra -Werror and
// AddressSanitizer.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/c_roundtrip.h"

namespace tobrin::testing {

struct UnicodeCFont {
  bool Ok = false;
  std::string Diagnostics;
  int YSize = 0;
  std::vector<std::pair<unsigned, unsigned>> Tables;  // First and Last, in chain order
  std::map<char32_t, CGlyphBits> Glyphs;              // the asked characters that were found
  std::vector<char32_t> Missing;  // asked characters no table covers, or with no bitmap
};

UnicodeCFont DrawThroughChain(const std::filesystem::path& cFile,
                              const std::vector<char32_t>& codes);

}  // namespace tobrin::testing
