#include "cli/info_text.h"

#include <algorithm>
#include <sstream>

#include "cli/printable_text.h"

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

std::string InfoText(const FontDocument& doc) {
  int inked = 0;
  for (const GlyphRecord& record : doc.Glyphs) inked += HasInkInCell(record, doc.Params) ? 1 : 0;

  const FontParams& p = doc.Params;
  std::ostringstream text;
  text << "Face name: " << PrintableText(TextOf(doc.FontName)) << '\n'
       << "Size: " << p.FontSize << '\n'
       << "Bold: " << YesNo(p.Bold) << '\n'
       << "Italic: " << YesNo(p.Italic) << '\n'
       << "Charset: " << p.Charset << '\n'
       << "Cell: " << p.CellWidth << " x " << p.CellHeight << '\n'
       << "Output name: " << PrintableText(TextOf(doc.OutFileName)) << '\n'
       << "Glyphs with ink: " << inked << '\n';
  return text.str();
}

}  // namespace tobrin::cli
