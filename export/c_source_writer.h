#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "font/font_document.h"
#include "font/safe_file_writer.h"

namespace tobrin {

// The width rounded up to whole bytes, in bits: 8, 16, 24 or 32 (8 also for 0).
int ByteWidthBits(int width);

// The tick count in upper-case hex, at least four digits.
std::string FormatExportTag(std::uint32_t tickCount);

// "ac" + FontName + FontSize + "_" + tag + "_" + code as four hex digits, as a C identifier.
std::string GlyphArrayName(const FontDocument& doc, int code, std::string_view tag);

// Appends the CellHeight row lines of one record, each ending in CR LF.
void WriteGlyphRows(const FontDocument& doc, const GlyphRecord& record, std::string& out);

// The whole C source for the given output name, tag and time stamp.
std::string BuildCSource(const FontDocument& doc, std::string_view outputName,
                         std::string_view exportTag, std::string_view timeStamp);

// Writes the C source to path through WriteFileSafely. Without tickCount the tag comes from
// the millisecond tick counter; the time stamp is the local date and time.
WriteResult WriteCSource(const FontDocument& doc, const std::filesystem::path& path,
                         std::string_view outputName,
                         std::optional<std::uint32_t> tickCount = std::nullopt);

}  // namespace tobrin
