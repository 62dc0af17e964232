#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "font/font_document.h"
#include "font/glyph_bitmap.h"
#include "font/unicode_font.h"

// One font model for every font: a glyph store keyed by character (code point), the font's
// parameters, names and settings block, and for a code-page font its code page as an
// encoding of the 256 byte codes onto characters. A code-page font is this model with 256
// codes; a Unicode font is the same model without an encoding and with any characters.
namespace tobrin {

inline constexpr int kByteCodes = 256;

// The character each byte code of a code-page font stands for.
using ByteEncoding = std::array<char32_t, kByteCodes>;

// The code page of `charset` as an encoding: the byte's character in the code page; the C0
// controls 0..31 at U+0000..U+001F; a byte the code page leaves undefined, and any byte whose
// character a lower byte already took, at U+F000 + byte, the private-use place the exports
// give such bytes. Every byte has a character of its own.
ByteEncoding ByteEncodingOf(int charset);

class Font {
 public:
  FontParams Params{};
  TextField FontName{};
  TextField OutFileName{};
  FontSettings Settings{};
  // Present for a code-page font: which character each byte code stands for.
  std::optional<ByteEncoding> Encoding;

  bool HasCodePage() const { return Encoding.has_value(); }
  // The cell within 1..255 as stored (a file may hold any number).
  int CellWidth() const;
  int CellHeight() const;

  // Ascending, each once.
  std::span<const char32_t> Characters() const { return chars_; }
  std::size_t Size() const { return chars_.size(); }
  const GlyphBitmap* Find(char32_t character) const;
  GlyphBitmap* Find(char32_t character);
  bool Contains(char32_t character) const { return Find(character) != nullptr; }
  // Puts the glyph at its character, replacing one already there.
  void Set(char32_t character, GlyphBitmap glyph);
  // False when the font does not hold the character.
  bool Remove(char32_t character);

  // A code-page font's byte code and its glyph; nothing for a Unicode font or a byte without
  // a glyph.
  std::optional<char32_t> CharacterOfByte(int code) const;
  const GlyphBitmap* GlyphOfByte(int code) const;
  GlyphBitmap* GlyphOfByte(int code);

  // Every parameter, text, setting, encoding and glyph alike.
  bool operator==(const Font& other) const;

 private:
  std::vector<char32_t> chars_;      // ascending
  std::vector<GlyphBitmap> glyphs_;  // glyphs_[i] is the glyph of chars_[i]
};

// A code-page font from the 256-code document: each byte's glyph, of the cell's size, at the
// byte's character. The records' stored Width and Height are not carried: a bitmap knows its
// ink.
Font FontOf(const FontDocument& doc);
// A Unicode font's glyphs, of the cell's size.
Font FontOf(const UnicodeFont& font);
// The 256-code view of a code-page font: the records, parameters, names and settings
// replaced (the selection, the undo and clipboard records left as they were). False, with
// the document untouched, for a font without a code page.
bool StoreInDocument(const Font& font, FontDocument& doc);
// A Unicode font of the model's characters within U+0000..U+FFFF.
UnicodeFont UnicodeFontOf(const Font& font);

// The .tbrn file of either layout read into the model: a file of the 256-code layout gives a
// code-page font, one of the Unicode layout a Unicode font. What either reader refuses is
// refused, with its reason in *error, and the font is left untouched.
bool ReadFontModelBytes(Font& font, std::span<const std::byte> bytes, std::string* error);
// The file's bytes: the 256-code layout for a code-page font, the Unicode layout otherwise.
std::vector<std::byte> SerializeFontModel(const Font& font);

}  // namespace tobrin
