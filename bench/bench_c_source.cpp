// The C export of a full font: every glyph 32 x 32 with ink, so every row line is at its
// longest (four bytes). Target: WriteCSource below 2 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "export/c_source_writer.h"

namespace {

std::unique_ptr<tobrin::FontDocument> FullFont() {
  auto doc = std::make_unique<tobrin::FontDocument>();
  tobrin::StoreText(doc->FontName, "Bench_Sans");
  doc->Params.FontSize = 24;
  doc->Params.CellWidth = 32;
  doc->Params.CellHeight = 32;
  for (int code = 0; code < tobrin::kGlyphCount; ++code) {
    tobrin::GlyphRecord& glyph = doc->Glyph(code);
    for (std::size_t i = 0; i < glyph.Pixels.size(); ++i)
      glyph.Pixels[i] =
          (i * 7 + static_cast<std::size_t>(code)) % 3 == 0 ? tobrin::kInk : tobrin::kPaper;
    glyph.Width = 32;
    glyph.Height = 32;
  }
  return doc;
}

void BM_BuildCSource(benchmark::State& state) {
  const auto doc = FullFont();
  for (auto _ : state) {
    std::string source = tobrin::BuildCSource(*doc, "GUI_FontBench_24_0.c", "3F0A", "now");
    benchmark::DoNotOptimize(source.data());
  }
}
BENCHMARK(BM_BuildCSource)->Unit(benchmark::kMicrosecond);

// The whole export as the window and tobrin-cli run it: build, write, flush to disk, rename.
void BM_WriteCSource(benchmark::State& state) {
  const auto doc = FullFont();
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("bench_c_source_" + std::to_string(::getpid()) + ".c");
  for (auto _ : state) {
    if (tobrin::WriteCSource(*doc, path, "GUI_FontBench_24_0.c", 0x3F0A) !=
        tobrin::WriteResult::Written)
      state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteCSource)->Unit(benchmark::kMicrosecond);

}  // namespace
