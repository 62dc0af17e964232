/*
 * Keeps an image whose bytes are palette entries and draws rectangles, pixels, text and composed
 * surfaces into it, clipped to its edges. SetSize allocates the image; an empty size leaves it
 * null, with width and height 0, and the drawing methods then do nothing. Text takes a detour: Qt
 * paints it on a temporary RGB canvas, which is then reduced to two palette entries.
 */
#include "platform/widgets/palette_bitmap.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <cstring>
#include <utility>

#include "draw/palette.h"

namespace tobrin {

namespace {

// The core's palette as Qt's colour table, opaque.
const QVector<QRgb>& ColourTable() {
  // Built on the first call and kept, so that later bitmaps and ColourOf use the same table.
  static const QVector<QRgb> table = [] {
    QVector<QRgb> colours;
    for (const draw::Rgb colour : draw::kHalftonePalette) colours.push_back(0xFF000000u | colour);
    return colours;
  }();
  return table;
}

// Text is laid out at 96 dots per inch, as the window system lays out the program's
// 8-point fonts, whatever the screen: measuring and drawing then agree.
constexpr int kDotsPerMeter = 3780;

// At least one pixel each way, because a QImage without width or height is null and cannot be
// painted on. 96 dots per inch are 96 / 0.0254 = 3779.5 dots per metre, hence 3780.
QImage TextCanvas(int width, int height) {
  QImage canvas(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  canvas.setDotsPerMeterX(kDotsPerMeter);
  canvas.setDotsPerMeterY(kDotsPerMeter);
  canvas.fill(Qt::white);
  return canvas;
}

QFont Monochrome(QFont font) {
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// Pixels darker than this become text.
constexpr int kInkThreshold = 128;

}  // namespace

PaletteBitmap::PaletteBitmap(int width, int height) { SetSize(width, height); }

int PaletteBitmap::Width() const { return image_.width(); }
int PaletteBitmap::Height() const { return image_.height(); }

void PaletteBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (!image_.isNull() && width == Width() && height == Height()) return;
  if (width == 0 || height == 0) {
    image_ = QImage();
    return;
  }
  // A new QImage holds undefined pixels until it is filled; 255 here is the palette entry for
  // white, not a grey level.
  image_ = QImage(width, height, QImage::Format_Indexed8);
  image_.setColorTable(ColourTable());
  image_.fill(255);
}

// Go from row to row through this method, not by adding Width(): QImage pads each row to a
// multiple of 4 bytes, so 30 pixels take 32. The pointer lasts only until the image is replaced by
// SetSize or detached from a copy that shares its pixels.
std::uint8_t* PaletteBitmap::Row(int y) {
  if (y < 0 || y >= Height()) return nullptr;
  return image_.scanLine(y);
}

const std::uint8_t* PaletteBitmap::Row(int y) const {
  if (y < 0 || y >= Height()) return nullptr;
  return image_.constScanLine(y);
}

std::uint8_t PaletteBitmap::Pixel(int x, int y) const {
  if (x < 0 || x >= Width() || y < 0 || y >= Height()) return 255;
  return image_.constScanLine(y)[x];
}

// Drops the alpha byte, which the core's colours do not carry: 0xFFFF0000 is looked up as
// 0xFF0000.
std::uint8_t PaletteBitmap::IndexOf(QRgb colour) { return draw::IndexOf(colour & 0xFFFFFFu); }

QRgb PaletteBitmap::ColourOf(std::uint8_t index) { return ColourTable()[index]; }

void PaletteBitmap::FillRect(int left, int top, int right, int bottom, std::uint8_t index) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, Width());
  bottom = std::min(bottom, Height());
  // Needed for the width only: a negative width would turn into a huge byte count in memset, while
  // a top at or below the bottom merely skips the loop.
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) std::memset(image_.scanLine(y) + left, index, right - left);
}

void PaletteBitmap::RectOutline(int left, int top, int right, int bottom, std::uint8_t index) {
  // Corners may come in any order. Right and bottom stay exclusive after the swap: from 5 to 2
  // becomes 2 to 5, with edges in columns 2 and 4.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (left == right || top == bottom) return;
  FillRect(left, top, right, top + 1, index);
  FillRect(left, bottom - 1, right, bottom, index);
  FillRect(left, top, left + 1, bottom, index);
  FillRect(right - 1, top, right, bottom, index);
}

void PaletteBitmap::SetPixel(int x, int y, std::uint8_t index) {
  if (x < 0 || x >= Width() || y < 0 || y >= Height()) return;
  image_.scanLine(y)[x] = index;
}

void PaletteBitmap::DrawText(int x, int y, const QString& text, const QFont& font,
                             std::uint8_t textIndex, std::uint8_t backgroundIndex) {
  const QFont monochrome = Monochrome(font);
  // This one-pixel canvas only gives the metrics its resolution; the real canvas needs the
  // measured size first.
  QImage canvas = TextCanvas(1, 1);
  const QFontMetrics metrics(monochrome, &canvas);
  const int width = metrics.horizontalAdvance(text);
  const int height = metrics.height();
  if (width <= 0 || height <= 0) return;
  canvas = TextCanvas(width, height);
  {
    QPainter painter(&canvas);
    painter.setFont(monochrome);
    painter.setPen(Qt::black);
    // drawText takes the baseline, so the ascent puts the top of the line in row 0.
    painter.drawText(0, metrics.ascent(), text);
  }
  for (int row = 0; row < height; ++row) {
    const int targetY = y + row;
    if (targetY < 0 || targetY >= Height()) continue;
    const QRgb* source = reinterpret_cast<const QRgb*>(canvas.constScanLine(row));
    std::uint8_t* target = image_.scanLine(targetY);
    // Starts at the first column that lands inside the bitmap: with x = -3 that is column 3,
    // written to pixel 0.
    for (int column = std::max(0, -x); column < width && x + column < Width(); ++column)
      target[x + column] = qGray(source[column]) < kInkThreshold ? textIndex : backgroundIndex;
  }
}

int PaletteBitmap::TextWidth(const QString& text, const QFont& font) {
  QImage canvas = TextCanvas(1, 1);
  return QFontMetrics(Monochrome(font), &canvas).horizontalAdvance(text);
}

void PaletteBitmap::CopyFrom(const draw::Surface& source) {
  const int width = std::min(source.Width(), Width());
  const int height = std::min(source.Height(), Height());
  // Stops before a size of zero or less reaches memcpy; a height of zero just skips the loop.
  if (width <= 0) return;
  for (int y = 0; y < height; ++y)
    std::memcpy(image_.scanLine(y), source.Row(y), static_cast<std::size_t>(width));
}

const QImage& PaletteBitmap::Image() const { return image_; }

}  // namespace tobrin
