// The main window as it starts, its layout for each cell size, the title, and the switch
// between the states without and with a font.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <set>

#include "about_unit/about_box.h"
#include "main_futil/surface_widgets.h"
#include "platform/widgets/spin_edit.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/window_fixture.h"

namespace tobrin::testing {
namespace {

// Names every object expected to carry the font group's Tag. ExpectFontGroupEnabled compares this
// whole set with the tags found in the window, so tagging or untagging a control there needs the
// same change here. sbUndo and imgCharX1 stay out because they carry no such tag; the tests check
// them on their own.
const std::set<QString> kFontGroup = {
    "tbSaveFile",     "tbExportToC", "Savetofile1", "Convert1",     "gbCharInfo",
    "lSymSX",         "lSymSY",      "lCharCode",   "Label3",       "Label4",
    "Label5",         "edtOutFont",  "seW",         "seH",          "sbInvertABC",
    "sbUp",           "sbLeft",      "sbRight",     "sbDown",       "sbClear",
    "sbCut",          "sbCopy",      "sbPaste",     "sbInvertChar", "Save1",
    "Cut1",           "Copy1",       "Paste1",      "Clear1",       "Font1",
    "ExportBdfFile1", "InvertChar1", "ShiftUp1",    "ShiftDown1",   "ShiftLeft1",
    "ShiftRight1",    "InvertAll1"};

// Usable in every state.
const std::set<QString> kAlwaysAvailable = {
    "tbNew", "tbOpenFile", "tbImportFont",   "New1",         "Loadfromfile1",   "Loadfont1",
    "Exit1", "About1",     "ExporttoCfile1", "ExporttoBMP1", "ImportFontFile1", "ImportBmpSheet1"};

// QWidget and QAction share no base class with isEnabled, so each is tried in turn. ADD_FAILURE
// does not stop the test; it is what reports a wrong kind of object when the caller expects false,
// since the returned false would match.
bool IsEnabled(const QObject* object) {
  if (auto* widget = qobject_cast<const QWidget*>(object)) return widget->isEnabled();
  if (auto* action = qobject_cast<const QAction*>(object)) return action->isEnabled();
  ADD_FAILURE() << "neither a control nor a menu item: " << object->objectName().toStdString();
  return false;
}

// Every object of the window whose Tag is the font group, by name.
std::map<QString, const QObject*> FontGroupOf(const TMainForm& window) {
  // Keyed by object name, so of two tagged objects with the same name only the later one found is
  // kept.
  std::map<QString, const QObject*> found;
  for (const QObject* object : window.findChildren<QObject*>()) {
    // An object without the property gives an invalid QVariant, which toInt would read as 0. The
    // validity test keeps untagged objects out whatever number the group has.
    const QVariant tag = object->property("Tag");
    if (tag.isValid() && tag.toInt() == FontGroupTag) found[object->objectName()] = object;
  }
  return found;
}

// Looks through all descendants for a control or menu item of that name and gives nullptr if there
// is none. A QMenu is a QWidget too, so it has to be skipped explicitly; for a menu such as
// Convert1 the search then goes on to an action of the same name, which holds the caption and the
// enabled state.
const QObject* Find(const TMainForm& window, const QString& name) {
  for (const QObject* object : window.findChildren<QObject*>(name)) {
    if (qobject_cast<const QWidget*>(object) || qobject_cast<const QAction*>(object)) {
      if (!qobject_cast<const QMenu*>(object)) return object;
    }
  }
  return nullptr;
}

// Paste stays disabled while the clipboard holds no glyph, with or without a font.
const std::set<QString> kPasteCommands = {"sbPaste", "Paste1"};

// Expects the glyph clipboard to be empty, so a test must not copy or cut a glyph before calling
// this. With enabled true, sbCut must be enabled and sbPaste disabled; with enabled false, both
// must be disabled.
void ExpectFontGroupEnabled(const TMainForm& window, bool enabled) {
  const auto group = FontGroupOf(window);
  std::set<QString> names;
  for (const auto& [name, object] : group) {
    names.insert(name);
    const bool paste = kPasteCommands.count(name) > 0;
    EXPECT_EQ(IsEnabled(object), enabled && !paste) << name.toStdString();
  }
  // The loop only visits objects that have the tag, so it would pass on an empty group. Comparing
  // the names catches a control that lost its tag as well as one that gained it.
  EXPECT_EQ(names, kFontGroup);
}

using MainWindowTest = WindowTest;

// Checks the state a fresh window has before any test action. The 32 x 32 cell is already in the
// document and in both spin edits, although the edits are disabled until a font is there.
TEST_F(MainWindowTest, StartsWithoutAFont) {
  EXPECT_EQ(window->windowTitle(), "Tobrin v.1.0 : 'NONE'");
  EXPECT_FALSE(window->Modified);
  EXPECT_EQ(window->width(), 1107);
  EXPECT_EQ(window->pos(), QPoint(323, 169));
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window cannot be resized";
  const Qt::WindowFlags flags = window->windowFlags();
  // The mask holds both buttons, so the check fails if either of them is present.
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);

  EXPECT_EQ(doc->Params.CellWidth, 32);
  EXPECT_EQ(doc->Params.CellHeight, 32);
  for (TCSpinEdit* spin : {window->seW, window->seH}) {
    EXPECT_EQ(spin->text(), "32");
    EXPECT_FALSE(spin->isEnabled());
  }
  EXPECT_TRUE(window->pbChar->isHidden());
  // Both handlers must be empty: one that is set makes the expression true. The font-loaded test
  // uses && for the opposite state, where both must be set.
  EXPECT_FALSE(window->pbChar->OnClick || window->pbChar->OnPaint);
  EXPECT_FALSE(window->imgABC->OnClick);
  EXPECT_FALSE(window->imgCharX1->isEnabled());
  EXPECT_EQ(window->lCharCode->text(), "0 (0x00)");
  EXPECT_EQ(doc->CurrentCode(), 0);
  EXPECT_FALSE(window->sbUndo->isEnabled());

  ExpectFontGroupEnabled(*window, false);
  for (const QString& name : kAlwaysAvailable) {
    const QObject* object = Find(*window, name);
    // Has to stop the test, because IsEnabled would ask a null object for its name.
    ASSERT_NE(object, nullptr) << name.toStdString();
    EXPECT_TRUE(IsEnabled(object)) << name.toStdString();
  }
}

// Splits the map into the rectangle where the text belongs and everything else. Outside it each
// pixel must be grey, so text drawn too high, too low or off centre fails; inside it only grey and
// ink may occur, which rules out smoothed edges. The rectangle is measured with the same font the
// map is expected to use, so it follows the font the system supplies.
TEST_F(MainWindowTest, MapReadsFontNotLoadWithItsTopOnTheMiddleRow) {
  const PaletteBitmap& map = window->imgABC->Picture();
  ASSERT_EQ(map.Width(), 512);
  ASSERT_EQ(map.Height(), 512);
  const std::uint8_t grey = PaletteBitmap::IndexOf(0xDFDFDF);
  const QFont font(QStringLiteral("MS Sans Serif"), 8);
  const int textWidth = PaletteBitmap::TextWidth(QStringLiteral("FONT NOT LOAD"), font);
  // Centres the text sideways; a width of 100 would give columns 206 to 305. Vertically the text
  // hangs from row 256 instead of being centred on it.
  const int left = (512 - textWidth) / 2;
  const int bottom = 256 + QFontMetrics(font).height();

  int inkAtTop = 0;
  int ink = 0;
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      const std::uint8_t pixel = map.Pixel(x, y);
      const bool inText = x >= left && x < left + textWidth && y >= 256 && y < bottom;
      if (!inText) {
        ASSERT_EQ(pixel, grey) << "at " << x << ", " << y;
        continue;
      }
      ASSERT_TRUE(pixel == grey || pixel == kInk) << "at " << x << ", " << y;
      if (pixel == kInk) {
        ++ink;
        // Counts ink in the upper half of the ascent only. With an ascent of 10 these are rows 256
        // to 260, which stay empty if the text starts lower than it should.
        if (y < 256 + QFontMetrics(font).ascent() / 2) ++inkAtTop;
      }
    }
  }
  EXPECT_GT(ink, 50);
  EXPECT_GT(inkAtTop, 0) << "the capitals start near row 256, not half a line higher";
}

TEST_F(MainWindowTest, MapIgnoresClicksWithoutAFont) {
  // The point (261, 133) lies well away from the first column and row, so a click that did select
  // a cell would change the code, the label and SelCol from 0.
  QTest::mouseClick(window->imgABC, Qt::LeftButton, {}, QPoint(8 * 32 + 5, 4 * 32 + 5));
  EXPECT_EQ(window->lCharCode->text(), "0 (0x00)");
  EXPECT_EQ(doc->CurrentCode(), 0);
  EXPECT_EQ(window->SelCol, 0);
}

// Without a font the Export entry of the menu bar is disabled: a click on it neither opens
// its drop-down nor starts the export, whose save dialog would come first.
TEST_F(MainWindowTest, ExportMenuDoesNotOpenWithoutAFont) {
  // The window has to be on screen, as the test sends real clicks to the menu bar and asks whether
  // popups are visible.
  ShowActive();
  auto clickEntry = [&](QMenu* menu) {
    QTest::mouseClick(window->menuMain, Qt::LeftButton, {},
                      window->menuMain->actionGeometry(menu->menuAction()).center());
  };
  // File1 is the control case: it proves that a click at the computed spot opens a menu, so
  // Convert1 staying shut means it is disabled and not that the click missed.
  clickEntry(window->File1);
  ASSERT_TRUE(window->File1->isVisible()) << "a click on an enabled entry opens it";
  // A drop-down left open would still be the active popup and spoil the last check.
  window->File1->hide();

  clickEntry(window->Convert1);
  EXPECT_FALSE(window->Convert1->isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

struct Placement {
  const char* name;
  QRect geometry;  // an empty size: only the position is designed
};

// GoogleTest finds this by the argument's type and prints the case's name in failure messages in
// place of the raw bytes of the struct.
void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class ControlPlacementTest : public WindowTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(ControlPlacementTest, SitsWhereDesigned) {
  const Placement& expected = GetParam();
  // Geometry is relative to the parent widget, so the numbers in the table are not window
  // coordinates for nested controls, and moving a control to another parent changes them.
  auto* widget = window->findChild<QWidget*>(QString::fromLatin1(expected.name));
  ASSERT_NE(widget, nullptr);
  // A QRect without width or height counts as empty. Label3 with {8, 20, 0, 0} is therefore
  // checked for its position (8, 20) only, while seW with {296, 16, 44, 22} must match in size as
  // well.
  if (expected.geometry.isEmpty()) {
    EXPECT_EQ(widget->pos(), expected.geometry.topLeft());
  } else {
    EXPECT_EQ(widget->geometry(), expected.geometry);
  }
}

INSTANTIATE_TEST_SUITE_P(
    TheControlTree, ControlPlacementTest,
    ::testing::Values(
        Placement{"CoolBar1", {0, 0, 1107, 33}}, Placement{"StatusBar1", {0, 604, 1107, 19}},
        Placement{"gbFontProp", {4, 32, 520, 49}}, Placement{"gbCharInfo", {528, 32, 571, 49}},
        Placement{"Label3", {8, 20, 0, 0}}, Placement{"edtOutFont", {72, 16, 201, 21}},
        Placement{"Label4", {280, 19, 0, 0}}, Placement{"seW", {296, 16, 44, 22}},
        Placement{"Label5", {352, 19, 0, 0}}, Placement{"seH", {368, 16, 44, 22}},
        Placement{"sbInvertABC", {472, 11, 33, 30}}, Placement{"lSymSX", {16, 20, 0, 0}},
        Placement{"lSymSY", {88, 20, 0, 0}}, Placement{"lCharCode", {160, 20, 0, 0}},
        Placement{"panelCharCtrl", {1018, 88, 81, 513}}, Placement{"Panel1", {4, 4, 73, 73}},
        Placement{"imgCharX1", {5, 4, 64, 64}}, Placement{"sbUndo", {8, 80, 65, 30}},
        Placement{"sbClear", {8, 112, 65, 30}}, Placement{"sbCut", {8, 144, 65, 30}},
        Placement{"sbCopy", {8, 176, 65, 30}}, Placement{"sbPaste", {8, 208, 65, 30}},
        Placement{"sbInvertChar", {8, 240, 65, 30}}, Placement{"sbUp", {29, 435, 23, 22}},
        Placement{"sbLeft", {5, 459, 23, 22}}, Placement{"sbRight", {53, 459, 23, 22}},
        Placement{"sbDown", {29, 483, 23, 22}}),
    [](const auto& test) { return std::string(test.param.name); });

struct Caption {
  const char* name;
  const char* text;  // a menu item's or a label's caption, a group box's title, a button's hint
};

void PrintTo(const Caption& c, std::ostream* os) { *os << c.name << " \"" << c.text << '"'; }

class CaptionTest : public WindowTest, public ::testing::WithParamInterface<Caption> {};

// The kind of object decides where its text is read. Labels and group boxes are widgets too, so
// they must be tried before the last branch, which compares the tooltip; the cast there cannot
// fail because Find returns only actions and widgets.
TEST_P(CaptionTest, ShowsItsText) {
  const Caption& expected = GetParam();
  const QObject* object = Find(*window, QString::fromLatin1(expected.name));
  ASSERT_NE(object, nullptr);
  if (auto* action = qobject_cast<const QAction*>(object)) {
    EXPECT_EQ(action->text(), expected.text);
  } else if (auto* label = qobject_cast<const QLabel*>(object)) {
    EXPECT_EQ(label->text(), expected.text);
  } else if (auto* box = qobject_cast<const QGroupBox*>(object)) {
    EXPECT_EQ(box->title(), expected.text);
  } else {
    EXPECT_EQ(qobject_cast<const QWidget*>(object)->toolTip(), expected.text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CaptionsAndHints, CaptionTest,
    ::testing::Values(Caption{"New1", "New"}, Caption{"Loadfromfile1", "Open file..."},
                      Caption{"Savetofile1", "Save file..."},
                      Caption{"Loadfont1", "Import font..."}, Caption{"Exit1", "Exit"},
                      Caption{"Convert1", "Export"},
                      Caption{"ExporttoCfile1", "Export to C-file..."},
                      Caption{"ExporttoBMP1", "Export to BMP..."}, Caption{"About1", "About"},
                      Caption{"tbNew", "New file"}, Caption{"tbOpenFile", "Open file"},
                      Caption{"tbSaveFile", "Save file"}, Caption{"tbImportFont", "Import font"},
                      Caption{"tbExportToC", "Export to C-file"}, Caption{"sbUndo", "Undo"},
                      Caption{"sbClear", "Clear char"}, Caption{"sbCut", "Cut"},
                      Caption{"sbCopy", "Copy"}, Caption{"sbPaste", "Paste"},
                      Caption{"sbInvertChar", "Invert"}, Caption{"sbInvertABC", "Invert"},
                      Caption{"gbFontProp", " FONT PROPERTIS "},
                      Caption{"gbCharInfo", " CHAR PROPERTIS "}, Caption{"Label3", "OUT FILE"},
                      Caption{"Label4", "W"}, Caption{"Label5", "H"}, Caption{"lSymSX", "lSymSX"},
                      Caption{"lSymSY", "lSymSX"}),
    [](const auto& test) { return std::string(test.param.name); });

// Compares whole lists, so a new, missing or moved entry fails. Separators are written as "-" to
// make their place in the File menu part of the check.
TEST_F(MainWindowTest, MenuBarHoldsFileExportAbout) {
  QStringList entries;
  for (const QAction* action : window->menuMain->actions()) entries << action->text();
  EXPECT_EQ(entries, (QStringList{"File", "Edit", "Export", "Font", "About"}));
  QStringList file;
  for (const QAction* action : window->File1->actions()) {
    file << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  EXPECT_EQ(file, (QStringList{"New", "Open file...", "Recent files", "Save", "Save file...",
                               "Import font...", "Import font file...", "Import BMP sheet...",
                               "Export BDF file...", "-", "Exit"}));
}

struct CellLayout {
  int width;
  int height;
  QRect editor;
  int mapWidth;  // the map's picture: at least 512, else 16 * (W + 1) + 1
  int mapHeight;
};

void PrintTo(const CellLayout& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class ArrangePanelsTest : public WindowTest, public ::testing::WithParamInterface<CellLayout> {};

// The editor follows the cell size, and so does the map once its cells need more than
// 512 pixels; the panels right of the map and below it move with it, the window grows
// around them.
TEST_P(ArrangePanelsTest, PlacesEveryPanel) {
  const CellLayout& cell = GetParam();
  // The growth over the 512-pixel minimum, by which everything beside or below the map must shift.
  // A 32 x 32 cell gives 529 - 512 = 17, so panelChar moves from x 528 to 545 and the window
  // widens from 1107 to 1124. For small cells both values are 0 and the start layout must hold.
  const int wider = cell.mapWidth - 512;
  const int taller = cell.mapHeight - 512;
  // Read before the font is loaded, so the height is checked as growth from the start and the test
  // needs no fixed number for it.
  const int startHeight = window->height();
  LoadFont(cell.width, cell.height);
  EXPECT_EQ(window->pbChar->geometry(), cell.editor);
  EXPECT_EQ(window->panelABC->geometry(), QRect(4, 88, 520 + wider, 520 + taller));
  EXPECT_EQ(window->imgABC->geometry(), QRect(4, 4, cell.mapWidth, cell.mapHeight));
  EXPECT_EQ(window->panelChar->geometry(), QRect(528 + wider, 88, 486, 517));
  EXPECT_EQ(window->panelCharCtrl->geometry(), QRect(1018 + wider, 88, 81, 513));
  EXPECT_EQ(window->gbCharInfo->geometry(), QRect(528 + wider, 32, 571, 49));
  EXPECT_EQ(window->gbFontProp->geometry(), QRect(4, 32, 520 + wider, 49));
  EXPECT_EQ(window->width(), 1107 + wider);
  EXPECT_EQ(window->height(), startHeight + taller);
  EXPECT_EQ(window->StatusBar1->geometry(), QRect(0, 604 + taller, 1107 + wider, 19));

  window->tbNewClick();  // without a font the map and the window are as at the start
  EXPECT_EQ(window->imgABC->geometry(), QRect(4, 4, 512, 512));
  EXPECT_EQ(window->width(), 1107);
  EXPECT_EQ(window->height(), startHeight);
}

// The editor takes 15 pixels per cell pixel plus 1 and sits centred in the 486 x 517 panel,
// rounded down: width 12 gives 181 and x = (486 - 181) / 2 = 152. The first case widens and
// heightens the map; 31 x 8 needs 16 * 32 + 1 = 513, one pixel over the limit in width only; the
// last two stay at 512 both ways.
INSTANTIATE_TEST_SUITE_P(CellSizes, ArrangePanelsTest,
                         ::testing::Values(CellLayout{32, 32, {2, 18, 481, 481}, 529, 529},
                                           CellLayout{31, 8, {10, 198, 466, 121}, 513, 512},
                                           CellLayout{12, 16, {152, 138, 181, 241}, 512, 512},
                                           CellLayout{5, 7, {205, 205, 76, 106}, 512, 512}),
                         [](const auto& test) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique within the suite, so no two cases can have the same cell size.
                           return "Cell" + std::to_string(test.param.width) + "x" +
                                  std::to_string(test.param.height);
                         });

TEST_F(MainWindowTest, ArrangingAgainKeepsTheMap) {
  LoadFont(12, 16);
  // The deep copy keeps the old pixels apart from the map's own bitmap, so redrawing or clearing
  // the map cannot change the picture it is compared with.
  const QImage before = window->imgABC->Picture().Image().copy();
  window->ArrangePanels();
  EXPECT_EQ(window->imgABC->Picture().Image(), before);
}

struct TitleCase {
  const char* documentName;
  bool modified;
  const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << '"' << c.title << '"'; }

class SetModifiedTest : public WindowTest, public ::testing::WithParamInterface<TitleCase> {};

// The title as the window system gets it.
std::string ShownTitle(TMainForm& window) {
  // Without a native window windowHandle() is null. The title is read there and not from
  // windowTitle() because Qt replaces its [*] placeholders only on the way to the window system.
  window.winId();  // makes the native window
  return window.windowHandle()->title().toStdString();
}

TEST_P(SetModifiedTest, WritesTheTitleAndTheFlag) {
  const TitleCase& c = GetParam();
  // SetModified builds the title from this shared variable, so it has to be set first.
  DocumentName = QString::fromUtf8(c.documentName);
  window->SetModified(c.modified);
  EXPECT_EQ(ShownTitle(*window), c.title);
  EXPECT_EQ(window->Modified, c.modified);
  window->SetModified(c.modified);  // the same call again writes the same title
  EXPECT_EQ(ShownTitle(*window), c.title);
}

// Qt takes a single [*] as its placeholder and shows [*][*] as one [*], so the last name covers
// both a single and a doubled mark; all of them must come out unchanged.
INSTANTIATE_TEST_SUITE_P(
    Titles, SetModifiedTest,
    ::testing::Values(TitleCase{"NONE", true, "Tobrin v.1.0* : 'NONE'"},
                      TitleCase{"NONE", false, "Tobrin v.1.0 : 'NONE'"},
                      TitleCase{"GUI_FontDejaVu_Sans_16_0.c.tBRN", true,
                                "Tobrin v.1.0* : 'GUI_FontDejaVu_Sans_16_0.c.tBRN'"},
                      // Qt's placeholder for its own modified mark, here a part of the name
                      TitleCase{"a[*]b [*][*].tbrn", true, "Tobrin v.1.0* : 'a[*]b [*][*].tbrn'"}),
    [](const auto& test) {
      // The titles hold characters a test name may not have, so the name is built from the flag
      // and the index, which keeps the starred cases apart: Starred0, Plain1, Starred2, Starred3.
      return (test.param.modified ? "Starred" : "Plain") + std::to_string(test.index);
    });

TEST_F(MainWindowTest, EnteringTheFontLoadedStateEnablesTheGroupAndTheEditor) {
  LoadFont(12, 16);
  ExpectFontGroupEnabled(*window, true);
  EXPECT_FALSE(window->pbChar->isHidden());
  EXPECT_TRUE(window->pbChar->OnClick && window->pbChar->OnPaint);
  EXPECT_TRUE(window->imgABC->OnClick);
  EXPECT_TRUE(window->imgCharX1->isEnabled());
  EXPECT_EQ(doc->CurrentCode(), 0);
  EXPECT_EQ(window->lCharCode->text(), "0 (0x00)");
  EXPECT_FALSE(window->sbUndo->isEnabled()) << "Undo carries no tag";
}

using NewCommandTest = WindowFixture<ScriptedDialogs>;

// New asks before unsaved changes go; answered No, it discards them.
TEST_F(NewCommandTest, NewDiscardsChangesAfterAskingAndKeepsTheSettings) {
  LoadFont(12, 16);
  // This write goes straight to the document, past the window. The click on the same square then
  // makes the edit through the editor, and the assertion after it makes sure there is an unsaved
  // change for New to ask about.
  doc->Glyph(0).Pixel(3, 3) = kInk;
  QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, EditorSquareCentre(3, 3));
  ASSERT_TRUE(window->Modified);
  // Read after the edit, so the later comparison shows only what New does to the width.
  const std::uint8_t width = doc->Glyph(0).Width;
  window->edtOutFont->setText(QStringLiteral("keep.c"));
  DocumentName = QStringLiteral("edited.tbrn");
  window->SetModified(true);
  // The answer has to be in place before the click, because the question is asked while the click
  // is being handled.
  dialogs.warningAnswers = {WindowDialogs::Answer::No};

  window->tbNew->click();

  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("File no save. Save?"));
  EXPECT_EQ(window->windowTitle(), "Tobrin v.1.0 : 'NONE'");
  EXPECT_FALSE(window->Modified);
  EXPECT_EQ(doc->Params.CellWidth, 12);
  EXPECT_EQ(doc->Params.CellHeight, 16);
  EXPECT_EQ(window->edtOutFont->text(), "keep.c");
  EXPECT_FALSE(window->sbUndo->isEnabled()) << "New disables Undo";
  EXPECT_EQ(doc->Glyph(0).Width, width) << "only the pixels are cleared";
  for (const GlyphRecord& glyph : doc->Glyphs) {
    // Stops at the first pixel that is not paper instead of reporting every wrong one.
    for (std::uint8_t pixel : glyph.Pixels) ASSERT_EQ(pixel, kPaper);
  }
  EXPECT_TRUE(window->pbChar->isHidden());
  EXPECT_FALSE(window->imgABC->OnClick);
  ExpectFontGroupEnabled(*window, false);
}

TEST_F(MainWindowTest, LeavingTheOutputNameTidiesItIntoTheTitle) {
  LoadFont(12, 16);
  // Moving the focus is what triggers the tidying, and focus changes are delivered only in a
  // shown, active window.
  ShowActive();
  window->edtOutFont->setFocus();
  window->edtOutFont->setText(QStringLiteral("my font 8.c"));
  // Takes the focus away from the name field. The spaces become underscores and the title shows
  // the name, but this alone does not count as a change to the font.
  window->seW->setFocus();
  EXPECT_EQ(window->edtOutFont->text(), "my_font_8.c");
  EXPECT_EQ(window->windowTitle(), "FONT : my_font_8.c");
  EXPECT_FALSE(window->Modified);

  // Fixes the name the next title must show. The click at (7, 7) falls in the editor's first
  // square, as each square is 15 pixels wide, and that edit replaces the FONT title with the usual
  // starred one.
  DocumentName = QStringLiteral("NONE");
  QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, QPoint(7, 7));
  EXPECT_EQ(window->windowTitle(), "Tobrin v.1.0* : 'NONE'") << "the next edit brings the star";
}

TEST_F(MainWindowTest, AboutShowsTheAboutBoxModally) {
  TFormAbout about;
  // The window reaches the box through this shared pointer, which here points to a local object,
  // so it is set back to null before the test ends.
  FormAbout = &about;
  bool shownModal = false;
  // Must be queued before the trigger, which does not return while the modal box is open. The
  // timer fires inside the box's own event loop, notes its state and closes it; without accept()
  // the test would hang.
  QTimer::singleShot(0, &about, [&] {
    shownModal = about.isVisible() && about.isModal();
    about.accept();
  });
  window->About1->trigger();
  FormAbout = nullptr;
  EXPECT_TRUE(shownModal);
  EXPECT_FALSE(about.isVisible());
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
  // The window is shown first, so that being invisible afterwards is the effect of Exit. Nothing
  // has been modified, so there are no changes to ask about.
  ShowActive();
  window->Exit1->trigger();
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tobrin::testing
