/*
 * Writes a font as an LVGL C file, or only counts the bytes its data would take. Both entry points
 * run the same planning step, which checks the library's limits, picks the character maps, packs
 * the bitmap and adds up the bytes, so the count and the file agree. Glyph ids tie the parts
 * together: the character at index i has id i + 1 in the descriptors and in the maps, so the
 * codes, starts and boxes must all keep the order of font.Chars.
 */
#include "export/lvgl_font_writer.h"

#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "export/c_array_text.h"
#include "export/c_names.h"
#include "export/ink_box.h"
#include "font/font_settings.h"

namespace tobrin {
namespace {

constexpr char32_t kMaxSpan = 0xFFFF;  // range_length and the list's offsets are 16-bit
// The normal descriptor's 20-bit bitmap_index. Its 12-bit adv_w holds every advance (at most
// kMaxAdvance pixels, 1024 sixteenths).
constexpr std::size_t kMaxSmallBitmapIndex = (std::size_t{1} << 20) - 1;
static_assert(kMaxAdvance * 16 < (1 << 12));
constexpr std::size_t kMaxGlyphIds = 0xFFFF;     // glyph_id_start is 16-bit, id 0 reserved
constexpr std::size_t kMaxCmaps = (1 << 9) - 1;  // cmap_num is a 9-bit field

// Stops the build of a large-layout font where the library reads the normal layout.
constexpr const char* kLargeLayoutCheck =
    "#if !LV_FONT_FMT_TXT_LARGE\n"
    "#error \"This font's bitmap is over 1 MiB: set LV_FONT_FMT_TXT_LARGE to 1 in lv_conf.h\"\n"
    "#endif\n\n";

// A stretch of consecutive codes, held as positions in the code vector, so that glyph ids can be
// worked out from it later.
struct Run {
  std::size_t First = 0;  // index into the codes
  std::size_t Count = 0;
};

}  // namespace

// Any version other than 8 gets the size for version 9.
int LvglCmapBytes(int version) { return version == 8 ? kLvgl8CmapBytes : kLvgl9CmapBytes; }

// Finds the cheapest split by dynamic programming: for each number of leading runs it keeps the
// least cost and where the last map begins, then walks back from the end. The codes must ascend
// without duplicates, since the runs, the spans and the 16-bit offsets are all differences between
// codes. An empty vector gives no maps.
std::vector<LvglCmap> LvglCmaps(const std::vector<char32_t>& codes, int cmapBytes) {
  // Runs of consecutive codes, none longer than a range can hold.
  std::vector<Run> runs;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // A stretch of more than 0xFFFF codes is cut here, so that each piece fits range_length. The
    // test for an empty runs comes first and also keeps codes[i - 1] from being read at i = 0.
    if (!runs.empty() && codes[i] == codes[i - 1] + 1 && runs.back().Count < kMaxSpan) {
      ++runs.back().Count;
    } else {
      runs.push_back({i, 1});
    }
  }
  // cost[k]: the fewest bytes for the first k runs; from[k]: where its last map starts.
  const std::size_t n = runs.size();
  std::vector<long> cost(n + 1, std::numeric_limits<long>::max());
  std::vector<std::size_t> from(n + 1, 0);
  cost[0] = 0;
  for (std::size_t end = 1; end <= n; ++end) {
    const Run& last = runs[end - 1];
    const char32_t lastCode = codes[last.First + last.Count - 1];
    // One range for the run alone.
    cost[end] = cost[end - 1] + cmapBytes;
    // This choice always exists, so every cost is finite before a later run builds on it.
    from[end] = end - 1;
    // One sparse list for runs start..end-1, while its span fits 16 bits.
    std::size_t chars = 0;
    // start moves down from end - 1, so each step adds one more run in front and the span only
    // grows; once it is too wide, every earlier start is too, and the loop can stop.
    for (std::size_t start = end; start-- > 0;) {
      // range_length is this difference plus 1, so the difference may be at most 0xFFFE.
      if (lastCode - codes[runs[start].First] > kMaxSpan - 1) break;
      chars += runs[start].Count;
      // With 20-byte records, a run of 8 codes and a nearby single code cost 40 as two ranges but
      // 20 + 2 * 9 = 38 as one list, so they are joined. With 10 codes in all the list also costs
      // 40, and the strict comparison keeps the ranges.
      const long sparse = cost[start] + cmapBytes + 2 * static_cast<long>(chars);
      if (sparse < cost[end]) {
        cost[end] = sparse;
        from[end] = start;
      }
    }
  }
  std::vector<LvglCmap> maps;
  // The walk goes from the last map to the first, so each map is inserted at the front to leave
  // them ascending. For the codes 0x41 and 0x43 alone it gives one map: start 0x41, length 3,
  // first id 1, list {0, 2}.
  for (std::size_t end = n; end > 0; end = from[end]) {
    const std::size_t start = from[end];
    const std::size_t first = runs[start].First;
    const std::size_t last = runs[end - 1].First + runs[end - 1].Count - 1;
    LvglCmap map{codes[first],
                 static_cast<int>(codes[last] - codes[first] + 1),
                 static_cast<int>(first) + 1,
                 {}};
    if (end - start > 1)  // one run alone is always cheaper as a range
      for (std::size_t i = first; i <= last; ++i)
        map.UnicodeList.push_back(static_cast<std::uint16_t>(codes[i] - codes[first]));
    maps.insert(maps.begin(), map);
  }
  return maps;
}

namespace {

// What the file holds besides its text, and what its data arrays take.
struct LvglLayout {
  std::vector<LvglCmap> Maps;
  std::vector<std::uint8_t> Bitmap;  // as written: one byte at least
  std::vector<std::size_t> Starts;   // each glyph's bitmap_index
  std::vector<InkBox> Boxes;
  bool Large = false;  // the large descriptors of LV_FONT_FMT_TXT_LARGE
  std::int64_t RomBytes = 0;
};

// The layout, or why the library has none for the font.
std::optional<std::string> PlanLvglFont(const ExportFont& font, int version, LvglLayout& layout) {
  if (font.Chars.empty()) return "the font has no characters to export";
  if (font.Chars.size() > kMaxGlyphIds) {
    return "LVGL numbers glyphs with 16 bits, and this font has " +
           std::to_string(font.Chars.size()) + " characters; choose at most " +
           std::to_string(kMaxGlyphIds) + " with --chars";
  }
  std::vector<char32_t> codes;
  for (const ExportChar& c : font.Chars) codes.push_back(c.Code);
  const int cmapBytes = LvglCmapBytes(version);
  layout.Maps = LvglCmaps(codes, cmapBytes);
  if (layout.Maps.size() > kMaxCmaps) {
    return "LVGL counts a font's character maps with 9 bits, and these characters take " +
           std::to_string(layout.Maps.size()) + "; choose fewer runs of characters with --chars";
  }
  for (const ExportChar& c : font.Chars) {
    layout.Starts.push_back(layout.Bitmap.size());
    layout.Boxes.push_back(InkBoxOf(c.Glyph));
    // The size is tested before the glyph is packed, because the index field holds only its start.
    // A last glyph that starts at or below the limit and ends beyond it still fits the normal
    // layout.
    layout.Large = layout.Large || layout.Bitmap.size() > kMaxSmallBitmapIndex;
    PackInkRows(c.Glyph, layout.Boxes.back(), layout.Bitmap);
  }
  if (layout.Bitmap.empty()) layout.Bitmap.push_back(0);
  std::int64_t listBytes = 0;
  for (const LvglCmap& map : layout.Maps)
    listBytes += 2 * static_cast<std::int64_t>(map.UnicodeList.size());
  // The extra descriptor is the reserved id 0. For the 95 characters 0x20 to 0x7E in version 9
  // this is the bitmap plus 96 * 8 plus 24, with no list bytes: 792 on top of the bitmap.
  layout.RomBytes = static_cast<std::int64_t>(layout.Bitmap.size()) +
                    static_cast<std::int64_t>(font.Chars.size() + 1) *
                        (layout.Large ? kLvglLargeGlyphDscBytes : kLvglGlyphDscBytes) +
                    static_cast<std::int64_t>(layout.Maps.size()) * cmapBytes + listBytes;
  return std::nullopt;
}

}  // namespace

ExportResult CountLvglFont(const ExportFont& font, int version) {
  LvglLayout layout;
  if (std::optional<std::string> why = PlanLvglFont(font, version, layout)) return Refused(*why);
  return {{}, {}, layout.RomBytes};
}

ExportResult BuildLvglFont(const ExportFont& font, int version, std::string_view outputName,
                           std::string_view timeStamp) {
  LvglLayout layout;
  if (std::optional<std::string> why = PlanLvglFont(font, version, layout)) return Refused(*why);
  const std::vector<std::string> libraryNames = {"lv_font_t",
                                                 "lv_font_fmt_txt_dsc_t",
                                                 "lv_font_fmt_txt_glyph_dsc_t",
                                                 "lv_font_fmt_txt_cmap_t",
                                                 "lv_font_fmt_txt_glyph_cache_t",
                                                 "lv_font_get_glyph_dsc_fmt_txt",
                                                 "lv_font_get_bitmap_fmt_txt",
                                                 "uint8_t",
                                                 "uint16_t",
                                                 "NULL"};
  const std::string id = OutBaseName(outputName, libraryNames);
  const std::vector<LvglCmap>& maps = layout.Maps;
  const bool large = layout.Large;

  // This first entry has no comma after it: each later entry brings its own in front, so the array
  // ends without one.
  std::string dsc =
      "    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0}"
      " /* id 0: none */";
  for (std::size_t i = 0; i < font.Chars.size(); ++i) {
    const ExportChar& c = font.Chars[i];
    const InkBox& box = layout.Boxes[i];
    // Rows count down from the cell's top, while LVGL measures up from the baseline. With Ascent
    // 12, a box at top 3 and 9 rows high gives 0, and one at top 5 and 10 rows high gives -3,
    // three rows below the baseline.
    const int ofsY = box.Empty() ? 0 : font.Ascent - (box.Top + box.Height);
    char line[160];
    std::snprintf(
        line, sizeof line,
        ",\n    {.bitmap_index = %zu, .adv_w = %d, .box_w = %d, .box_h = %d, .ofs_x = %d, "
        ".ofs_y = %d} /* ",
        layout.Starts[i], c.Advance * 16, box.Width, box.Height, box.Left, ofsY);
    dsc += line + CharComment(c.Code, true) + " */";
  }

  std::vector<std::string> notes = {"LVGL " + std::to_string(version) +
                                    " font, 1 bit per pixel: declare it with "
                                    "LV_FONT_DECLARE(" +
                                    id + ") and set it as a style's text font; strings in UTF-8"};
  if (large) {
    notes.push_back(
        "Glyphs start past 1 MiB of bitmap: the font needs LV_FONT_FMT_TXT_LARGE set to 1 in "
        "lv_conf.h");
  }
  std::string out = OpeningComment(std::string(outputName), font, timeStamp, notes);
  out +=
      "#ifdef LV_LVGL_H_INCLUDE_SIMPLE\n#include \"lvgl.h\"\n#else\n#include \"lvgl/lvgl.h\"\n"
      "#endif\n\n#ifndef LV_ATTRIBUTE_LARGE_CONST\n#define LV_ATTRIBUTE_LARGE_CONST\n#endif\n\n";
  // The check must follow the include, which brings in the setting. Before it the macro would be
  // undefined, count as 0 and stop every build.
  if (large) out += kLargeLayoutCheck;
  out += "static LV_ATTRIBUTE_LARGE_CONST const uint8_t " + id + "_bitmap[] = {\n";
  AppendHexBytes(out, layout.Bitmap);
  out += "};\n\nstatic const lv_font_fmt_txt_glyph_dsc_t " + id + "_glyph_dsc[] = {\n" + dsc +
         "\n};\n\n";
  // The lists are written before the maps that name them. Their names carry the map's index, so
  // the numbers skip the maps that are ranges.
  for (std::size_t m = 0; m < maps.size(); ++m) {
    if (maps[m].UnicodeList.empty()) continue;
    out += "static const uint16_t " + id + "_unicode_list_" + std::to_string(m) + "[] = {\n";
    std::string items;
    for (std::size_t i = 0; i < maps[m].UnicodeList.size(); ++i) {
      char text[16];
      std::snprintf(text, sizeof text, "0x%X", maps[m].UnicodeList[i]);
      items += (i % 12 == 0 ? (i == 0 ? "    " : ",\n    ") : ", ") + std::string(text);
    }
    out += items + "\n};\n\n";
  }
  out += "static const lv_font_fmt_txt_cmap_t " + id + "_cmaps[] = {\n";
  for (std::size_t m = 0; m < maps.size(); ++m) {
    const LvglCmap& map = maps[m];
    const bool sparse = !map.UnicodeList.empty();
    out += "    {.range_start = " + std::to_string(map.RangeStart) +
           ", .range_length = " + std::to_string(map.RangeLength) +
           ", .glyph_id_start = " + std::to_string(map.GlyphIdStart) + ",\n     .unicode_list = " +
           (sparse ? id + "_unicode_list_" + std::to_string(m) : std::string("NULL")) +
           ", .glyph_id_ofs_list = NULL, .list_length = " + std::to_string(map.UnicodeList.size()) +
           ", .type = " +
           (sparse ? "LV_FONT_FMT_TXT_CMAP_SPARSE_TINY" : "LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY") +
           "}" + (m + 1 < maps.size() ? "," : "") + "\n";
  }
  out += "};\n\n";
  // The cache is not const because LVGL 8 writes to it while looking up glyphs.
  if (version == 8) out += "static lv_font_fmt_txt_glyph_cache_t " + id + "_cache;\n\n";
  out += "static const lv_font_fmt_txt_dsc_t " + id + "_dsc = {\n    .glyph_bitmap = " + id +
         "_bitmap,\n    .glyph_dsc = " + id + "_glyph_dsc,\n    .cmaps = " + id +
         "_cmaps,\n    .kern_dsc = NULL,\n    .kern_scale = 0,\n    .cmap_num = " +
         std::to_string(maps.size()) +
         ",\n    .bpp = 1,\n    .kern_classes = 0,\n    .bitmap_format = 0" +
         (version == 8 ? ",\n    .cache = &" + id + "_cache" : std::string()) + "\n};\n\n";
  // The cell's rows under the baseline become base_line. The underline goes one row down if there
  // is such a row, otherwise at position 0.
  const int below = font.CellHeight - font.Ascent;
  // Unlike the tables above, the font itself is not static, so that LV_FONT_DECLARE in another C
  // file can refer to it.
  out += "const lv_font_t " + id +
         " = {\n    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,\n"
         "    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,\n    .line_height = " +
         std::to_string(font.CellHeight) + ",\n    .base_line = " + std::to_string(below) +
         ",\n    .underline_position = " + std::to_string(below > 0 ? -1 : 0) +
         ",\n    .underline_thickness = 1,\n    .dsc = &" + id + "_dsc\n};\n";

  return {out, {}, layout.RomBytes};
}

}  // namespace tobrin
