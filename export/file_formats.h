#pragma once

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
};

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
