/*
 * Lays out a sequence of codes as glyphs and boxes in device pixels, then paints any rectangle of
 * the zoomed result. Layout comes first and does not depend on display size or zoom; the painter
 * takes its positions from it and fetches the glyph bits again from the same font, so both steps
 * need the same LineFont. A part is painted at device size, widened into zoom blocks row by row,
 * and given its grid and baseline last. The whole picture is the part that covers all of it.
 */
#include "draw/text_line.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "font/code_page_encoding.h"
#include "font/exported_codes.h"
#include "font/exported_glyphs.h"

namespace tobrin::draw {
namespace {

// Rounds towards minus infinity: the border's screen column lies left of device column 0.
int FloorDiv(int value, int divisor) {
  const int quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Each function that takes options from a caller passes them through here, so size, overflow and
// drawing agree on the same values. Clamping twice changes nothing.
PreviewOptions Clamped(const PreviewOptions& options) {
  PreviewOptions clamped = options;
  clamped.DisplayWidth = std::clamp(options.DisplayWidth, 1, kMaxDisplaySide);
  clamped.DisplayHeight = std::clamp(options.DisplayHeight, 1, kMaxDisplaySide);
  clamped.Zoom = std::clamp(options.Zoom, kMinZoom, kMaxZoom);
  return clamped;
}

}  // namespace

bool LineFont::Draws(int code) const {
  if (code < kFirstExportedCode) return false;
  if (glyphs_ == nullptr) return code <= kLastExportedCode;
  // With a glyph list the upper limit is the list's length: with 3 glyphs, the first exported code
  // and the two after it draw.
  return static_cast<std::size_t>(code - kFirstExportedCode) < glyphs_->size();
}

// The code must satisfy Draws, because the list is indexed without a check.
GlyphBits LineFont::GlyphOf(int code) const {
  if (glyphs_ == nullptr) return CellGlyphOf(*doc_, code);
  return CellGlyphOf((*glyphs_)[static_cast<std::size_t>(code - kFirstExportedCode)],
                     doc_->CellColumns(), doc_->CellRows());
}

int BoxColumns(const LineFont& font, const AdvanceRule& rule) {
  const FontDocument& doc = font.Header();
  const int half = std::max(3, doc.CellColumns() / 2);
  // A 16-column cell gives 8, cut to 6 by a fixed advance of 6. The inner max keeps the clamp's
  // upper bound at 1 or more even when the fixed advance is 0.
  if (rule.Pitch == Spacing::Fixed) return std::clamp(half, 1, std::max(1, rule.FixedAdvance));
  return half;
}

// Walks the codes with a pen that moves right and returns to 0 at a break. For a 16-column cell, a
// proportional pitch and a gap of 1, two boxes land at X 0 and 9, which gives Width 17 and Advance
// 18.
TextLayout LayOutText(const LineFont& font, std::span<const int> codes, const AdvanceRule& rule) {
  TextLayout layout;
  const int rows = font.Header().CellRows();
  const int boxColumns = BoxColumns(font, rule);
  int pen = 0;
  int line = 0;
  int lastDrawnLine = -1;
  for (const int code : codes) {
    // Must be tested before the skip of low codes below, since the line break is itself one of
    // them.
    if (code == kLineBreak) {
      layout.Advance = std::max(layout.Advance, pen);
      pen = 0;
      ++line;
      layout.LineWidths.push_back(0);
      continue;
    }
    PlacedGlyph placed{.Code = code, .X = pen, .Columns = 0, .Rows = rows, .Y = line * rows};
    int advance = 0;
    if (code >= 0 && code < kFirstExportedCode) continue;
    if (font.Draws(code)) {
      // The extent of the ink inside the cell, as every export gives it.
      placed.Columns = font.GlyphOf(code).DrawnColumns();
      advance = rule.AdvanceOfWidth(placed.Columns);
    } else {
      placed.Code = kNotInCodePage;
      placed.Columns = boxColumns;
      advance = rule.Pitch == Spacing::Fixed ? rule.FixedAdvance : boxColumns + rule.Gap;
    }
    layout.Glyphs.push_back(placed);
    // A glyph without ink, such as a blank, still moves the pen but adds nothing to the width or
    // height. Trailing blanks thus lengthen Advance alone.
    if (placed.Columns > 0) {
      int& lineWidth = layout.LineWidths.back();
      // A later glyph can end further left than an earlier one when the advance is smaller than
      // the drawn columns. With an advance of 4, a 10-column glyph followed by a 2-column one ends
      // at 10, not 6.
      lineWidth = std::max(lineWidth, pen + placed.Columns);
      layout.Width = std::max(layout.Width, lineWidth);
      lastDrawnLine = line;
    }
    pen += advance;
  }
  layout.Advance = std::max(layout.Advance, pen);
  // Blank lines above the last drawn line count towards the height, those after it do not.
  layout.Height = lastDrawnLine >= 0 ? (lastDrawnLine + 1) * rows : 0;
  return layout;
}

bool Overflows(const TextLayout& layout, const PreviewOptions& options) {
  const PreviewOptions clamped = Clamped(options);
  return layout.Width > clamped.DisplayWidth || layout.Height > clamped.DisplayHeight;
}

// A 128 x 64 display at zoom 2 with text that fits gives 258 x 130 screen pixels, one border pixel
// on each side included.
PictureRect PictureBounds(const TextLayout& layout, const PreviewOptions& requested) {
  const PreviewOptions options = Clamped(requested);
  const int columns = std::max(options.DisplayWidth, layout.Width);
  const int rows = std::max(options.DisplayHeight, layout.Height);
  return {.Left = 0,
          .Top = 0,
          .Width = 2 * kPictureBorder + columns * options.Zoom,
          .Height = 2 * kPictureBorder + rows * options.Zoom};
}

Surface DrawTextPreview(const LineFont& font, const TextLayout& layout,
                        const PreviewOptions& options) {
  return DrawTextPreviewPart(font, layout, options, PictureBounds(layout, options));
}

// Works in two coordinate systems: screen pixels of the whole picture, and device pixels before
// zooming. Subtracting left and top, or firstX and firstY, turns them into indices of the part's
// own buffers.
Surface DrawTextPreviewPart(const LineFont& font, const TextLayout& layout,
                            const PreviewOptions& requested, const PictureRect& wanted) {
  const FontDocument& doc = font.Header();
  const PreviewOptions options = Clamped(requested);
  const int zoom = options.Zoom;
  const int columns = std::max(options.DisplayWidth, layout.Width);
  const int rows = std::max(options.DisplayHeight, layout.Height);
  const PictureRect whole = PictureBounds(layout, options);
  // The part cut to the picture, in the picture's screen pixels: [left, right) x [top, bottom).
  const auto cut = [](long long from, long long length, int size) {
    const long long first = std::clamp<long long>(from, 0, size);
    // The sum is made in long long so that a large offset and length cannot overflow int. From -5
    // with length 10 the range is [0, 5), and a negative length gives an empty one.
    const long long end = std::clamp<long long>(from + std::max(0LL, length), first, size);
    return std::pair{static_cast<int>(first), static_cast<int>(end)};
  };
  const auto [left, right] = cut(wanted.Left, wanted.Width, whole.Width);
  const auto [top, bottom] = cut(wanted.Top, wanted.Height, whole.Height);
  Surface picture(right - left, bottom - top);
  // Past this point right - 1 and bottom - 1 are real pixels of the part, which the ranges below
  // rely on.
  if (picture.Width() == 0 || picture.Height() == 0) return picture;

  constexpr std::uint8_t kInsidePaper = kPaper;
  constexpr std::uint8_t kOutsidePaperIndex = IndexOf(kOutsidePaper);
  constexpr std::uint8_t kOutsideInkIndex = IndexOf(kOutsideInk);
  constexpr std::uint8_t kBoxIndex = IndexOf(kBoxColour);
  constexpr std::uint8_t kBaselineIndex = IndexOf(kBaselineColour);
  constexpr std::uint8_t kBorderIndex = IndexOf(kBorderColour);
  constexpr std::uint8_t kGridIndex = kLightGreyIndex;

  // The device pixels under the part, [firstX, endX) x [firstY, endY): the line at device size
  // first, then each device pixel widened into its block.
  const int innerRight = kPictureBorder + columns * zoom;  // the screen column past the last
  const int innerBottom = kPictureBorder + rows * zoom;
  const auto deviceOf = [zoom](int screen) { return FloorDiv(screen - kPictureBorder, zoom); };
  // At zoom 4 a part with screen columns 10 to 19 needs device columns 2 to 4, the outer ones
  // perhaps only partly visible. The clamps turn a part that lies wholly in the border into an
  // empty range.
  const int firstX = std::clamp(deviceOf(left), 0, columns);
  const int endX = std::clamp(deviceOf(right - 1) + 1, firstX, columns);
  const int firstY = std::clamp(deviceOf(top), 0, rows);
  const int endY = std::clamp(deviceOf(bottom - 1) + 1, firstY, rows);
  const int deviceColumns = endX - firstX;
  std::vector<std::uint8_t> device(static_cast<std::size_t>(deviceColumns) *
                                   static_cast<std::size_t>(endY - firstY));
  const auto at = [&](int x, int y) -> std::uint8_t& {
    return device[static_cast<std::size_t>(y - firstY) * static_cast<std::size_t>(deviceColumns) +
                  static_cast<std::size_t>(x - firstX)];
  };
  for (int y = firstY; y < endY; ++y) {
    for (int x = firstX; x < endX; ++x) {
      const bool inside = x < options.DisplayWidth && y < options.DisplayHeight;
      at(x, y) = inside ? kInsidePaper : kOutsidePaperIndex;
    }
  }
  for (const PlacedGlyph& placed : layout.Glyphs) {
    const int fromX = std::max(0, firstX - placed.X);
    // The glyph's own columns that fall in the part: a glyph at X 10 with firstX 12 starts at its
    // column 2.
    const int toX = std::min(placed.Columns, endX - placed.X);
    const int fromY = std::max(0, firstY - placed.Y);
    const int toY = std::min(placed.Rows, endY - placed.Y);
    if (fromX >= toX || fromY >= toY) continue;  // outside the part
    // A box's negative code has no glyph to look up, so its bits stay empty and unused.
    const GlyphBits glyph = placed.Box() ? GlyphBits{} : font.GlyphOf(placed.Code);
    for (int x = fromX; x < toX; ++x) {
      for (int y = fromY; y < toY; ++y) {
        const int deviceX = placed.X + x;
        const int deviceY = placed.Y + y;
        if (placed.Box()) {
          // Tested against the full box and not the cut range, so a part that slices through a box
          // gains no false edge.
          const bool edge = x == 0 || y == 0 || x == placed.Columns - 1 || y == placed.Rows - 1;
          if (edge) at(deviceX, deviceY) = kBoxIndex;
        } else if (glyph.IsInk(x, y)) {
          // Decided for each pixel, so a glyph that straddles the display edge changes colour
          // partway.
          const bool inside = deviceX < options.DisplayWidth && deviceY < options.DisplayHeight;
          at(deviceX, deviceY) = inside ? kInk : kOutsideInkIndex;
        }
      }
    }
  }

  // Each line's baseline runs under the ink, on the paper of the last screen row above it; the
  // grid leaves ink whole, so letters stay readable at every zoom.
  std::vector<bool> baselineRows(static_cast<std::size_t>(picture.Height()), false);
  if (options.Baseline && doc.Settings.BaselineRow) {
    const int lines = static_cast<int>(layout.LineWidths.size());
    for (int line = 0; line < std::max(lines, 1); ++line) {
      const int deviceRow = line * doc.CellRows() + *doc.Settings.BaselineRow;
      // A baseline equal to the row count is still marked, as its mark falls on the last inner
      // screen row. Later lines lie lower, so the loop can stop.
      if (deviceRow > rows) break;
      const int screenRow = std::max(kPictureBorder, ScreenOf(deviceRow, options) - 1);
      if (screenRow >= top && screenRow < bottom) {
        baselineRows[static_cast<std::size_t>(screenRow - top)] = true;
      }
    }
  }
  // At zoom 1 every screen pixel starts a device pixel, so the grid would cover all the paper.
  const bool grid = options.Grid && zoom >= 2;
  const auto isPaper = [&](std::uint8_t index) {
    return index == kInsidePaper || index == kOutsidePaperIndex;
  };
  // The screen columns of device pixels in the part, and the border's columns.
  const int innerLeft = std::max(left, kPictureBorder);
  const int innerEnd = std::min(right, innerRight);
  // Starts as border colour and the runs below write only between innerLeft and innerEnd, so the
  // side borders survive from row to row.
  std::vector<std::uint8_t> plain(static_cast<std::size_t>(picture.Width()), kBorderIndex);
  int plainRow = -1;  // the device row `plain` holds
  for (int screenY = top; screenY < bottom; ++screenY) {
    std::uint8_t* row = picture.Row(screenY - top);
    if (screenY < kPictureBorder || screenY >= innerBottom) {
      std::fill(row, row + picture.Width(), kBorderIndex);
      continue;
    }
    const int y = deviceOf(screenY);
    // All screen rows of one block share the same plain row, so it is rebuilt once per device row.
    if (y != plainRow) {
      // The block's plain screen row, run by run.
      for (int x = firstX; x < endX;) {
        const std::uint8_t index = at(x, y);
        int end = x + 1;
        while (end < endX && at(end, y) == index) ++end;
        // The first and last blocks may stick out of the part, so each run is cut before left is
        // subtracted.
        const int from = std::max(ScreenOf(x, options), innerLeft);
        const int to = std::min(ScreenOf(end, options), innerEnd);
        std::fill(plain.begin() + (from - left), plain.begin() + (to - left), index);
        x = end;
      }
      plainRow = y;
    }
    // Marks go on the copy, so that a baseline or grid row does not carry over into the next rows
    // of the block.
    std::copy(plain.begin(), plain.end(), row);
    const bool baseline = baselineRows[static_cast<std::size_t>(screenY - top)];
    const bool gridRow = grid && (screenY - kPictureBorder) % zoom == 0;
    if (!baseline && !grid) continue;
    for (int x = innerLeft; x < innerEnd; ++x) {
      std::uint8_t& pixel = row[x - left];
      if (!isPaper(pixel)) continue;
      // The grid wins where it meets the baseline, which therefore shows between the vertical
      // lines.
      if (gridRow || (grid && (x - kPictureBorder) % zoom == 0)) {
        pixel = kGridIndex;
      } else if (baseline) {
        pixel = kBaselineIndex;
      }
    }
  }
  return picture;
}

TextPreview RenderTextPreview(const LineFont& font, std::span<const int> codes,
                              const AdvanceRule& rule, const PreviewOptions& options) {
  TextPreview preview;
  preview.Layout = LayOutText(font, codes, rule);
  preview.Picture = DrawTextPreview(font, preview.Layout, options);
  preview.Overflows = Overflows(preview.Layout, options);
  return preview;
}

}  // namespace tobrin::draw
