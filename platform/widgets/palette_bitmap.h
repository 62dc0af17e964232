#pragma once

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>

#include "draw/surface.h"

namespace tobrin {

// An 8-bit bitmap over QImage::Format_Indexed8 whose colour table is the drawing core's
// halftone palette (draw/palette.h): entry 0 black, 255 white, 1 a colour that is not white,
// and the exact colours the map and the editor draw with among the others. Rows are reached
// directly, one byte a pixel.
// Rectangles follow the GDI conventions: fills and outlines exclude the right and bottom
// edge, a line excludes its end point, and everything is clipped to the bitmap.
class PaletteBitmap {
 public:
  PaletteBitmap(int width = 0, int height = 0);

  int Width() const;
  int Height() const;
  // Setting the size it already has keeps the contents; a new size starts white.
  void SetSize(int width, int height);

  std::uint8_t* Row(int y);
  const std::uint8_t* Row(int y) const;
  std::uint8_t Pixel(int x, int y) const;

  // The palette entry of an exact colour of the palette (black 0, white 255, ...), or the
  // nearest one.
  static std::uint8_t IndexOf(QRgb colour);
  static QRgb ColourOf(std::uint8_t index);

  void FillRect(int left, int top, int right, int bottom, std::uint8_t index);
  void RectOutline(int left, int top, int right, int bottom, std::uint8_t index);
  void SetPixel(int x, int y, std::uint8_t index);
  // One line of text, its top-left at (x, y), on an opaque background.
  void DrawText(int x, int y, const QString& text, const QFont& font, std::uint8_t textIndex,
                std::uint8_t backgroundIndex);
  static int TextWidth(const QString& text, const QFont& font);

  // Copies the part of a surface composed by the drawing core that overlaps this bitmap, at
  // the same place, row by row; the rest of the bitmap keeps its pixels.
  void CopyFrom(const draw::Surface& source);

  const QImage& Image() const;

 private:
  QImage image_;
};

}  // namespace tobrin
