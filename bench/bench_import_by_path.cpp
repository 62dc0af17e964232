// Import plus C export of a font file by path against a bare FreeType loop that renders the
// same 224 codes and writes their bits, side by side in one run. Target: the import and
// export take at most twice the bare loop (ratio_to_bare below 2; ratio_to_durable_bare
// compares with a bare loop that flushes its file to the disk as Tobrin's writer does).

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export/c_source_writer.h"
#include "import/font_import.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kPoints = 16;

fs::path Output(const char* name) {
  return fs::temp_directory_path() /
         ("tobrin_bench_by_path_" + std::to_string(getpid()) + "_" + name);
}

// FT_Init, FT_New_Face, FT_Set_Char_Size, FT_Load_Char with rendering for codes 32..255, the
// bits into a buffer and the buffer into a file; durable, the file is also flushed to the disk
// before it counts as written, as Tobrin's writer does for every file (a crash never leaves a
// half-written font), so the two can be compared with the same cost of writing.
bool BareLoopWrite(const fs::path& out, bool durable) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0) return false;
  bool ok = FT_New_Face(library, kDejaVuSans, 0, &face) == 0 &&
            FT_Set_Char_Size(face, 0, kPoints * 64, 96, 96) == 0;
  std::vector<unsigned char> buffer;
  for (FT_ULong code = 32; ok && code < 256; ++code) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      const unsigned char* bits = bitmap.buffer + row * static_cast<unsigned>(bitmap.pitch);
      buffer.insert(buffer.end(), bits, bits + (bitmap.width + 7) / 8);
    }
  }
  if (face != nullptr) FT_Done_Face(face);
  FT_Done_FreeType(library);
  std::FILE* file = std::fopen(out.c_str(), "wb");
  if (file == nullptr) return false;
  ok = ok && std::fwrite(buffer.data(), 1, buffer.size(), file) == buffer.size();
  if (durable) ok = ok && std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
  return std::fclose(file) == 0 && ok;
}

bool BareLoop(const fs::path& out) { return BareLoopWrite(out, false); }
bool DurableBareLoop(const fs::path& out) { return BareLoopWrite(out, true); }

// What tobrin-cli import --file and export do, in process.
bool ImportAndExport(const fs::path& out) {
  auto doc = std::make_unique<tobrin::FontDocument>();
  tobrin::FontChoice request;
  request.PointSize = kPoints;
  std::string error;
  const std::optional<std::string> name =
      tobrin::ImportFaceOfFile(*doc, kDejaVuSans, 0, request, &error);
  return name && tobrin::WriteCSource(*doc, out, *name, 0x3F0A) == tobrin::WriteResult::Written;
}

double SecondsOf(bool (*run)(const fs::path&), const fs::path& out, bool* ok) {
  const auto start = std::chrono::steady_clock::now();
  *ok = run(out) && *ok;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// All three in each iteration, in turn first; the ratios of their total times: to the bare
// loop as it stands, and to the bare loop that writes its file as durably as Tobrin does.
void BM_ImportAndExportAgainstBareLoop(benchmark::State& state) {
  const fs::path bareOut = Output("bare.bin");
  const fs::path importOut = Output("font.c");
  double bare = 0;
  double durable = 0;
  double imported = 0;
  bool ok = true;
  int first = 0;
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      switch ((first + i) % 3) {
        case 0:
          imported += SecondsOf(ImportAndExport, importOut, &ok);
          break;
        case 1:
          bare += SecondsOf(BareLoop, bareOut, &ok);
          break;
        default:
          durable += SecondsOf(DurableBareLoop, bareOut, &ok);
      }
    }
    first = (first + 1) % 3;
  }
  if (!ok) state.SkipWithError("the import or the bare loop failed");
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = bare / n * 1e3;
  state.counters["durable_bare_ms"] = durable / n * 1e3;
  state.counters["import_export_ms"] = imported / n * 1e3;
  state.counters["ratio_to_bare"] = bare > 0 ? imported / bare : 0;
  state.counters["ratio_to_durable_bare"] = durable > 0 ? imported / durable : 0;
  fs::remove(bareOut);
  fs::remove(importOut);
}
BENCHMARK(BM_ImportAndExportAgainstBareLoop)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The two halves of the import and export alone, to tell where the time goes.
void BM_ImportByPathAlone(benchmark::State& state) {
  tobrin::FontChoice request;
  request.PointSize = kPoints;
  for (auto _ : state) {
    auto doc = std::make_unique<tobrin::FontDocument>();
    std::string error;
    benchmark::DoNotOptimize(tobrin::ImportFaceOfFile(*doc, kDejaVuSans, 0, request, &error));
  }
}
BENCHMARK(BM_ImportByPathAlone)->Unit(benchmark::kMillisecond);

void BM_WriteCSourceAlone(benchmark::State& state) {
  auto doc = std::make_unique<tobrin::FontDocument>();
  tobrin::FontChoice request;
  request.PointSize = kPoints;
  std::string error;
  const std::optional<std::string> name =
      tobrin::ImportFaceOfFile(*doc, kDejaVuSans, 0, request, &error);
  if (!name) return state.SkipWithError(error.c_str());
  const fs::path out = Output("alone.c");
  for (auto _ : state) benchmark::DoNotOptimize(tobrin::WriteCSource(*doc, out, *name, 0x3F0A));
  fs::remove(out);
}
BENCHMARK(BM_WriteCSourceAlone)->Unit(benchmark::kMillisecond);

}  // namespace
