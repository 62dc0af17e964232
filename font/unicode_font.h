#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "font/font_document.h"
#include "font/glyph_bits.h"

// A font of any characters of the Basic Multilingual Plane (U+0000..U+FFFF) instead of the
// 256 codes of one code page: each character with a compact glyph (GlyphBits, 130 bytes), one
// cell size, the same parameters, names and settings block as a code-page font. A font of
// 57,000 characters holds about 7.5 MB of glyphs.
namespace tobrin {

inline constexpr char32_t kLastBmpCharacter = 0xFFFF;

struct UnicodeChar {
  char32_t Code = 0;
  GlyphBits Glyph;
  bool operator==(const UnicodeChar&) const = default;
};

struct UnicodeFont {
  FontParams Params{};
  TextField FontName{};
  TextField OutFileName{};
  FontSettings Settings{};

  // The cell within the 32 x 32 block, as FontDocument says it.
  int CellColumns() const { return std::clamp(Params.CellWidth, 0, kGlyphSide); }
  int CellRows() const { return std::clamp(Params.CellHeight, 0, kGlyphSide); }

  // Ascending by code, each code once.
  std::span<const UnicodeChar> Chars() const { return chars_; }
  std::size_t Size() const { return chars_.size(); }

  const GlyphBits* Find(char32_t code) const;
  GlyphBits* Find(char32_t code);
  bool Contains(char32_t code) const { return Find(code) != nullptr; }

  // Puts the glyph at its character, replacing one already there. A code beyond U+FFFF is
  // refused (false).
  bool Set(char32_t code, const GlyphBits& glyph);
  // Takes the character out; false when the font does not hold it.
  bool Remove(char32_t code);
  // Replaces every character at once; `chars` must be ascending without repeats within the
  // plane (false and nothing changed otherwise). Used by the file reader and the import.
  bool Assign(std::vector<UnicodeChar> chars);
  // Every parameter, text, setting and glyph alike.
  bool operator==(const UnicodeFont& other) const;

 private:
  std::vector<UnicodeChar> chars_;
};

// Runs a glyph edit written for a full record (glyph_edit.h, MeasureGlyph, the editor's
// stroke) on one character's glyph: the glyph goes into a record (RecordOf), is edited and
// comes back (BitsOf). False when the font does not hold the character.
bool EditGlyph(UnicodeFont& font, char32_t code, const std::function<void(GlyphRecord&)>& edit);

// The same edit on every glyph of the font (Invert all, the font-wide moves).
void EditAllGlyphs(UnicodeFont& font, const std::function<void(GlyphRecord&)>& edit);

// The extent rule (MeasureGlyph) over the font's cell.
void MeasureGlyph(const UnicodeFont& font, GlyphBits& glyph);

// "U+0041": the way characters are named to the user, four hex digits at least.
std::string CodePointName(char32_t code);

}  // namespace tobrin
