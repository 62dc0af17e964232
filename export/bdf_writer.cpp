#include "export/bdf_writer.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "export/c_names.h"
#include "font/code_pages.h"
#include "font/exported_glyphs.h"
#include "font/glyph_bits.h"
#include "font/glyph_record.h"
#include "font/point_size.h"

namespace tobrin {

namespace {

constexpr std::string_view kUntitled = "Untitled";
constexpr char32_t kPreferredDefaultChar = U'?';

// The ink of one glyph in the cell: columns left..right-1, rows top..bottom-1 counted from
// the cell's top row. Empty when the glyph has no ink.
struct InkBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool Empty() const { return right <= left; }
};

struct BdfGlyph {
  char32_t encoding = 0;
  GlyphBits glyph;
  InkBox ink;
  int advance = 0;
};

// What the file says of a font besides its glyphs: a code-page document and an ExportFont
// both come down to this.
struct BdfFont {
  std::string name;
  bool bold = false;
  bool italic = false;
  int points = 0;
  std::optional<int> strikePixels;  // the pixel size of the bitmap strike it was drawn from
  int cellColumns = 0;              // within the 32 x 32 block
  int cellRows = 0;
  int ascent = 0;
  AdvanceRule rule;
  std::vector<BdfGlyph> glyphs;  // ascending by encoding
};

InkBox InkOf(const GlyphBits& record, int rows) {
  InkBox box{kGlyphSide, kGlyphSide, 0, 0};
  const int columns = record.DrawnColumns();
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      if (!record.IsInk(x, y)) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box.right > 0 ? box : InkBox{};
}

// The pixels per em and the size in tenths of a point, at kBdfResolution.
struct NominalSize {
  int pixels = 0;
  int decipoints = 0;
};

NominalSize NominalSizeOf(const BdfFont& font) {
  // A bitmap strike's own size comes first: its whole points do not tell its pixels.
  if (font.strikePixels) {
    return {*font.strikePixels, (*font.strikePixels * 720 + kBdfResolution / 2) / kBdfResolution};
  }
  const int points = font.points;
  if (points >= kMinPointSize && points <= kMaxPointSize) return {EmPixels(points), points * 10};
  const int pixels = std::max(1, font.cellRows);
  return {pixels, (pixels * 720 + kBdfResolution / 2) / kBdfResolution};
}

// a / b rounded to the nearest whole number, for a >= 0 and b > 0.
long long RoundedQuotient(long long a, long long b) { return (2 * a + b) / (2 * b); }

void AppendLine(std::string& out, std::string_view keyword,
                std::initializer_list<long long> values) {
  out += keyword;
  for (long long value : values) {
    out += ' ';
    out += std::to_string(value);
  }
  out += '\n';
}

// A property string: in quotes, a quote inside doubled.
void AppendStringProperty(std::string& out, std::string_view name, std::string_view value) {
  out += name;
  out += " \"";
  for (char c : value) {
    out += c;
    if (c == '"') out += '"';
  }
  out += "\"\n";
}

void AppendHexRow(std::string& out, const GlyphBits& record, const InkBox& ink, int y) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const int width = ink.right - ink.left;
  for (int byteStart = 0; byteStart < width; byteStart += 8) {
    unsigned bits = 0;
    for (int bit = 0; bit < 8 && byteStart + bit < width; ++bit) {
      if (record.IsInk(ink.left + byteStart + bit, y)) bits |= 0x80u >> bit;
    }
    out += kHex[bits >> 4];
    out += kHex[bits & 0xF];
  }
  out += '\n';
}

// "uni0041": a glyph name every BDF reader takes (at most 14 characters, no spaces).
std::string GlyphName(char32_t encoding) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  for (char32_t rest = encoding; rest != 0 || digits.size() < 4; rest >>= 4) {
    digits.insert(digits.begin(), kHex[rest & 0xF]);
  }
  return "uni" + digits;
}

// Fixed pitch with every glyph's ink inside its advance is a character-cell font.
std::string_view SpacingName(const AdvanceRule& rule, const std::vector<BdfGlyph>& glyphs) {
  if (rule.Pitch == Spacing::Proportional) return "P";
  const bool inside = std::all_of(glyphs.begin(), glyphs.end(), [](const BdfGlyph& glyph) {
    return glyph.ink.right <= glyph.advance;
  });
  return inside ? "C" : "M";
}

char32_t DefaultCharOf(const std::vector<BdfGlyph>& glyphs) {
  for (const BdfGlyph& glyph : glyphs) {
    if (glyph.encoding == kPreferredDefaultChar) return glyph.encoding;
  }
  return glyphs.empty() ? 0 : glyphs.front().encoding;
}

// The union of the glyphs' ink as a BDF box (width, height, x and y offsets from the origin
// on the baseline); the cell for a font without ink.
struct BdfBox {
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
};

BdfBox FontBoxOf(const std::vector<BdfGlyph>& glyphs, int ascent, int descent, int cellWidth) {
  InkBox all{kGlyphSide, kGlyphSide, 0, 0};
  for (const BdfGlyph& glyph : glyphs) {
    if (glyph.ink.Empty()) continue;
    all.left = std::min(all.left, glyph.ink.left);
    all.top = std::min(all.top, glyph.ink.top);
    all.right = std::max(all.right, glyph.ink.right);
    all.bottom = std::max(all.bottom, glyph.ink.bottom);
  }
  if (all.Empty()) return {cellWidth, ascent + descent, 0, -descent};
  return {all.right - all.left, all.bottom - all.top, all.left, ascent - all.bottom};
}

void AppendGlyph(std::string& out, const BdfGlyph& glyph, int ascent, long long swidthScale) {
  out += "STARTCHAR " + GlyphName(glyph.encoding) + '\n';
  AppendLine(out, "ENCODING", {static_cast<long long>(glyph.encoding)});
  AppendLine(out, "SWIDTH", {RoundedQuotient(glyph.advance * 720000LL, swidthScale), 0});
  AppendLine(out, "DWIDTH", {glyph.advance, 0});
  const InkBox& ink = glyph.ink;
  if (ink.Empty()) {
    AppendLine(out, "BBX", {0, 0, 0, 0});
  } else {
    AppendLine(out, "BBX",
               {ink.right - ink.left, ink.bottom - ink.top, ink.left, ascent - ink.bottom});
  }
  out += "BITMAP\n";
  for (int y = ink.top; y < ink.bottom; ++y) AppendHexRow(out, glyph.glyph, ink, y);
  out += "ENDCHAR\n";
}

}  // namespace

std::optional<char32_t> BdfEncodingOf(int charset, int code, bool hasInk) {
  if (code < 0 || code >= kGlyphCount) return std::nullopt;
  return UnicodeOfCode(charset, code, hasInk);
}

std::vector<int> BdfPrivateUseCodes(const FontDocument& doc) {
  std::vector<int> codes;
  for (int code = 0; code < kGlyphCount; ++code) {
    const bool hasInk = CellGlyphOf(doc, code).Width > 0;
    const std::optional<char32_t> encoding = BdfEncodingOf(doc.Params.Charset, code, hasInk);
    if (encoding && *encoding == kPrivateUseBase + static_cast<char32_t>(code)) {
      codes.push_back(code);
    }
  }
  return codes;
}

std::string BdfPrivateUseNote(const std::vector<int>& codes) {
  if (codes.empty()) return {};
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto hex = [](unsigned value, int digits) {
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
      text += kDigits[(value >> shift) & 15];
    return text;
  };
  std::string bytes;
  std::string characters;
  for (int code : codes) {
    bytes += (bytes.empty() ? "0x" : ", 0x") + hex(static_cast<unsigned>(code), 2);
    characters += (characters.empty() ? "U+" : ", U+") +
                  hex(static_cast<unsigned>(kPrivateUseBase) + static_cast<unsigned>(code), 4);
  }
  return "Note: " + std::string(codes.size() == 1 ? "code " : "codes ") + bytes +
         (codes.size() == 1 ? " stands" : " stand") +
         " for no character of the code page; written at " + characters + ".";
}

int BdfAscent(const FontDocument& doc) {
  return ValidSettings(doc.Settings).BaselineRow.value_or(doc.CellRows());
}

std::string BdfFamilyName(std::string_view fontName) {
  std::string name;
  for (char c : PlainText(fontName)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      name += c;
    } else if ((byte & 0xC0) != 0x80) {  // one '_' a UTF-8 character, none for its tail
      name += '_';
    }
  }
  return name.empty() ? std::string(kUntitled) : name;
}

std::string XlfdField(std::string_view text) {
  std::string field(text);
  std::replace_if(
      field.begin(), field.end(),
      [](char c) { return std::string_view("-?*,\"").find(c) != std::string_view::npos; }, '_');
  return field;
}

namespace {

std::string BuildBdfOf(const BdfFont& font) {
  const AdvanceRule& rule = font.rule;
  const std::vector<BdfGlyph>& glyphs = font.glyphs;
  const int ascent = font.ascent;
  const int descent = std::max(0, font.cellRows - ascent);
  const NominalSize size = NominalSizeOf(font);
  const std::string family = BdfFamilyName(font.name);
  const std::string_view weight = font.bold ? "Bold" : "Medium";
  const std::string_view slant = font.italic ? "I" : "R";
  const std::string_view spacingName = SpacingName(rule, glyphs);
  long long advances = 0;
  for (const BdfGlyph& glyph : glyphs) advances += glyph.advance;
  const long long averageWidth =
      glyphs.empty() ? 0 : RoundedQuotient(advances * 10, static_cast<long long>(glyphs.size()));
  const BdfBox box =
      FontBoxOf(glyphs, ascent, descent, std::clamp(font.cellColumns, 1, kGlyphSide));
  const std::string resolution = std::to_string(kBdfResolution);

  std::string out;
  out.reserve(2048 + glyphs.size() * (120 + static_cast<std::size_t>(font.cellRows) * 9));
  out += "STARTFONT 2.1\n";
  // -FOUNDRY-FAMILY-WEIGHT-SLANT-SETWIDTH-ADDSTYLE-PIXELS-POINTS-RESX-RESY-SPACING-AVERAGE-
  // REGISTRY-ENCODING; the foundry is not known.
  // A long face name is cut in the FONT name, which FreeType reads only up to
  // kMaxXlfdNameLength characters; FAMILY_NAME keeps all of it.
  const std::string afterFamily = '-' + std::string(weight) + '-' + std::string(slant) +
                                  "-Normal--" + std::to_string(size.pixels) + '-' +
                                  std::to_string(size.decipoints) + '-' + resolution + '-' +
                                  resolution + '-' + std::string(spacingName) + '-' +
                                  std::to_string(averageWidth) + "-ISO10646-1";
  const std::size_t familyRoom = kMaxXlfdNameLength - 2 - afterFamily.size();
  out += "FONT --" + XlfdField(family).substr(0, familyRoom) + afterFamily + '\n';
  AppendLine(out, "SIZE",
             {std::max(1LL, RoundedQuotient(size.decipoints, 10)), kBdfResolution, kBdfResolution});
  AppendLine(out, "FONTBOUNDINGBOX", {box.width, box.height, box.x, box.y});

  std::string properties;
  int propertyCount = 0;
  const auto number = [&](std::string_view name, long long value) {
    AppendLine(properties, name, {value});
    ++propertyCount;
  };
  const auto text = [&](std::string_view name, std::string_view value) {
    AppendStringProperty(properties, name, value);
    ++propertyCount;
  };
  text("FAMILY_NAME", family);
  text("WEIGHT_NAME", weight);
  text("SLANT", slant);
  text("SETWIDTH_NAME", "Normal");
  text("ADD_STYLE_NAME", "");
  number("PIXEL_SIZE", size.pixels);
  number("POINT_SIZE", size.decipoints);
  number("RESOLUTION_X", kBdfResolution);
  number("RESOLUTION_Y", kBdfResolution);
  text("SPACING", spacingName);
  number("AVERAGE_WIDTH", averageWidth);
  text("CHARSET_REGISTRY", "ISO10646");
  text("CHARSET_ENCODING", "1");
  number("FONT_ASCENT", ascent);
  number("FONT_DESCENT", descent);
  if (!glyphs.empty()) number("DEFAULT_CHAR", DefaultCharOf(glyphs));
  AppendLine(out, "STARTPROPERTIES", {propertyCount});
  out += properties;
  out += "ENDPROPERTIES\n";

  AppendLine(out, "CHARS", {static_cast<long long>(glyphs.size())});
  // SWIDTH = DWIDTH * 1000 / (points * resolution / 72), points in tenths here.
  const long long swidthScale = static_cast<long long>(size.decipoints) * kBdfResolution;
  for (const BdfGlyph& glyph : glyphs) AppendGlyph(out, glyph, ascent, swidthScale);
  out += "ENDFONT\n";
  return out;
}

}  // namespace

std::string BuildBdf(const FontDocument& doc, const SpacingOverride& spacing) {
  ExportFont font = ExportFontOf(doc, CharNumbering::UnicodeCodePoints, spacing);
  // The cell width as stored: a crafted file's width above 32 is clamped like any other.
  font.CellWidth = std::clamp(doc.Params.CellWidth, 1, kGlyphSide);
  font.Ascent = BdfAscent(doc);
  return BuildBdf(font);
}

std::string BuildBdf(const ExportFont& exported) {
  BdfFont font;
  font.name = exported.Name;
  font.bold = exported.Bold;
  font.italic = exported.Italic;
  font.points = exported.PointSize;
  font.strikePixels = exported.StrikePixels;
  font.cellColumns = exported.CellWidth;
  font.cellRows = exported.CellHeight;
  font.ascent = exported.Ascent;
  font.rule = exported.Rule;
  for (const ExportChar& c : exported.Chars) {
    font.glyphs.push_back({c.Code, c.Glyph, InkOf(c.Glyph, font.cellRows), c.Advance});
  }
  return BuildBdfOf(font);
}

WriteResult WriteBdfFile(const FontDocument& doc, const std::filesystem::path& path,
                         const SpacingOverride& spacing) {
  const std::string text = BuildBdf(doc, spacing);
  return WriteFileSafely(path, std::as_bytes(std::span(text.data(), text.size())));
}

}  // namespace tobrin
