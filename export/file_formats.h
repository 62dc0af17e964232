#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_options.h"
#include "export/export_result.h"
#include "font/advance_rule.h"
#include "font/font_document.h"
#include "font/unicode_font.h"

// Every file format the font can be exported to, one row each: the Export menu, the save
// dialog and the command line all read this table, so a new format is one writer and one row.
namespace tobrin {

// Everything a writer may need besides the document.
struct ExportJob {
  const FontDocument* Doc = nullptr;
  std::string OutputName;  // the output file's name without its folder, e.g. "font.c"
  std::string Tag;         // the identifiers' tag (FormatExportTag), for the C source
  std::string TimeStamp;   // for the opening comment; empty leaves it out
  SpacingOverride Spacing;
  FormatOptions Options;
  // A Unicode font to write instead of Doc's glyphs (Doc then holds only its output name).
  const UnicodeFont* Unicode = nullptr;
  // Only the cost is wanted: the writer gives RomBytes or its refusal as a full write would,
  // and may leave Bytes empty.
  bool CountOnly = false;
};

using FormatWriter = ExportResult (*)(const ExportJob&);

// How an export option is given.
enum class OptionKind {
  Choice,      // one value of Choices: --lvgl 8
  Flag,        // given or not: --no-timestamp
  Characters,  // a list of characters in the one list syntax (font/char_list.h)
  Value,       // a value the command reads itself: --tag HEX, --gap N
};

struct OptionChoice {
  std::string_view Value;  // as the command line takes it: "8"
  std::string_view Label;  // as the window's options dialog shows it: "LVGL 8"
};

// One option of the export, as the command line takes it (--Name) and its help and usage show
// it, and as the window's options dialog offers it.
struct ExportOption {
  std::string_view Name;  // without "--": "lvgl"
  OptionKind Kind = OptionKind::Value;
  std::string_view ValueKind;  // a missing value: "--lvgl needs <ValueKind>"
  std::span<const OptionChoice> Choices;
  std::string_view Default;   // the value taken when it is not given; empty when none is named
  std::string_view Usage;     // its item of the usage line: "[--lvgl 8|9]"
  std::string_view Help;      // its lines of the help, laid out; the default is added to them
  std::string_view BadValue;  // the usage error of a value it does not take
  // Sets the value (a Choice's, or "" for a Flag given) in the options; false for a value the
  // option does not take. Empty for an option the command reads itself.
  bool (*Apply)(std::string_view value, FormatOptions& options) = nullptr;
  std::string_view WindowLabel;  // the options dialog's label; empty: the command line only
  bool EveryFormat = false;      // every format takes it; else the rows that name it
};

// What a format's files can hold of a font. A font beyond it is refused before anything is
// asked or written.
struct FormatCapacity {
  std::span<const int> Depths;  // bits per pixel, ascending
  int LargestGlyph = 0;         // the widest and tallest glyph in pixels
  bool OneRange = false;        // the characters go out as one run, first to last
  bool HoldsSettings = false;   // the font's settings block (baseline, spacing) goes with it
};

struct FileFormat {
  std::string_view Id;                           // what --format takes: "c", "bdf", ...
  std::string_view Name;                         // what the help and the cost table call it
  std::span<const std::string_view> Extensions;  // lower case with the dot; the first is usual
  std::string_view DialogFilter;                 // the save dialog's filter text
  bool ChosenByExtension = false;  // an output name ending in one of Extensions picks it
  bool RenamesOutput = false;      // the export's file name becomes the document's output name
  FormatWriter Write = nullptr;
  bool ChoosesChars = false;  // takes FormatOptions::Chars; the others hold every code
  std::string_view MenuText;  // the window's Export menu entry
  // The options of its own (by name), besides the choice of characters (ChoosesChars) and
  // those every format takes.
  std::span<const std::string_view> Options;
  bool Writes = true;  // an export writes it
  bool Reads = false;  // an import reads it back into a font
  FormatCapacity Capacity;
};

// Every export option in the order of the help: the choice of characters first.
std::span<const ExportOption> ExportOptions();

// The option named `name`, or nullptr.
const ExportOption* FindExportOption(std::string_view name);

// The options `format` takes, in the order of ExportOptions().
std::vector<const ExportOption*> OptionsOf(const FileFormat& format);

// The options of `format` the window's options dialog offers.
std::vector<const ExportOption*> WindowOptionsOf(const FileFormat& format);

// The help's lines of every option, each with its default: "(9 unless given)".
std::string ExportOptionsHelp();

// The usage items of the options `readByCommand` (those without Apply) or of the others,
// "[--lvgl 8|9]", in the table's order.
std::vector<std::string> ExportOptionUsage(bool readByCommand);

// The options `values` give (a Choice's value, a Characters list's text, "" for a Flag given;
// the others take their defaults) set into `options`; nothing, or why a value is not taken, in
// the words of the window's dialog ("Characters: ...").
std::optional<std::string> ApplyOptionValues(const FileFormat& format, const OptionValues& values,
                                             FormatOptions& options);

// The largest glyph and the depth of a font, to compare with a format's capacity.
struct FontShape {
  int Depth = 1;
  int Width = 0;
  int Height = 0;
};
// Why `format` cannot hold a font of `shape`, or nothing when it can.
std::optional<std::string> CapacityRefusal(const FileFormat& format, const FontShape& shape);

// A writer's refusal as the window says it: the command line's "--chars" becomes the options
// dialog's Characters box.
std::string RefusalInWindowWords(std::string_view refusal);

// All rows: the C source first (the default), then BDF and the BMP sheet, then the others.
std::span<const FileFormat> FileFormats();

// The row whose Id is `id`, or nullptr.
const FileFormat* FindFileFormat(std::string_view id);

// The format an output path asks for without --format: a row chosen by its extension (in
// any case), else the C source.
const FileFormat& FileFormatOfPath(std::string_view path);

// "c, bdf, bmp, ..." for help and error texts.
std::string FileFormatIdList();

// The file name a format writes when the stored output name (a ".c" name) is all there is:
// the C source takes it as it is, BDF and the BMP sheet their own extension in place of ".c";
// the formats that share an extension put "_" and their id before it ("font_u8g2.c",
// "font_gfx.h", "font_raw.h"), so no two formats write the same default file.
std::string StoredNameFor(const FileFormat& format, std::string_view storedName);

// What each format's data takes in a 32-bit firmware's flash, for the font as it is (the
// character choice applies to the formats that take one; the others count every code).
struct FormatCost {
  const FileFormat* Format = nullptr;
  ExportResult Result;  // RomBytes, or -1 for a file no firmware holds, or the refusal
};
// With `unicode`, the costs of that Unicode font instead of the document's glyphs.
std::vector<FormatCost> FormatCosts(const FontDocument& doc, const FormatOptions& options = {},
                                    const UnicodeFont* unicode = nullptr);

}  // namespace tobrin
