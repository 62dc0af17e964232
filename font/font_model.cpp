/*
 * Keeps glyph bitmaps in a store sorted by character and converts it to and from the two forms a
 * font file can take: 256 byte codes with a code page, or Unicode characters without one. File
 * bytes are parsed into one of these forms and then turned into the model; writing goes the other
 * way, and the presence of Encoding decides the form. The two private vectors run in parallel, so
 * an insertion or removal must touch both at the same index.
 */
#include "font/font_model.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "font/code_pages.h"
#include "font/font_file.h"
#include "font/unicode_font_file.h"

namespace tobrin {
namespace {

// The first place at or after `character`.
std::size_t PlaceOf(const std::vector<char32_t>& chars, char32_t character) {
  // Binary search, so the characters must be ascending. The result is chars.size() when all of
  // them are smaller, which is why callers check the bound before reading the place.
  return static_cast<std::size_t>(std::lower_bound(chars.begin(), chars.end(), character) -
                                  chars.begin());
}

bool SameParams(const FontParams& a, const FontParams& b) {
  return a.CellWidth == b.CellWidth && a.CellHeight == b.CellHeight && a.FontSize == b.FontSize &&
         a.Bold == b.Bold && a.Italic == b.Italic && a.Charset == b.Charset;
}

// The parameters, names and settings block, which every kind of font holds alike.
template <typename From, typename To>
void CopyHeader(const From& from, To& to) {
  to.Params = from.Params;
  to.FontName = from.FontName;
  to.OutFileName = from.OutFileName;
  to.Settings = from.Settings;
}

}  // namespace

// Goes through the bytes upwards, so when two share a character the lower one keeps it. A byte
// 0x81 that the code page maps to U+0081 counts as undefined and ends at U+F081.
ByteEncoding ByteEncodingOf(int charset) {
  ByteEncoding encoding{};
  for (int code = 0; code < kByteCodes; ++code) {
    char32_t character = CodePageToUnicode(charset, static_cast<std::uint8_t>(code));
    // The code pages give their undefined bytes the control character of the same number.
    const bool undefined = character < 0x20 || (character >= 0x7F && character < 0xA0);
    // Searches only the entries filled so far; the rest are still zero and must not count as
    // taken.
    const bool taken =
        std::find(encoding.begin(), encoding.begin() + code, character) != encoding.begin() + code;
    // Tested first, because a control character would otherwise count as undefined and move to
    // private use.
    if (code < 0x20) {
      character = static_cast<char32_t>(code);
    } else if (undefined || taken) {
      character = kPrivateUseBase + static_cast<char32_t>(code);
    }
    encoding[static_cast<std::size_t>(code)] = character;
  }
  return encoding;
}

int Font::CellWidth() const { return std::clamp(Params.CellWidth, 1, kMaxGlyphSide); }
int Font::CellHeight() const { return std::clamp(Params.CellHeight, 1, kMaxGlyphSide); }

const GlyphBitmap* Font::Find(char32_t character) const {
  const std::size_t place = PlaceOf(chars_, character);
  return place < chars_.size() && chars_[place] == character ? &glyphs_[place] : nullptr;
}

GlyphBitmap* Font::Find(char32_t character) {
  return const_cast<GlyphBitmap*>(std::as_const(*this).Find(character));
}

// A new character moves the later glyphs and may reallocate, so pointers from Find must not be
// kept across this call or Remove.
void Font::Set(char32_t character, GlyphBitmap glyph) {
  const std::size_t place = PlaceOf(chars_, character);
  if (place < chars_.size() && chars_[place] == character) {
    glyphs_[place] = std::move(glyph);
    return;
  }
  const auto offset = static_cast<std::ptrdiff_t>(place);
  chars_.insert(chars_.begin() + offset, character);
  glyphs_.insert(glyphs_.begin() + offset, std::move(glyph));
}

bool Font::Remove(char32_t character) {
  const std::size_t place = PlaceOf(chars_, character);
  if (place >= chars_.size() || chars_[place] != character) return false;
  const auto offset = static_cast<std::ptrdiff_t>(place);
  chars_.erase(chars_.begin() + offset);
  glyphs_.erase(glyphs_.begin() + offset);
  return true;
}

std::optional<char32_t> Font::CharacterOfByte(int code) const {
  if (!Encoding || code < 0 || code >= kByteCodes) return std::nullopt;
  return (*Encoding)[static_cast<std::size_t>(code)];
}

const GlyphBitmap* Font::GlyphOfByte(int code) const {
  const std::optional<char32_t> character = CharacterOfByte(code);
  return character ? Find(*character) : nullptr;
}

GlyphBitmap* Font::GlyphOfByte(int code) {
  return const_cast<GlyphBitmap*>(std::as_const(*this).GlyphOfByte(code));
}

bool Font::operator==(const Font& other) const {
  return SameParams(Params, other.Params) && FontName == other.FontName &&
         OutFileName == other.OutFileName && Settings == other.Settings &&
         Encoding == other.Encoding && chars_ == other.chars_ && glyphs_ == other.glyphs_;
}

Font FontOf(const FontDocument& doc) {
  Font font;
  CopyHeader(doc, font);
  font.Encoding = ByteEncodingOf(doc.Params.Charset);
  for (int code = 0; code < kByteCodes; ++code) {
    font.Set((*font.Encoding)[static_cast<std::size_t>(code)],
             BitmapOf(doc.Glyph(code), doc.CellColumns(), doc.CellRows()));
  }
  return font;
}

Font FontOf(const UnicodeFont& source) {
  Font font;
  CopyHeader(source, font);
  for (const UnicodeChar& c : source.Chars())
    font.Set(c.Code, BitmapOf(c.Glyph, source.CellColumns(), source.CellRows()));
  return font;
}

// The code page test comes before the first write, so a refusal changes nothing. A byte without a
// glyph gets an empty record, or the document's former glyph would linger. The encoding itself is
// not stored: FontOf derives it again from Params.Charset.
bool StoreInDocument(const Font& font, FontDocument& doc) {
  if (!font.HasCodePage()) return false;
  CopyHeader(font, doc);
  for (int code = 0; code < kByteCodes; ++code) {
    const GlyphBitmap* glyph = font.GlyphOfByte(code);
    doc.Glyph(code) = glyph != nullptr ? RecordOf(*glyph) : RecordOf(GlyphBitmap());
  }
  return true;
}

UnicodeFont UnicodeFontOf(const Font& font) {
  UnicodeFont unicode;
  CopyHeader(font, unicode);
  std::vector<UnicodeChar> chars;
  chars.reserve(font.Size());
  for (char32_t character : font.Characters()) {
    // Characters ascend, so the first one past the limit ends the loop.
    if (character > kLastBmpCharacter) break;
    chars.push_back({character, BitsOf(*font.Find(character))});
  }
  unicode.Assign(std::move(chars));
  return unicode;
}

// The signature picks the reader. Either one fills a temporary, and font is assigned only after
// that succeeds.
bool ReadFontModelBytes(Font& font, std::span<const std::byte> bytes, std::string* error) {
  if (HasUnicodeSignature(bytes)) {
    UnicodeFont unicode;
    if (!ReadUnicodeFontBytes(unicode, bytes, error)) return false;
    font = FontOf(unicode);
    return true;
  }
  // On the heap because the glyph table alone takes 263168 bytes.
  auto doc = std::make_unique<FontDocument>();
  std::string reason;
  const ReadResult result = ReadFontBytes(*doc, bytes, &reason);
  if (result != ReadResult::Read) {
    if (error != nullptr) *error = reason.empty() ? std::string(ResultMessage(result)) : reason;
    return false;
  }
  font = FontOf(*doc);
  return true;
}

std::vector<std::byte> SerializeFontModel(const Font& font) {
  if (!font.HasCodePage()) return SerializeUnicodeFontFile(UnicodeFontOf(font));
  auto doc = std::make_unique<FontDocument>();
  // The result needs no check: a missing code page is the one case refused, and it was handled
  // above.
  StoreInDocument(font, *doc);
  return SerializeFontFile(*doc);
}

}  // namespace tobrin
