#include "draw/text_line.h"

#include <algorithm>
#include <cstdint>

namespace tobrin::draw {
namespace {

// The C file holds codes 32..255; the library draws nothing for the others.
constexpr int kFirstFontCode = 32;
constexpr int kLastFontCode = 255;

int CellRows(const FontDocument& doc) { return std::clamp(doc.Params.CellHeight, 0, kGlyphSide); }

PreviewOptions Clamped(const PreviewOptions& options) {
  PreviewOptions clamped = options;
  clamped.DisplayWidth = std::clamp(options.DisplayWidth, 1, kMaxDisplaySide);
  clamped.DisplayHeight = std::clamp(options.DisplayHeight, 1, kMaxDisplaySide);
  clamped.Zoom = std::clamp(options.Zoom, kMinZoom, kMaxZoom);
  return clamped;
}

bool IsPaper(std::uint8_t index, std::uint8_t insidePaper, std::uint8_t outsidePaper) {
  return index == insidePaper || index == outsidePaper;
}

// Device pixel (x, y) as one Zoom x Zoom block.
void FillDevicePixel(Surface& picture, const PreviewOptions& options, int x, int y,
                     std::uint8_t index) {
  const int left = ScreenOf(x, options);
  const int top = ScreenOf(y, options);
  picture.FillRect(left, top, left + options.Zoom, top + options.Zoom, index);
}

}  // namespace

int BoxColumns(const FontDocument& doc, const AdvanceRule& rule) {
  const int half = std::max(3, std::clamp(doc.Params.CellWidth, 0, kGlyphSide) / 2);
  if (rule.Pitch == Spacing::Fixed) return std::clamp(half, 1, std::max(1, rule.FixedAdvance));
  return half;
}

TextLayout LayOutText(const FontDocument& doc, std::span<const int> codes,
                      const AdvanceRule& rule) {
  TextLayout layout;
  const int rows = CellRows(doc);
  const int boxColumns = BoxColumns(doc, rule);
  int pen = 0;
  for (const int code : codes) {
    PlacedGlyph placed{.Code = code, .X = pen, .Columns = 0, .Rows = rows};
    int advance = 0;
    if (code >= 0 && code <= kLastFontCode) {
      if (code < kFirstFontCode) continue;
      const GlyphRecord& record = doc.Glyph(code);
      placed.Columns = std::min<int>(record.Width, kGlyphSide);
      advance = rule.Advance(record);
    } else {
      placed.Columns = boxColumns;
      advance = rule.Pitch == Spacing::Fixed ? rule.FixedAdvance : boxColumns + rule.Gap;
    }
    layout.Glyphs.push_back(placed);
    if (placed.Columns > 0) layout.Width = std::max(layout.Width, pen + placed.Columns);
    if (rows > 0) layout.Height = rows;
    pen += advance;
  }
  layout.Advance = pen;
  if (layout.Width == 0) layout.Height = 0;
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

  const int displayRight = ScreenOf(options.DisplayWidth, options);
  const int displayBottom = ScreenOf(options.DisplayHeight, options);
  const int inner = kPictureBorder;
  picture.FillRect(inner, inner, picture.Width() - inner, picture.Height() - inner,
                   kOutsidePaperIndex);
  picture.FillRect(inner, inner, displayRight, displayBottom, kInsidePaper);

  const auto inkAt = [&](int x, int y) {
    return x < options.DisplayWidth && y < options.DisplayHeight ? kInk : kOutsideInkIndex;
  };
  for (const PlacedGlyph& placed : layout.Glyphs) {
    if (placed.Box()) {
      for (int y = 0; y < placed.Rows; ++y) {
        for (int x = 0; x < placed.Columns; ++x) {
          const bool edge = x == 0 || y == 0 || x == placed.Columns - 1 || y == placed.Rows - 1;
          if (edge) FillDevicePixel(picture, options, placed.X + x, y, kBoxIndex);
        }
      }
      continue;
    }
    const GlyphRecord& record = doc.Glyph(placed.Code);
    for (int x = 0; x < placed.Columns; ++x) {
      for (int y = 0; y < placed.Rows; ++y) {
        if (!record.IsInk(x, y)) continue;
        FillDevicePixel(picture, options, placed.X + x, y, inkAt(placed.X + x, y));
      }
    }
  }

  // The baseline runs under the ink, on the paper of the last row above it.
  if (options.Baseline && doc.Settings.BaselineRow && *doc.Settings.BaselineRow <= rows) {
    const int y = std::max(inner, ScreenOf(*doc.Settings.BaselineRow, options) - 1);
    std::uint8_t* row = picture.Row(y);
    for (int x = inner; x < picture.Width() - inner; ++x) {
      if (IsPaper(row[x], kInsidePaper, kOutsidePaperIndex)) row[x] = kBaselineIndex;
    }
  }

  // The grid leaves ink whole, so letters stay readable at every zoom.
  if (options.Grid && zoom >= 2) {
    for (int y = inner; y < picture.Height() - inner; ++y) {
      std::uint8_t* row = picture.Row(y);
      const bool gridRow = (y - inner) % zoom == 0;
      for (int x = inner; x < picture.Width() - inner; ++x) {
        const bool onLine = gridRow || (x - inner) % zoom == 0;
        if (onLine &&
            (IsPaper(row[x], kInsidePaper, kOutsidePaperIndex) || row[x] == kBaselineIndex)) {
          row[x] = kGridIndex;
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
