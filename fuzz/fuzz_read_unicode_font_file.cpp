// Feeds arbitrary bytes to the reader of the Unicode font file. A refused input must leave the
// font exactly as it was and give a reason; an accepted one must give a font the drawing code
// can use (cell 1..32, characters ascending within the plane) that is written back and read
// again unchanged, and that every export format writes or refuses with a reason, with the
// cost the cost table counts for it (u8g2's counted sizes equal to what it writes for every
// choice of run-length widths). The font model reads it too and writes it back unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "export/export_font.h"
#include "export/file_formats.h"
#include "export/u8g2_font_writer.h"
#include "font/font_model.h"
#include "font/unicode_font_file.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// What each export takes besides the font: all characters, a choice of them, and the other
// LVGL version and raw layout.
std::vector<tobrin::FormatOptions> OptionChoices(const tobrin::UnicodeFont& font) {
  std::vector<tobrin::FormatOptions> choices(2);
  choices[1].LvglVersion = 8;
  choices[1].Raw = {tobrin::RawScan::ColumnPages, tobrin::BitOrder::LsbFirst,
                    tobrin::RawCrop::Cell};
  if (font.Size() > 0) {
    const char32_t first = font.Chars()[0].Code;
    choices[1].Chars = {{first, first + 0x7F}};
  }
  return choices;
}

void CheckEveryFormat(const tobrin::UnicodeFont& font) {
  const tobrin::FontDocument doc;
  for (const tobrin::FormatOptions& options : OptionChoices(font)) {
    const std::vector<tobrin::FormatCost> costs = tobrin::FormatCosts(doc, options, &font);
    const std::span<const tobrin::FileFormat> formats = tobrin::FileFormats();
    Require(costs.size() == formats.size());
    for (std::size_t i = 0; i < formats.size(); ++i) {
      tobrin::ExportJob job;
      job.Doc = &doc;
      job.Unicode = &font;
      job.OutputName = tobrin::StoredNameFor(formats[i], "font.c");
      job.Tag = "0000";
      job.Options = options;
      if (!formats[i].ChoosesChars) job.Options.Chars.clear();
      const tobrin::ExportResult written = formats[i].Write(job);
      Require(written.Ok() ? !written.Bytes.empty() : written.Bytes.empty());
      Require(written.RomBytes >= -1);
      Require(costs[i].Result.Refusal == written.Refusal);
      Require(costs[i].Result.RomBytes == written.RomBytes);
    }
  }
}

void CheckU8g2Sizes(const tobrin::UnicodeFont& font) {
  const tobrin::ExportFont exported = tobrin::ExportFontOf(font);
  if (exported.Chars.empty() || exported.Chars.size() > 300) return;
  const std::array<std::size_t, 64> sizes = tobrin::U8g2FontSizes(exported);
  for (int zero = 1; zero <= 8; ++zero) {
    for (int one = 1; one <= 8; ++one) {
      Require(sizes[static_cast<std::size_t>((zero - 1) * 8 + one - 1)] ==
              tobrin::U8g2FontBytes(exported, zero, one).size());
    }
  }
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
  // The font model reads it as well, and what the model writes reads back as the same model.
  tobrin::Font model;
  Require(tobrin::ReadFontModelBytes(model, bytes, &error));
  Require(!model.HasCodePage() && model.Size() == font.Size());
  tobrin::Font modelAgain;
  Require(tobrin::ReadFontModelBytes(modelAgain, tobrin::SerializeFontModel(model), &error));
  Require(modelAgain == model);
  CheckEveryFormat(font);
  CheckU8g2Sizes(font);
  return 0;
}
