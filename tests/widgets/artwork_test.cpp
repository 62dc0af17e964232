/*
 * Checks that each named picture renders as something visible, that an unknown name gives null
 * results and that a disabled icon turns grey. The pictures are judged by CoverageOf, which counts
 * opaque pixels and gathers their colours, so no reference images are needed and a redrawn picture
 * can still pass.
 */
#include "artwork/artwork.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <set>

#include "tests/support/qt_test_app.h"

namespace tobrin {
namespace {

// Opaque pixels and distinct colours of a picture.
struct Coverage {
  int opaque = 0;
  std::set<QRgb> colours;
};

Coverage CoverageOf(const QImage& picture) {
  Coverage coverage;
  // One fixed format with a full alpha channel makes pixel() give comparable values whatever
  // format the picture came in.
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      // Faint pixels, such as the soft edges of a shape, count neither as drawn nor as a colour.
      if (qAlpha(pixel) > 128) {
        ++coverage.opaque;
        coverage.colours.insert(pixel);
      }
    }
  return coverage;
}

class ArtworkPicture : public ::testing::TestWithParam<const char*> {
 protected:
  // Pixmaps need an application object, so it has to exist before the first icon is made.
  void SetUp() override { testing::EnsureApplication(); }
};

TEST_P(ArtworkPicture, DrawsAVisiblePictureAtEverySize) {
  const QIcon icon = ArtworkIcon(GetParam());
  ASSERT_FALSE(icon.isNull());
  for (int side : {16, 24, 32}) {
    const QPixmap pixmap = icon.pixmap(side, side);
    ASSERT_EQ(pixmap.size(), QSize(side, side));
    const Coverage coverage = CoverageOf(pixmap.toImage());
    // Something is drawn, but not a solid block.
    EXPECT_GT(coverage.opaque, side * side / 16) << side;
    // A picture that fills its whole square passes as long as it has more than one colour.
    EXPECT_TRUE(coverage.opaque < side * side || coverage.colours.size() > 1) << side;
  }
  // A size that is not square; more than 57 * 73 / 16 = 260 pixels must be opaque.
  const QImage stretched = RenderArtwork(GetParam(), QSize(57, 73));
  EXPECT_EQ(stretched.size(), QSize(57, 73));
  EXPECT_GT(CoverageOf(stretched).opaque, 57 * 73 / 16);
}

INSTANTIATE_TEST_SUITE_P(Names, ArtworkPicture,
                         ::testing::Values("new", "open", "save", "import", "export", "undo",
                                           "clear", "cut", "copy", "paste", "invert", "up", "down",
                                           "left", "right", "app"));

TEST(Artwork, UnknownNameGivesNothing) {
  testing::EnsureApplication();
  EXPECT_TRUE(ArtworkIcon("no-such-picture").isNull());
  EXPECT_TRUE(RenderArtwork("no-such-picture", QSize(16, 16)).isNull());
}

TEST(Artwork, DisabledIconIsGreyed) {
  testing::EnsureApplication();
  const QIcon icon = ArtworkIcon("save");
  const QImage normal = icon.pixmap(16, 16).toImage();
  const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
  ASSERT_EQ(disabled.size(), normal.size());
  EXPECT_NE(disabled, normal);
  // Equal red, green and blue mean grey; this looks just at the pixels CoverageOf counts as
  // opaque.
  for (QRgb colour : CoverageOf(disabled).colours)
    EXPECT_TRUE(qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour));
}

}  // namespace
}  // namespace tobrin
