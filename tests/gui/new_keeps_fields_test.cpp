// New disables the font's fields while one of them may hold the focus. Disabling it must not
// count as the user leaving it: the output name keeps its spaces, a number typed into W or H
// keeps its text and does not become the cell size. New leaves W, H, both spin edits and the
// output name exactly as they were.
#include <QAction>
#include <QLineEdit>
#include <QToolButton>
#include <string>

#include "platform/widgets/spin_edit.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

struct FocusCase {
  const char* name;
  QWidget* (*field)(TMainForm& window);  // holds the focus when New runs
  const char* typed;                     // typed into it over its selected text
  bool fromMenu;                         // New from the File menu, else the tool button
};
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

QWidget* OutputName(TMainForm& w) { return w.edtOutFont; }
QWidget* Width(TMainForm& w) { return w.seW; }
QWidget* Height(TMainForm& w) { return w.seH; }

class NewKeepsFieldsTest : public CommandWindowTest,
                           public ::testing::WithParamInterface<FocusCase> {};

TEST_P(NewKeepsFieldsTest, FocusedFieldIsNotRewritten) {
  const FocusCase& c = GetParam();
  LoadFont(12, 16);
  window->seW->SetValue(12);
  window->seH->SetValue(16);
  window->edtOutFont->setText(QStringLiteral("my font.c"));
  ShowActive();
  QWidget* field = c.field(*window);
  field->setFocus();
  ASSERT_TRUE(field->hasFocus());
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  if (auto* spin = qobject_cast<TCSpinEdit*>(field)) spin->selectAll();
  QTest::keyClicks(field, QString::fromLatin1(c.typed));
  window->SetModified(false);
  const QString outputName = window->edtOutFont->text();
  const QString shownW = window->seW->text();
  const QString shownH = window->seH->text();
  const int cellWidth = doc->Params.CellWidth;
  const int cellHeight = doc->Params.CellHeight;

  if (c.fromMenu) {
    window->New1->trigger();
  } else {
    window->tbNew->click();
  }

  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_FALSE(window->edtOutFont->isEnabled()) << "New ran";
  EXPECT_EQ(window->edtOutFont->text(), outputName);
  EXPECT_EQ(window->seW->text(), shownW);
  EXPECT_EQ(window->seH->text(), shownH);
  EXPECT_EQ(doc->Params.CellWidth, cellWidth);
  EXPECT_EQ(doc->Params.CellHeight, cellHeight);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tobrin v.1.0 : 'NONE'"));
  EXPECT_FALSE(window->Modified);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NewKeepsFieldsTest,
    ::testing::Values(FocusCase{"OutputNameWithSpaces", OutputName, "a b c", false},
                      FocusCase{"OutputNameFromTheMenu", OutputName, "a b c", true},
                      FocusCase{"WidthBelowItsLimit", Width, "3", false},
                      FocusCase{"WidthAboveThirtyTwo", Width, "40", false},
                      FocusCase{"HeightBelowItsLimit", Height, "6", true},
                      FocusCase{"HeightUntouched", Height, "", false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin::testing
