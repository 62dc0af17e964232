#pragma once

// Glyph records compared as the file stores them: every byte, header and marker included.

#include <cstring>

#include "font/glyph_record.h"

namespace tobrin::testing {

inline bool SameRecord(const GlyphRecord& a, const GlyphRecord& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace tobrin::testing
