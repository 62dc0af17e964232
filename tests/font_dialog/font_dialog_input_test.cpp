// What the font dialog does with typed text when OK is pressed: a typed size is taken as
// typed, a typed family must be installed, and anything else is refused with a message while
// the dialog stays open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>

#include "main_futil/font_dialog/font_dialog.h"
#include "tests/support/qt_test_app.h"

namespace tobrin {
namespace {

constexpr char kSizeRefusal[] = "Font size must be a whole number from 1 to 500 points.";

struct InputCase {
  const char* name;
  const char* family;  // typed over the family field; nullptr leaves "Liberation Mono"
  const char* size;    // typed over the size box; nullptr leaves "10"
  // Accepted: the choice's family and size. Refused: the message and the field it names.
  const char* acceptedFamily;
  int acceptedSize;
  const char* refusal;
  bool sizeRefused;
};
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

InputCase Accepted(const char* name, const char* family, const char* size,
                   const char* acceptedFamily, int acceptedSize) {
  return {name, family, size, acceptedFamily, acceptedSize, nullptr, false};
}
InputCase Refused(const char* name, const char* family, const char* size, const char* refusal) {
  return {name, family, size, nullptr, 0, refusal, std::string(refusal) == kSizeRefusal};
}

class FontDialogInputTest : public ::testing::TestWithParam<InputCase> {
 protected:
  static void SetUpTestSuite() {
    testing::EnsureApplication();
    QApplication::setFont(QFont("DejaVu Sans", 9));
  }

  static FontChoice LiberationMono() {
    FontChoice choice;
    choice.Family = "Liberation Mono";
    choice.PointSize = 10;
    return choice;
  }

  // Selects the field's text and types over it, as a user does; an empty text deletes it.
  static void TypeOver(QLineEdit* field, const char* text) {
    field->setFocus();
    EXPECT_TRUE(field->hasFocus());
    field->selectAll();
    if (*text == '\0') {
      QTest::keyClick(field, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(field, text);
    }
  }

  // Presses Enter in the field; the text of the message box that opens, which is then closed
  // with OK, or nothing when none opened.
  static std::optional<QString> PressEnter(QWidget* field) {
    std::optional<QString> message;
    QTimer::singleShot(0, [&message] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message = box->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();  // the timer has run either way
    return message;
  }
};

TEST_P(FontDialogInputTest, TypedTextIsTakenOrRefused) {
  const InputCase& c = GetParam();
  FontDialog dialog(LiberationMono());
  // Active, so the fields take the focus as they do for a user (the size box completes only
  // while it has the focus).
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QLineEdit* const sizeField = dialog.SizeBox()->lineEdit();
  QWidget* lastTyped = dialog.FamilyEdit();
  if (c.family != nullptr) TypeOver(dialog.FamilyEdit(), c.family);
  if (c.size != nullptr) {
    TypeOver(sizeField, c.size);
    lastTyped = sizeField;
    EXPECT_EQ(sizeField->text(), c.size) << "the size box changed the text";
  }

  dialog.setResult(QDialog::Rejected);
  const std::optional<QString> message = PressEnter(lastTyped);
  if (c.refusal == nullptr) {
    EXPECT_EQ(message, std::nullopt);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Choice().Family, c.acceptedFamily);
    EXPECT_EQ(dialog.Choice().PointSize, c.acceptedSize);
    return;
  }
  EXPECT_EQ(message, QString(c.refusal));
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.isVisible());
  // The field to correct comes back with the focus and its text selected, ready to be typed
  // over, once the dialog is active again (a window manager does that; offscreen the test).
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QLineEdit* const field = c.sizeRefused ? sizeField : dialog.FamilyEdit();
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(field->selectedText(), field->text());

  // Corrected, the same dialog accepts.
  if (c.family != nullptr) TypeOver(dialog.FamilyEdit(), "Liberation Mono");
  if (c.size != nullptr) TypeOver(sizeField, "9");
  EXPECT_EQ(PressEnter(field), std::nullopt);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Choice().Family, "Liberation Mono");
  EXPECT_EQ(dialog.Choice().PointSize, c.size != nullptr ? 9 : 10);
}

INSTANTIATE_TEST_SUITE_P(
    FontDialog, FontDialogInputTest,
    ::testing::Values(
        // A size is taken as typed, not completed to a listed size that begins with it.
        Accepted("SizeTwo", nullptr, "2", "Liberation Mono", 2),
        Accepted("SizeThree", nullptr, "3", "Liberation Mono", 3),
        Accepted("SizeFour", nullptr, "4", "Liberation Mono", 4),
        Accepted("SizeOneHundred", nullptr, "100", "Liberation Mono", 100),
        Refused("SizeEmpty", nullptr, "", kSizeRefusal),
        Refused("SizeZero", nullptr, "0", kSizeRefusal),
        Refused("SizeAboveTheLimit", nullptr, "501", kSizeRefusal),
        // A typed family is taken when installed, whatever its case or which of a face's
        // names it is; otherwise refused by name, also when the list shows a family that
        // begins with it.
        Accepted("FamilyInAnotherCase", "dejavu sans mono", nullptr, "DejaVu Sans Mono", 10),
        Accepted("FamilySecondName", "DejaVu Sans Condensed", nullptr, "DejaVu Sans Condensed", 10),
        Refused("FamilyNotInstalled", "Tobrin No Such Face", nullptr,
                "Font \"Tobrin No Such Face\" is not installed."),
        Refused("FamilyOnlyBegun", "DejaVu Sans M", nullptr,
                "Font \"DejaVu Sans M\" is not installed."),
        Refused("FamilyEmpty", "", nullptr, "Choose a font from the list."),
        // The family is checked first.
        Refused("BothWrong", "Tobrin No Such Face", "",
                "Font \"Tobrin No Such Face\" is not installed.")),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin
