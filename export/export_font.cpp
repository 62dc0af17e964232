/*
 * Flattens a font document into plain data for the writers. Both overloads copy the face's
 * settings, then set the advance rule, then add the characters; the rule must be in place first,
 * because each advance is worked out from it and the drawn width of the cut glyph.
 */
#include "export/export_font.h"

#include "font/exported_codes.h"
#include "font/exported_glyphs.h"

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
  // Without a baseline row the whole cell stands above the baseline: a cell of 16 rows gets an
  // ascent of 16.
  font.Ascent = ValidSettings(doc.Settings).BaselineRow.value_or(font.CellHeight);
  font.StrikePixels = ValidSettings(doc.Settings).PixelSize;
  font.Rule = AdvanceRuleOf(doc, spacing);

  // Holds font by reference and reads its Rule at each call, so it must not be used before Rule is
  // set.
  const auto add = [&font](char32_t number, int code, const GlyphBits& glyph) {
    font.Chars.push_back({number, code, glyph, font.Rule.AdvanceOfWidth(glyph.DrawnColumns())});
  };
  if (numbering == CharNumbering::UnicodeCodePoints) {
    // The byte code finds the glyph and stays as SourceCode, while the character becomes the
    // output number.
    for (const CodeCharacter& c : UnicodeCharactersOf(doc))
      add(c.Character, c.Code, CellGlyphOf(doc, c.Code));
  } else {
    for (int code = kFirstExportedCode; code <= kLastExportedCode; ++code)
      add(static_cast<char32_t>(code), code, CellGlyphOf(doc, code));
  }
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
  font.Chars.reserve(source.Size());
  for (const UnicodeChar& c : source.Chars()) {
    const GlyphBits glyph = CellGlyphOf(source, c.Glyph);
    font.Chars.push_back(
        {c.Code, static_cast<int>(c.Code), glyph, font.Rule.AdvanceOfWidth(glyph.DrawnColumns())});
  }
  return font;
}

}  // namespace tobrin
