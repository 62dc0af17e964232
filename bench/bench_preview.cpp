// The Preview and spacing window's redraw after an edit, at the sizes that used to take the
// most memory: the largest display (4096 x 4096) at the largest zoom (8x), and a line of 16,000
// characters. The preview draws only the part in view, so both cost about what the sample line
// at 2x costs (bench_editor's click with the preview open). Runs offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <memory>

#include "font/font_document.h"
#include "main_futil/main_form.h"
#include "main_futil/preview_window.h"
#include "tests/support/window_stand_ins.h"

namespace {

using tobrin::testing::EnsureApplication;
using tobrin::testing::NoDialogs;

// A window with a 16 x 16 font of mixed glyphs and the preview open.
struct PreviewedWindow {
  std::unique_ptr<tobrin::FontDocument> doc = std::make_unique<tobrin::FontDocument>();
  NoDialogs dialogs;
  std::unique_ptr<tobrin::TMainForm> window;
  tobrin::PreviewWindow* preview = nullptr;

  PreviewedWindow() {
    EnsureApplication();
    window = std::make_unique<tobrin::TMainForm>(*doc, dialogs);
    doc->Params.CellWidth = 16;
    doc->Params.CellHeight = 16;
    for (int code = 0; code < tobrin::kGlyphCount; ++code) {
      for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) {
          doc->Glyph(code).Pixel(x, y) = (x * y + code) % 3 == 0 ? tobrin::kInk : tobrin::kPaper;
        }
      }
      tobrin::MeasureGlyph(*doc, doc->Glyph(code));
    }
    window->EnterFontLoaded();
    window->PreviewAndSpacing1Click();
    preview = window->Preview();
    QCoreApplication::processEvents();
  }
  void Zoom(int zoom) { preview->cbZoom->setCurrentIndex(preview->cbZoom->findData(zoom)); }
};

void Measure(benchmark::State& state, PreviewedWindow& previewed, const char* label) {
  for (auto _ : state) previewed.preview->Refresh();
  if (previewed.preview->pbPreview->HeldBytes() > 16u * 1024 * 1024) {
    state.SkipWithError("the preview holds more than its view");
  }
  state.counters["held_bytes"] = static_cast<double>(previewed.preview->pbPreview->HeldBytes());
  state.SetLabel(label);
}

void BM_PreviewLargestDisplayAt8x(benchmark::State& state) {
  PreviewedWindow previewed;
  previewed.preview->cbDisplay->setCurrentText(QStringLiteral("4096 x 4096"));
  previewed.Zoom(8);
  Measure(state, previewed, "4096 x 4096 display at 8x, offscreen");
}
BENCHMARK(BM_PreviewLargestDisplayAt8x)->Unit(benchmark::kMillisecond);

void BM_PreviewLongLineAt8x(benchmark::State& state) {
  PreviewedWindow previewed;
  previewed.Zoom(8);
  previewed.preview->edtText->setText(QString(16000, QLatin1Char('M')));
  Measure(state, previewed, "a line of 16,000 characters at 8x, offscreen");
}
BENCHMARK(BM_PreviewLongLineAt8x)->Unit(benchmark::kMillisecond);

}  // namespace
