// tobrin-cli info FONT.tbrn

#include <algorithm>
#include <iostream>
#include <memory>
#include <string_view>

#include "cli/cli_support.h"
#include "cli/commands.h"

namespace tobrin::cli {
namespace {

bool HasInkInCell(const GlyphRecord& record, const FontParams& params) {
  const int width = std::clamp(params.CellWidth, 0, kGlyphSide);
  const int height = std::clamp(params.CellHeight, 0, kGlyphSide);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (record.IsInk(x, y)) return true;
  return false;
}

const char* YesNo(int flag) { return flag != 0 ? "yes" : "no"; }

}  // namespace

int RunInfoCommand(int argc, char** argv) {
  if (argc < 2) return UsageError("info needs a font file");
  if (argc > 2) return UsageError("info takes one font file");
  const std::string path = argv[1];
  if (std::string_view(path).starts_with("--")) return UsageError("unknown option '" + path + "'");

  auto doc = std::make_unique<FontDocument>();
  if (auto failed = ReadFontOrReport(*doc, path)) return *failed;

  int inked = 0;
  for (const GlyphRecord& record : doc->Glyphs) inked += HasInkInCell(record, doc->Params) ? 1 : 0;

  const FontParams& p = doc->Params;
  std::cout << "Face name: " << TextOf(doc->FontName) << '\n'
            << "Size: " << p.FontSize << '\n'
            << "Bold: " << YesNo(p.Bold) << '\n'
            << "Italic: " << YesNo(p.Italic) << '\n'
            << "Charset: " << p.Charset << '\n'
            << "Cell: " << p.CellWidth << " x " << p.CellHeight << '\n'
            << "Output name: " << TextOf(doc->OutFileName) << '\n'
            << "Glyphs with ink: " << inked << '\n';
  return kExitOk;
}

}  // namespace tobrin::cli
