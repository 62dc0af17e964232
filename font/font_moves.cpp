#include "font/font_moves.h"

#include <algorithm>

#include "font/glyph_edit.h"

namespace tobrin {

namespace {

constexpr int kLast = kGlyphSide - 1;

// Pixel i (0..31) of the row or column that a shift in `direction` pushes out.
std::uint8_t& OutgoingPixel(GlyphRecord& record, ShiftDirection direction, int i) {
  switch (direction) {
    case ShiftDirection::Up:
      return record.Pixel(i, 0);
    case ShiftDirection::Down:
      return record.Pixel(i, kLast);
    case ShiftDirection::Left:
      return record.Pixel(0, i);
    case ShiftDirection::Right:
      break;
  }
  return record.Pixel(kLast, i);
}

// The `step`-th line from the edge that `direction` pushes out, as a row or column index.
bool HasInkInLine(const GlyphRecord& record, ShiftDirection direction, int step) {
  for (int i = 0; i < kGlyphSide; ++i) {
    bool ink = false;
    switch (direction) {
      case ShiftDirection::Up:
        ink = record.IsInk(i, step);
        break;
      case ShiftDirection::Down:
        ink = record.IsInk(i, kLast - step);
        break;
      case ShiftDirection::Left:
        ink = record.IsInk(step, i);
        break;
      case ShiftDirection::Right:
        ink = record.IsInk(kLast - step, i);
        break;
    }
    if (ink) return true;
  }
  return false;
}

void Shift(GlyphRecord& record, ShiftDirection direction) {
  switch (direction) {
    case ShiftDirection::Up:
      return ShiftUp(record);
    case ShiftDirection::Down:
      return ShiftDown(record);
    case ShiftDirection::Left:
      return ShiftLeft(record);
    case ShiftDirection::Right:
      return ShiftRight(record);
  }
}

bool RowHasInk(const FontDocument& doc, int row, int cellWidth) {
  for (const GlyphRecord& glyph : doc.Glyphs) {
    for (int x = 0; x < cellWidth; ++x) {
      if (glyph.IsInk(x, row)) return true;
    }
  }
  return false;
}

}  // namespace

ShiftDirection Opposite(ShiftDirection direction) {
  switch (direction) {
    case ShiftDirection::Up:
      return ShiftDirection::Down;
    case ShiftDirection::Down:
      return ShiftDirection::Up;
    case ShiftDirection::Left:
      return ShiftDirection::Right;
    case ShiftDirection::Right:
      break;
  }
  return ShiftDirection::Left;
}

int GlyphsLosingInk(const FontDocument& doc, ShiftDirection direction, int rows) {
  const int lines = std::clamp(rows, 0, kGlyphSide);
  return static_cast<int>(std::count_if(doc.Glyphs.begin(), doc.Glyphs.end(), [&](const auto& g) {
    for (int step = 0; step < lines; ++step) {
      if (HasInkInLine(g, direction, step)) return true;
    }
    return false;
  }));
}

int GlyphsCutByCell(const FontDocument& doc, int columns, int rows) {
  const int width = doc.CellColumns();
  const int height = doc.CellRows();
  return static_cast<int>(std::count_if(doc.Glyphs.begin(), doc.Glyphs.end(), [&](const auto& g) {
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        if ((x >= columns || y >= rows) && g.IsInk(x, y)) return true;
      }
    }
    return false;
  }));
}

FontShiftLoss ShiftAllGlyphs(FontDocument& doc, ShiftDirection direction) {
  FontShiftLoss loss;
  loss.edges.reserve(kGlyphCount * kGlyphSide);
  loss.sizes.reserve(kGlyphCount);
  for (GlyphRecord& glyph : doc.Glyphs) {
    for (int i = 0; i < kGlyphSide; ++i) loss.edges.push_back(OutgoingPixel(glyph, direction, i));
    loss.sizes.push_back({glyph.Width, glyph.Height});
    Shift(glyph, direction);
    MeasureGlyph(doc, glyph);
  }
  return loss;
}

void UnshiftAllGlyphs(FontDocument& doc, ShiftDirection direction, const FontShiftLoss& loss) {
  std::size_t edge = 0;
  std::size_t code = 0;
  for (GlyphRecord& glyph : doc.Glyphs) {
    Shift(glyph, Opposite(direction));
    for (int i = 0; i < kGlyphSide; ++i) OutgoingPixel(glyph, direction, i) = loss.edges[edge++];
    glyph.Width = loss.sizes[code][0];
    glyph.Height = loss.sizes[code][1];
    ++code;
  }
}

EmptyRows FindEmptyRows(const FontDocument& doc) {
  const int width = doc.CellColumns();
  const int height = doc.CellRows();
  EmptyRows empty;
  while (empty.top < height && !RowHasInk(doc, empty.top, width)) ++empty.top;
  if (empty.top == height) return {};
  while (!RowHasInk(doc, height - 1 - empty.bottom, width)) ++empty.bottom;
  return empty;
}

}  // namespace tobrin
