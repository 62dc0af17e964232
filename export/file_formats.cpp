#include "export/file_formats.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "export/bdf_writer.h"
#include "export/bmp_sheet_writer.h"
#include "export/c_source_writer.h"

namespace tobrin {
namespace {

// The C source, BDF and BMP sheet hold every code of the font.
constexpr std::string_view kWholeFontOnly =
    "this format holds every character of the font; a choice of characters is for the "
    "formats of the graphics libraries and raw bitmaps";

ExportResult WriteC(const ExportJob& job) {
  if (!job.Options.Chars.empty()) return {{}, std::string(kWholeFontOnly)};
  return {BuildCSource(*job.Doc, job.OutputName, job.Tag, job.TimeStamp, job.Spacing), {}};
}

ExportResult WriteBdf(const ExportJob& job) {
  if (!job.Options.Chars.empty()) return {{}, std::string(kWholeFontOnly)};
  return {BuildBdf(*job.Doc, job.Spacing), {}};
}

ExportResult WriteBmp(const ExportJob& job) {
  if (!job.Options.Chars.empty()) return {{}, std::string(kWholeFontOnly)};
  const std::vector<std::byte> bytes = BuildBmpSheet(*job.Doc);
  return {std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), {}};
}

constexpr std::string_view kCExtensions[] = {".c"};
constexpr std::string_view kBdfExtensions[] = {".bdf"};
constexpr std::string_view kBmpExtensions[] = {".bmp"};

const FileFormat kFormats[] = {
    {"c", "C source", kCExtensions, "C source (*.c);;All files (*.*)", true, true, WriteC},
    {"bdf", "BDF font", kBdfExtensions, "BDF font (*.bdf);;All files (*.*)", true, false, WriteBdf},
    {"bmp", "BMP glyph sheet", kBmpExtensions, "Bitmap image (*.bmp);;All files (*.*)", true, false,
     WriteBmp},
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

std::string FileFormatIdList() {
  std::string list;
  for (const FileFormat& format : kFormats) {
    if (!list.empty()) list += ", ";
    list += format.Id;
  }
  return list;
}

}  // namespace tobrin
