// Writes one small valid font (a 6 x 8 cell with a few inked glyphs) to the path given.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "font/font_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path path = argv[1];
  std::filesystem::create_directories(path.parent_path());

  auto doc = std::make_unique<tobrin::FontDocument>();
  tobrin::ClearGlyphTable(*doc);
  doc->Params = {6, 8, 10, 0, 0, 0};
  tobrin::StoreText(doc->FontName, "Seed_Sans");
  for (int code = 'A'; code <= 'Z'; ++code) {
    tobrin::GlyphRecord& record = doc->Glyph(code);
    for (int y = 0; y < 8; ++y) record.Pixel((code + y) % 6, y) = tobrin::kInk;
    tobrin::MeasureGlyph(*doc, record);
  }
  if (tobrin::WriteFontFile(*doc, path, "seed.c") != tobrin::WriteResult::Written) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
