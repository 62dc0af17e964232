/*
 * Drives the font dialog through its own widgets and compares the choice it reports with the one
 * expected. Typed text, ticks and list selections flow into the choice and from there into the
 * preview, whose picture is checked byte for byte against a renderer opened with the same choice.
 * Most tests build the dialog directly and read it without a modal loop; one runs it modally and
 * answers with a key. The application object must exist before a dialog is built, which the
 * suite's set-up ensures.
 */
#include "main_futil/font_dialog/font_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "font/code_pages.h"
#include "main_futil/font_dialog/font_preview.h"
#include "tests/support/qt_test_app.h"

namespace tobrin {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in FontChoice's own
// namespace; in the unnamed one below it would not be found.
void PrintTo(const FontChoice& c, std::ostream* out) {
  *out << '"' << c.Family << "\" " << c.PointSize << "pt" << (c.Bold ? " bold" : "")
       << (c.Italic ? " italic" : "") << (c.Underline ? " underline" : "")
       << (c.StrikeOut ? " strikeout" : "") << " charset " << c.Charset;
}

namespace {

class FontDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::EnsureApplication();
    QApplication::setFont(QFont("DejaVu Sans", 9));
  }

  // Bold and strikeout are on, italic and underline off, so the tests meet tick boxes in both
  // states.
  static FontChoice LiberationMono() {
    FontChoice choice;
    choice.Family = "Liberation Mono";
    choice.PointSize = 10;
    choice.Bold = true;
    choice.StrikeOut = true;
    choice.Charset = 204;
    return choice;
  }
};

TEST_F(FontDialogTest, ShowsTheInitialChoice) {
  const FontChoice initial = LiberationMono();
  FontDialog dialog(initial);
  EXPECT_EQ(dialog.FamilyList()->currentItem()->text(), "Liberation Mono");
  EXPECT_EQ(dialog.FamilyEdit()->text(), "Liberation Mono");
  EXPECT_TRUE(dialog.BoldBox()->isChecked());
  EXPECT_FALSE(dialog.ItalicBox()->isChecked());
  EXPECT_FALSE(dialog.UnderlineBox()->isChecked());
  EXPECT_TRUE(dialog.StrikeOutBox()->isChecked());
  EXPECT_EQ(dialog.SizeBox()->currentText(), "10");
  EXPECT_EQ(dialog.ScriptBox()->currentText(), "Cyrillic");
  EXPECT_EQ(dialog.Choice(), initial);
}

TEST_F(FontDialogTest, WithoutAFamilyStartsOnTheDefault) {
  FontDialog dialog(FontChoice{});
  const FontChoice shown = dialog.Choice();
  EXPECT_EQ(shown, DefaultFontChoice());
  EXPECT_EQ(shown.Family, SubstituteFamily("MS Sans Serif"));
  EXPECT_EQ(shown.PointSize, 8);
  EXPECT_EQ(dialog.ScriptBox()->currentText(), "Western");
}

TEST_F(FontDialogTest, WidgetsChangeTheChoice) {
  FontDialog dialog(LiberationMono());
  dialog.show();
  // Typing part of a name picks the first family that starts with it.
  dialog.FamilyEdit()->clear();
  QTest::keyClicks(dialog.FamilyEdit(), "dejavu sans m");
  EXPECT_EQ(dialog.FamilyList()->currentItem()->text(), "DejaVu Sans Mono");
  // The list moves to the full name but the field keeps what was typed, so the next key still
  // continues the user's own text.
  EXPECT_EQ(dialog.FamilyEdit()->text(), "dejavu sans m");
  // Space toggles: bold goes from on to off, italic and underline from off to on. Strikeout is not
  // touched and stays on, as expected below.
  for (QCheckBox* box : {dialog.ItalicBox(), dialog.BoldBox(), dialog.UnderlineBox()}) {
    QTest::keyClick(box, Qt::Key_Space);
  }
  // Without this the keys would be added to the old "10" instead of replacing it.
  dialog.SizeBox()->lineEdit()->selectAll();
  QTest::keyClicks(dialog.SizeBox()->lineEdit(), "27");
  dialog.ScriptBox()->setCurrentIndex(dialog.ScriptBox()->findText("Greek"));

  FontChoice expected;
  expected.Family = "DejaVu Sans Mono";
  expected.PointSize = 27;
  expected.Italic = true;
  expected.Underline = true;
  expected.StrikeOut = true;
  expected.Charset = 161;
  EXPECT_EQ(dialog.Choice(), expected);

  // A size outside the renderer's limits is not taken.
  dialog.SizeBox()->setEditText("0");
  EXPECT_EQ(dialog.Choice().PointSize, 27);
}

// The pixel field beside the size: it shows the pixels per em of the points chosen, and a
// number of pixels set there is the choice's pixel size (the points it stands for recorded),
// until a size in points is chosen again.
TEST_F(FontDialogTest, PixelFieldChoosesPixelsPerEm) {
  FontDialog dialog(LiberationMono());
  EXPECT_EQ(dialog.PixelBox()->value(), EmPixels(10));
  dialog.PixelBox()->setValue(19);
  EXPECT_EQ(dialog.Choice().PixelSize, 19);
  EXPECT_EQ(dialog.Choice().PointSize, PointsOfPixels(19));
  EXPECT_EQ(dialog.SizeBox()->currentText(), QStringLiteral("19 px"));
  // A bare number means points and clears PixelSize; 12 points give 16 pixels, four pixels to
  // three points. With "px" after it, as in the next edit, the number is taken as pixels.
  dialog.SizeBox()->setEditText(QStringLiteral("12"));
  EXPECT_EQ(dialog.PixelBox()->value(), 16);
  EXPECT_EQ(dialog.Choice().PixelSize, std::nullopt);
  EXPECT_EQ(dialog.Choice().PointSize, 12);
  dialog.SizeBox()->setEditText(QStringLiteral("25 px"));
  EXPECT_EQ(dialog.PixelBox()->value(), 25);
  EXPECT_EQ(dialog.Choice().PixelSize, 25);
  // A choice in pixels opens showing them.
  FontChoice inPixels = LiberationMono();
  inPixels.PixelSize = 21;
  inPixels.PointSize = PointsOfPixels(21);
  EXPECT_EQ(FontDialog(inPixels).PixelBox()->value(), 21);
}

TEST_F(FontDialogTest, EnterAcceptsWithTheChoice) {
  FontDialog dialog(LiberationMono());
  dialog.show();
  for (QWidget* focus :
       {static_cast<QWidget*>(dialog.FamilyEdit()), static_cast<QWidget*>(dialog.SizeBox())}) {
    // Accepting leaves the result Accepted and the dialog hidden, so both are reset; otherwise the
    // second pass could succeed on the first one's result.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << focus->metaObject()->className();
  }
}

TEST_F(FontDialogTest, RunReturnsTheChoiceOrNothingOnCancel) {
  const FontChoice initial = LiberationMono();
  // Must be called before RunFontDialog, which blocks: the zero timer is queued first and fires
  // inside the dialog's own event loop, when the dialog is the active modal widget. The key is
  // captured by value because answer() has returned by then.
  auto answer = [](Qt::Key key) {
    QTimer::singleShot(0, [key] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      QTest::keyClick(dialog, key);
    });
  };
  answer(Qt::Key_Escape);
  EXPECT_EQ(RunFontDialog(nullptr, initial), std::nullopt);
  answer(Qt::Key_Return);
  EXPECT_EQ(RunFontDialog(nullptr, initial), initial);
}

// The preview shows exactly what the import draws for its codes.
TEST_F(FontDialogTest, PreviewEqualsTheRenderersOutput) {
  FontDialog dialog(LiberationMono());
  dialog.ItalicBox()->setChecked(true);
  const FontChoice choice = dialog.Choice();
  std::string error;
  auto renderer = GlyphRenderer::Open(choice, &error);
  ASSERT_NE(renderer, nullptr) << error;

  const QImage& picture = dialog.Preview()->Picture();
  ASSERT_EQ(picture.height(), GlyphSurface::kSide);
  ASSERT_EQ(picture.width(), GlyphSurface::kSide * FontPreview::kCount);
  GlyphSurface surface;
  int ink = 0;
  const std::vector<int> codes = FontPreview::CodesOf(choice.Charset);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    renderer->DrawCode(static_cast<std::uint8_t>(codes[i]), surface);
    for (int y = 0; y < GlyphSurface::kSide; ++y) {
      // The codes stand side by side, one byte a pixel, so code i starts i * kSide bytes into each
      // row.
      const uchar* row = picture.constScanLine(y) + i * GlyphSurface::kSide;
      ASSERT_EQ(0, std::memcmp(row, surface.Row(y), GlyphSurface::kSide))
          << "code " << i << " row " << y;
      for (int x = 0; x < GlyphSurface::kSide; ++x) ink += row[x] == 0;
    }
  }
  // Two blank pictures would match as well; counting the zero bytes as ink shows that something
  // was drawn.
  EXPECT_GT(ink, 100);
  EXPECT_TRUE(dialog.Preview()->Problem().isEmpty());
}

TEST_F(FontDialogTest, PreviewFollowsTheScript) {
  FontDialog dialog(LiberationMono());
  // A copy with its own pixels, so the old picture is still there to compare once the script
  // changes.
  const QImage cyrillic = dialog.Preview()->Picture().copy();
  dialog.ScriptBox()->setCurrentIndex(dialog.ScriptBox()->findData(kWesternCharset));
  EXPECT_NE(dialog.Preview()->Picture(), cyrillic);
}

}  // namespace
}  // namespace tobrin
