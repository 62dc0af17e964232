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

namespace tobrin {
namespace {

// The C source, BDF and BMP sheet hold every code of the font.
constexpr std::string_view kWholeFontOnly =
    "this format holds every character of the font; a choice of characters is for the "
    "formats of the graphics libraries and raw bitmaps";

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
    if (job.CountOnly) return {{}, {}};
    return {BuildBdf(font), {}};
  }
  if (job.CountOnly) return {{}, {}};
  return {BuildBdf(*job.Doc, job.Spacing), {}};
}

ExportResult WriteBmp(const ExportJob& job) {
  if (!job.Options.Chars.empty()) return {{}, std::string(kWholeFontOnly)};
  if (job.Unicode != nullptr) {
    return Refused(
        "a BMP sheet holds the 256 codes of a code-page font and cannot be read back as a "
        "Unicode font; export it as C source or BDF");
  }
  if (job.CountOnly) return {{}, {}};
  const std::vector<std::byte> bytes = BuildBmpSheet(*job.Doc);
  return {std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), {}};
}

// The font as the libraries' formats read it: only the chosen characters, numbered by byte
// code for the libraries that draw bytes and by Unicode for those that draw UTF-8.
ExportFont FontFor(const ExportJob& job, CharNumbering numbering) {
  if (job.Unicode != nullptr)
    return SelectChars(ExportFontOf(*job.Unicode, job.Spacing), job.Options.Chars);
  return SelectChars(ExportFontOf(*job.Doc, numbering, job.Spacing), job.Options.Chars);
}

ExportResult WriteGfx(const ExportJob& job) {
  return BuildGfxFont(FontFor(job, CharNumbering::ByteCodes), job.OutputName, job.TimeStamp);
}

ExportResult WriteU8g2(const ExportJob& job) {
  const ExportFont font = FontFor(job, CharNumbering::UnicodeCodePoints);
  if (job.CountOnly) return CountU8g2Font(font);
  return BuildU8g2Font(font, job.OutputName, job.TimeStamp);
}

ExportResult WriteLvgl(const ExportJob& job) {
  const ExportFont font = FontFor(job, CharNumbering::UnicodeCodePoints);
  if (job.CountOnly) return CountLvglFont(font, job.Options.LvglVersion);
  return BuildLvglFont(font, job.Options.LvglVersion, job.OutputName, job.TimeStamp);
}

ExportResult WriteRaw(const ExportJob& job) {
  return BuildRawFont(FontFor(job, CharNumbering::ByteCodes), job.Options.Raw, job.OutputName,
                      job.TimeStamp);
}

constexpr std::string_view kCExtensions[] = {".c"};
constexpr std::string_view kBdfExtensions[] = {".bdf"};
constexpr std::string_view kBmpExtensions[] = {".bmp"};
constexpr std::string_view kHeaderExtensions[] = {".h"};

const FileFormat kFormats[] = {
    {"c", "C source", kCExtensions, "C source (*.c);;All files (*.*)", true, true, WriteC, false,
     "Export to C-file..."},
    {"bdf", "BDF font", kBdfExtensions, "BDF font (*.bdf);;All files (*.*)", true, false, WriteBdf,
     false, "Export BDF file..."},
    {"bmp", "BMP glyph sheet", kBmpExtensions, "Bitmap image (*.bmp);;All files (*.*)", true, false,
     WriteBmp, false, "Export to BMP..."},
    {"gfx", "Adafruit GFX font", kHeaderExtensions, "Adafruit GFX font (*.h);;All files (*.*)",
     false, false, WriteGfx, true, "Export for Adafruit GFX..."},
    {"u8g2", "u8g2 font", kCExtensions, "u8g2 font (*.c);;All files (*.*)", false, false, WriteU8g2,
     true, "Export for u8g2..."},
    {"lvgl", "LVGL font", kCExtensions, "LVGL font (*.c);;All files (*.*)", false, false, WriteLvgl,
     true, "Export for LVGL..."},
    {"raw", "Raw glyph bitmaps", kHeaderExtensions, "C header (*.h);;All files (*.*)", false, false,
     WriteRaw, true, "Export raw bitmaps..."},
};

bool EndsWithIgnoringCase(std::string_view path, std::string_view extension) {
  if (path.size() < extension.size()) return false;
  const std::string_view tail = path.substr(path.size() - extension.size());
  return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

}  // namespace

std::span<const FileFormat> FileFormats() { return kFormats; }

const FileFormat* FindFileFormat(std::string_view id) {
  for (const FileFormat& format : kFormats)
    if (format.Id == id) return &format;
  return nullptr;
}

const FileFormat& FileFormatOfPath(std::string_view path) {
  for (const FileFormat& format : kFormats) {
    if (!format.ChosenByExtension) continue;
    for (std::string_view extension : format.Extensions)
      if (EndsWithIgnoringCase(path, extension)) return format;
  }
  return kFormats[0];
}

std::string StoredNameFor(const FileFormat& format, std::string_view storedName) {
  if (&format == &kFormats[0]) return std::string(storedName);
  const std::size_t dot = storedName.rfind('.');
  const std::string base(storedName.substr(0, dot));
  const std::string extension(format.Extensions.front());
  // A format chosen by its extension owns it; the others share theirs (".c", ".h") and carry
  // their id, so that no two formats' default files are one.
  if (format.ChosenByExtension && base + extension != storedName) return base + extension;
  return base + "_" + std::string(format.Id) + extension;
}

std::vector<FormatCost> FormatCosts(const FontDocument& doc, const FormatOptions& options,
                                    const UnicodeFont* unicode) {
  std::vector<FormatCost> costs;
  for (const FileFormat& format : kFormats) {
    ExportJob job;
    job.Doc = &doc;
    job.Unicode = unicode;
    job.OutputName = StoredNameFor(format, "font.c");
    job.Tag = "0000";
    job.Options = options;
    job.CountOnly = true;
    if (!format.ChoosesChars) job.Options.Chars.clear();
    ExportResult result = format.Write(job);
    result.Bytes.clear();
    costs.push_back({&format, std::move(result)});
  }
  return costs;
}

std::string FileFormatIdList() {
  std::string list;
  for (const FileFormat& format : kFormats) {
    if (!list.empty()) list += ", ";
    list += format.Id;
  }
  return list;
}

}  // namespace tobrin
