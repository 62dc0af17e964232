// The import of a system font. Targets: all 256 codes of DejaVu Sans at 12 and 24 points
// drawn into the glyph table within 2 ms; `tobrin-cli import` followed by `tobrin-cli export`
// as whole processes within 40 ms.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "import/font_import.h"

extern char** environ;

namespace {

tobrin::FontChoice DejaVuSans(int points) {
  tobrin::FontChoice choice;
  choice.Family = "DejaVu Sans";
  choice.PointSize = points;
  return choice;
}

// Draws and copies all 256 codes with the renderer (FreeType face) opened once beforehand.
void BM_RenderGlyphTable(benchmark::State& state) {
  std::string error;
  auto renderer = tobrin::GlyphRenderer::Open(DejaVuSans(static_cast<int>(state.range(0))), &error);
  if (!renderer) return state.SkipWithError(error.c_str());
  auto doc = std::make_unique<tobrin::FontDocument>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tobrin::RenderGlyphTable(*doc, *renderer));
  }
}
BENCHMARK(BM_RenderGlyphTable)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

// The same including the font match and opening the face, as each import does.
void BM_OpenAndRenderGlyphTable(benchmark::State& state) {
  auto doc = std::make_unique<tobrin::FontDocument>();
  for (auto _ : state) {
    std::string error;
    auto renderer =
        tobrin::GlyphRenderer::Open(DejaVuSans(static_cast<int>(state.range(0))), &error);
    if (!renderer) return state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(tobrin::RenderGlyphTable(*doc, *renderer));
  }
}
BENCHMARK(BM_OpenAndRenderGlyphTable)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

int RunProcess(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double ChildrenCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Both commands as a firmware build would run them: a new font file, then its C source.
// Wall time depends on how busy the machine is; child_cpu_ms is the two processes' own CPU time.
void BM_CliImportThenExport(benchmark::State& state) {
  const std::string cli = std::string(TOBRIN_BINARY_DIR) + "/cli/tobrin-cli";
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tobrin_bench_import_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string font = (dir / "font.tbrn").string();
  const std::string source = (dir / "font.c").string();
  const double cpuBefore = ChildrenCpuMs();
  for (auto _ : state) {
    if (RunProcess({cli, "import", "--family", "DejaVu Sans", "--size", "12", "-o", font}) != 0 ||
        RunProcess({cli, "export", font, source}) != 0) {
      state.SkipWithError("tobrin-cli failed");
      break;
    }
  }
  state.counters["child_cpu_ms"] =
      benchmark::Counter((ChildrenCpuMs() - cpuBefore) / static_cast<double>(state.iterations()));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CliImportThenExport)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
