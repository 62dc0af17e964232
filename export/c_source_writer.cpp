/*
 * Builds the C file as one string from top to bottom: opening comment, preamble, a bitmap array
 * for each code, the character table that points at those arrays, then the two structures that
 * lead to the table. BuildCSource settles the array names and the font's name before it appends
 * any text, because declarations, table and structures must spell them alike. The Append helpers
 * share only the output string, and the order of their calls is the order of the file.
 * WriteCSource adds the tag and the time stamp and passes the finished bytes to the file writer.
 */
#include "export/c_source_writer.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <vector>

#include "export/c_source_texts.h"
#include "export/export_stamp.h"
#include "font/exported_glyphs.h"
#include "font/glyph_bits.h"

namespace tobrin {
namespace {

// The glyph as the one rule gives it out (exported_glyphs.h): its ink inside the cell, its
// Width and Height measured from that ink.
GlyphRecord CellRecordOf(const FontDocument& doc, int code) {
  // The bitmap array and its table entry both get their record here, so the row length declared in
  // one fits the rows written in the other.
  return RecordOf(CellGlyphOf(doc, code));
}

constexpr std::string_view kLineEnd = "\r\n";

void AppendNumber(std::string& out, long long value) {
  // Room for the sign and 19 digits of a 64-bit value, so to_chars cannot run out of space.
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void AppendLine(std::string& out, std::string_view text) {
  out += text;
  out += kLineEnd;
}

std::string CodeHex(int code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {kHex[(code >> 12) & 15], kHex[(code >> 8) & 15], kHex[(code >> 4) & 15], kHex[code & 15]};
}

void AppendOpeningComment(const FontDocument& doc, std::string_view outputName,
                          std::string_view timeStamp, std::string& out) {
  using namespace c_texts;
  AppendLine(out, "/*");
  AppendLine(out, kGeneratedLine);
  out += kTimeLabel;
  AppendLine(out, CommentText(timeStamp));
  AppendLine(out, "");
  AppendLine(out, "Made with Tobrin");
  AppendLine(out, "");
  AppendLine(out, "Author: the Tobrin developers");
  AppendLine(out, "Contact: https://tobrin.invalid/contact");
  AppendLine(out, "");
  out += kFileLabel;
  out += CommentText(outputName);
  AppendLine(out, kDefaultSuffix);
  out += kFontLabel;
  AppendLine(out, CommentText(TextOf(doc.FontName)));
  out += kSizeLabel;
  AppendNumber(out, doc.Params.FontSize);
  out += kLineEnd;
  out += kHeightLabel;
  AppendNumber(out, doc.Params.CellHeight);
  out += kLineEnd;
  AppendLine(out, "*/");
}

void AppendPreamble(std::string_view baseName, std::string& out) {
  using namespace c_texts;
  AppendLine(out, "");
  AppendLine(out, "#include \"GUI.H\"");
  // Defines the macro as empty when the library's header has none, so the declarations below
  // compile either way.
  AppendLine(out, "#ifndef GUI_FLASH");
  AppendLine(out, "#define GUI_FLASH");
  AppendLine(out, "#endif");
  AppendLine(out, "");
  AppendLine(out, kIncludeAdvice1);
  AppendLine(out, kIncludeAdvice2);
  AppendLine(out, "");
  out += "extern const GUI_FONT ";
  out += baseName;
  AppendLine(out, ";");
  AppendLine(out, "");
}

void AppendBitmapBlock(const FontDocument& doc, int code, std::string_view arrayName,
                       std::string& out) {
  // One record gives both the array length and the rows: a glyph 10 wide in a cell of 16 rows
  // takes 2 bytes a row, so the length is 32 and 16 lines of two groups follow.
  const GlyphRecord record = CellRecordOf(doc, code);
  out += "GUI_FLASH  const unsigned char ";
  out += arrayName;
  out += '[';
  AppendNumber(out, BitmapBytes(doc, record));
  out += "]=";
  out += c_texts::kCodeComment;
  AppendLine(out, CodeHex(code));
  WriteGlyphRows(doc, record, out);
  AppendLine(out, "};");
  AppendLine(out, "");
}

void AppendCharInfoEntry(const FontDocument& doc, const AdvanceRule& advance, int code,
                         std::string_view arrayName, std::string& out) {
  const GlyphRecord record = CellRecordOf(doc, code);
  out += "   { ";
  // The initializer is positional: drawn columns, advance, bytes a row and data pointer must stay
  // in this order.
  AppendNumber(out, record.DrawnColumns());
  out += ", ";
  AppendNumber(out, advance.Advance(record));
  out += ", ";
  AppendNumber(out, ByteWidthBits(record.Width) / 8);
  out += ", (void GUI_FLASH *)&";
  out += arrayName;
  AppendLine(out, " },");
}

void AppendFontRecords(const FontDocument& doc, std::string_view baseName, std::string_view tag,
                       std::string& out) {
  using namespace c_texts;
  // Holds the table's name only up to the tag. The text appended after it below has to complete
  // the name that BuildCSource declares.
  const std::string charInfo = std::string(baseName) + "_" + std::string(tag);
  const std::string prop = std::string(baseName) + "Prop_" + std::string(tag);
  // Closes the character table that BuildCSource opened, so this function must run straight after
  // the last entry.
  AppendLine(out, "};");
  AppendLine(out, "GUI_FLASH const GUI_FONT_PROP " + prop + "= {");
  out += ' ';
  AppendNumber(out, kFirstExportedCode);
  AppendLine(out, kFirstCharComment);
  out += ' ';
  AppendNumber(out, kLastExportedCode);
  AppendLine(out, kLastCharComment);
  out += "&" + charInfo;
  AppendLine(out, kFirstCharAddress);
  AppendLine(out, kNextProp);
  AppendLine(out, "");
  AppendLine(out, "GUI_FLASH const GUI_FONT " + std::string(baseName) + " = {");
  AppendLine(out, kFontType);
  AppendNumber(out, doc.Params.CellHeight);
  AppendLine(out, kFontHeight);
  AppendNumber(out, doc.Params.CellHeight);
  AppendLine(out, kYSpace);
  AppendLine(out, kXMag);
  AppendLine(out, kYMag);
  AppendLine(out, "(void GUI_FLASH *)&" + prop + " };");
}

}  // namespace

int ByteWidthBits(int width) {
  // Tested from the widest down: 17 gives 24, 16 gives 16, and a width above 32 still gives 32.
  if (width > 24) return 32;
  if (width > 16) return 24;
  if (width > 8) return 16;
  return 8;
}

std::string FormatExportTag(std::uint32_t tickCount) {
  char digits[9];
  const auto result = std::to_chars(digits, digits + sizeof digits, tickCount, 16);
  std::string tag(digits, result.ptr);
  std::transform(tag.begin(), tag.end(), tag.begin(), [](char c) {
    return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  // Pads on the left only: 255 becomes "00FF" and 0 becomes "0000", while a longer tag keeps its
  // up to eight digits.
  if (tag.size() < 4) tag.insert(0, 4 - tag.size(), '0');
  return tag;
}

std::string GlyphArrayName(const FontDocument& doc, int code, std::string_view tag) {
  // The font name goes in raw and the whole name is cleaned at the end: "My Mono" in size 9 with
  // tag 3F0A gives "acMy_Mono9_3F0A_0041" for code 65.
  std::string name = "ac" + TextOf(doc.FontName);
  AppendNumber(name, doc.Params.FontSize);
  name += '_';
  name += tag;
  name += '_';
  name += CodeHex(code);
  return CIdentifier(name);
}

int GlyphAdvance(const FontDocument& doc, const GlyphRecord& record) {
  // Takes no spacing override, so the result can differ from the advance BuildCSource writes when
  // one is given.
  return AdvanceRuleOf(doc).Advance(record);
}

int BitmapBytes(const FontDocument& doc, const GlyphRecord& record) {
  return ByteWidthBits(record.Width) / 8 * doc.CellRows();
}

RomCost ExportRomCost(const FontDocument& doc) {
  RomCost cost;
  for (int code = kFirstExportedCode; code <= kLastExportedCode; ++code) {
    // CellInkColumns has to agree with the Width of the record behind each array, or the count
    // departs from the file.
    cost.Bitmaps += ByteWidthBits(CellInkColumns(doc, code)) / 8 * doc.CellRows();
  }
  cost.CharInfo = kExportedCodeCount * kCharInfoEntryBytes;
  return cost;
}

void WriteGlyphRows(const FontDocument& doc, const GlyphRecord& record, std::string& out) {
  const int columns = ByteWidthBits(record.Width);
  const int rows = doc.CellRows();
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      out += record.IsInk(x, y) ? 'X' : '_';
      // The comma ends one macro name and with it one array element, so each group of eight pixels
      // is one byte.
      if ((x + 1) % 8 == 0) out += ',';
    }
    out += " // ";
    AppendNumber(out, y);
    out += kLineEnd;
  }
}

std::string BuildCSource(const FontDocument& doc, std::string_view outputName,
                         std::string_view exportTag, std::string_view timeStamp,
                         const SpacingOverride& spacing) {
  std::vector<std::string> arrayNames;
  arrayNames.reserve(kExportedCodeCount);
  for (int code = kFirstExportedCode; code <= kLastExportedCode; ++code)
    arrayNames.push_back(GlyphArrayName(doc, code, exportTag));
  // The font must not take the name of one of its own arrays ("acMono9_3F0A_0041.c").
  const std::string baseName = OutBaseName(outputName, arrayNames);

  std::string out;
  // The widest row takes 44 characters: 32 pixels, 4 commas, the 4 of " // ", 2 digits and CR LF.
  // A low estimate would only cost a reallocation.
  out.reserve(4096 + static_cast<std::size_t>(kExportedCodeCount) *
                         (200 + static_cast<std::size_t>(doc.CellRows()) * 48));

  AppendOpeningComment(doc, outputName, timeStamp, out);
  AppendPreamble(baseName, out);
  for (int code = kFirstExportedCode; code <= kLastExportedCode; ++code) {
    AppendBitmapBlock(doc, code, arrayNames[static_cast<std::size_t>(code - kFirstExportedCode)],
                      out);
  }

  // The tag enters this name without CIdentifier, so it must hold identifier characters only.
  out += "GUI_FLASH const GUI_CHARINFO " + baseName + "_" + std::string(exportTag) + "_CharInfo[";
  AppendNumber(out, kExportedCodeCount);
  AppendLine(out, "] = {");
  const AdvanceRule advance = AdvanceRuleOf(doc, spacing);
  for (int code = kFirstExportedCode; code <= kLastExportedCode; ++code) {
    AppendCharInfoEntry(doc, advance, code,
                        arrayNames[static_cast<std::size_t>(code - kFirstExportedCode)], out);
  }
  AppendFontRecords(doc, baseName, exportTag, out);
  return out;
}

WriteResult WriteCSource(const FontDocument& doc, const std::filesystem::path& path,
                         std::string_view outputName, std::optional<std::uint32_t> tickCount,
                         const SpacingOverride& spacing) {
  // Tests whether a count was given, not its value, so a tick count of 0 is used as it is.
  const std::string tag = FormatExportTag(tickCount ? *tickCount : ExportTickCount());
  const std::string source = BuildCSource(doc, outputName, tag, LocalTimeStamp(), spacing);
  return WriteFileSafely(path, std::as_bytes(std::span(source.data(), source.size())));
}

}  // namespace tobrin
