#pragma once

// The font choices tests and benchmarks make: always a named, installed family, never the
// default font. DejaVu Sans and Liberation Mono come with the build's dependencies.

#include <string>

#include "platform/text_render/glyph_renderer.h"

namespace tobrin::testing {

inline FontChoice MakeFontChoice(std::string family, int points, bool bold = false,
                                 bool italic = false, int charset = 0) {
  FontChoice choice;
  choice.Family = std::move(family);
  choice.PointSize = points;
  choice.Bold = bold;
  choice.Italic = italic;
  choice.Charset = charset;
  return choice;
}

}  // namespace tobrin::testing
