#include "export/export_font.h"

#include <algorithm>

#include "font/code_pages.h"
#include "font/exported_codes.h"

namespace tobrin {

ExportFont ExportFontOf(const FontDocument& doc, CharNumbering numbering,
                        const SpacingOverride& spacing) {
  ExportFont font;
  font.Name = TextOf(doc.FontName);
  font.PointSize = doc.Params.FontSize;
  font.Bold = doc.Params.Bold != 0;
  font.Italic = doc.Params.Italic != 0;
  font.Charset = doc.Params.Charset;
  font.CellWidth = doc.CellColumns();
  font.CellHeight = doc.CellRows();
  font.Ascent = ValidSettings(doc.Settings).BaselineRow.value_or(font.CellHeight);
  font.StrikePixels = ValidSettings(doc.Settings).PixelSize;
  font.Rule = AdvanceRuleOf(doc, spacing);

  for (int code = kFirstExportedCode; code <= kLastExportedCode; ++code) {
    const GlyphRecord& record = doc.Glyph(code);
    GlyphBits bits = BitsOf(record);
    // Only the cell is drawn: ink outside it is not part of the font.
    for (int x = 0; x < kGlyphSide; ++x)
      for (int y = 0; y < kGlyphSide; ++y)
        if (x >= font.CellWidth || y >= font.CellHeight) bits.SetInk(x, y, false);
    char32_t number = static_cast<char32_t>(code);
    if (numbering == CharNumbering::UnicodeCodePoints) {
      const bool hasInk =
          std::any_of(bits.Columns.begin(), bits.Columns.end(), [](auto c) { return c != 0; });
      const std::optional<char32_t> character = UnicodeOfCode(doc.Params.Charset, code, hasInk);
      if (!character) continue;
      number = *character;
    }
    font.Chars.push_back({number, code, bits, font.Rule.Advance(record)});
  }
  std::stable_sort(font.Chars.begin(), font.Chars.end(),
                   [](const ExportChar& a, const ExportChar& b) { return a.Code < b.Code; });
  font.Chars.erase(
      std::unique(font.Chars.begin(), font.Chars.end(),
                  [](const ExportChar& a, const ExportChar& b) { return a.Code == b.Code; }),
      font.Chars.end());
  return font;
}

ExportFont ExportFontOf(const UnicodeFont& source, const SpacingOverride& spacing) {
  ExportFont font;
  font.Name = TextOf(source.FontName);
  font.PointSize = source.Params.FontSize;
  font.Bold = source.Params.Bold != 0;
  font.Italic = source.Params.Italic != 0;
  font.Charset = source.Params.Charset;
  font.UnicodeFont = true;
  font.CellWidth = source.CellColumns();
  font.CellHeight = source.CellRows();
  font.Ascent = ValidSettings(source.Settings).BaselineRow.value_or(font.CellHeight);
  font.StrikePixels = ValidSettings(source.Settings).PixelSize;
  font.Rule = AdvanceRuleOf(source.Settings, font.CellWidth, spacing);
  const std::uint32_t rows =
      font.CellHeight >= kGlyphSide ? ~std::uint32_t{0} : (std::uint32_t{1} << font.CellHeight) - 1;
  font.Chars.reserve(source.Size());
  for (const UnicodeChar& c : source.Chars()) {
    GlyphBits bits = c.Glyph;
    for (int x = 0; x < kGlyphSide; ++x) {
      std::uint32_t& column = bits.Columns[static_cast<std::size_t>(x)];
      column = x < font.CellWidth ? column & rows : 0;
    }
    font.Chars.push_back(
        {c.Code, static_cast<int>(c.Code), bits, font.Rule.AdvanceOfWidth(bits.DrawnColumns())});
  }
  return font;
}

}  // namespace tobrin
