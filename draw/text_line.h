#pragma once

#include <span>
#include <vector>

#include "draw/palette.h"
#include "draw/surface.h"
#include "font/advance_rule.h"
#include "font/font_document.h"
#include "font/glyph_bits.h"

// Lines of text drawn as the firmware's proportional-font engine draws the exported C font,
// for the preview window and `tobrin-cli render`. Qt-free; the picture depends only on the
// arguments.
//
//   std::vector<int> codes = EncodeText(doc.Params.Charset, u8"Hello");  // code_page_encoding.h
//   draw::TextPreview preview =
//       draw::RenderTextPreview(doc, codes, AdvanceRuleOf(doc), {.DisplayWidth = 128});
//   preview.Picture  // palette indices (palette.h), preview.Layout.Width, preview.Overflows
//
// Codes 0..255 are the font's characters: a code the C file holds (32..255) draws its glyph's
// Width columns and CellHeight rows at the pen and moves the pen by the rule's advance; the
// others (0..31) draw nothing and leave the pen where it is, as the library skips a character
// its font lacks. Any other code stands for a character outside the font's code page and is
// drawn as a hollow box: CellHeight rows high, half the cell width (at least 3, and for a fixed
// pitch at most the fixed advance) wide, moving the pen as a glyph of that width would.
// A line break (code 10, '\n') starts the next line at the left, CellHeight rows lower: the
// font's line distance, as the library steps from line to line.
namespace tobrin::draw {

inline constexpr int kLineBreak = '\n';

// The glyphs a line is drawn from: a code-page document draws its codes 32..255; a line of a
// Unicode font gives each different character of the line a code of its own from 32 on, as
// many as the line has, and takes the cell and the settings from `header`. Codes 0..31 are
// skipped; any other code is a box. The document and the glyphs must outlive the view.
class LineFont {
 public:
  LineFont(const FontDocument& doc) : doc_(&doc) {}  // NOLINT: a document is a line font
  LineFont(const FontDocument& header, const std::vector<GlyphBits>& glyphs)
      : doc_(&header), glyphs_(&glyphs) {}

  const FontDocument& Header() const { return *doc_; }
  // Whether `code` draws a glyph (and is not a box or skipped).
  bool Draws(int code) const;
  // The glyph of a code that Draws, its ink cut to the cell (exported_glyphs.h).
  GlyphBits GlyphOf(int code) const;

 private:
  const FontDocument* doc_;
  const std::vector<GlyphBits>* glyphs_ = nullptr;
};

// One glyph or box of the text, in device pixels from the text's top-left corner.
struct PlacedGlyph {
  int Code = 0;     // the code drawn; negative (kNotInCodePage) for a box
  int X = 0;        // the pen position where it starts
  int Columns = 0;  // columns drawn from X on
  int Rows = 0;     // rows drawn from the top of its line
  int Y = 0;        // the top row of its line
  bool Box() const { return Code < 0; }
  bool operator==(const PlacedGlyph&) const = default;
};

struct TextLayout {
  std::vector<PlacedGlyph> Glyphs;  // in text order; skipped codes are not listed
  int Width = 0;    // columns covered by drawn pixels: the right edge of the rightmost glyph
  int Advance = 0;  // where the pen ends on the longest line: its width as the library measures
  int Height = 0;   // rows covered: down to the last line with drawn pixels, or 0 without any
  // Each line's Width, one entry a line (a text without a line break has one); a line wider
  // than the display is what does not fit.
  std::vector<int> LineWidths{0};
};

// The hollow box's width for a character outside the code page.
int BoxColumns(const LineFont& font, const AdvanceRule& rule);

TextLayout LayOutText(const LineFont& font, std::span<const int> codes, const AdvanceRule& rule);

struct PreviewOptions {
  int DisplayWidth = 128;  // the display frame in device pixels, each 1..4096
  int DisplayHeight = 64;
  int Zoom = 1;          // screen pixels a device pixel, 1..8
  bool Grid = false;     // a light grey line at each device pixel's left and top, zoom 2 on
  bool Baseline = true;  // mark the document's baseline row, when it has one
};

inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 8;
inline constexpr int kMaxDisplaySide = 4096;

// The colours of the picture besides ink (black) and paper (white).
inline constexpr Rgb kOutsidePaper = 0xFFCCCC;  // the part of the line beyond the display
inline constexpr Rgb kOutsideInk = 0xFF0000;    // ink beyond the display
inline constexpr Rgb kBoxColour = 0x7F7F7F;     // a character outside the code page
inline constexpr Rgb kBaselineColour = 0x0066FF;
inline constexpr Rgb kBorderColour = 0x7F7F7F;

// True when drawn pixels reach beyond the display frame (Width or Height too large).
bool Overflows(const TextLayout& layout, const PreviewOptions& options);

// The screen position of device pixel (x, y)'s top-left corner: the picture has a one-pixel
// border, then the device pixels Zoom x Zoom each, the line's top-left at device (0, 0).
inline constexpr int kPictureBorder = 1;
inline int ScreenOf(int device, const PreviewOptions& options) {
  return kPictureBorder + device * options.Zoom;
}

// The picture: a dark grey border around max(display, line) device pixels; inside the display
// white paper with black ink, beyond it pale red paper with red ink; boxes dark grey; paper
// of the row just above each line's baseline (FontSettings::BaselineRow) blue; then the grid.
// Options out of range are clamped.
Surface DrawTextPreview(const LineFont& font, const TextLayout& layout,
                        const PreviewOptions& options);

// A rectangle of the picture's screen pixels: columns Left..Left+Width-1, rows Top..Top+Height-1.
struct PictureRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const PictureRect&) const = default;
};

// The whole picture DrawTextPreview draws, at (0, 0), without drawing it.
PictureRect PictureBounds(const TextLayout& layout, const PreviewOptions& options);

// The part `part` of DrawTextPreview's picture, cut to the picture, pixel for pixel as the
// whole picture has it; its pixel (0, 0) is the part's top-left corner. A view that draws only
// what it shows needs memory for its view alone, whatever the display, the zoom or the text.
Surface DrawTextPreviewPart(const LineFont& font, const TextLayout& layout,
                            const PreviewOptions& options, const PictureRect& part);

struct TextPreview {
  TextLayout Layout;
  Surface Picture;
  bool Overflows = false;
};

TextPreview RenderTextPreview(const LineFont& font, std::span<const int> codes,
                              const AdvanceRule& rule, const PreviewOptions& options);

}  // namespace tobrin::draw
