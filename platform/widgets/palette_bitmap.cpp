#include "platform/widgets/palette_bitmap.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace tobrin {

namespace {

using Palette = std::array<QRgb, 256>;

// Entries 0..214: the 6x6x6 colour cube without white, index r*36 + g*6 + b (so 0 is
// black and 1 a dark blue); 215 and 216 the two grid greys; 217..254 a grey ramp; 255 white.
Palette MakePalette() {
  Palette palette{};
  constexpr int kLevel[6] = {0, 51, 102, 153, 204, 255};
  for (int i = 0; i < 215; ++i)
    palette[i] = qRgb(kLevel[i / 36], kLevel[i / 6 % 6], kLevel[i % 6]);
  palette[215] = qRgb(0x7F, 0x7F, 0x7F);
  palette[216] = qRgb(0xDF, 0xDF, 0xDF);
  for (int i = 217; i < 255; ++i) {
    const int level = (i - 216) * 255 / 39;
    palette[i] = qRgb(level, level, level);
  }
  palette[255] = qRgb(255, 255, 255);
  return palette;
}

const Palette& ThePalette() {
  static const Palette palette = MakePalette();
  return palette;
}

const QVector<QRgb>& ColourTable() {
  static const QVector<QRgb> table(ThePalette().begin(), ThePalette().end());
  return table;
}

// Text is laid out at 96 dots per inch, as the window system lays out the program's
// 8-point fonts, whatever the screen: measuring and drawing then agree.
constexpr int kDotsPerMeter = 3780;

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
  image_ = QImage(width, height, QImage::Format_Indexed8);
  image_.setColorTable(ColourTable());
  image_.fill(255);
}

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

std::uint8_t PaletteBitmap::IndexOf(QRgb colour) {
  const Palette& palette = ThePalette();
  const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
  int best = 0;
  int bestDistance = INT32_MAX;
  for (int i = 0; i < 256; ++i) {
    const int dr = qRed(palette[i]) - r, dg = qGreen(palette[i]) - g, db = qBlue(palette[i]) - b;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
      if (distance == 0) break;
    }
  }
  return static_cast<std::uint8_t>(best);
}

QRgb PaletteBitmap::ColourOf(std::uint8_t index) { return ThePalette()[index]; }

void PaletteBitmap::FillRect(int left, int top, int right, int bottom, std::uint8_t index) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, Width());
  bottom = std::min(bottom, Height());
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) std::memset(image_.scanLine(y) + left, index, right - left);
}

void PaletteBitmap::Fill(std::uint8_t index) {
  if (!image_.isNull()) image_.fill(index);
}

void PaletteBitmap::Line(int x0, int y0, int x1, int y1, std::uint8_t index) {
  // Bresenham from (x0, y0) towards (x1, y1), stopping before the end point.
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  int x = x0, y = y0;
  while (x != x1 || y != y1) {
    SetPixel(x, y, index);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void PaletteBitmap::RectOutline(int left, int top, int right, int bottom, std::uint8_t index) {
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
    painter.drawText(0, metrics.ascent(), text);
  }
  for (int row = 0; row < height; ++row) {
    const int targetY = y + row;
    if (targetY < 0 || targetY >= Height()) continue;
    const QRgb* source = reinterpret_cast<const QRgb*>(canvas.constScanLine(row));
    std::uint8_t* target = image_.scanLine(targetY);
    for (int column = std::max(0, -x); column < width && x + column < Width(); ++column)
      target[x + column] = qGray(source[column]) < kInkThreshold ? textIndex : backgroundIndex;
  }
}

int PaletteBitmap::TextWidth(const QString& text, const QFont& font) {
  QImage canvas = TextCanvas(1, 1);
  return QFontMetrics(Monochrome(font), &canvas).horizontalAdvance(text);
}

const QImage& PaletteBitmap::Image() const { return image_; }

}  // namespace tobrin
