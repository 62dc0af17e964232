// Undo gives the edited glyph back, whichever glyph is selected when it is clicked, selects
// that glyph so the user sees what changed, and counts as a change.
#include <QLabel>
#include <QToolButton>
#include <string>

#include "main_futil/surface_widgets.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

constexpr int kW = 10;
constexpr int kH = 12;
constexpr int kEdited = 'C';    // cell (3, 4)
constexpr int kSelected = 'D';  // cell (4, 4), selected before Undo

struct UndoableEdit {
  const char* name;
  QToolButton* TMainForm::*button;  // nullptr: a click on a pixel in the editor
};
void PrintTo(const UndoableEdit& c, std::ostream* os) { *os << c.name; }

const UndoableEdit kEdits[] = {
    {"PixelClick", nullptr},           {"Clear", &TMainForm::sbClear},
    {"Cut", &TMainForm::sbCut},        {"Invert", &TMainForm::sbInvertChar},
    {"ShiftLeft", &TMainForm::sbLeft}, {"ShiftRight", &TMainForm::sbRight},
    {"ShiftUp", &TMainForm::sbUp},     {"ShiftDown", &TMainForm::sbDown},
};

class UndoTargetTest : public CommandWindowTest,
                       public ::testing::WithParamInterface<UndoableEdit> {
 protected:
  void Select(int code) { window->SelectCell(code % 16, code / 16); }
};

TEST_P(UndoTargetTest, RestoresAndSelectsTheGlyphTheCopyWasTakenFrom) {
  const UndoableEdit& edit = GetParam();
  LoadFont(kW, kH);
  Select(kEdited);
  const GlyphRecord editedBefore = doc->Glyph(kEdited);
  if (edit.button == nullptr) {
    QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, EditorSquareCentre(2, 3));
  } else {
    (window.get()->*edit.button)->click();
  }
  ASSERT_FALSE(SameRecord(doc->Glyph(kEdited), editedBefore)) << "the edit changed nothing";
  Select(kSelected);
  const GlyphRecord selectedBefore = doc->Glyph(kSelected);
  window->SetModified(false);

  window->sbUndo->click();

  EXPECT_TRUE(SameRecord(doc->Glyph(kEdited), editedBefore));
  EXPECT_TRUE(SameRecord(doc->Glyph(kSelected), selectedBefore)) << "the selected glyph stays";
  EXPECT_EQ(doc->CurrentCode(), kEdited);
  EXPECT_EQ(window->SelCol, kEdited % 16);
  EXPECT_EQ(window->SelRow, kEdited / 16);
  EXPECT_EQ(window->lCharCode->text(), QStringLiteral("67 (0x43)"));
  // The editor shows the restored glyph: a pixel of each kind.
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const std::uint8_t shown = window->imgTmp.Pixel(15 * x + 7, 15 * y + 7);
      ASSERT_EQ(shown == kInk, editedBefore.IsInk(x, y)) << x << ", " << y;
    }
  }
  EXPECT_FALSE(window->sbUndo->isEnabled());
  EXPECT_TRUE(window->Modified) << "Undo changes a glyph";
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tobrin v.1.0* : 'NONE'"));
}

INSTANTIATE_TEST_SUITE_P(Edits, UndoTargetTest, ::testing::ValuesIn(kEdits),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin::testing
