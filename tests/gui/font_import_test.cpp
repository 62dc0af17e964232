// Importing an installed font through the window: the cell size settled by W and H, the
// state the window is left in, what an import must not touch, and the font dialog's memory.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <deque>
#include <vector>

#include "font/font_file.h"
#include "import/font_import.h"
#include "main_futil/font_dialog/font_dialog.h"
#include "main_futil/qt_window_dialogs.h"
#include "main_futil/surface_widgets.h"
#include "platform/text_render/font_matcher.h"
#include "platform/widgets/spin_edit.h"
#include "tests/support/window_fixture.h"

namespace tobrin::testing {
namespace {

// The font dialog answers from a list (an empty answer is a cancel) and remembers what it
// was offered; every other question is counted and answered with `answer`.
class ScriptedDialogs : public NoDialogs {
 public:
  std::deque<std::optional<FontChoice>> answers;
  std::vector<FontChoice> offered;
  std::vector<QString> messages;
  int questions = 0;
  Answer answer = Answer::Cancel;

  std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice& initial) override {
    offered.push_back(initial);
    if (answers.empty()) return std::nullopt;
    std::optional<FontChoice> next = answers.front();
    answers.pop_front();
    return next;
  }
  void ShowMessage(QWidget*, const QString& text) override { messages.push_back(text); }
  Answer AskWarning(QWidget*, const QString&, bool) override {
    ++questions;
    return answer;
  }
};

class FontImportTest : public ::testing::Test {
 protected:
  FontImportTest() {
    EnsureApplication();
    window = std::make_unique<TMainForm>(*doc, dialogs);
  }

  // Over a modified document the import first asks to save; the answer No lets the work go.
  void Import(const FontChoice& choice) {
    dialogs.answer = WindowDialogs::Answer::No;
    dialogs.answers.push_back(choice);
    window->btnFontImportClick();
  }

  std::unique_ptr<FontDocument> doc = std::make_unique<FontDocument>();
  ScriptedDialogs dialogs;
  std::unique_ptr<TMainForm> window;
};

// The cell size the glyphs alone give, before W and H have their say.
DerivedCellSize InkSize(const FontChoice& choice) {
  std::string error;
  const auto renderer = GlyphRenderer::Open(choice, &error);
  EXPECT_NE(renderer, nullptr) << error;
  if (!renderer) return {};
  auto scratch = std::make_unique<FontDocument>();
  return RenderGlyphTable(*scratch, *renderer);
}

struct CellCase {
  const char* name;
  const char* family;
  int points;
  int shownW;  // what W and H show before the import
  int shownH;
  bool narrow;  // the font's ink spans fewer than 5 columns and 7 rows
  // Where the spin edit's number changes, its handler sets the cell to the lower limit;
  // where it stays, the cell keeps the smaller size the ink gave.
  bool widthRaised;
  bool heightRaised;
};
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class ImportCellSizeTest : public FontImportTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(ImportCellSizeTest, SettledByTheSpinEdits) {
  const CellCase& c = GetParam();
  const FontChoice choice = MakeFontChoice(c.family, c.points);
  const DerivedCellSize ink = InkSize(choice);
  if (c.narrow) {
    ASSERT_LT(ink.Width, 5) << "the case needs a font narrower than the width limit";
    ASSERT_LT(ink.Height, 7) << "the case needs a font shorter than the height limit";
  } else {
    ASSERT_GE(ink.Width, 5);
    ASSERT_GE(ink.Height, 7);
  }
  window->seW->SetValue(c.shownW);
  window->seH->SetValue(c.shownH);

  Import(choice);

  const int width = c.widthRaised ? 5 : ink.Width;
  const int height = c.heightRaised ? 7 : ink.Height;
  EXPECT_EQ(doc->Params.CellWidth, width);
  EXPECT_EQ(doc->Params.CellHeight, height);
  EXPECT_EQ(window->seW->text(), QString::number(std::max(ink.Width, 5)));
  EXPECT_EQ(window->seH->text(), QString::number(std::max(ink.Height, 7)));
  // Laid out for the final size, which also names the output.
  EXPECT_EQ(window->pbChar->width(), 15 * width + 1);
  EXPECT_EQ(window->pbChar->height(), 15 * height + 1);
  const QString family = QString::fromLatin1(c.family).replace(' ', '_');
  EXPECT_EQ(window->edtOutFont->text(),
            QStringLiteral("GUI_Font%1_%2_0.c").arg(family).arg(height));
}

INSTANTIATE_TEST_SUITE_P(Fonts, ImportCellSizeTest,
                         ::testing::Values(CellCase{"NarrowFirstImportEndsAtTheLimits",
                                                    "Liberation Mono", 4, 32, 32, true, true, true},
                                           CellCase{"NarrowWhenWAndHShowTheLimitsKeepsItsInk",
                                                    "Liberation Mono", 4, 5, 7, true, false, false},
                                           CellCase{"NarrowWhenOnlyWShowsFive", "Liberation Mono",
                                                    4, 5, 32, true, false, true},
                                           CellCase{"WideFontKeepsItsSize", "DejaVu Sans", 12, 32,
                                                    32, false, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FontImportTest, ImportingTheSameNarrowFontTwiceKeepsItsInkTheSecondTime) {
  const FontChoice narrow = MakeFontChoice("Liberation Mono", 4);
  const DerivedCellSize ink = InkSize(narrow);
  ASSERT_LT(ink.Width, 5);
  Import(narrow);
  EXPECT_EQ(doc->Params.CellWidth, 5);
  Import(narrow);  // W shows 5 already: no change, no handler
  EXPECT_EQ(doc->Params.CellWidth, ink.Width);
  EXPECT_EQ(doc->Params.CellHeight, ink.Height);
}

TEST_F(FontImportTest, LeavesTheWindowWithTheFontLoadedAndChanged) {
  // A document with unsaved changes, another cell selected, and both one-glyph buffers full.
  FillPattern(*doc);
  doc->Params.CellWidth = 20;
  doc->Params.CellHeight = 20;
  window->EnterFontLoaded();
  window->SelectCell(5, 6);
  window->SetModified(true);
  StoreText(doc->OutFileName, "kept_by_import.c");
  const TextField outFileName = doc->OutFileName;
  const GlyphRecord undo = doc->Glyph(3);
  const GlyphRecord clipboard = doc->Glyph(4);
  doc->UndoGlyph = undo;
  doc->ClipboardGlyph = clipboard;
  dialogs.answer = WindowDialogs::Answer::No;

  Import(MakeFontChoice("Liberation Mono", 12, true, true, 204));

  EXPECT_EQ(dialogs.questions, 1) << "unsaved changes are replaced once the user lets them go";
  EXPECT_TRUE(dialogs.messages.empty());
  const QString name =
      QStringLiteral("GUI_FontLiberation_Mono_%1BI_204.c").arg(doc->Params.CellHeight);
  EXPECT_EQ(window->edtOutFont->text(), name);
  EXPECT_EQ(DocumentName, name + ".tBRN");
  EXPECT_EQ(window->windowTitle(), "Tobrin v.1.0* : '" + name + ".tBRN'");
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(TextOf(doc->FontName), "Liberation_Mono");
  EXPECT_EQ(doc->Params.FontSize, 12);
  EXPECT_EQ(doc->Params.Bold, 1);
  EXPECT_EQ(doc->Params.Italic, 1);
  EXPECT_EQ(doc->Params.Charset, 204);

  EXPECT_EQ(window->SelCol, 0);
  EXPECT_EQ(window->SelRow, 0);
  EXPECT_EQ(doc->CurrentGlyph, &doc->Glyph(0));
  EXPECT_EQ(window->lCharCode->text(), "0 (0x00)");
  EXPECT_TRUE(window->pbChar->isVisibleTo(window.get()));
  EXPECT_TRUE(window->imgCharX1->isEnabled());
  for (QWidget* tagged : std::initializer_list<QWidget*>{
           window->seW, window->seH, window->edtOutFont, window->tbSaveFile, window->sbClear}) {
    EXPECT_TRUE(tagged->isEnabled()) << tagged->objectName().toStdString();
  }

  // Every record drawn anew; the map shows them at the new cell size, the grid over
  // column 0 and row 0 of each cell.
  for (int code = 0; code < kGlyphCount; ++code) {
    ASSERT_EQ(doc->Glyph(code).MarkerValue(), kImportMarker) << code;
  }
  const GlyphRecord& a = doc->Glyph('A');
  ASSERT_TRUE(std::count(a.Pixels.begin(), a.Pixels.end(), kInk) > 0);
  const int w = doc->Params.CellWidth;
  const int h = doc->Params.CellHeight;
  const PaletteBitmap& map = window->imgABC->Picture();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const QPoint at = MapPixelAt(1, 4, x, y, w, h);
      ASSERT_EQ(map.Pixel(at.x(), at.y()), a.Pixel(x, y)) << x << "," << y;
    }
  }

  EXPECT_TRUE(SameRecord(doc->UndoGlyph, undo));
  EXPECT_TRUE(SameRecord(doc->ClipboardGlyph, clipboard));
  EXPECT_EQ(doc->OutFileName, outFileName);
}

// Cancelling the dialog, or a choice whose family is gone by the time it is drawn, leaves
// document and window exactly as they were; only the vanished family is reported.
struct UnchangedCase {
  const char* name;
  std::optional<FontChoice> answer;
  bool reported;
};
void PrintTo(const UnchangedCase& c, std::ostream* os) { *os << c.name; }

class ImportLeavesAllAloneTest : public FontImportTest,
                                 public ::testing::WithParamInterface<UnchangedCase> {};

TEST_P(ImportLeavesAllAloneTest, DocumentAndWindowStay) {
  FillPattern(*doc);
  doc->Params.CellWidth = 9;
  doc->Params.CellHeight = 11;
  window->EnterFontLoaded();
  window->SelectCell(7, 2);
  window->edtOutFont->setText("mine.c");
  window->SetModified(true);
  const std::vector<std::byte> before = SerializeFontFile(*doc);
  const QString title = window->windowTitle();
  const QString shownW = window->seW->text();
  dialogs.answer = WindowDialogs::Answer::No;  // the changes may go

  dialogs.answers.push_back(GetParam().answer);
  window->btnFontImportClick();

  EXPECT_EQ(dialogs.questions, 1);
  EXPECT_EQ(dialogs.offered.size(), 1u);
  EXPECT_EQ(SerializeFontFile(*doc), before);
  EXPECT_EQ(doc->CurrentGlyph, &doc->Glyph(2 * 16 + 7));
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(window->edtOutFont->text(), "mine.c");
  EXPECT_EQ(window->seW->text(), shownW);
  ASSERT_EQ(dialogs.messages.size(), GetParam().reported ? 1u : 0u);
  if (GetParam().reported) {
    EXPECT_TRUE(dialogs.messages[0].contains("Tobrin Vanished Family"))
        << dialogs.messages[0].toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ImportLeavesAllAloneTest,
                         ::testing::Values(UnchangedCase{"Cancel", std::nullopt, false},
                                           UnchangedCase{
                                               "VanishedFamily",
                                               MakeFontChoice("Tobrin Vanished Family", 12), true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FontImportTest, DialogStartsOnTheStandInFontAndThenOnTheLastChoice) {
  const FontChoice chosen = MakeFontChoice("DejaVu Sans", 14, false, true, 204);
  dialogs.answers = {chosen, std::nullopt};
  dialogs.answer = WindowDialogs::Answer::No;
  window->btnFontImportClick();
  window->btnFontImportClick();  // cancelled: the choice stays
  window->btnFontImportClick();

  ASSERT_EQ(dialogs.offered.size(), 3u);
  const FontChoice& first = dialogs.offered[0];
  EXPECT_EQ(first.Family, SubstituteFamily("MS Sans Serif"));
  EXPECT_TRUE(InstalledFamily(first.Family)) << first.Family;
  EXPECT_EQ(first.PointSize, 8);
  EXPECT_EQ(EmPixels(first.PointSize), 11);
  EXPECT_FALSE(first.Bold || first.Italic || first.Underline || first.StrikeOut);
  EXPECT_EQ(first.Charset, 0);
  EXPECT_EQ(dialogs.offered[1], chosen);
  EXPECT_EQ(dialogs.offered[2], chosen);
}

// The window takes the focus back; the output-name field that held it keeps it, so its
// leave handler does not replace the starred title.
TEST_F(FontImportTest, FocusReturnsToTheWindowAndStaysInTheField) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Import(MakeFontChoice("DejaVu Sans", 10));
  window->edtOutFont->setFocus();
  ASSERT_TRUE(window->edtOutFont->hasFocus());

  Import(MakeFontChoice("DejaVu Sans", 11));
  EXPECT_TRUE(window->edtOutFont->hasFocus());
  EXPECT_EQ(window->windowTitle(), "Tobrin v.1.0* : '" + DocumentName + "'");

  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Import(MakeFontChoice("DejaVu Sans", 12));
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

// The program's own dialogs: the import button opens the font dialog on the last choice;
// Enter imports that font, Esc changes nothing.
TEST(FontImportDialogTest, ImportButtonRunsTheFontDialog) {
  EnsureApplication();
  auto doc = std::make_unique<FontDocument>();
  QtWindowDialogs dialogs;
  TMainForm window(*doc, dialogs);
  window.dlgFont = MakeFontChoice("DejaVu Sans", 12, true);

  auto answerWith = [](Qt::Key key, FontChoice* seen) {
    QTimer::singleShot(0, [key, seen] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* dialog = qobject_cast<FontDialog*>(modal);
      if (dialog == nullptr) {
        ADD_FAILURE() << "the font dialog is not showing";
        if (modal != nullptr) modal->close();
        return;
      }
      *seen = dialog->Choice();
      QTest::keyClick(dialog, key);
    });
  };

  FontChoice seen;
  answerWith(Qt::Key_Return, &seen);
  window.tbImportFont->click();
  EXPECT_EQ(seen, window.dlgFont);
  EXPECT_EQ(TextOf(doc->FontName), "DejaVu_Sans");
  EXPECT_EQ(doc->Params.Bold, 1);
  EXPECT_EQ(doc->Params.FontSize, 12);
  EXPECT_TRUE(window.Modified);

  window.SetModified(false);
  const std::vector<std::byte> before = SerializeFontFile(*doc);
  answerWith(Qt::Key_Escape, &seen);
  window.tbImportFont->click();
  EXPECT_EQ(SerializeFontFile(*doc), before);
  EXPECT_FALSE(window.Modified);
}

}  // namespace
}  // namespace tobrin::testing
