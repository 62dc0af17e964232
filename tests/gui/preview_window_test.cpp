// The sample-text preview window: one instance opened from the Font menu, drawn from the
// document and following the editor, its figures and warnings, and spacing settings that
// reach the document and its file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

#include "draw/text_line.h"
#include "export/c_source_writer.h"
#include "export/file_formats.h"
#include "font/code_page_encoding.h"
#include "font/font_file.h"
#include "main_futil/preview_window.h"
#include "main_futil/surface_widgets.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"

namespace tobrin {
namespace {

// A 6 x 8 cell font: every code 32..255 a 4 x 6 block of ink, the space empty.
void BlockFont(FontDocument& doc) {
  for (GlyphRecord& record : doc.Glyphs) record.Pixels.fill(kPaper);
  for (int code = 33; code < kGlyphCount; ++code) {
    for (int x = 0; x < 4; ++x) {
      for (int y = 0; y < 6; ++y) doc.Glyph(code).Pixel(x, y) = kInk;
    }
  }
  for (GlyphRecord& record : doc.Glyphs) MeasureGlyph(record, 6, 8);
}

class PreviewWindowTest : public testing::WindowTest {
 protected:
  PreviewWindow& Open() {
    LoadFont(6, 8, BlockFont);
    window->PreviewAndSpacing1Click();
    PreviewWindow* preview = window->Preview();
    EXPECT_NE(preview, nullptr);
    return *preview;
  }
  // The device pixel (x, y) of the line as the preview last drew it; -1 when not in view.
  static int DevicePixel(const PreviewWindow& preview, int x, int y,
                         const draw::PreviewOptions& options) {
    return preview.pbPreview->ShownPixel(draw::ScreenOf(x, options), draw::ScreenOf(y, options));
  }
};

TEST_F(PreviewWindowTest, OpensOnceWithTheSamplePangramAndClosesOnNew) {
  PreviewWindow& preview = Open();
  EXPECT_TRUE(preview.isVisible());
  EXPECT_EQ(window->PreviewAndSpacing1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(preview.edtText->text(),
            QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789"));
  // 45 blocks of 4 columns and a gap, the last without its gap, and 9 spaces of 2 (6 / 3).
  EXPECT_EQ(preview.LastPreview().Layout.Width, 45 * 5 - 1 + 9 * 2);
  EXPECT_EQ(preview.lTextSize->text(), QStringLiteral("Text: 242 x 8 pixels"));
  const RomCost cost = ExportRomCost(*doc);
  EXPECT_EQ(
      preview.lRomCost->text(),
      QStringLiteral("ROM on a 32-bit target: %1 bytes (bitmaps %2, characters %3, structures 24)")
          .arg(cost.Total())
          .arg(cost.Bitmaps)
          .arg(cost.CharInfo));

  preview.close();
  window->PreviewAndSpacing1Click();
  EXPECT_EQ(window->Preview(), &preview);  // the same window, shown again
  EXPECT_TRUE(preview.isVisible());

  window->tbNewClick();
  EXPECT_FALSE(preview.isVisible());
}

TEST_F(PreviewWindowTest, FollowsAnEditorClickOnceTheEventIsHandled) {
  PreviewWindow& preview = Open();
  preview.edtText->setText(QStringLiteral("AB"));
  const draw::PreviewOptions options{.Zoom = 2};
  ASSERT_EQ(preview.cbZoom->currentData().toInt(), 2);
  ASSERT_EQ(DevicePixel(preview, 5 + 2, 3, options), kInk);  // 'B' from column 5 on

  window->SelectCell(2, 4);  // 'B'
  QCoreApplication::processEvents();
  QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, testing::EditorSquareCentre(2, 3));
  ASSERT_NE(doc->Glyph('B').Pixel(2, 3), kInk);
  QCoreApplication::processEvents();
  EXPECT_EQ(DevicePixel(preview, 5 + 2, 3, options), kPaper);
  EXPECT_EQ(DevicePixel(preview, 2, 3, options), kInk);  // 'A' untouched

  // Undo paints it back.
  window->btnUndoClick();
  QCoreApplication::processEvents();
  EXPECT_EQ(DevicePixel(preview, 5 + 2, 3, options), kInk);
}

// The line of `format` in the preview's cost table, or an empty string.
QString CostLine(const PreviewWindow& preview, const FileFormat& format) {
  for (const QString& line : preview.lFormatCosts->text().split(QLatin1Char('\n'))) {
    if (line.startsWith(QString::fromUtf8(format.Id.data(), format.Id.size()) + QLatin1Char(' ')))
      return line;
  }
  return {};
}

// The cost table: a line a format with the bytes its writer counts (the BDF file and the BMP
// sheet are no firmware data), the smallest named; an edit of the font updates it once the
// edits pause.
TEST_F(PreviewWindowTest, ShowsWhatEachFormatCostsAndTheSmallest) {
  PreviewWindow& preview = Open();
  auto expectCosts = [&] {
    const std::vector<FormatCost> costs = FormatCosts(*doc);
    ASSERT_EQ(costs.size(), FileFormats().size());
    const FormatCost* smallest = nullptr;
    for (const FormatCost& cost : costs) {
      const QString line = CostLine(preview, *cost.Format);
      ASSERT_FALSE(line.isEmpty()) << cost.Format->Id;
      EXPECT_TRUE(
          line.contains(QString::fromUtf8(cost.Format->Name.data(), cost.Format->Name.size())))
          << line.toStdString();
      if (cost.Result.RomBytes < 0) {
        EXPECT_TRUE(line.endsWith(QStringLiteral("not for firmware (a file for other tools)")))
            << line.toStdString();
        continue;
      }
      EXPECT_TRUE(line.endsWith(QStringLiteral(" %1 bytes").arg(cost.Result.RomBytes)))
          << line.toStdString();
      if (smallest == nullptr || cost.Result.RomBytes < smallest->Result.RomBytes) smallest = &cost;
    }
    ASSERT_NE(smallest, nullptr);
    EXPECT_TRUE(preview.lFormatCosts->text().endsWith(
        QStringLiteral("\nSmallest: ") +
        QString::fromUtf8(smallest->Format->Name.data(), smallest->Format->Name.size())));
  };
  EXPECT_TRUE(CostLine(preview, *FindFileFormat("bdf"))
                  .endsWith(QStringLiteral("(a file for other tools)")));
  expectCosts();
  const QString before = CostLine(preview, *FindFileFormat("gfx"));

  // 'B' loses its ink: the formats that crop to the ink take less.
  window->SelectCell(2, 4);
  QCoreApplication::processEvents();
  window->sbClear->click();
  ASSERT_EQ(doc->Glyph('B').Pixel(0, 0), kPaper);
  // The table follows once the edits pause.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return CostLine(preview, *FindFileFormat("gfx")) != before; }, 10000));
  expectCosts();
}

TEST_F(PreviewWindowTest, ASpacingChangeIsStoredMarkedAndSaved) {
  PreviewWindow& preview = Open();
  preview.edtText->setText(QStringLiteral("A A"));
  window->SetModified(false);
  EXPECT_EQ(preview.LastPreview().Layout.Width, 5 + 2 + 4);

  preview.seGap->setValue(3);
  preview.seSpace->setValue(5);
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(doc->Settings.Gap, 3);
  EXPECT_EQ(doc->Settings.SpaceAdvance, 5);
  EXPECT_FALSE(doc->Settings.Pitch);  // untouched fields stay unset
  EXPECT_EQ(preview.LastPreview().Layout.Width, 7 + 5 + 4);

  preview.cbPitch->setCurrentIndex(1);
  EXPECT_EQ(doc->Settings.Pitch, Spacing::Fixed);
  EXPECT_TRUE(preview.seFixedAdvance->isEnabled());
  EXPECT_FALSE(preview.seGap->isEnabled());
  EXPECT_EQ(preview.seFixedAdvance->value(), 6 + 3);  // the default: cell width and gap
  preview.seFixedAdvance->setValue(11);
  EXPECT_EQ(preview.LastPreview().Layout.Width, 11 + 11 + 4);

  const testing::TempDir dir;
  ASSERT_EQ(WriteFontFile(*doc, dir / "spaced.tbrn", "spaced"), WriteResult::Written);
  auto reread = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*reread, dir / "spaced.tbrn"), ReadResult::Read);
  EXPECT_EQ(reread->Settings, doc->Settings);
  EXPECT_EQ(reread->Settings.FixedAdvance, 11);
}

struct OverflowCase {
  const char* Name;
  const char* Display;
  int Letters;
  const char* Warning;  // empty when the text fits
};

class PreviewOverflow : public PreviewWindowTest,
                        public ::testing::WithParamInterface<OverflowCase> {};

// Each letter takes 4 columns and a gap; the line is 8 rows high.
TEST_P(PreviewOverflow, WarnsInPlainWordsWhenTheTextDoesNotFit) {
  const OverflowCase& c = GetParam();
  PreviewWindow& preview = Open();
  preview.cbDisplay->setCurrentText(QString::fromUtf8(c.Display));
  preview.edtText->setText(QString(c.Letters, QLatin1Char('M')));
  EXPECT_EQ(preview.lOverflow->text(), QString::fromUtf8(c.Warning));
  EXPECT_EQ(preview.lOverflow->isVisible(), *c.Warning != '\0');
  EXPECT_EQ(preview.LastPreview().Overflows, *c.Warning != '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewOverflow,
    ::testing::Values(
        OverflowCase{"Fits", "128 x 64", 25, ""},
        OverflowCase{"TooWide", "128 x 64", 27,
                     "Warning: the text does not fit the 128 x 64 display (6 pixels too wide)."},
        OverflowCase{"TypedSize", "134x64", 27, ""},
        OverflowCase{"TooLow", "40 x 6", 8,
                     "Warning: the text does not fit the 40 x 6 display (2 pixels too high)."},
        OverflowCase{"BothWays", "20*7", 5,
                     "Warning: the text does not fit the 20 x 7 display (4 pixels too wide, 1 "
                     "pixel too high)."}),
    [](const ::testing::TestParamInfo<OverflowCase>& test) { return test.param.Name; });

TEST_F(PreviewWindowTest, ListsTheCharactersOutsideTheCodePage) {
  PreviewWindow& preview = Open();
  preview.edtText->setText(QString::fromUtf8("A\xD0\xB6\xE2\x82\xAC\xE2\x98\x83\xD0\xB6"));
  EXPECT_EQ(
      preview.lMissing->text(),
      QString::fromUtf8("Not in the font's code page, drawn as boxes: \xD0\xB6 \xE2\x98\x83"));
  EXPECT_TRUE(preview.lMissing->isVisible());
  // A, a box, the euro sign (code 0x80 in Western), a box, a box.
  const auto& glyphs = preview.LastPreview().Layout.Glyphs;
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_TRUE(glyphs[1].Box());
  EXPECT_EQ(glyphs[2].Code, 0x80);

  preview.edtText->setText(QStringLiteral("AB"));
  EXPECT_FALSE(preview.lMissing->isVisible());
}

// Enter in the text field starts a new line: the lines are drawn one cell height (8 rows)
// apart, the text that fits says so with its size, and a line too wide is named.
TEST_F(PreviewWindowTest, EnterStartsALineDrawnOneCellHeightLower) {
  PreviewWindow& preview = Open();
  preview.edtText->setFocus();
  preview.edtText->clear();
  QTest::keyClicks(preview.edtText, QStringLiteral("MM"));
  QTest::keyClick(preview.edtText, Qt::Key_Return);
  QTest::keyClicks(preview.edtText, QStringLiteral("M"));

  const draw::TextLayout& layout = preview.LastPreview().Layout;
  EXPECT_EQ(layout.LineWidths, (std::vector<int>{9, 4}));
  EXPECT_EQ(layout.Height, 16);
  const draw::PreviewOptions options{.Zoom = 2};
  EXPECT_EQ(DevicePixel(preview, 0, 8, options), kInk);  // the second line's M
  EXPECT_EQ(DevicePixel(preview, 5, 8, options), kPaper);
  EXPECT_EQ(DevicePixel(preview, 5, 0, options), kInk);  // the first line's second M
  EXPECT_TRUE(preview.lFits->isVisible());
  EXPECT_EQ(preview.lFits->text(), QStringLiteral("Fits: 9 x 16 of 128 x 64"));
  EXPECT_FALSE(preview.lOverflow->isVisible());

  preview.cbDisplay->setCurrentText(QStringLiteral("8 x 12"));
  EXPECT_FALSE(preview.lFits->isVisible());
  EXPECT_EQ(preview.lOverflow->text(),
            QStringLiteral("Warning: the text does not fit the 8 x 12 display (line 1 is 1 pixel "
                           "too wide, 4 pixels too high)."));
}

// The picture in view is the drawing core's picture of the text, pixel for pixel, also after
// a scroll to the middle of a large one.
TEST_F(PreviewWindowTest, ShowsTheDrawingCoresPicturePixelForPixel) {
  PreviewWindow& preview = Open();
  auto expectShownAsDrawn = [&](const draw::PreviewOptions& options) {
    const draw::TextLayout& layout = preview.LastPreview().Layout;
    const draw::Surface whole = draw::DrawTextPreview(*doc, layout, options);
    EXPECT_EQ(preview.pbPreview->PictureSize(), QSize(whole.Width(), whole.Height()));
    const draw::PictureRect shown = preview.pbPreview->ShownPart();
    ASSERT_GT(shown.Width, 0);
    ASSERT_GT(shown.Height, 0);
    for (int y = shown.Top; y < shown.Top + shown.Height; ++y) {
      for (int x = shown.Left; x < shown.Left + shown.Width; ++x) {
        ASSERT_EQ(preview.pbPreview->ShownPixel(x, y), whole.Pixel(x, y)) << x << "," << y;
      }
    }
  };
  preview.cbGrid->setChecked(true);
  expectShownAsDrawn({.Zoom = 2, .Grid = true});
  const draw::PictureRect small = preview.pbPreview->ShownPart();
  EXPECT_EQ(small.Width, 2 + 242 * 2) << "the whole picture is in view";

  preview.cbDisplay->setCurrentText(QStringLiteral("320 x 240"));
  preview.cbZoom->setCurrentIndex(preview.cbZoom->findData(8));
  preview.pbPreview->horizontalScrollBar()->setValue(1001);
  preview.pbPreview->verticalScrollBar()->setValue(703);
  EXPECT_EQ(preview.pbPreview->ShownPart().Left, 1001);
  EXPECT_EQ(preview.pbPreview->ShownPart().Top, 703);
  expectShownAsDrawn({.DisplayWidth = 320, .DisplayHeight = 240, .Zoom = 8, .Grid = true});
}

// The largest display at the largest zoom is a picture of 32,770 pixels a side (1 GB at one
// byte a pixel); the preview holds only what is in view, at the far corner too.
TEST_F(PreviewWindowTest, HoldsOnlyThePartInViewOfTheLargestPicture) {
  PreviewWindow& preview = Open();
  preview.cbDisplay->setCurrentText(QStringLiteral("4096 x 4096"));
  preview.cbZoom->setCurrentIndex(preview.cbZoom->findData(8));
  ASSERT_EQ(preview.pbPreview->PictureSize(), QSize(2 + 4096 * 8, 2 + 4096 * 8));
  const QSize view = preview.pbPreview->viewport()->size();
  ASSERT_GT(view.width(), 100);
  ASSERT_GT(view.height(), 50);
  // Rows of an 8-bit image are padded to 4 bytes.
  const std::size_t viewBytes =
      static_cast<std::size_t>(view.width() + 3) * static_cast<std::size_t>(view.height());
  EXPECT_LE(preview.pbPreview->HeldBytes(), viewBytes);
  EXPECT_GT(preview.pbPreview->HeldBytes(), 0u);

  QScrollBar* across = preview.pbPreview->horizontalScrollBar();
  QScrollBar* down = preview.pbPreview->verticalScrollBar();
  across->setValue(across->maximum());
  down->setValue(down->maximum());
  const draw::PictureRect shown = preview.pbPreview->ShownPart();
  EXPECT_EQ(shown.Left + shown.Width, 2 + 4096 * 8);
  EXPECT_EQ(shown.Top + shown.Height, 2 + 4096 * 8);
  EXPECT_LE(preview.pbPreview->HeldBytes(), viewBytes);
  const int last = 1 + 4096 * 8;  // the border's last column and row
  EXPECT_EQ(preview.pbPreview->ShownPixel(last, last), draw::IndexOf(draw::kBorderColour));
  EXPECT_EQ(preview.pbPreview->ShownPixel(last - 1, last - 1), kPaper);
}

struct PlaceCase {
  const char* Name;
  QRect Beside;
  QPoint Expected;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.Name; }

class PlaceBesideTest : public ::testing::TestWithParam<PlaceCase> {};

// A 400 x 300 window on a 1600 x 1000 screen whose usable part starts at y 30.
TEST_P(PlaceBesideTest, PutsThePreviewBesideTheMainWindowOnTheScreen) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(PlaceBeside(c.Beside, QSize(400, 300), QRect(0, 30, 1600, 970)), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceBesideTest,
    ::testing::Values(
        PlaceCase{"RightOfIt", QRect(100, 200, 1000, 600), QPoint(1108, 200)},
        PlaceCase{"LeftWhenTheRightIsFull", QRect(500, 100, 1000, 600), QPoint(92, 100)},
        PlaceCase{"AtTheScreensRightEdgeWhenNeitherSideHasRoom", QRect(200, 100, 1100, 600),
                  QPoint(1200, 100)},
        PlaceCase{"AtTheScreensLeftEdgeWhenThereIsMoreRoomThere", QRect(350, 100, 1100, 600),
                  QPoint(0, 100)},
        PlaceCase{"RaisedToStayOnTheScreen", QRect(100, 900, 1000, 100), QPoint(1108, 700)},
        PlaceCase{"NeverAboveTheUsableTop", QRect(100, 0, 1000, 100), QPoint(1108, 30)}),
    [](const ::testing::TestParamInfo<PlaceCase>& test) { return test.param.Name; });

}  // namespace
}  // namespace tobrin
