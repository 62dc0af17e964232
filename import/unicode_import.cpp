/*
 * Fills Unicode fonts with glyphs: a new font drawn from a face, characters of a face added to a
 * font, or a code-page font converted. Both drawing routes fit the renderer to the wanted codes,
 * draw them one by one on a reused surface, and copy the black pixels into a measured glyph.
 * Fitting has to come before drawing and before the layout's baseline is read. A new font takes
 * its cell from the largest glyph, while added characters are cut to the cell the font already
 * has.
 */
#include "import/unicode_import.h"

#include <algorithm>
#include <cstring>

#include "font/cell_size.h"
#include "font/code_pages.h"
#include "font/exported_codes.h"
#include "font/exported_glyphs.h"
#include "import/font_import.h"

namespace tobrin {
namespace {

constexpr std::size_t kListedCharacters = 10;

// The surface's exactly black pixels, rows moved down by `shift` (up when negative), only
// within columns < columns and rows < rows; *cut tells whether ink fell outside.
GlyphBits BitsOfSurface(const GlyphSurface& surface, int shift, int columns, int rows, bool* cut) {
  // *cut is set here but not cleared, so callers start it as false.
  GlyphBits bits;
  for (int y = 0; y < GlyphSurface::kSide; ++y) {
    const std::uint8_t* row = surface.Row(y);
    if (std::memchr(row, kInk, GlyphSurface::kSide) == nullptr) continue;  // most rows: no ink
    const int target = y + shift;
    for (int x = 0; x < GlyphSurface::kSide; ++x) {
      if (row[x] != kInk) continue;
      // The row is checked at both ends because a negative shift can lift it off the top: with
      // shift -2, row 1 becomes -1 and is cut. Columns are not shifted, so only the right edge
      // needs a check.
      if (target < 0 || target >= rows || x >= columns) {
        *cut = true;
        continue;
      }
      bits.SetInk(x, target, true);
    }
  }
  return bits;
}

// MeasureGlyph takes its limits from a font, so a throwaway one carries the cell size.
void Measure(GlyphBits& bits, int columns, int rows) {
  UnicodeFont cell;
  cell.Params.CellWidth = columns;
  cell.Params.CellHeight = rows;
  MeasureGlyph(cell, bits);
}

}  // namespace

std::vector<UnicodeChar> DrawCharacters(GlyphRenderer& renderer, std::span<const char32_t> codes,
                                        std::vector<char32_t>* missing) {
  renderer.FitCodePoints(codes);
  std::vector<UnicodeChar> chars;
  chars.reserve(codes.size());
  GlyphSurface surface;
  for (char32_t code : codes) {
    if (!renderer.HasCodePoint(code)) {
      if (missing != nullptr) missing->push_back(code);
      continue;
    }
    renderer.DrawCodePoint(code, surface);
    bool cut = false;
    UnicodeChar drawn{code, BitsOfSurface(surface, 0, kGlyphSide, kGlyphSide, &cut)};
    Measure(drawn.Glyph, kGlyphSide, kGlyphSide);
    chars.push_back(drawn);
  }
  // Codes may come unordered or repeated. std::unique drops only neighbouring duplicates, so the
  // sort has to run first.
  std::sort(chars.begin(), chars.end(),
            [](const UnicodeChar& a, const UnicodeChar& b) { return a.Code < b.Code; });
  chars.erase(
      std::unique(chars.begin(), chars.end(),
                  [](const UnicodeChar& a, const UnicodeChar& b) { return a.Code == b.Code; }),
      chars.end());
  if (missing != nullptr) std::sort(missing->begin(), missing->end());
  return chars;
}

// Name, height and style must be set beforehand: FontName "Demo", height 16 and bold give
// "GUI_FontDemo_16B_U.c".
std::string ComposeUnicodeOutFileName(const UnicodeFont& font) {
  std::string name =
      "GUI_Font" + TextOf(font.FontName) + "_" + std::to_string(font.Params.CellHeight);
  if (font.Params.Bold != 0) name += "B";
  if (font.Params.Italic != 0) name += "I";
  return name + "_U.c";
}

std::string ImportDrawnUnicodeFont(UnicodeFont& font, const FontChoice& choice,
                                   GlyphRenderer& renderer, std::span<const char32_t> codes,
                                   std::vector<char32_t>* missing,
                                   std::vector<std::string>* notes) {
  // Kept locally because the warning below needs the list even when the caller passes no
  // `missing`.
  std::vector<char32_t> lacking;
  std::vector<UnicodeChar> chars = DrawCharacters(renderer, codes, &lacking);
  // With nothing drawn the cell stays 1 x 1 until the clamps below settle it.
  int width = 1;
  int height = 1;
  for (const UnicodeChar& c : chars) {
    width = std::max<int>(width, c.Glyph.Width);
    height = std::max<int>(height, c.Glyph.Height);
  }
  font.Assign(std::move(chars));
  font.Params.CellWidth = SpinEditClamp(width, kMinCellWidth, kMaxCellSide);
  font.Params.CellHeight = SpinEditClamp(height, kMinCellHeight, kMaxCellSide);
  font.Settings = SettingsOfFace(renderer.Layout());
  // Assigning Settings replaces the whole struct, so the pixel size has to be filled in after it.
  font.Settings.PixelSize = renderer.StrikePixels();
  RecordPixelSize(font.Settings, choice);

  // The identity as the code-page import records it (StoreFontIdentity).
  FontDocument identity;
  FontChoice drawn = choice;
  drawn.PointSize = DrawnPointSize(choice, renderer);
  StoreFontIdentity(identity, drawn);
  font.FontName = identity.FontName;
  // Copied field by field: taking identity.Params whole would overwrite the cell size set above.
  font.Params.FontSize = identity.Params.FontSize;
  font.Params.Bold = identity.Params.Bold;
  font.Params.Italic = identity.Params.Italic;
  font.Params.Charset = identity.Params.Charset;
  if (notes != nullptr) {
    // What a code-page import says of the same face, then the characters it lacks.
    *notes = ImportNotes(choice, renderer);
    if (std::optional<std::string> warning = MissingCharactersWarning(lacking)) {
      notes->push_back(*warning);
    }
  }
  if (missing != nullptr) *missing = std::move(lacking);
  return ComposeUnicodeOutFileName(font);
}

AddedCharacters AddCharacters(UnicodeFont& font, GlyphRenderer& renderer,
                              std::span<const char32_t> codes, bool replace) {
  AddedCharacters result;
  std::vector<char32_t> drawn;
  for (char32_t code : codes) {
    // Tested first, so without `replace` a code the font holds goes to Kept even when the face
    // lacks it. With `replace`, such a code goes to Missing and its old glyph stays.
    if (font.Contains(code) && !replace) {
      result.Kept.push_back(code);
    } else if (!renderer.HasCodePoint(code)) {
      result.Missing.push_back(code);
    } else {
      drawn.push_back(code);
    }
  }
  if (drawn.empty()) return result;
  // The face's baseline is placed for the characters drawn, then put on the font's.
  renderer.FitCodePoints(drawn);
  result.LimitWarning = LimitWarning(renderer, renderer.DrawnPoints());
  const int baseline = ValidSettings(font.Settings).BaselineRow.value_or(font.CellRows());
  // A font baseline of 12 and a face baseline of 26 give -14, so surface row 26 lands on row 12. A
  // face without a baseline gives shift 0.
  const int shift = baseline - renderer.Layout().BaselineRow.value_or(baseline);
  GlyphSurface surface;
  for (char32_t code : drawn) {
    // Read before Set, after which the font contains the code either way.
    const bool had = font.Contains(code);
    renderer.DrawCodePoint(code, surface);
    bool cut = false;
    GlyphBits bits = BitsOfSurface(surface, shift, font.CellColumns(), font.CellRows(), &cut);
    // Measured after the cut, so the extent covers only ink that was kept.
    MeasureGlyph(font, bits);
    if (cut) result.Clipped.push_back(code);
    font.Set(code, bits);
    ++(had ? result.Replaced : result.Added);
  }
  return result;
}

void ConvertToUnicodeFont(const FontDocument& doc, UnicodeFont& font) {
  std::vector<UnicodeChar> chars;
  // The character becomes the new key, while the code still finds the cell in the old font.
  for (const CodeCharacter& c : UnicodeCharactersOf(doc))
    chars.push_back({c.Character, CellGlyphOf(doc, c.Code)});
  font.Params = doc.Params;
  font.FontName = doc.FontName;
  font.OutFileName = doc.OutFileName;
  font.Settings = doc.Settings;
  font.Assign(std::move(chars));
}

std::optional<std::string> MissingCharactersWarning(std::span<const char32_t> missing,
                                                    std::string_view what) {
  if (missing.empty()) return std::nullopt;
  std::string text = "Warning: " + std::to_string(missing.size()) +
                     (missing.size() == 1 ? " character is" : " characters are") +
                     " not in the face and " + (missing.size() == 1 ? "was " : "were ") +
                     std::string(what) + ": ";
  for (std::size_t i = 0; i < missing.size() && i < kListedCharacters; ++i)
    text += (i > 0 ? ", " : "") + CodePointName(missing[i]);
  // Twelve missing characters list ten and end in " and 2 more"; exactly ten get no tail.
  if (missing.size() > kListedCharacters)
    text += " and " + std::to_string(missing.size() - kListedCharacters) + " more";
  return text;
}

}  // namespace tobrin
