#pragma once

// A run of character numbers, both ends included: what a list of characters names, and what
// an export takes of a font.
namespace tobrin {

struct CharRange {
  char32_t First = 0;
  char32_t Last = 0;
  bool operator==(const CharRange&) const = default;
};

}  // namespace tobrin
