#include "draw/text_line.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "font/exported_codes.h"

namespace tobrin::draw {
namespace {

PreviewOptions Clamped(const PreviewOptions& options) {
  PreviewOptions clamped = options;
  clamped.DisplayWidth = std::clamp(options.DisplayWidth, 1, kMaxDisplaySide);
  clamped.DisplayHeight = std::clamp(options.DisplayHeight, 1, kMaxDisplaySide);
  clamped.Zoom = std::clamp(options.Zoom, kMinZoom, kMaxZoom);
  return clamped;
}

}  // namespace

int BoxColumns(const FontDocument& doc, const AdvanceRule& rule) {
  const int half = std::max(3, doc.CellColumns() / 2);
  if (rule.Pitch == Spacing::Fixed) return std::clamp(half, 1, std::max(1, rule.FixedAdvance));
  return half;
}

TextLayout LayOutText(const FontDocument& doc, std::span<const int> codes,
                      const AdvanceRule& rule) {
  TextLayout layout;
  const int rows = doc.CellRows();
  const int boxColumns = BoxColumns(doc, rule);
  int pen = 0;
  int line = 0;
  int lastDrawnLine = -1;
  for (const int code : codes) {
    if (code == kLineBreak) {
      layout.Advance = std::max(layout.Advance, pen);
      pen = 0;
      ++line;
      layout.LineWidths.push_back(0);
      continue;
    }
    PlacedGlyph placed{.Code = code, .X = pen, .Columns = 0, .Rows = rows, .Y = line * rows};
    int advance = 0;
    if (code >= 0 && code <= kLastExportedCode) {
      if (code < kFirstExportedCode) continue;
      const GlyphRecord& record = doc.Glyph(code);
      placed.Columns = record.DrawnColumns();
      advance = rule.Advance(record);
    } else {
      placed.Columns = boxColumns;
      advance = rule.Pitch == Spacing::Fixed ? rule.FixedAdvance : boxColumns + rule.Gap;
    }
    layout.Glyphs.push_back(placed);
    if (placed.Columns > 0) {
      int& lineWidth = layout.LineWidths.back();
      lineWidth = std::max(lineWidth, pen + placed.Columns);
      layout.Width = std::max(layout.Width, lineWidth);
      lastDrawnLine = line;
    }
    pen += advance;
  }
  layout.Advance = std::max(layout.Advance, pen);
  layout.Height = lastDrawnLine >= 0 ? (lastDrawnLine + 1) * rows : 0;
  return layout;
}

bool Overflows(const TextLayout& layout, const PreviewOptions& options) {
  const PreviewOptions clamped = Clamped(options);
  return layout.Width > clamped.DisplayWidth || layout.Height > clamped.DisplayHeight;
}

Surface DrawTextPreview(const FontDocument& doc, const TextLayout& layout,
                        const PreviewOptions& requested) {
  const PreviewOptions options = Clamped(requested);
  const int zoom = options.Zoom;
  const int columns = std::max(options.DisplayWidth, layout.Width);
  const int rows = std::max(options.DisplayHeight, layout.Height);
  Surface picture(2 * kPictureBorder + columns * zoom, 2 * kPictureBorder + rows * zoom);

  constexpr std::uint8_t kInsidePaper = kPaper;
  constexpr std::uint8_t kOutsidePaperIndex = IndexOf(kOutsidePaper);
  constexpr std::uint8_t kOutsideInkIndex = IndexOf(kOutsideInk);
  constexpr std::uint8_t kBoxIndex = IndexOf(kBoxColour);
  constexpr std::uint8_t kBaselineIndex = IndexOf(kBaselineColour);
  constexpr std::uint8_t kBorderIndex = IndexOf(kBorderColour);
  constexpr std::uint8_t kGridIndex = kLightGreyIndex;

  // The line at device size first, then each device pixel widened into its block.
  std::vector<std::uint8_t> device(static_cast<std::size_t>(columns) *
                                   static_cast<std::size_t>(rows));
  const auto at = [&](int x, int y) -> std::uint8_t& {
    return device[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) +
                  static_cast<std::size_t>(x)];
  };
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const bool inside = x < options.DisplayWidth && y < options.DisplayHeight;
      at(x, y) = inside ? kInsidePaper : kOutsidePaperIndex;
    }
  }
  for (const PlacedGlyph& placed : layout.Glyphs) {
    for (int x = 0; x < placed.Columns; ++x) {
      for (int y = 0; y < placed.Rows; ++y) {
        const int deviceX = placed.X + x;
        const int deviceY = placed.Y + y;
        if (placed.Box()) {
          const bool edge = x == 0 || y == 0 || x == placed.Columns - 1 || y == placed.Rows - 1;
          if (edge) at(deviceX, deviceY) = kBoxIndex;
        } else if (doc.Glyph(placed.Code).IsInk(x, y)) {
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
      if (deviceRow > rows) break;
      const int screenRow = std::max(kPictureBorder, ScreenOf(deviceRow, options) - 1);
      baselineRows[static_cast<std::size_t>(screenRow)] = true;
    }
  }
  const bool grid = options.Grid && zoom >= 2;
  const auto isPaper = [&](std::uint8_t index) {
    return index == kInsidePaper || index == kOutsidePaperIndex;
  };
  for (int y = 0; y < rows; ++y) {
    // The block's plain screen row, run by run; its other rows copy it.
    const int top = ScreenOf(y, options);
    std::uint8_t* plain = picture.Row(top);
    for (int x = 0; x < columns;) {
      const std::uint8_t index = at(x, y);
      int end = x + 1;
      while (end < columns && at(end, y) == index) ++end;
      std::fill(plain + ScreenOf(x, options), plain + ScreenOf(end, options), index);
      x = end;
    }
    const std::size_t width = static_cast<std::size_t>(columns * zoom);
    for (int dy = 1; dy < zoom; ++dy) {
      std::copy(plain + kPictureBorder, plain + kPictureBorder + width,
                picture.Row(top + dy) + kPictureBorder);
    }
    for (int dy = 0; dy < zoom; ++dy) {
      const int screenY = top + dy;
      const bool baseline = baselineRows[static_cast<std::size_t>(screenY)];
      const bool gridRow = grid && dy == 0;
      if (!baseline && !grid) continue;
      std::uint8_t* row = picture.Row(screenY);
      for (int x = kPictureBorder; x < kPictureBorder + static_cast<int>(width); ++x) {
        if (!isPaper(row[x])) continue;
        if (gridRow || (grid && (x - kPictureBorder) % zoom == 0)) {
          row[x] = kGridIndex;
        } else if (baseline) {
          row[x] = kBaselineIndex;
        }
      }
    }
  }

  picture.RectOutline(0, 0, picture.Width(), picture.Height(), kBorderIndex);
  return picture;
}

TextPreview RenderTextPreview(const FontDocument& doc, std::span<const int> codes,
                              const AdvanceRule& rule, const PreviewOptions& options) {
  TextPreview preview;
  preview.Layout = LayOutText(doc, codes, rule);
  preview.Picture = DrawTextPreview(doc, preview.Layout, options);
  preview.Overflows = Overflows(preview.Layout, options);
  return preview;
}

}  // namespace tobrin::draw
