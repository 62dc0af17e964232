#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "export/c_names.h"
#include "font/advance_rule.h"
#include "font/exported_codes.h"
#include "font/font_document.h"
#include "font/safe_file_writer.h"

// The font as a C source file with proportional-font tables: one bitmap array for each code
// 32..255, a GUI_CHARINFO table, one GUI_FONT_PROP and the GUI_FONT the firmware uses.
// Every line ends in CR LF; the fixed comment texts are Windows-1251.
namespace tobrin {

// The width rounded up to whole bytes, in bits: 8, 16, 24 or 32 (8 also for 0 and below).
int ByteWidthBits(int width);

// The tick count in upper-case hex, at least four digits.
std::string FormatExportTag(std::uint32_t tickCount);

// "ac" + FontName + FontSize + "_" + tag + "_" + code as four hex digits, as a C identifier.
std::string GlyphArrayName(const FontDocument& doc, int code, std::string_view tag);

// The distance the library moves on after the glyph by the document's own settings
// (AdvanceRuleOf): with none set, Width + 1, or for a glyph of width 0 a third of the cell
// width, at least 1.
int GlyphAdvance(const FontDocument& doc, const GlyphRecord& record);

// The size of one glyph's bitmap array: ByteWidthBits(Width) / 8 bytes a row, CellHeight rows.
int BitmapBytes(const FontDocument& doc, const GlyphRecord& record);

// What the exported font takes in the flash of a 32-bit target (4-byte pointers, aligned): the
// 224 bitmap arrays; the GUI_CHARINFO table, whose entries hold three byte fields and a data
// pointer (8 bytes); and the two font structures: the GUI_FONT_PROP (two 16-bit codes and two
// pointers, 12 bytes) and the GUI_FONT as the file initializes it (its font-type word, four
// byte fields and the pointer to the GUI_FONT_PROP, 12 bytes).
inline constexpr int kCharInfoEntryBytes = 8;
inline constexpr int kFontStructureBytes = 12 + 12;
struct RomCost {
  int Bitmaps = 0;
  int CharInfo = 0;
  int Structures = kFontStructureBytes;
  int Total() const { return Bitmaps + CharInfo + Structures; }
};
RomCost ExportRomCost(const FontDocument& doc);

// Appends the CellHeight row lines of one record, each ending in CR LF: "X" for ink, "_"
// for any other value, ByteWidthBits(Width) columns in groups of eight, each group followed
// by ",", then " // " and the row number.
void WriteGlyphRows(const FontDocument& doc, const GlyphRecord& record, std::string& out);

// The whole C source for the given output name, tag and time stamp, the advances by the
// document's settings with `spacing`'s replacements. The document is read only.
std::string BuildCSource(const FontDocument& doc, std::string_view outputName,
                         std::string_view exportTag, std::string_view timeStamp,
                         const SpacingOverride& spacing = {});

// Writes the C source to path through WriteFileSafely, so a failed write leaves any previous
// file as it was. Without tickCount the tag comes from the millisecond tick counter; the time
// stamp is the local date and time.
WriteResult WriteCSource(const FontDocument& doc, const std::filesystem::path& path,
                         std::string_view outputName,
                         std::optional<std::uint32_t> tickCount = std::nullopt,
                         const SpacingOverride& spacing = {});

}  // namespace tobrin
