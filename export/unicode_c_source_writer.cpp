/*
 * Writes a font as C source: a bitmap array a character, arrays of character entries for ranges of
 * codes, a chain of range records, and the GUI_FONT that points at the first record.
 * PlanCharTables chooses the ranges for both the source and UnicodeExportRomCost, so the cost
 * follows the layout that is written. NamesOf makes the bitmap and base names once, and
 * definitions and references both take them from there. The font's characters must come in rising
 * order of code.
 */
#include "export/unicode_c_source_writer.h"

#include <span>

#include "export/c_names.h"
#include "export/c_source_writer.h"

namespace tobrin {
namespace {

// Part of the string itself, so the line ends do not depend on the platform.
constexpr std::string_view kLineEnd = "\r\n";

std::string Hex4(char32_t code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {kHex[(code >> 12) & 15], kHex[(code >> 8) & 15], kHex[(code >> 4) & 15], kHex[code & 15]};
}

void Line(std::string& out, std::string_view text) {
  out += text;
  out += kLineEnd;
}

// The array size, the rows drawn and the entry's bytes-per-line field all use this value and so
// agree.
int BytesPerLine(const GlyphBits& glyph) { return ByteWidthBits(glyph.Width) / 8; }

// The identifiers of one export.
struct Names {
  std::vector<std::string> Arrays;  // one a character, in the font's order
  std::string Base;
  std::string Tag;
  // The first code tells the tables apart, as no two ranges overlap. Base "f", Tag "T" and First
  // 0x20 give f_T_CharInfo_0020 here and fProp_T_0020 below.
  std::string CharInfo(const CharTable& table) const {
    return Base + "_" + Tag + "_CharInfo_" + Hex4(table.First);
  }
  std::string Prop(const CharTable& table) const {
    return Base + "Prop_" + Tag + "_" + Hex4(table.First);
  }
};

Names NamesOf(const ExportFont& font, std::string_view outputName, std::string_view tag) {
  Names names;
  names.Tag = std::string(tag);
  const std::string prefix =
      "ac" + font.Name + std::to_string(font.PointSize) + "_" + names.Tag + "_";
  names.Arrays.reserve(font.Chars.size());
  for (const ExportChar& c : font.Chars) names.Arrays.push_back(CIdentifier(prefix + Hex4(c.Code)));
  // Comes after the loop, because OutBaseName is given the finished array names.
  names.Base = OutBaseName(outputName, names.Arrays);
  return names;
}

void AppendBitmap(const ExportFont& font, const ExportChar& c, const std::string& name,
                  std::string& out) {
  const int perLine = BytesPerLine(c.Glyph);
  out += "GUI_FLASH const unsigned char " + name + "[" + std::to_string(perLine * font.CellHeight) +
         "] = { /* " + CodePointName(c.Code) + " */";
  out += kLineEnd;
  for (int y = 0; y < font.CellHeight; ++y) {
    out += "  ";
    // Each eight pixels become one word such as XX____XX, which the C compiler reads as an
    // identifier; GUI.H has to define these as byte values. With perLine = 2 a row is two words.
    for (int x = 0; x < perLine * 8; ++x) {
      out += c.Glyph.IsInk(x, y) ? 'X' : '_';
      if ((x + 1) % 8 == 0) out += ',';
    }
    out += kLineEnd;
  }
  Line(out, "};");
  Line(out, "");
}

}  // namespace

std::vector<CharTable> PlanCharTables(const ExportFont& font) {
  std::vector<CharTable> tables;
  for (const ExportChar& c : font.Chars) {
    if (!tables.empty()) {
      const char32_t gap = c.Code - tables.back().Last - 1;
      // The gap is the number of codes missing in between: 0x41 followed by 0x45 gives 3. They are
      // filled with empty entries if that takes fewer bytes than another range record; at equal
      // cost a new table starts. The subtraction is unsigned, so a repeated or falling code would
      // wrap to a huge gap.
      if (gap * kUnicodeCharInfoEntryBytes < static_cast<char32_t>(kFontPropBytes)) {
        tables.back().Last = c.Code;
        continue;
      }
    }
    tables.push_back({c.Code, c.Code});
  }
  return tables;
}

UnicodeRomCost UnicodeExportRomCost(const ExportFont& font) {
  UnicodeRomCost cost;
  const std::vector<CharTable> tables = PlanCharTables(font);
  cost.TableCount = static_cast<int>(tables.size());
  // Counts one range record a table; the entries added next include the empty ones that fill gaps,
  // so a range 0x20..0x7E counts 95.
  cost.Tables = cost.TableCount * kFontPropBytes;
  for (const CharTable& table : tables)
    cost.CharInfo += static_cast<int>(table.Last - table.First + 1) * kUnicodeCharInfoEntryBytes;
  for (const ExportChar& c : font.Chars) cost.Bitmaps += BytesPerLine(c.Glyph) * font.CellHeight;
  return cost;
}

std::string BuildUnicodeCSource(const ExportFont& font, std::string_view outputName,
                                std::string_view exportTag, std::string_view timeStamp) {
  const Names names = NamesOf(font, outputName, exportTag);
  const std::vector<CharTable> tables = PlanCharTables(font);
  std::string out;
  // Only an estimate to save reallocations; the string still grows if the text is longer.
  out.reserve(2048 + font.Chars.size() * (120 + static_cast<std::size_t>(font.CellHeight) * 40));

  Line(out, "/*");
  Line(out, "C source with proportional-font tables, made with Tobrin");
  if (!timeStamp.empty()) Line(out, "Time: " + CommentText(timeStamp));
  Line(out, "File: " + CommentText(outputName));
  Line(out, "Font: " + CommentText(font.Name));
  Line(out, "Size: " + std::to_string(font.PointSize));
  Line(out, "Height: " + std::to_string(font.CellHeight));
  Line(out, "Characters: " + std::to_string(font.Chars.size()) + " of Unicode, in " +
                std::to_string(tables.size()) + (tables.size() == 1 ? " table" : " tables"));
  Line(out, "*/");
  Line(out, "");
  Line(out, "#include \"GUI.H\"");
  Line(out, "#ifndef GUI_FLASH");
  Line(out, "#define GUI_FLASH");
  Line(out, "#endif");
  Line(out, "");
  // In C++ a const object is local to its file unless it is declared extern first, so this line
  // lets other files link to the font.
  Line(out, "extern const GUI_FONT " + names.Base + ";");
  Line(out, "");
  for (std::size_t i = 0; i < font.Chars.size(); ++i)
    AppendBitmap(font, font.Chars[i], names.Arrays[i], out);

  std::size_t next = 0;  // the character that comes next in the font
  for (const CharTable& table : tables) {
    Line(out, "GUI_FLASH const GUI_CHARINFO " + names.CharInfo(table) + "[" +
                  std::to_string(table.Last - table.First + 1) + "] = {");
    for (char32_t code = table.First; code <= table.Last; ++code) {
      // next goes through the font once across all the tables, which works because each character
      // lies in one table and in the same order.
      if (next < font.Chars.size() && font.Chars[next].Code == code) {
        const ExportChar& c = font.Chars[next];
        Line(out, "  { " + std::to_string(c.Glyph.DrawnColumns()) + ", " +
                      std::to_string(c.Advance) + ", " + std::to_string(BytesPerLine(c.Glyph)) +
                      ", (void GUI_FLASH *)&" + names.Arrays[next] + " }, /* " +
                      CodePointName(code) + " */");
        ++next;
      } else {
        // The empty entry keeps the array index equal to code - First for the characters after it.
        Line(out, "  { 0, 0, 0, (void GUI_FLASH *)0 }, /* " + CodePointName(code) +
                      ": not in the font */");
      }
    }
    Line(out, "};");
    Line(out, "");
  }

  // Each record points at the next, so they are written from the last one back.
  for (std::size_t i = tables.size(); i-- > 0;) {
    const CharTable& table = tables[i];
    Line(out, "GUI_FLASH const GUI_FONT_PROP " + names.Prop(table) + " = {");
    Line(out, "  0x" + Hex4(table.First) + ", /* first character */");
    Line(out, "  0x" + Hex4(table.Last) + ", /* last character */");
    Line(out, "  &" + names.CharInfo(table) + "[0],");
    Line(out, i + 1 < tables.size() ? "  &" + names.Prop(tables[i + 1]) + " /* next table */"
                                    : std::string("  (void GUI_FLASH *)0 /* the last table */"));
    Line(out, "};");
    Line(out, "");
  }

  Line(out, "GUI_FLASH const GUI_FONT " + names.Base + " = {");
  Line(out, "  GUI_FONTTYPE_PROP,");
  Line(out, "  " + std::to_string(font.CellHeight) + ", /* height */");
  Line(out, "  " + std::to_string(font.CellHeight) + ", /* distance between lines */");
  Line(out, "  1, /* magnification x */");
  Line(out, "  1, /* magnification y */");
  // The first record was written last, just above, so the name is already defined here.
  Line(out, tables.empty() ? std::string("  (void GUI_FLASH *)0")
                           : "  (void GUI_FLASH *)&" + names.Prop(tables.front()));
  Line(out, "};");
  return out;
}

WriteResult WriteUnicodeCSource(const ExportFont& font, const std::filesystem::path& path,
                                std::string_view outputName, std::string_view exportTag,
                                std::string_view timeStamp) {
  const std::string source = BuildUnicodeCSource(font, outputName, exportTag, timeStamp);
  return WriteFileSafely(path, std::as_bytes(std::span(source.data(), source.size())));
}

}  // namespace tobrin
