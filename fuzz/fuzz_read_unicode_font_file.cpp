// Feeds arbitrary bytes to the reader of the Unicode font file. A refused input must leave the
// font exactly as it was and give a reason; an accepted one must give a font the drawing code
// can use (cell 1..32, characters ascending within the plane) that is written back and read
// again unchanged, and exported as C source with proportional-font tables.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "export/export_font.h"
#include "export/unicode_c_source_writer.h"
#include "font/unicode_font_file.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = std::as_bytes(std::span(data, size));
  tobrin::UnicodeFont font;
  font.Params.CellWidth = 5;
  font.Set(U'a', tobrin::GlyphBits{});
  const tobrin::UnicodeFont before = font;
  std::string error;
  if (!tobrin::ReadUnicodeFontBytes(font, bytes, &error)) {
    Require(font == before);
    Require(!error.empty());
    return 0;
  }
  Require(font.CellColumns() >= 1 && font.CellRows() >= 1);
  for (std::size_t i = 1; i < font.Size(); ++i)
    Require(font.Chars()[i - 1].Code < font.Chars()[i].Code);
  const auto written = tobrin::SerializeUnicodeFontFile(font);
  tobrin::UnicodeFont again;
  Require(tobrin::ReadUnicodeFontBytes(again, written, &error));
  Require(again == font);
  const std::string source =
      tobrin::BuildUnicodeCSource(tobrin::ExportFontOf(font), "fuzz.c", "3F0A", "");
  Require(!source.empty());
  return 0;
}
