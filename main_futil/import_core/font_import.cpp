/*
 * Fills a font document from an opened renderer: glyph pixels and extents first, then the cell
 * size, the font's identity and the output name. The order matters, because the name is composed
 * from the height, style and charset that the earlier steps stored in the document. The steps
 * share no state but that document.
 */
#include "main_futil/import_core/font_import.h"

#include <algorithm>
#include <cstring>

namespace tobrin {
namespace {

// The length of text cut to at most `limit` bytes without ending inside a UTF-8 character.
std::size_t Utf8Prefix(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  // text[end] is the first byte cut off, and it exists because the text is longer than the limit.
  // For the bytes 61 C3 A9 and a limit of 2, A9 is a continuation byte, so end drops to 1 and the
  // whole character goes.
  std::size_t end = limit;
  // Step back over continuation bytes (10xxxxxx) to the start of the character that would
  // be split.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

}  // namespace

DerivedCellSize RenderGlyphTable(FontDocument& doc, GlyphRenderer& renderer) {
  GlyphSurface surface;
  int maxColumn = 0;
  int maxRow = 0;
  for (int code = 0; code < kGlyphCount; ++code) {
    GlyphRecord& record = doc.Glyph(code);
    // Only ink is written below, so without this fill the pixels of the glyph previously held here
    // would remain.
    record.Pixels.fill(kPaper);
    record.SetMarker(kImportMarker);
    renderer.DrawCode(static_cast<std::uint8_t>(code), surface);
    int width = 0;
    int height = 0;
    for (int y = 0; y < GlyphSurface::kSide; ++y) {
      const std::uint8_t* row = surface.Row(y);
      for (int x = 0; x < GlyphSurface::kSide; ++x) {
        if (row[x] != kInk) continue;  // grey is paper: only exact black is ink
        record.Pixel(x, y) = kInk;
        width = std::max(width, x);
        height = std::max(height, y);
      }
    }
    maxColumn = std::max(maxColumn, width);
    maxRow = std::max(maxRow, height);
    // Extents are kept as the last ink index and stored as a count: a last column of 6 becomes 7,
    // and a blank glyph stays 0.
    record.Width = static_cast<std::uint8_t>(width != 0 ? width + 1 : 0);
    record.Height = static_cast<std::uint8_t>(height != 0 ? height + 1 : 0);
  }
  doc.SelectGlyph(0);
  // Unlike the records, the cell always gets the extra one, so a font without any ink still yields
  // a 1 x 1 cell.
  const DerivedCellSize derived{maxColumn + 1, maxRow + 1};
  doc.Params.CellWidth = derived.Width;
  doc.Params.CellHeight = derived.Height;
  return derived;
}

void StoreFontIdentity(FontDocument& doc, const FontChoice& choice) {
  doc.FontName.fill('\0');
  // Without a NUL, find gives npos and substr keeps the whole family name.
  const std::string face = choice.Family.substr(0, choice.Family.find('\0'));
  const std::size_t length = Utf8Prefix(face, kMaxTextLength);
  std::copy_n(face.begin(), length, doc.FontName.begin());
  std::replace(doc.FontName.begin(), doc.FontName.begin() + length, ' ', '_');
  doc.Params.Bold = choice.Bold ? 1 : 0;
  doc.Params.Italic = choice.Italic ? 1 : 0;
  doc.Params.FontSize = choice.PointSize;
  doc.Params.Charset = choice.Charset;
}

std::string ComposeOutFileName(const FontDocument& doc) {
  // A FontName of My_Font, height 16, bold, charset 0 gives "GUI_FontMy_Font_16B_0.c".
  std::string name = "GUI_Font" + TextOf(doc.FontName) + "_" + std::to_string(doc.Params.CellHeight);
  if (doc.Params.Bold != 0) name += "B";
  if (doc.Params.Italic != 0) name += "I";
  return name + "_" + std::to_string(doc.Params.Charset) + ".c";
}

std::string ImportDocumentName(const std::string& outFileName) { return outFileName + ".tBRN"; }

ShownCellSize ApplySpinEditLimits(FontDocument& doc, DerivedCellSize derived, ShownCellSize shown) {
  const int width = std::clamp(derived.Width, kMinCellWidth, 32);
  // The document is written only when the limited value differs from the one shown; otherwise it
  // keeps the derived size that RenderGlyphTable stored. The returned pair is the limited size in
  // either case.
  if (width != shown.Width) doc.Params.CellWidth = width;
  const int height = std::clamp(derived.Height, kMinCellHeight, 32);
  if (height != shown.Height) doc.Params.CellHeight = height;
  return {width, height};
}

std::optional<std::string> ImportFont(FontDocument& doc, const FontChoice& choice,
                                      std::string* error) {
  // Opening comes before any write, so a font that fails to open leaves the document unchanged.
  std::unique_ptr<GlyphRenderer> renderer = GlyphRenderer::Open(choice, error);
  if (!renderer) return std::nullopt;
  const DerivedCellSize derived = RenderGlyphTable(doc, *renderer);
  ApplySpinEditLimits(doc, derived, ShownCellSize{});
  FontChoice drawn = choice;  // a bitmap family records the size of the strike it drew
  drawn.PointSize = DrawnPointSize(choice, *renderer);
  StoreFontIdentity(doc, drawn);
  return ComposeOutFileName(doc);
}

}  // namespace tobrin
