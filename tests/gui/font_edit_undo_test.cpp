// The edits that change more than one glyph, or the cell, taken back with Ctrl+Z and done again
// with Ctrl+Y in the window: a change of W or H, Paste, Trim empty rows, Invert all and a
// font-wide shift. Undo after a save marks the document modified again.
#include <QAction>
#include <QToolButton>
#include <functional>
#include <string>

#include "font/font_file.h"
#include "main_futil/surface_widgets.h"
#include "platform/widgets/spin_edit.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

constexpr int kW = 10;
constexpr int kH = 14;

// Ink only in rows 3..9 of each cell, so that Trim has rows to take.
void FillRows(FontDocument& doc) {
  ClearGlyphTable(doc);
  for (int code = 0; code < kGlyphCount; ++code) {
    for (int y = 3; y < 10; ++y) doc.Glyph(code).Pixel((code + y) % kW, y) = kInk;
  }
}

struct EditCase {
  const char* name;
  std::function<void(TMainForm&)> edit;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class FontEditUndoTest : public CommandWindowTest, public ::testing::WithParamInterface<EditCase> {
 protected:
  void SetUp() override {
    LoadFont(kW, kH, FillRows);
    ShowActive();
    window->SelectCell(1, 4);
  }
  void Keys(Qt::Key key) { QTest::keyClick(window.get(), key, Qt::ControlModifier); }
  std::vector<std::byte> Bytes() const { return SerializeFontFile(*doc); }
};

TEST_P(FontEditUndoTest, CtrlZTakesItBackAndCtrlYDoesItAgain) {
  window->sbCopy->click();
  window->SelectCell(2, 4);
  const std::vector<std::byte> before = Bytes();
  const int width = window->seW->Value();

  GetParam().edit(*window);
  const std::vector<std::byte> after = Bytes();
  ASSERT_NE(after, before) << "the edit changed the font";

  Keys(Qt::Key_Z);
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(window->seW->Value(), width);
  EXPECT_EQ(window->pbChar->width(), 15 * doc->Params.CellWidth + 1);
  EXPECT_TRUE(window->Redo1->isEnabled());
  Keys(Qt::Key_Y);
  EXPECT_EQ(Bytes(), after);
  EXPECT_EQ(window->seW->Value(), doc->Params.CellWidth);
  EXPECT_EQ(window->seH->Value(), doc->Params.CellHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FontEditUndoTest,
    ::testing::Values(EditCase{"Width", [](TMainForm& w) { w.seW->SetValue(kW + 4); }},
                      EditCase{"Height", [](TMainForm& w) { w.seH->SetValue(kH + 5); }},
                      EditCase{"Paste", [](TMainForm& w) { w.sbPaste->click(); }},
                      EditCase{"Trim", [](TMainForm& w) { w.TrimEmptyRows1->trigger(); }},
                      EditCase{"InvertAll", [](TMainForm& w) { w.sbInvertABC->click(); }},
                      EditCase{"ShiftAllDown", [](TMainForm& w) { w.ShiftAllDown1->trigger(); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(FontEditUndoTest, UndoAfterSaveMarksTheDocumentModifiedAgain) {
  window->sbInvertChar->click();
  dialogs.saveAnswers = {PathOf("saved.tbrn")};
  window->Savetofile1->trigger();
  ASSERT_FALSE(window->Modified);
  EXPECT_EQ(window->windowTitle(), "Tobrin v.1.0 : 'saved.tbrn'");
  Keys(Qt::Key_Z);
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(window->windowTitle(), "Tobrin v.1.0* : 'saved.tbrn'");
}

}  // namespace
}  // namespace tobrin::testing
