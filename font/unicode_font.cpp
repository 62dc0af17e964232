/*
 * Keeps a font's characters in one vector sorted by code, so a lookup is a binary search. Find,
 * Set and Remove locate a code with the same lower_bound; Set and Remove keep the order, and
 * Assign checks it before taking a whole list. Edits on single glyphs go through a GlyphRecord and
 * back, while MeasureGlyph works on the column masks directly.
 */
#include "font/unicode_font.h"

#include <algorithm>
#include <bit>
#include <string>

namespace tobrin {
namespace {

bool ByCode(const UnicodeChar& c, char32_t code) { return c.Code < code; }

}  // namespace

const GlyphBits* UnicodeFont::Find(char32_t code) const {
  const auto at = std::lower_bound(chars_.begin(), chars_.end(), code, ByCode);
  return at != chars_.end() && at->Code == code ? &at->Glyph : nullptr;
}

GlyphBits* UnicodeFont::Find(char32_t code) {
  const auto at = std::lower_bound(chars_.begin(), chars_.end(), code, ByCode);
  return at != chars_.end() && at->Code == code ? &at->Glyph : nullptr;
}

bool UnicodeFont::Set(char32_t code, const GlyphBits& glyph) {
  if (code > kLastBmpCharacter) return false;
  const auto at = std::lower_bound(chars_.begin(), chars_.end(), code, ByCode);
  if (at != chars_.end() && at->Code == code) {
    at->Glyph = glyph;
  } else {
    // Inserting at the lower bound keeps the codes ascending. It moves later entries and may
    // reallocate, so pointers from Find and spans from Chars must not be kept across it.
    chars_.insert(at, UnicodeChar{code, glyph});
  }
  return true;
}

bool UnicodeFont::Remove(char32_t code) {
  const auto at = std::lower_bound(chars_.begin(), chars_.end(), code, ByCode);
  if (at == chars_.end() || at->Code != code) return false;
  chars_.erase(at);
  return true;
}

bool UnicodeFont::Assign(std::vector<UnicodeChar> chars) {
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (chars[i].Code > kLastBmpCharacter) return false;
    // Comparing with >= refuses a repeat as well as a step back: 0x41, 0x41 fails at i = 1.
    if (i > 0 && chars[i - 1].Code >= chars[i].Code) return false;
  }
  chars_ = std::move(chars);
  return true;
}

bool UnicodeFont::operator==(const UnicodeFont& other) const {
  const auto params = [](const FontParams& p) {
    return std::array{p.CellWidth, p.CellHeight, p.FontSize, p.Bold, p.Italic, p.Charset};
  };
  return params(Params) == params(other.Params) && FontName == other.FontName &&
         OutFileName == other.OutFileName && Settings == other.Settings && chars_ == other.chars_;
}

bool EditGlyph(UnicodeFont& font, char32_t code, const std::function<void(GlyphRecord&)>& edit) {
  GlyphBits* glyph = font.Find(code);
  if (glyph == nullptr) return false;
  GlyphRecord record = RecordOf(*glyph);
  // The edit must not add or remove characters of this font, since glyph points into its vector
  // and is written after the call.
  edit(record);
  *glyph = BitsOf(record);
  return true;
}

void EditAllGlyphs(UnicodeFont& font, const std::function<void(GlyphRecord&)>& edit) {
  std::vector<char32_t> codes;
  codes.reserve(font.Size());
  for (const UnicodeChar& c : font.Chars()) codes.push_back(c.Code);
  for (char32_t code : codes) EditGlyph(font, code, edit);
}

void MeasureGlyph(const UnicodeFont& font, GlyphBits& glyph) {
  int width = 0;
  int height = 0;
  // Shifting a 32-bit value by 32 is undefined, so a full-height cell gets all ones directly; 12
  // rows give 0xFFF.
  const std::uint32_t rowMask =
      font.CellRows() >= kGlyphSide ? ~std::uint32_t{0} : (std::uint32_t{1} << font.CellRows()) - 1;
  for (int x = 0; x < font.CellColumns(); ++x) {
    const std::uint32_t column = glyph.Columns[static_cast<std::size_t>(x)] & rowMask;
    if (column == 0) continue;
    width = x + 1;
    // The highest set bit is the lowest inked row: 0x90 has 24 leading zeros, so its height is 8.
    height = std::max(height, 32 - std::countl_zero(column));
  }
  glyph.Width = static_cast<std::uint8_t>(width);
  glyph.Height = static_cast<std::uint8_t>(height);
}

std::string CodePointName(char32_t code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  // Digits come out lowest first and go in front: 0x41 yields 1, 4, then two padding zeros, giving
  // 0041.
  for (char32_t rest = code; rest != 0 || digits.size() < 4; rest >>= 4)
    digits.insert(digits.begin(), kHex[rest & 0xF]);
  return "U+" + digits;
}

}  // namespace tobrin
