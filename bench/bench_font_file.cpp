// Reading and writing a full font: every glyph inked over the whole 32 x 32 block.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "font/font_file.h"

namespace {

namespace fs = std::filesystem;
using namespace tobrin;

std::unique_ptr<FontDocument> FullFont() {
  auto doc = std::make_unique<FontDocument>();
  for (GlyphRecord& record : doc->Glyphs) {
    record.Pixels.fill(kInk);
    record.Width = record.Height = kGlyphSide;
    record.SetMarker(kImportMarker);
  }
  StoreText(doc->FontName, "Bench_Sans");
  return doc;
}

// A fresh folder for the run, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tobrin-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw fs::filesystem_error("mkdtemp", std::error_code());
    path_ = pattern;
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void BM_ReadFontFile(benchmark::State& state) {
  TempFolder folder;
  const fs::path path = folder.path() / "full.tbrn";
  auto source = FullFont();
  if (WriteFontFile(*source, path, "full.c") != WriteResult::Written) {
    state.SkipWithError("cannot write the font to read");
    return;
  }
  auto doc = std::make_unique<FontDocument>();
  for (auto _ : state) {
    if (ReadFontFile(*doc, path) != ReadResult::Read) state.SkipWithError("not read");
    benchmark::DoNotOptimize(doc->Glyphs[255].Pixels[1023]);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFontFileSize));
}
BENCHMARK(BM_ReadFontFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The bytes of a save without the file: what the write costs before the disk has its say.
void BM_SerializeFontFile(benchmark::State& state) {
  auto doc = FullFont();
  for (auto _ : state) benchmark::DoNotOptimize(SerializeFontFile(*doc));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFontFileSize));
}
BENCHMARK(BM_SerializeFontFile)->Unit(benchmark::kMicrosecond);

// Includes the flush to disk that makes a save safe, so wall time depends on the disk.
void BM_WriteFontFile(benchmark::State& state) {
  TempFolder folder;
  const fs::path path = folder.path() / "full.tbrn";
  auto doc = FullFont();
  for (auto _ : state) {
    if (WriteFontFile(*doc, path, "full.c") != WriteResult::Written)
      state.SkipWithError("not written");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFontFileSize));
}
BENCHMARK(BM_WriteFontFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
