/*
 * Describes the file formats and the export options in two tables, kFormats and kOptions, and
 * answers questions about them by walking those tables: which format a path means, which options
 * it takes, what the help says, whether a font fits, what each export costs. A format's row
 * carries the function that writes it. That function takes an ExportJob, reads the Unicode font
 * when the job has one and the code-page document otherwise, and returns bytes, a count or a
 * refusal. ApplyOptionValues turns option texts into the FormatOptions that such a job carries.
 */
#include "export/file_formats.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "export/bdf_writer.h"
#include "export/bmp_sheet_writer.h"
#include "export/c_array_text.h"
#include "export/c_source_writer.h"
#include "export/export_font.h"
#include "export/gfx_font_writer.h"
#include "export/lvgl_font_writer.h"
#include "export/raw_font_writer.h"
#include "export/u8g2_font_writer.h"
#include "export/unicode_c_source_writer.h"
#include "font/char_list.h"

namespace tobrin {
namespace {

// The C source, BDF and BMP sheet hold every code of the font.
constexpr std::string_view kWholeFontOnly =
    "this format holds every character of the font; a choice of characters is for the "
    "formats of the graphics libraries and raw bitmaps";

// With job.Unicode set, job.Doc is not read; otherwise Doc must point to a document. The cost is
// worked out before the text, so a job that only counts can stop there with empty Bytes and still
// be Ok, since only a Refusal makes a result fail.
ExportResult WriteC(const ExportJob& job) {
  if (!job.Options.Chars.empty()) return {{}, std::string(kWholeFontOnly)};
  if (job.Unicode != nullptr) {
    const ExportFont font = ExportFontOf(*job.Unicode, job.Spacing);
    const std::int64_t rom = UnicodeExportRomCost(font).Total();
    if (job.CountOnly) return {{}, {}, rom};
    return {BuildUnicodeCSource(font, job.OutputName, job.Tag, job.TimeStamp), {}, rom};
  }
  const std::int64_t rom = ExportRomCost(*job.Doc).Total();
  if (job.CountOnly) return {{}, {}, rom};
  return {BuildCSource(*job.Doc, job.OutputName, job.Tag, job.TimeStamp, job.Spacing), {}, rom};
}

ExportResult WriteBdf(const ExportJob& job) {
  if (!job.Options.Chars.empty()) return {{}, std::string(kWholeFontOnly)};
  if (job.Unicode != nullptr) {
    const ExportFont font = ExportFontOf(*job.Unicode, job.Spacing);
    // BDF readers reject a font of no characters (CHARS 0), so none is written.
    if (font.Chars.empty()) return Refused("the font has no characters to export");
    // No size is given, so RomBytes keeps its -1. The check for an empty font comes first, so a
    // count refuses that font just as a real export does.
    if (job.CountOnly) return {{}, {}};
    return {BuildBdf(font), {}};
  }
  if (job.CountOnly) return {{}, {}};
  return {BuildBdf(*job.Doc, job.Spacing), {}};
}

ExportResult WriteBmp(const ExportJob& job) {
  if (!job.Options.Chars.empty()) return {{}, std::string(kWholeFontOnly)};
  // Refused before the CountOnly test, so a list of costs shows the reason as well.
  if (job.Unicode != nullptr) {
    return Refused(
        "a BMP sheet holds the 256 codes of a code-page font and cannot be read back as a "
        "Unicode font; export it as C source or BDF");
  }
  if (job.CountOnly) return {{}, {}};
  const std::vector<std::byte> bytes = BuildBmpSheet(*job.Doc);
  // The string serves as a byte buffer here. Passing the length keeps zero bytes in the bitmap, at
  // which a plain character pointer would stop.
  return {std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), {}};
}

// The font as the libraries' formats read it: only the chosen characters, numbered by byte
// code for the libraries that draw bytes and by Unicode for those that draw UTF-8.
ExportFont FontFor(const ExportJob& job, CharNumbering numbering) {
  // A Unicode font brings its own numbers, so numbering has no effect on it. SelectChars runs
  // after the numbering, so the ranges are matched against output numbers: for a code-page font
  // the same range can choose other characters in a byte-code format than in a Unicode one.
  if (job.Unicode != nullptr)
    return SelectChars(ExportFontOf(*job.Unicode, job.Spacing), job.Options.Chars);
  return SelectChars(ExportFontOf(*job.Doc, numbering, job.Spacing), job.Options.Chars);
}

ExportResult WriteGfx(const ExportJob& job) {
  // Builds the whole header even for a job that only counts; FormatCosts drops the bytes
  // afterwards.
  return BuildGfxFont(FontFor(job, CharNumbering::ByteCodes), job.OutputName, job.TimeStamp);
}

ExportResult WriteU8g2(const ExportJob& job) {
  const ExportFont font = FontFor(job, CharNumbering::UnicodeCodePoints);
  if (job.CountOnly) return CountU8g2Font(font);
  return BuildU8g2Font(font, job.OutputName, job.TimeStamp);
}

ExportResult WriteLvgl(const ExportJob& job) {
  const ExportFont font = FontFor(job, CharNumbering::UnicodeCodePoints);
  // The version goes to the count as well as to the build, because it selects the layout of the
  // descriptors.
  if (job.CountOnly) return CountLvglFont(font, job.Options.LvglVersion);
  return BuildLvglFont(font, job.Options.LvglVersion, job.OutputName, job.TimeStamp);
}

ExportResult WriteRaw(const ExportJob& job) {
  const ExportFont font = FontFor(job, CharNumbering::ByteCodes);
  if (job.CountOnly) return CountRawFont(font, job.Options.Raw);
  return BuildRawFont(font, job.Options.Raw, job.OutputName, job.TimeStamp);
}

// Extensions must be written in lower case and with their dot, because EndsWithIgnoringCase lowers
// only the path's side of the comparison.
constexpr std::string_view kCExtensions[] = {".c"};
constexpr std::string_view kBdfExtensions[] = {".bdf"};
constexpr std::string_view kBmpExtensions[] = {".bmp"};
constexpr std::string_view kHeaderExtensions[] = {".h"};

// --- the options ---

bool ApplyLvgl(std::string_view value, FormatOptions& options) {
  // An unknown value leaves options untouched and returns false, which ApplyOptionValues turns
  // into a message. The three functions below keep to the same rule.
  if (value != "9" && value != "8") return false;
  options.LvglVersion = value == "8" ? 8 : 9;
  return true;
}

bool ApplyScan(std::string_view value, FormatOptions& options) {
  if (value != "rows" && value != "columns") return false;
  // Only two values get past the check, so whatever is not "rows" is "columns" here.
  options.Raw.Scan = value == "rows" ? RawScan::Rows : RawScan::ColumnPages;
  return true;
}

bool ApplyBitOrder(std::string_view value, FormatOptions& options) {
  if (value != "msb" && value != "lsb") return false;
  options.Raw.Order = value == "msb" ? BitOrder::MsbFirst : BitOrder::LsbFirst;
  return true;
}

bool ApplyCrop(std::string_view value, FormatOptions& options) {
  if (value != "ink" && value != "cell") return false;
  options.Raw.Crop = value == "ink" ? RawCrop::InkBox : RawCrop::Cell;
  return true;
}

// Each value here must be one that the option's Apply function accepts. One added only to the list
// would be offered as a choice and then turned down.
constexpr OptionChoice kLvglChoices[] = {{"9", "LVGL 9"}, {"8", "LVGL 8"}};
constexpr OptionChoice kScanChoices[] = {{"rows", "Row by row"},
                                         {"columns", "8-row pages, a byte a column"}};
constexpr OptionChoice kBitOrderChoices[] = {{"msb", "First pixel in the top bit"},
                                             {"lsb", "First pixel in the bottom bit"}};
constexpr OptionChoice kCropChoices[] = {{"ink", "Each glyph's ink box"},
                                         {"cell", "The whole cell"}};

// In the order of the help. A Choice's default is its first value.
constexpr ExportOption kOptions[] = {
    {"chars",
     OptionKind::Characters,
     "a list",
     {},
     {},
     "[--chars LIST] [--symbols TEXT] [--chars-from FILE|-]",
     "      --chars LIST     only these characters, by their number in the output, for the\n"
     "                       formats other than c, bdf and bmp: numbers U+XXXX, 0xXX or\n"
     "                       decimal and ranges of them (0x20-0x7E,U+0410-U+044F), Unicode\n"
     "                       block and code-page names or the start of one (\"Basic Latin\",\n"
     "                       cyrillic, cp1251), as import --chars takes them\n"
     "      --symbols TEXT   also the characters of the UTF-8 TEXT (\"0123456789:\")\n"
     "      --chars-from FILE  also the characters of a UTF-8 text file ('-': standard input);\n"
     "                       with a face, the three choose the characters to import\n",
     {},
     nullptr,
     "Characters:"},
    {"lvgl", OptionKind::Choice, "'9' or '8'", kLvglChoices, "9", "[--lvgl 8|9]",
     "      --lvgl 9|8       the LVGL version the lvgl format is for\n", "--lvgl takes 9 or 8",
     ApplyLvgl, "LVGL version:"},
    {"scan", OptionKind::Choice, "'rows' or 'columns'", kScanChoices, "rows",
     "[--scan rows|columns]",
     "      --scan rows|columns\n"
     "                       raw: glyphs row by row, or in 8-row pages a byte a column\n",
     "--scan takes 'rows' or 'columns'", ApplyScan, "Scan:"},
    {"bit-order", OptionKind::Choice, "'msb' or 'lsb'", kBitOrderChoices, "msb",
     "[--bit-order msb|lsb]",
     "      --bit-order msb|lsb\n"
     "                       raw: the first pixel of a byte in its top or its bottom bit\n",
     "--bit-order takes 'msb' or 'lsb'", ApplyBitOrder, "Bit order:"},
    {"crop", OptionKind::Choice, "'ink' or 'cell'", kCropChoices, "ink", "[--crop ink|cell]",
     "      --crop ink|cell  raw: each glyph's ink box, or the whole cell\n",
     "--crop takes 'ink' or 'cell'", ApplyCrop, "Crop:"},
    {"tag",
     OptionKind::Value,
     "a hex value",
     {},
     {},
     "[--tag HEX|auto]",
     "      --tag HEX        tag the file's internal names with one to eight hex digits\n"
     "      --tag auto       derive the tag from the output name and the font (a CRC-32);\n"
     "                       the default when SOURCE_DATE_EPOCH is set\n",
     "--tag takes one to eight hex digits or 'auto'",
     nullptr,
     {},
     true},
    {"no-timestamp",
     OptionKind::Flag,
     {},
     {},
     {},
     "[--no-timestamp]",
     "      --no-timestamp   leave the time stamp out of the opening comment\n",
     {},
     nullptr,
     // The window's one place for it is the Export menu's "Time stamp in exports".
     {}},
    {"pitch",
     OptionKind::Value,
     "'fixed' or 'proportional'",
     {},
     {},
     "[--pitch fixed|proportional]",
     "      --pitch fixed|proportional\n"
     "                       the pitch for this export instead of the font's stored one\n",
     "--pitch takes 'fixed' or 'proportional'",
     nullptr,
     {},
     true},
    {"gap",
     OptionKind::Value,
     "a number",
     {},
     {},
     "[--gap N]",
     "      --gap N          columns after each glyph, proportional pitch (0 to 32)\n",
     "--gap takes a number of columns from 0 to 32",
     nullptr,
     {},
     true},
    {"space",
     OptionKind::Value,
     "a number",
     {},
     {},
     "[--space N]",
     "      --space N        the advance of a glyph without ink, proportional pitch (1 to 64)\n",
     "--space takes a number of pixels from 1 to 64",
     nullptr,
     {},
     true},
};

// --- what each format holds ---

constexpr std::string_view kStampOnly[] = {"no-timestamp"};
// Matched by text against the names in kOptions, so a misspelt entry raises no error and the
// option is simply missing from the format. "chars" is not listed, because OptionsOf decides it by
// ChoosesChars.
constexpr std::string_view kLvglOptions[] = {"lvgl", "no-timestamp"};
constexpr std::string_view kRawOptions[] = {"scan", "bit-order", "crop", "no-timestamp"};

// The writers write one bit a pixel today.
constexpr int kOneBit[] = {1};
// A glyph's width and height are bytes in the libraries' records and the C tables.
constexpr int kByteSide = 255;
// The sheet's cells are the code-page font's, at most 32 pixels a side.
constexpr int kSheetSide = 32;
// CapacityRefusal compares against these limits: a font of 255 x 255 at one bit passes, one of 256
// x 10 does not.
constexpr FormatCapacity kByteSized = {kOneBit, kByteSide, false, false};

// The C source must stay the first row: FileFormatOfPath falls back to kFormats[0], and
// StoredNameFor returns the stored name unchanged for it. A path goes to the first row that is
// flagged ChosenByExtension and has its extension, so a later flagged row with the same extension
// would not be reached that way.
const FileFormat kFormats[] = {
    {"c", "C source", kCExtensions, "C source (*.c);;All files (*.*)", true, true, WriteC, false,
     "Export to C-file...", kStampOnly, true, false, kByteSized},
    {"bdf",
     "BDF font",
     kBdfExtensions,
     "BDF font (*.bdf);;All files (*.*)",
     true,
     false,
     WriteBdf,
     false,
     "Export BDF file...",
     {},
     true,
     false,
     kByteSized},
    {"bmp",
     "BMP glyph sheet",
     kBmpExtensions,
     "Bitmap image (*.bmp);;All files (*.*)",
     true,
     false,
     WriteBmp,
     false,
     "Export to BMP...",
     {},
     true,
     true,
     {kOneBit, kSheetSide, true, false}},
    {"gfx",
     "Adafruit GFX font",
     kHeaderExtensions,
     "Adafruit GFX font (*.h);;All files (*.*)",
     false,
     false,
     WriteGfx,
     true,
     "Export for Adafruit GFX...",
     kStampOnly,
     true,
     false,
     {kOneBit, kByteSide, true, false}},
    {"u8g2", "u8g2 font", kCExtensions, "u8g2 font (*.c);;All files (*.*)", false, false, WriteU8g2,
     true, "Export for u8g2...", kStampOnly, true, false, kByteSized},
    {"lvgl", "LVGL font", kCExtensions, "LVGL font (*.c);;All files (*.*)", false, false, WriteLvgl,
     true, "Export for LVGL...", kLvglOptions, true, false, kByteSized},
    {"raw", "Raw glyph bitmaps", kHeaderExtensions, "C header (*.h);;All files (*.*)", false, false,
     WriteRaw, true, "Export raw bitmaps...", kRawOptions, true, false, kByteSized},
};

bool Names(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The last line of a help block with " (DEFAULT unless given)" at its end, or on a line of its
// own under the text when the line would grow past the help's width.
std::string WithDefault(std::string_view help, std::string_view value) {
  constexpr std::size_t kHelpWidth = 90;
  constexpr std::size_t kTextColumn = 23;
  // Every help text must end in a line break, because its last character is cut off here without a
  // look and a new break is added on return.
  std::string block(help.substr(0, help.size() - 1));  // without the last line's end
  const std::string note = "(" + std::string(value) + " unless given)";
  // Only the last line counts for the width; a block of one line starts at 0.
  const std::size_t lineStart = block.rfind('\n') == std::string::npos ? 0 : block.rfind('\n') + 1;
  // The 1 is the space before the note. The lvgl line has 62 characters and its note 16, so 79
  // stays on the line; the scan option's last line has 80 and its note 19, which makes 100 and
  // puts the note on a line of its own.
  if (block.size() - lineStart + 1 + note.size() <= kHelpWidth) {
    block += " " + note;
  } else {
    block += "\n" + std::string(kTextColumn, ' ') + note;
  }
  return block + "\n";
}

bool EndsWithIgnoringCase(std::string_view path, std::string_view extension) {
  // Must come before the subtraction below, which would wrap round for a path shorter than the
  // extension.
  if (path.size() < extension.size()) return false;
  const std::string_view tail = path.substr(path.size() - extension.size());
  return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
    // tolower is undefined for negative values, which a plain char above 0x7F can have, so the
    // character passes through unsigned char first.
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

}  // namespace

std::span<const FileFormat> FileFormats() { return kFormats; }

std::span<const ExportOption> ExportOptions() { return kOptions; }

const ExportOption* FindExportOption(std::string_view name) {
  for (const ExportOption& option : kOptions)
    if (option.Name == name) return &option;
  // An unknown name is left for the caller to handle. A pointer that is found leads into the
  // constant table and stays valid as long as the program runs.
  return nullptr;
}

std::vector<const ExportOption*> OptionsOf(const FileFormat& format) {
  std::vector<const ExportOption*> options;
  for (const ExportOption& option : kOptions) {
    // The choice of characters goes by the format's own flag. Any other option is taken when it
    // applies to every format or the format lists its name. The result keeps the order of
    // kOptions.
    const bool taken = option.Kind == OptionKind::Characters
                           ? format.ChoosesChars
                           : option.EveryFormat || Names(format.Options, option.Name);
    if (taken) options.push_back(&option);
  }
  return options;
}

std::vector<const ExportOption*> WindowOptionsOf(const FileFormat& format) {
  std::vector<const ExportOption*> options = OptionsOf(format);
  // An empty label marks an option that the window's dialog does not show, though the format takes
  // it.
  std::erase_if(options, [](const ExportOption* option) { return option->WindowLabel.empty(); });
  return options;
}

std::string ExportOptionsHelp() {
  std::string help;
  for (const ExportOption& option : kOptions)
    help += option.Default.empty() ? std::string(option.Help)
                                   : WithDefault(option.Help, option.Default);
  return help;
}

std::vector<std::string> ExportOptionUsage(bool readByCommand) {
  std::vector<std::string> items;
  for (const ExportOption& option : kOptions)
    if ((option.Apply == nullptr) == readByCommand) items.emplace_back(option.Usage);
  return items;
}

// Walks the format's options and not the given values, so a value for an option this format does
// not take is ignored, and one remembered map can serve several formats. The first bad value ends
// the walk with a message; values applied before it stay in options.
std::optional<std::string> ApplyOptionValues(const FileFormat& format, const OptionValues& values,
                                             FormatOptions& options) {
  for (const ExportOption* option : OptionsOf(format)) {
    const auto given = values.find(option->Name);
    if (given == values.end()) continue;
    if (option->Kind == OptionKind::Characters) {
      // An empty list or one of spaces only is no choice, so Chars keeps what it held on entry.
      if (given->second.find_first_not_of(' ') == std::string::npos) continue;  // all of them
      std::string error;
      const std::optional<std::vector<CharRange>> ranges = ParseCharRanges(given->second, &error);
      if (!ranges) return std::string(option->WindowLabel) + " " + error;
      options.Chars = *ranges;
    } else if (option->Apply != nullptr && !option->Apply(given->second, options)) {
      return std::string(option->WindowLabel) + " '" + given->second + "' is not one of its values";
    }
  }
  return std::nullopt;
}

std::optional<std::string> CapacityRefusal(const FileFormat& format, const FontShape& shape) {
  const FormatCapacity& capacity = format.Capacity;
  // The depth is checked before the size, so a font that fails both is refused for its depth.
  if (std::find(capacity.Depths.begin(), capacity.Depths.end(), shape.Depth) ==
      capacity.Depths.end()) {
    return std::string(format.Name) + " holds no glyphs of " + std::to_string(shape.Depth) +
           " bits a pixel";
  }
  // One side over the limit is enough, and the limit itself still fits: with 32 as the largest, 32
  // x 32 passes and 33 x 16 is refused.
  if (shape.Width > capacity.LargestGlyph || shape.Height > capacity.LargestGlyph) {
    return std::string(format.Name) + " holds glyphs of at most " +
           std::to_string(capacity.LargestGlyph) + " x " + std::to_string(capacity.LargestGlyph) +
           " pixels, and this font's are " + std::to_string(shape.Width) + " x " +
           std::to_string(shape.Height);
  }
  return std::nullopt;
}

std::string RefusalInWindowWords(std::string_view refusal) {
  constexpr std::string_view kFlag = "with --chars";
  constexpr std::string_view kBox = "in the Characters box of the export's options";
  std::string text(refusal);
  // The next search starts at the words just put in. It ends because kBox does not contain kFlag,
  // and any new wording must keep it so.
  for (std::size_t at = text.find(kFlag); at != std::string::npos; at = text.find(kFlag, at))
    text.replace(at, kFlag.size(), kBox);
  return text;
}

const FileFormat* FindFileFormat(std::string_view id) {
  for (const FileFormat& format : kFormats)
    if (format.Id == id) return &format;
  return nullptr;
}

// Goes by the end of the path alone: "A.BDF" gives the BDF format, while a path with an unknown
// extension or none gives the C source.
const FileFormat& FileFormatOfPath(std::string_view path) {
  for (const FileFormat& format : kFormats) {
    if (!format.ChosenByExtension) continue;
    for (std::string_view extension : format.Extensions)
      if (EndsWithIgnoringCase(path, extension)) return format;
  }
  return kFormats[0];
}

std::string StoredNameFor(const FileFormat& format, std::string_view storedName) {
  // Compares addresses, so the caller must pass the row of the table itself; a copy of the C
  // source's row would not be recognised.
  if (&format == &kFormats[0]) return std::string(storedName);
  const std::size_t dot = storedName.rfind('.');
  // Without a dot, rfind gives npos and substr takes the whole name as the base.
  const std::string base(storedName.substr(0, dot));
  const std::string extension(format.Extensions.front());
  // A format chosen by its extension owns it; the others share theirs (".c", ".h") and carry
  // their id, so that no two formats' default files are one.
  if (format.ChosenByExtension && base + extension != storedName) return base + extension;
  // From "font.c" the BDF format gets "font.bdf" above, and gfx gets "font_gfx.h" here. A stored
  // "font.bdf" would come out unchanged for BDF, so it gets the id as well and becomes
  // "font_bdf.bdf".
  return base + "_" + std::string(format.Id) + extension;
}

std::vector<FormatCost> FormatCosts(const FontDocument& doc, const FormatOptions& options,
                                    const UnicodeFont* unicode) {
  std::vector<FormatCost> costs;
  for (const FileFormat& format : kFormats) {
    // A fresh job for each format, so that clearing the characters for one does not carry over to
    // the next.
    ExportJob job;
    job.Doc = &doc;
    job.Unicode = unicode;
    job.OutputName = StoredNameFor(format, "font.c");
    job.Tag = "0000";
    job.Options = options;
    job.CountOnly = true;
    // Formats that hold the whole font refuse any choice of characters. With the list emptied they
    // report their cost for the full font instead of a refusal.
    if (!format.ChoosesChars) job.Options.Chars.clear();
    ExportResult result = format.Write(job);
    // Keeps only the size and the refusal, since a writer may have built its whole file to count
    // it.
    result.Bytes.clear();
    costs.push_back({&format, std::move(result)});
  }
  return costs;
}

// Follows the table's order: "c, bdf, bmp, gfx, u8g2, lvgl, raw".
std::string FileFormatIdList() {
  std::string list;
  for (const FileFormat& format : kFormats) {
    if (!list.empty()) list += ", ";
    list += format.Id;
  }
  return list;
}

}  // namespace tobrin
