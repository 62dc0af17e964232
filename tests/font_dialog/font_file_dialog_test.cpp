// The font dialog over the faces of a font file: the faces instead of the installed families,
// the face's own style, a bitmap face's strikes as its sizes, and the preview drawn from the
// file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <cstring>

#include "main_futil/font_dialog/font_dialog.h"
#include "main_futil/font_dialog/font_preview.h"
#include "tests/support/font_file_paths.h"
#include "tests/support/qt_test_app.h"

namespace tobrin {
namespace {

class FontFileDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::EnsureApplication();
    QApplication::setFont(QFont("DejaVu Sans", 9));
  }

  static std::vector<FileFace> FacesOf(const std::string& path) {
    std::string error;
    std::optional<std::vector<FileFace>> faces = ReadFileFaces(path, &error);
    EXPECT_TRUE(faces) << error;
    return faces.value_or(std::vector<FileFace>{});
  }

  static QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
  }

  // The 32 x 32 block the preview shows for its code i, as bytes.
  static std::vector<std::uint8_t> PreviewBlock(const FontPreview& preview, int i) {
    std::vector<std::uint8_t> block;
    for (int y = 0; y < GlyphSurface::kSide; ++y) {
      const std::uint8_t* row = preview.Picture().constScanLine(y) + i * GlyphSurface::kSide;
      block.insert(block.end(), row, row + GlyphSurface::kSide);
    }
    return block;
  }
};

TEST_F(FontFileDialogTest, BitmapFaceListsItsStrikeAndItsOwnStyle) {
  const std::string path = (testing::kTerminusFolder / "ter-u24b_unicode.pcf.gz").string();
  const std::vector<FileFace> faces = FacesOf(path);
  ASSERT_EQ(faces.size(), 1u);
  FontFileChoice initial{path, 0, ChoiceOfFace(faces[0], 18, 204)};
  FontDialog dialog(faces, initial);
  ASSERT_EQ(dialog.FamilyList()->count(), 1);
  EXPECT_EQ(dialog.FamilyList()->item(0)->text().toStdString(), faces[0].Label());
  EXPECT_EQ(dialog.FamilyEdit()->text().toStdString(), faces[0].Label());
  EXPECT_TRUE(dialog.windowTitle().contains(QLatin1String("ter-u24b_unicode.pcf.gz")));
  EXPECT_TRUE(dialog.BoldBox()->isChecked());
  EXPECT_FALSE(dialog.BoldBox()->isEnabled());
  EXPECT_FALSE(dialog.ItalicBox()->isChecked());
  EXPECT_FALSE(dialog.ItalicBox()->isEnabled());
  // A strike is listed by its pixels: 24 pixels per em.
  EXPECT_EQ(Items(dialog.SizeBox()), QStringList{QStringLiteral("24 px")});
  EXPECT_EQ(dialog.SizeBox()->currentText(), "24 px");
  EXPECT_EQ(dialog.ScriptBox()->currentData().toInt(), 204);
  FontFileChoice shown = initial;
  shown.Font.PixelSize = 24;
  EXPECT_EQ(dialog.FileChoice(), shown);
  EXPECT_TRUE(dialog.Preview()->Problem().isEmpty()) << dialog.Preview()->Problem().toStdString();

  // The preview is the file's face as the import draws it, in the script chosen.
  std::string error;
  const auto renderer = OpenFontFile(initial, &error);
  ASSERT_TRUE(renderer) << error;
  const std::vector<int> codes = FontPreview::CodesOf(204);
  for (int i = 0; i < FontPreview::kCount; ++i) {
    GlyphSurface surface;
    renderer->DrawCode(static_cast<std::uint8_t>(codes[static_cast<std::size_t>(i)]), surface);
    EXPECT_EQ(PreviewBlock(*dialog.Preview(), i),
              std::vector<std::uint8_t>(surface.Pixels.begin(), surface.Pixels.end()))
        << "code " << i;
  }
}

// A size between strikes is kept as typed: the import draws the nearest strike and says so.
TEST_F(FontFileDialogTest, TypedSizeIsTheChoice) {
  const std::string path = (testing::kTerminusFolder / "ter-u16n_unicode.pcf.gz").string();
  const std::vector<FileFace> faces = FacesOf(path);
  ASSERT_EQ(faces.size(), 1u);
  FontDialog dialog(faces, {path, 0, ChoiceOfFace(faces[0], 40, 0)});
  EXPECT_EQ(dialog.SizeBox()->currentText(), "16 px");  // the strike nearest to 40 points
  dialog.SizeBox()->setEditText(QStringLiteral("10"));
  EXPECT_EQ(dialog.FileChoice().Font.PointSize, 10);
  EXPECT_EQ(dialog.FileChoice().Font.PixelSize, std::nullopt);
  EXPECT_EQ(dialog.FileChoice().Font.Family, "Terminus");
  dialog.SizeBox()->setEditText(QStringLiteral("16 px"));
  EXPECT_EQ(dialog.FileChoice().Font.PixelSize, 16);
  EXPECT_EQ(dialog.FileChoice().Font.PointSize, 12);
}

// Strikes whose whole points stand for another pixel size (14 pixels are 10.5 points, and
// 11 points are 15 pixels) are listed, chosen and drawn by their pixels.
TEST_F(FontFileDialogTest, StrikeIsChosenByItsPixels) {
  const std::string path = (testing::kTerminusFolder / "ter-u14n_unicode.pcf.gz").string();
  const std::vector<FileFace> faces = FacesOf(path);
  ASSERT_EQ(faces.size(), 1u);
  FontDialog dialog(faces, {path, 0, ChoiceOfFace(faces[0], 12, 0)});
  EXPECT_EQ(Items(dialog.SizeBox()), QStringList{QStringLiteral("14 px")});
  const FontFileChoice chosen = dialog.FileChoice();
  EXPECT_EQ(chosen.Font.PixelSize, 14);
  std::string error;
  const auto renderer = OpenFontFile(chosen, &error);
  ASSERT_TRUE(renderer) << error;
  EXPECT_EQ(renderer->StrikePixels(), 14);
  EXPECT_EQ(SizeNote(chosen.Font, *renderer), std::nullopt);
}

TEST_F(FontFileDialogTest, ScalableFaceOffersTheUsualSizes) {
  const std::string path = testing::InstalledFontFile("DejaVu Sans", "Bold");
  const std::vector<FileFace> faces = FacesOf(path);
  ASSERT_EQ(faces.size(), 1u);
  FontDialog dialog(faces, {path, 0, ChoiceOfFace(faces[0], 13, 0)});
  EXPECT_EQ(dialog.FamilyList()->item(0)->text(), "DejaVu Sans Bold");
  EXPECT_TRUE(dialog.BoldBox()->isChecked());
  EXPECT_FALSE(dialog.BoldBox()->isEnabled());
  EXPECT_GT(dialog.SizeBox()->count(), 10);
  EXPECT_EQ(dialog.SizeBox()->currentText(), "13");
  dialog.UnderlineBox()->setChecked(true);
  const FontFileChoice choice = dialog.FileChoice();
  EXPECT_EQ(choice.Path, path);
  EXPECT_EQ(choice.Font.Family, "DejaVu Sans");
  EXPECT_TRUE(choice.Font.Bold);
  EXPECT_TRUE(choice.Font.Underline);
  EXPECT_EQ(choice.Font.PointSize, 13);
}

}  // namespace
}  // namespace tobrin
