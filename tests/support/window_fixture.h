#pragma once

// Shared by the window's tests: an application object, dialogs that never open, a window
// on a fresh document, and a document filled with recognisable glyphs.

#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <cstdint>
#include <memory>

#include "draw/geometry.h"
#include "font/font_document.h"
#include "main_futil/main_form.h"
#include "main_futil/window_dialogs.h"
#include "tests/support/font_choices.h"
#include "tests/support/glyph_records.h"
#include "tests/support/qt_test_app.h"
#include "tests/support/window_stand_ins.h"

namespace tobrin::testing {

// Pixel (x, y) of glyph c gets a byte that differs from glyph to glyph and from place to
// place, ink (0) included, so a misplaced or altered byte shows.
inline std::uint8_t PatternByte(int code, int x, int y) {
  return static_cast<std::uint8_t>((code * 7 + x * 3 + y * 11) % 256);
}

// Where the map shows pixel (x, y) of the glyph in cell (col, row) of W x H cells: each cell
// is W + 1 by H + 1 pixels, a grid line and then the glyph.
inline QPoint MapPixelAt(int col, int row, int x, int y, int w, int h) {
  return {col * draw::MapPitch(w) + 1 + x, row * draw::MapPitch(h) + 1 + y};
}

// The middle of the editor's square of glyph pixel (x, y), where a click toggles that pixel.
inline QPoint EditorSquareCentre(int x, int y) {
  constexpr int kHalf = draw::kEditorZoom / 2;
  return {draw::kEditorZoom * x + kHalf, draw::kEditorZoom * y + kHalf};
}

inline void FillPattern(FontDocument& doc) {
  for (int code = 0; code < kGlyphCount; ++code) {
    for (int x = 0; x < kGlyphSide; ++x) {
      for (int y = 0; y < kGlyphSide; ++y) doc.Glyph(code).Pixel(x, y) = PatternByte(code, x, y);
    }
  }
}

// A window built on its own document, as the program builds it at start, with the given
// stand-in for its dialogs.
template <typename Dialogs>
class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture() {
    EnsureApplication();
    doc = std::make_unique<FontDocument>();
    window = std::make_unique<TMainForm>(*doc, dialogs);
  }

  // What open and import do once the document holds a font: cell size, then the shared
  // sequence that enters the state with a font.
  void LoadFont(int cellWidth, int cellHeight, void (*fill)(FontDocument&) = FillPattern) {
    fill(*doc);
    doc->Params.CellWidth = cellWidth;
    doc->Params.CellHeight = cellHeight;
    // Sizes that match the ink, as every imported or edited font has them: showing a glyph
    // does not measure it.
    for (GlyphRecord& glyph : doc->Glyphs) MeasureGlyph(*doc, glyph);
    window->EnterFontLoaded();
  }

  void ShowActive() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  std::unique_ptr<FontDocument> doc;
  Dialogs dialogs;
  std::unique_ptr<TMainForm> window;
};

using WindowTest = WindowFixture<NoDialogs>;

}  // namespace tobrin::testing
