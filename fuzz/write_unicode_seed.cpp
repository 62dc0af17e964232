// Writes one small valid Unicode font (a 6 x 8 cell, a run of letters, the euro sign and an
// arrow) to the path given: the first corpus entry of the Unicode font reader's fuzz target.
#include <cstdio>
#include <filesystem>

#include "font/unicode_font_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path path = argv[1];
  std::filesystem::create_directories(path.parent_path());

  tobrin::UnicodeFont font;
  font.Params = {6, 8, 10, 0, 0, 0};
  font.Settings.BaselineRow = 7;
  tobrin::StoreText(font.FontName, "Seed_Sans");
  for (char32_t code : {U'A', U'B', U'C', U'\u20AC', U'\u2192'}) {
    tobrin::GlyphBits glyph;
    for (int y = 0; y < 8; ++y)
      glyph.SetInk(static_cast<int>(code + static_cast<char32_t>(y)) % 6, y, true);
    tobrin::MeasureGlyph(font, glyph);
    font.Set(code, glyph);
  }
  if (tobrin::WriteUnicodeFontFile(font, path, "seed.c") != tobrin::WriteResult::Written) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
