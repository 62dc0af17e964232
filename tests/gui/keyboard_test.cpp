// The keyboard through real key events on the shown window: the shortcuts of the menu
// commands, the glyph's Cut, Copy, Paste and Clear keys that a text field keeps for its own
// text, the arrows and Page keys that move the selection on the map, and the focus frame of
// the map and the editor.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <functional>
#include <string>

#include "main_futil/surface_widgets.h"
#include "platform/widgets/spin_edit.h"
#include "tests/support/font_choices.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

using Answer = WindowDialogs::Answer;

// Counts the font dialogs it is asked for and cancels them.
class CountingDialogs : public ScriptedDialogs {
 public:
  int fontDialogs = 0;
  std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice&) override {
    ++fontDialogs;
    return std::nullopt;
  }
};

class KeyboardTest : public WindowFixture<CountingDialogs> {
 protected:
  void SetUp() override {
    LoadFont(10, 12);
    ShowActive();
  }
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : window.get(), static_cast<Qt::Key>(key),
                    modifiers);
  }
  void FocusMap() {
    window->imgABC->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(window->imgABC->hasFocus());
  }
  int Code() const { return doc->CurrentCode(); }
};

struct Shortcut {
  const char* name;
  QAction* TMainForm::*action;
  const char* keys;
};
void PrintTo(const Shortcut& s, std::ostream* os) { *os << s.name; }

const Shortcut kShortcuts[] = {
    {"New", &TMainForm::New1, "Ctrl+N"},
    {"Open", &TMainForm::Loadfromfile1, "Ctrl+O"},
    {"ImportFont", &TMainForm::Loadfont1, "Ctrl+I"},
    {"Export", &TMainForm::ExporttoCfile1, "Ctrl+E"},
    {"Save", &TMainForm::Save1, "Ctrl+S"},
    {"SaveFile", &TMainForm::Savetofile1, "Ctrl+Shift+S"},
    {"Undo", &TMainForm::Undo1, "Ctrl+Z"},
    {"Cut", &TMainForm::Cut1, "Ctrl+X"},
    {"Copy", &TMainForm::Copy1, "Ctrl+C"},
    {"Paste", &TMainForm::Paste1, "Ctrl+V"},
    {"Clear", &TMainForm::Clear1, "Del"},
    {"Exit", &TMainForm::Exit1, "Ctrl+Q"},
};

class ShortcutTest : public KeyboardTest, public ::testing::WithParamInterface<Shortcut> {};

// The menus show each command's keys beside it.
TEST_P(ShortcutTest, MenuItemCarriesItsKeys) {
  const Shortcut& s = GetParam();
  EXPECT_EQ((window.get()->*s.action)->shortcut(), QKeySequence(QString::fromLatin1(s.keys)));
}

INSTANTIATE_TEST_SUITE_P(Commands, ShortcutTest, ::testing::ValuesIn(kShortcuts),
                         [](const auto& test) { return std::string(test.param.name); });

// The keys start the commands: each asks for its own dialog.
TEST_F(KeyboardTest, FileAndExportKeysStartTheirCommands) {
  FocusMap();
  dialogs.openAnswers = {std::nullopt};
  Press(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(dialogs.openDialogs.size(), 1u);

  Press(Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(dialogs.fontDialogs, 1);

  dialogs.saveAnswers = {std::nullopt};
  Press(Qt::Key_E, Qt::ControlModifier);
  QCoreApplication::processEvents();  // the export runs after the key's own handling
  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  EXPECT_EQ(dialogs.saveDialogs[0].filter, "C source (*.c);;All files (*.*)");

  Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_FALSE(window->pbChar->isVisible()) << "New: no font any more";
  EXPECT_EQ(window->windowTitle(), "Tobrin v.1.0 : 'NONE'");

  // Without a font the export and the glyph commands do not answer their keys.
  window->setFocus();
  Press(Qt::Key_E, Qt::ControlModifier);
  Press(Qt::Key_Delete);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialogs.saveDialogs.size(), 1u);
}

// On the map, Ctrl+C, Ctrl+X, Ctrl+V, Delete and Ctrl+Z act on the selected glyph.
TEST_F(KeyboardTest, GlyphKeysWorkOnTheSelectedGlyph) {
  window->SelectCell(1, 4);  // 65
  FocusMap();
  const GlyphRecord a = doc->Glyph(65);
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(SameRecord(doc->ClipboardGlyph, a));

  Press(Qt::Key_X, Qt::ControlModifier);
  for (std::uint8_t pixel : doc->Glyph(65).Pixels) ASSERT_EQ(pixel, kPaper);
  Press(Qt::Key_Z, Qt::ControlModifier);
  GlyphRecord measured = a;
  MeasureGlyph(measured, 10, 12);
  EXPECT_TRUE(SameRecord(doc->Glyph(65), measured)) << "Ctrl+Z took the cut back";

  window->SelectCell(2, 4);  // 66
  Press(Qt::Key_Delete);
  for (std::uint8_t pixel : doc->Glyph(66).Pixels) ASSERT_EQ(pixel, kPaper);
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(std::memcmp(doc->Glyph(66).Pixels.data(), a.Pixels.data(), a.Pixels.size()), 0);
}

// In the output-name field and in a spin edit the same keys edit the text; the glyphs and the
// glyph clipboard stay as they were.
TEST_F(KeyboardTest, TextFieldsKeepTheirOwnKeys) {
  window->SelectCell(1, 4);
  const GlyphTable glyphs = doc->Glyphs;
  const GlyphRecord clipboard = doc->ClipboardGlyph;

  window->edtOutFont->setText("abc");
  window->edtOutFont->setFocus();
  window->edtOutFont->selectAll();
  Press(Qt::Key_C, Qt::ControlModifier);
  Press(Qt::Key_Delete);
  EXPECT_EQ(window->edtOutFont->text(), "");
  Press(Qt::Key_V, Qt::ControlModifier);
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(window->edtOutFont->text(), "abcabc");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window->edtOutFont->text(), "abc");
  window->edtOutFont->selectAll();
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(window->edtOutFont->text(), "");
  Press(Qt::Key_Left);
  Press(Qt::Key_PageDown);

  window->seW->setFocus();
  Press(Qt::Key_Delete);
  Press(Qt::Key_Left);
  Press(Qt::Key_V, Qt::ControlModifier);

  for (int code = 0; code < kGlyphCount; ++code) {
    ASSERT_TRUE(SameRecord(doc->Glyph(code), glyphs[static_cast<std::size_t>(code)])) << code;
  }
  EXPECT_TRUE(SameRecord(doc->ClipboardGlyph, clipboard));
  EXPECT_EQ(Code(), 65) << "the arrows moved the cursor in the field, not the selection";
}

struct MoveCase {
  const char* name;
  int startCode;
  Qt::Key key;
  int code;  // afterwards
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MapKeyTest : public KeyboardTest, public ::testing::WithParamInterface<MoveCase> {};

// The arrows move the selection one cell on the map, Page Up and Page Down a row of 16; at
// the edge of the map the selection stays.
TEST_P(MapKeyTest, MovesTheSelection) {
  const MoveCase& c = GetParam();
  window->SelectCell(c.startCode % 16, c.startCode / 16);
  FocusMap();
  Press(c.key);
  EXPECT_EQ(Code(), c.code);
  EXPECT_EQ(window->SelCol, c.code % 16);
  EXPECT_EQ(window->SelRow, c.code / 16);
  EXPECT_EQ(window->lCharCode->text().section(' ', 0, 0), QString::number(c.code));
  EXPECT_TRUE(window->imgABC->hasFocus()) << "the map keeps the keyboard";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MapKeyTest,
    ::testing::Values(
        MoveCase{"Right", 65, Qt::Key_Right, 66}, MoveCase{"Left", 65, Qt::Key_Left, 64},
        MoveCase{"Down", 65, Qt::Key_Down, 81}, MoveCase{"Up", 65, Qt::Key_Up, 49},
        MoveCase{"PageDown", 65, Qt::Key_PageDown, 81}, MoveCase{"PageUp", 65, Qt::Key_PageUp, 49},
        MoveCase{"LeftAtTheEdge", 64, Qt::Key_Left, 64},
        MoveCase{"RightAtTheEdge", 79, Qt::Key_Right, 79}, MoveCase{"UpAtTheTop", 5, Qt::Key_Up, 5},
        MoveCase{"PageDownAtTheBottom", 250, Qt::Key_PageDown, 250}),
    [](const auto& test) { return std::string(test.param.name); });

// A click on the map gives it the keyboard; in the editor Page Up and Page Down page through
// the glyphs while the arrows leave the selection alone.
TEST_F(KeyboardTest, TheMapAndTheEditorTakeTheFocus) {
  QTest::mouseClick(window->imgABC, Qt::LeftButton, {}, MapPixelAt(3, 2, 3, 3, 10, 12));
  EXPECT_TRUE(window->imgABC->hasFocus());
  EXPECT_EQ(Code(), 35);
  Press(Qt::Key_Right);
  EXPECT_EQ(Code(), 36);

  QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, QPoint(7, 7));
  EXPECT_TRUE(window->pbChar->hasFocus());
  Press(Qt::Key_Right);
  EXPECT_EQ(Code(), 36);
  Press(Qt::Key_PageDown);
  EXPECT_EQ(Code(), 52);
}

// The panel around the surface with the focus shows a frame in the highlight colour; the
// other panel does not, and the map's own picture is unchanged by it.
TEST_F(KeyboardTest, TheFocusedSurfaceHasAVisibleFrame) {
  auto frameColourAt = [&](QFrame* panel, QWidget* surface) {
    const QImage shot = panel->grab().toImage();
    return shot.pixel(surface->x() - 2, surface->y() + surface->height() / 2) & 0xFFFFFFu;
  };
  const QRgb highlight = window->panelABC->palette().color(QPalette::Highlight).rgb() & 0xFFFFFFu;
  const QImage mapBefore = window->imgABC->grab().toImage();  // with the selection's frame

  FocusMap();
  EXPECT_EQ(frameColourAt(window->panelABC, window->imgABC), highlight);
  EXPECT_TRUE(window->imgABC->grab().toImage() == mapBefore) << "the frame lies outside the map";
  EXPECT_NE(frameColourAt(window->panelChar, window->pbChar), highlight);

  window->pbChar->setFocus(Qt::TabFocusReason);
  EXPECT_NE(frameColourAt(window->panelABC, window->imgABC), highlight);
  EXPECT_EQ(frameColourAt(window->panelChar, window->pbChar), highlight);
}

}  // namespace
}  // namespace tobrin::testing
