// Changes of what Save writes besides the glyphs: a new cell size typed into W or H while a
// font is loaded, and an export that puts a new name into the output-name field. Both mark
// the document changed, so that the close prompt asks; the same number or name does not.
#include <QAction>
#include <QLineEdit>
#include <QToolButton>
#include <fstream>
#include <string>

#include "font/font_file.h"
#include "platform/widgets/spin_edit.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

using Answer = WindowDialogs::Answer;

struct CellSizeCase {
  const char* name;
  bool height;       // the H field, else W
  const char* keys;  // typed over the selected text, or "up" / "down" for an arrow key
  int cellAfter;
  bool marks;
};
void PrintTo(const CellSizeCase& c, std::ostream* os) { *os << c.name; }

class CellSizeMarkTest : public CommandWindowTest,
                         public ::testing::WithParamInterface<CellSizeCase> {};

TEST_P(CellSizeMarkTest, ANewCellSizeIsAnUnsavedChange) {
  const CellSizeCase& c = GetParam();
  LoadFont(20, 20, ClearGlyphTable);  // no ink a smaller cell could cut
  window->seW->SetValue(20);
  window->seH->SetValue(20);
  ShowActive();
  TCSpinEdit* field = c.height ? window->seH : window->seW;
  field->setFocus();
  field->selectAll();
  window->SetModified(false);

  const std::string keys = c.keys;
  if (keys == "up" || keys == "down") {
    QTest::keyClick(field, keys == "up" ? Qt::Key_Up : Qt::Key_Down);
  } else {
    QTest::keyClicks(field, QString::fromLatin1(c.keys));
  }
  window->edtOutFont->setFocus();  // leaving the field applies what it shows

  EXPECT_EQ(c.height ? doc->Params.CellHeight : doc->Params.CellWidth, c.cellAfter);
  EXPECT_EQ(window->Modified, c.marks);
  EXPECT_EQ(window->windowTitle(), c.marks ? QStringLiteral("Tobrin v.1.0* : 'NONE'")
                                           : QStringLiteral("Tobrin v.1.0 : 'NONE'"));
  if (!c.marks) return;

  // The close prompt now asks.
  dialogs.warningAnswers = {Answer::Cancel};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(dialogs.questions.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CellSizeMarkTest,
    ::testing::Values(CellSizeCase{"WidthTyped", false, "12", 12, true},
                      CellSizeCase{"HeightTyped", true, "16", 16, true},
                      CellSizeCase{"WidthBelowItsLimitOnLeaving", false, "3", 5, true},
                      CellSizeCase{"WidthArrowDown", false, "down", 19, true},
                      CellSizeCase{"HeightArrowUp", true, "up", 21, true},
                      CellSizeCase{"WidthAboveThirtyTwo", false, "40", 32, true},
                      CellSizeCase{"SameWidthTypedAgain", false, "20", 20, false},
                      CellSizeCase{"SameHeightTypedAgain", true, "20", 20, false}),
    [](const auto& test) { return std::string(test.param.name); });

struct ExportNameCase {
  const char* name;
  const char* chosen;            // the export dialog's answer, in the test's folder
  bool existing;                 // a file of that name is there already
  std::optional<Answer> answer;  // to "File exist. Rewrite?"
  bool marks;
};
void PrintTo(const ExportNameCase& c, std::ostream* os) { *os << c.name; }

class ExportNameMarkTest : public CommandWindowTest,
                           public ::testing::WithParamInterface<ExportNameCase> {};

// The field takes the chosen name whether or not the export then writes; Save stores it.
TEST_P(ExportNameMarkTest, ANewNameInTheFieldIsAnUnsavedChange) {
  const ExportNameCase& c = GetParam();
  LoadFont(10, 12);
  window->edtOutFont->setText(QStringLiteral("GUI_FontDemo.c"));
  DocumentName = QStringLiteral("demo.tbrn");
  window->SetModified(false);
  std::filesystem::create_directory(dir / "sub");
  if (c.existing) std::ofstream(dir / c.chosen) << "old contents";
  dialogs.saveAnswers = {PathOf(c.chosen)};
  if (c.answer) dialogs.warningAnswers = {*c.answer};

  window->tbExportToC->click();

  EXPECT_EQ(window->edtOutFont->text(),
            QString::fromLatin1(c.chosen).section(QLatin1Char('/'), -1));
  EXPECT_EQ(window->Modified, c.marks);
  EXPECT_EQ(window->windowTitle(), c.marks ? QStringLiteral("Tobrin v.1.0* : 'demo.tbrn'")
                                           : QStringLiteral("Tobrin v.1.0 : 'demo.tbrn'"));
  if (!c.marks) return;

  // The close prompt offers to save it, and the file saved holds the new name.
  window->show();
  dialogs.warningAnswers = {Answer::Yes};
  dialogs.saveAnswers = {PathOf("demo.tbrn")};
  EXPECT_TRUE(window->close());
  auto saved = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*saved, dir / "demo.tbrn"), ReadResult::Read);
  EXPECT_EQ(QString::fromStdString(TextOf(saved->OutFileName)), window->edtOutFont->text());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExportNameMarkTest,
    ::testing::Values(ExportNameCase{"SameName", "GUI_FontDemo.c", false, std::nullopt, false},
                      ExportNameCase{"NewName", "other.c", false, std::nullopt, true},
                      ExportNameCase{"NewNameOverwriteDeclined", "old.c", true, Answer::No, true},
                      ExportNameCase{"SameNameOtherFolder", "sub/GUI_FontDemo.c", false,
                                     std::nullopt, false},
                      ExportNameCase{"EmptyName", "", false, std::nullopt, true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin::testing
