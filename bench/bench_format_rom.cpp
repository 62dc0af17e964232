// What each export format's data takes for DejaVu Sans 12 pt (16 px), Basic Latin, next to
// what lv_font_conv 1.5.3 makes of the same characters at 1 bit per pixel without compression
// (its glyph bitmap, glyph descriptors and character maps, counted as our LVGL export is).
// lv_font_conv is installed with npm into a temporary folder and run there; the benchmark
// fails when our LVGL font, or the smallest of our formats, is larger than its.
// Also times each writer on that font, and the cost table (`tobrin-cli info --rom`) of every
// character GNU Unifont has in the Basic Multilingual Plane (about 57,000).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "export/file_formats.h"
#include "export/lvgl_font_writer.h"
#include "font/char_list.h"
#include "import/font_import.h"
#include "import/unicode_import.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

const tobrin::FontDocument& DejaVuSans12() {
  static const std::unique_ptr<tobrin::FontDocument> doc = [] {
    auto d = std::make_unique<tobrin::FontDocument>();
    tobrin::FontChoice choice;
    choice.Family = "DejaVu Sans";
    choice.PointSize = 12;
    std::string error;
    if (!tobrin::ImportFont(*d, choice, &error)) std::cerr << "import failed: " << error << '\n';
    return d;
  }();
  return *doc;
}

tobrin::FormatOptions BasicLatin() {
  tobrin::FormatOptions options;
  options.Chars = {{0x20, 0x7E}};
  return options;
}

// The data bytes of an lv_font_conv C file on a 32-bit target for the LVGL version our export
// writes by default: bitmap bytes, 8 bytes a glyph descriptor, a character map as our export
// counts it, 2 an entry of a unicode list, 1 or 2 of a glyph id list.
long long LvFontConvBytes(const std::string& source) {
  auto section = [&](const std::string& start) {
    const std::size_t from = source.find(start);
    if (from == std::string::npos) return std::string();
    const std::size_t open = source.find('{', from);
    const std::size_t close = source.find("};", open);
    return source.substr(open, close - open);
  };
  auto count = [](const std::string& text, const std::regex& pattern) {
    return static_cast<long long>(std::distance(
        std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
  };
  // Comments name each character, and a character may be a hex number itself.
  const std::string bitmap =
      std::regex_replace(section("glyph_bitmap[]"), std::regex(R"(/\*[^*]*\*/)"), "");
  long long bytes = count(bitmap, std::regex(R"(0x[0-9a-fA-F]+)"));
  bytes += 8 * count(section("glyph_dsc[]"), std::regex(R"(\.bitmap_index)"));
  bytes += tobrin::LvglCmapBytes(tobrin::FormatOptions{}.LvglVersion) *
           count(section("cmaps[]"), std::regex(R"(\.range_start)"));
  for (const char* list : {"unicode_list_", "glyph_id_ofs_list_"}) {
    for (std::size_t at = source.find(std::string("static const uint")); at != std::string::npos;
         at = source.find("static const uint", at + 1)) {
      const std::size_t line = source.find('\n', at);
      const std::string head = source.substr(at, line - at);
      if (head.find(list) == std::string::npos) continue;
      const std::size_t open = source.find('{', at);
      const std::string items = source.substr(open, source.find("};", open) - open);
      const long long width = head.find("uint8_t") != std::string::npos ? 1 : 2;
      bytes += width * count(items, std::regex(R"(0x[0-9a-fA-F]+|\b\d+\b)"));
    }
  }
  return bytes;
}

// lv_font_conv's bytes for the same font and characters, or -1 when it could not be run.
long long RunLvFontConv() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tobrin-lvconv-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string quoted = "'" + dir.string() + "'";
  const std::string install = "cd " + quoted +
                              " && npm install --no-audit --no-fund --silent lv_font_conv@1.5.3 "
                              ">npm.log 2>&1";
  const std::string run = "cd " + quoted +
                          " && ./node_modules/.bin/lv_font_conv --bpp 1 "
                          "--no-compress --format lvgl --font " +
                          std::string(kFontFile) +
                          " --size 16 -r 0x20-0x7E -o dejavu16.c >conv.log 2>&1";
  long long bytes = -1;
  if (std::system(install.c_str()) == 0 && std::system(run.c_str()) == 0) {
    std::ifstream in(dir / "dejavu16.c");
    std::stringstream text;
    text << in.rdbuf();
    bytes = LvFontConvBytes(text.str());
  } else {
    std::cerr << "lv_font_conv could not be installed or run; see " << dir << '\n';
    return -1;
  }
  std::filesystem::remove_all(dir);
  return bytes;
}

void BM_FormatRom(benchmark::State& state) {
  const tobrin::FontDocument& doc = DejaVuSans12();
  static const long long reference = RunLvFontConv();
  if (reference < 0) return state.SkipWithError("lv_font_conv 1.5.3 could not be run");
  std::vector<tobrin::FormatCost> costs;
  for (auto _ : state) {
    costs = tobrin::FormatCosts(doc, BasicLatin());
    benchmark::DoNotOptimize(costs);
  }
  long long smallest = -1, lvgl = -1;
  static bool printed = false;
  if (!printed) std::printf("\nDejaVu Sans 12 pt (16 px), 0x20-0x7E, bytes of data:\n");
  for (const tobrin::FormatCost& cost : costs) {
    const long long bytes = cost.Result.RomBytes;
    if (bytes < 0) continue;
    state.counters[std::string(cost.Format->Id)] = static_cast<double>(bytes);
    if (!printed) std::printf("  %-20s %6lld\n", std::string(cost.Format->Name).c_str(), bytes);
    if (cost.Format->ChoosesChars && (smallest < 0 || bytes < smallest)) smallest = bytes;
    if (cost.Format->Id == "lvgl") lvgl = bytes;
  }
  if (!printed) std::printf("  %-20s %6lld\n\n", "lv_font_conv 1.5.3", reference);
  printed = true;
  state.counters["lv_font_conv"] = static_cast<double>(reference);
  if (lvgl > reference || smallest > reference)
    state.SkipWithError("an export is larger than lv_font_conv's font");
}
BENCHMARK(BM_FormatRom)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each library format's writer alone on the same font.
void BM_Writer(benchmark::State& state, const char* id) {
  const tobrin::FontDocument& doc = DejaVuSans12();
  tobrin::ExportJob job;
  job.Doc = &doc;
  job.OutputName = "dejavu.c";
  job.Options = BasicLatin();
  const tobrin::FileFormat* format = tobrin::FindFileFormat(id);
  for (auto _ : state) benchmark::DoNotOptimize(format->Write(job));
}
BENCHMARK_CAPTURE(BM_Writer, gfx, "gfx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Writer, u8g2, "u8g2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Writer, lvgl, "lvgl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Writer, raw, "raw")->Unit(benchmark::kMillisecond);

// Every character of the plane Unifont has, drawn once.
const tobrin::UnicodeFont& UnifontPlane() {
  static const std::unique_ptr<tobrin::UnicodeFont> font = [] {
    auto f = std::make_unique<tobrin::UnicodeFont>();
    tobrin::FontChoice choice;
    choice.Family = "Unifont";
    choice.PointSize = 12;
    std::string error;
    auto renderer = tobrin::GlyphRenderer::Open(choice, &error);
    if (!renderer) return f;
    tobrin::CharSet plane;
    plane.AddRange(0, 0xFFFF);
    tobrin::ImportDrawnUnicodeFont(*f, choice, *renderer, plane.Codes(), nullptr);
    return f;
  }();
  return *font;
}

void BM_FormatRomUnifontPlane(benchmark::State& state) {
  const tobrin::UnicodeFont& font = UnifontPlane();
  if (font.Size() < 50000) return state.SkipWithError("Unifont is not installed");
  tobrin::FontDocument doc;
  for (auto _ : state) benchmark::DoNotOptimize(tobrin::FormatCosts(doc, {}, &font));
  state.counters["characters"] = static_cast<double>(font.Size());
}
BENCHMARK(BM_FormatRomUnifontPlane)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
