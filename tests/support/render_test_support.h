#pragma once

// Small helpers the render tests share: opening installed fonts by name and looking at the
// ink a surface holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/text_render/glyph_renderer.h"
#include "tests/support/font_choices.h"

namespace tobrin::testing {

inline std::unique_ptr<GlyphRenderer> OpenOrFail(const FontChoice& choice) {
  std::string error;
  auto renderer = GlyphRenderer::Open(choice, &error);
  EXPECT_NE(renderer, nullptr) << choice.Family << ": " << error;
  return renderer;
}

inline int InkCount(const GlyphSurface& surface) {
  int count = 0;
  for (std::uint8_t pixel : surface.Pixels) count += pixel == 0 ? 1 : 0;
  return count;
}

inline bool RowHasInk(const GlyphSurface& surface, int y) {
  for (int x = 0; x < GlyphSurface::kSide; ++x) {
    if (surface.Row(y)[x] == 0) return true;
  }
  return false;
}

// The lowest row holding ink, or -1.
inline int LowestInkRow(const GlyphSurface& surface) {
  for (int y = GlyphSurface::kSide - 1; y >= 0; --y) {
    if (RowHasInk(surface, y)) return y;
  }
  return -1;
}

// A surface as text, one line a row, for failure messages.
inline std::string Picture(const GlyphSurface& surface) {
  std::string text;
  for (int y = 0; y < GlyphSurface::kSide; ++y) {
    for (int x = 0; x < GlyphSurface::kSide; ++x) text += surface.Row(y)[x] == 0 ? '#' : '.';
    text += '\n';
  }
  return text;
}

}  // namespace tobrin::testing
