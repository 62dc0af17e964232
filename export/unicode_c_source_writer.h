#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_font.h"
#include "font/safe_file_writer.h"

// A font of Unicode characters as C source with proportional-font tables: one bitmap array a
// character, then one table of character entries (and one font-property record) for each run
// of characters, the records chained through pNext in ascending order of their first
// character, First and Last the code points; the font record points at the first of them.
//
// Gaps: a run of missing characters between two present ones is filled with empty entries
// (no bitmap, width 0, advance 0, so the firmware draws nothing and the pen does not move)
// when those entries take fewer bytes than the property record a new table needs: with
// kCharInfoEntryBytes = 8 and kFontPropBytes = 12 on a 32-bit target, a gap of one character
// is filled and a gap of two or more starts a new table.
namespace tobrin {

// A property record on a 32-bit target: First and Last (two bytes each), the entries' address
// and the next record's.
inline constexpr int kFontPropBytes = 12;
inline constexpr int kUnicodeCharInfoEntryBytes = 8;

// The code points one table covers, both ends included.
struct CharTable {
  char32_t First = 0;
  char32_t Last = 0;
  bool operator==(const CharTable&) const = default;
};

// The tables the font's characters take, ascending, gaps filled by the rule above.
std::vector<CharTable> PlanCharTables(const ExportFont& font);

// What the exported font takes in the firmware's flash.
struct UnicodeRomCost {
  int TableCount = 0;
  int Tables = 0;    // the property records
  int CharInfo = 0;  // the entries, filled gaps included
  int Bitmaps = 0;
  int Total() const { return Tables + CharInfo + Bitmaps; }
};
UnicodeRomCost UnicodeExportRomCost(const ExportFont& font);

// The whole file for the given output name, tag and time stamp (an empty stamp leaves the time
// line out). Lines end in CR LF, as the code-page export's do; every comment is ASCII.
std::string BuildUnicodeCSource(const ExportFont& font, std::string_view outputName,
                                std::string_view exportTag, std::string_view timeStamp);

// Writes it through WriteFileSafely.
WriteResult WriteUnicodeCSource(const ExportFont& font, const std::filesystem::path& path,
                                std::string_view outputName, std::string_view exportTag,
                                std::string_view timeStamp);

}  // namespace tobrin
