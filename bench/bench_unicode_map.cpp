// The Unicode character map while it scrolls: a font of every character GNU Unifont has in the
// Basic Multilingual Plane (about 57,000), one row further down for each repaint. Measured as
// the window runs it (the rows in view drawn by the core, copied into the widget's picture and
// painted with their labels) and the core's drawing alone. Target: a repaint under 8 ms.
// Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <memory>
#include <vector>

#include "draw/unicode_map.h"
#include "font/char_list.h"
#include "main_futil/main_form.h"
#include "main_futil/unicode_char_map.h"
#include "session/unicode_commands.h"
#include "tests/support/window_stand_ins.h"

namespace {

using namespace tobrin;

// One window for the whole run: the import takes seconds.
struct UnifontWindow {
  testing::NoDialogs dialogs;
  FontDocument doc;
  std::unique_ptr<TMainForm> window;
  bool loaded = false;

  UnifontWindow() {
    testing::EnsureApplication();
    window = std::make_unique<TMainForm>(doc, dialogs);
    FontChoice unifont;
    unifont.Family = "Unifont";
    unifont.PointSize = 12;  // 16 pixels, Unifont's own size
    std::vector<char32_t> codes;
    for (char32_t code = 0x20; code <= 0xFFFD; ++code) {
      if (IsChoosable(code)) codes.push_back(code);
    }
    const UnicodeImportOutcome outcome = ImportUnicodeFamily(window->Session(), unifont, codes);
    if (!outcome.imported) return;
    window->ShowImport({outcome.imported, outcome.error, {}, outcome.drawn});
    window->show();
    QApplication::processEvents();
    loaded = window->Session().Unicode().Size() > 50000;
  }
};

UnifontWindow& Unifont() {
  static UnifontWindow shared;
  return shared;
}

void BM_UnicodeMapScrollRepaint(benchmark::State& state) {
  UnifontWindow& font = Unifont();
  if (!font.loaded) return state.SkipWithError("GNU Unifont is not installed");
  UnicodeCharMap* map = font.window->unicodeMap;
  QScrollBar* bar = map->ScrollBar();
  bar->setValue(0);
  for (auto _ : state) {
    bar->setValue(bar->value() < bar->maximum() ? bar->value() + 1 : 0);
    map->repaint();
  }
  state.counters["characters"] = static_cast<double>(font.window->Session().Unicode().Size());
  state.counters["rows"] = static_cast<double>(map->Rows().Count());
}
BENCHMARK(BM_UnicodeMapScrollRepaint)->Unit(benchmark::kMillisecond);

void BM_UnicodeMapRowsDrawn(benchmark::State& state) {
  UnifontWindow& font = Unifont();
  if (!font.loaded) return state.SkipWithError("GNU Unifont is not installed");
  const UnicodeFont& unicode = font.window->Session().Unicode();
  const draw::UnicodeMapRows rows(unicode);
  draw::Surface surface(draw::MapSide(16), draw::kMapLeastSide);
  std::size_t first = 0;
  for (auto _ : state) {
    draw::DrawUnicodeMapRows(surface, unicode, rows, first, {16, 16}, U'\u4E2D');
    first = first + 1 < rows.Count() ? first + 1 : 0;
    benchmark::DoNotOptimize(surface.Row(0));
  }
}
BENCHMARK(BM_UnicodeMapRowsDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
