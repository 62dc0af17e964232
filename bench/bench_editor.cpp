// One click in the glyph editor on a 32 x 32 cell, as the window runs it: the undo copy,
// the pixel toggle, the editor, preview and the whole character map drawn again, the glyph
// measured and the title rewritten. Target: below 1 ms a click. Runs offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "draw/geometry.h"
#include "font/font_document.h"
#include "main_futil/main_form.h"
#include "main_futil/surface_widgets.h"
#include "tests/support/window_stand_ins.h"

namespace {

using tobrin::testing::EnsureApplication;
using tobrin::testing::NoDialogs;

void Click(QWidget* target, QPoint at) {
  const QPointF local(at);
  const QPointF global(target->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QCoreApplication::sendEvent(target, &release);
}

void BM_EditorClick(benchmark::State& state) {
  EnsureApplication();
  auto doc = std::make_unique<tobrin::FontDocument>();
  NoDialogs dialogs;
  tobrin::TMainForm window(*doc, dialogs);
  for (int code = 0; code < tobrin::kGlyphCount; ++code) {
    for (int x = 0; x < tobrin::kGlyphSide; ++x) {
      for (int y = 0; y < tobrin::kGlyphSide; ++y) {
        doc->Glyph(code).Pixel(x, y) = (x * y + code) % 3 == 0 ? tobrin::kInk : tobrin::kPaper;
      }
    }
  }
  window.EnterFontLoaded();
  window.SelectCell(1, 4);

  // The middle of the square of glyph pixel (17, 9).
  constexpr int kZoom = tobrin::draw::kEditorZoom;
  const QPoint pixel(kZoom * 17 + kZoom / 2, kZoom * 9 + kZoom / 2);
  const std::uint8_t before = doc->CurrentGlyph->Pixel(17, 9);
  for (auto _ : state) {
    Click(window.pbChar, pixel);
  }
  if (doc->CurrentGlyph->Pixel(17, 9) == before && state.iterations() % 2 == 1) {
    state.SkipWithError("the click did not toggle the pixel");
  }
  state.SetLabel("32 x 32 cell, offscreen");
}
BENCHMARK(BM_EditorClick)->Unit(benchmark::kMicrosecond);

}  // namespace
