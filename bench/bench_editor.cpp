// One click in the glyph editor on a 32 x 32 cell, as the window runs it: the undo copy,
// the pixel toggle, the editor, preview and the whole character map drawn again, the glyph
// measured and the title rewritten. Target: below 1 ms a click. Runs offscreen.
// And a drag across the whole cell: a press and 31 moves of one square each, every square
// painted and editor, preview and map drawn again, then the release. Target: a pixel of the
// stroke within the click's budget of 0.3 ms.
// And the click with the Preview and spacing window open on the sample pangram at 2x: the
// click, then the preview's redraw that it schedules (text line, picture, figures, ROM cost;
// the table of every format's cost waits for a pause in the edits). Target: 0.3 ms for both
// together.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "draw/geometry.h"
#include "font/font_document.h"
#include "main_futil/main_form.h"
#include "main_futil/preview_window.h"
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

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

// A window with a 32 x 32 font of mixed glyphs, the letter A selected.
struct EditorWindow {
  std::unique_ptr<tobrin::FontDocument> doc = std::make_unique<tobrin::FontDocument>();
  NoDialogs dialogs;
  std::unique_ptr<tobrin::TMainForm> window;

  EditorWindow() {
    EnsureApplication();
    window = std::make_unique<tobrin::TMainForm>(*doc, dialogs);
    for (int code = 0; code < tobrin::kGlyphCount; ++code) {
      for (int x = 0; x < tobrin::kGlyphSide; ++x) {
        for (int y = 0; y < tobrin::kGlyphSide; ++y) {
          doc->Glyph(code).Pixel(x, y) = (x * y + code) % 3 == 0 ? tobrin::kInk : tobrin::kPaper;
        }
      }
    }
    window->EnterFontLoaded();
    window->SelectCell(1, 4);
  }
};

void BM_EditorClick(benchmark::State& state) {
  EditorWindow editor;
  tobrin::FontDocument* doc = editor.doc.get();
  tobrin::TMainForm& window = *editor.window;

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

void BM_EditorClickWithPreview(benchmark::State& state) {
  EditorWindow editor;
  tobrin::TMainForm& window = *editor.window;
  window.PreviewAndSpacing1Click();
  tobrin::PreviewWindow* preview = window.Preview();
  QCoreApplication::processEvents();

  constexpr int kZoom = tobrin::draw::kEditorZoom;
  const QPoint pixel(kZoom * 17 + kZoom / 2, kZoom * 9 + kZoom / 2);
  const int refreshesBefore = preview->Refreshes();
  for (auto _ : state) {
    Click(window.pbChar, pixel);
    // The preview's redraw only; the screen updates of both windows wait, as in BM_EditorClick.
    QCoreApplication::sendPostedEvents(preview, QEvent::MetaCall);
  }
  if (preview->Refreshes() - refreshesBefore < state.iterations()) {
    state.SkipWithError("the preview was not drawn after each click");
  }
  state.SetLabel("32 x 32 cell, preview open, offscreen");
}
BENCHMARK(BM_EditorClickWithPreview)->Unit(benchmark::kMicrosecond);

// Row 9 painted from column 0 to 31, alternately from ink and from paper, so that every
// square of every stroke changes. The time is given per pixel of the stroke.
void BM_EditorStroke(benchmark::State& state) {
  EditorWindow editor;
  constexpr int kZoom = tobrin::draw::kEditorZoom;
  constexpr int kRow = 9;
  QWidget* box = editor.window->pbChar;
  auto centre = [](int x) { return QPoint(kZoom * x + kZoom / 2, kZoom * kRow + kZoom / 2); };
  bool ink = false;
  for (auto _ : state) {
    state.PauseTiming();
    for (int x = 0; x < tobrin::kGlyphSide; ++x) {
      editor.doc->CurrentGlyph->Pixel(x, kRow) = ink ? tobrin::kInk : tobrin::kPaper;
    }
    state.ResumeTiming();
    SendMouse(box, QEvent::MouseButtonPress, centre(0), Qt::LeftButton);
    for (int x = 1; x < tobrin::kGlyphSide; ++x) {
      SendMouse(box, QEvent::MouseMove, centre(x), Qt::LeftButton);
    }
    SendMouse(box, QEvent::MouseButtonRelease, centre(tobrin::kGlyphSide - 1), Qt::NoButton);
    ink = !ink;
  }
  // The last stroke began on paper (and painted ink) when `ink` is now set, else on ink.
  const std::uint8_t painted = ink ? tobrin::kInk : 1;
  for (int x = 0; x < tobrin::kGlyphSide; ++x) {
    if (editor.doc->CurrentGlyph->Pixel(x, kRow) != painted) {
      state.SkipWithError("the stroke did not paint the whole row");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * tobrin::kGlyphSide);
  state.counters["per_pixel_us"] = benchmark::Counter(
      static_cast<double>(state.iterations() * tobrin::kGlyphSide),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  state.SetLabel("32-pixel stroke on a 32 x 32 cell, offscreen");
}
BENCHMARK(BM_EditorStroke)->Unit(benchmark::kMicrosecond);

}  // namespace
