/*
 * Turns a font choice into a strip of sample glyphs and paints it enlarged. Both entry points open
 * a renderer for the length of one call and hand it to a shared drawing step, which leaves either
 * a finished picture or an error text. Painting then works from those two members alone, so a
 * repaint never opens the font again.
 */
#include "main_futil/font_dialog/font_preview.h"

#include <QPainter>
#include <cstring>

#include "font/code_page_encoding.h"

namespace tobrin {

namespace {
constexpr int kSide = GlyphSurface::kSide;
}  // namespace

std::vector<int> FontPreview::CodesOf(int charset) {
  // The resize pads a short script with spaces and cuts a long one, so ShowDrawn can index kCount
  // codes without a check.
  std::vector<int> codes = EncodeText(charset, ScriptLetters(charset)).Codes;
  codes.resize(kCount, ' ');
  return codes;
}

FontPreview::FontPreview(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FontPreview::ShowFont(const FontChoice& choice) {
  std::string error;
  const std::unique_ptr<GlyphRenderer> renderer = GlyphRenderer::Open(choice, &error);
  ShowDrawn(renderer.get(), choice.Charset, error);
}

void FontPreview::ShowFontFile(const FontFileChoice& choice) {
  std::string error;
  const std::unique_ptr<GlyphRenderer> renderer = OpenFontFile(choice, &error);
  ShowDrawn(renderer.get(), choice.Font.Charset, error);
}

void FontPreview::ShowDrawn(GlyphRenderer* renderer, int charset, const std::string& error) {
  // The picture is made anew and filled with paper even when there is no renderer, so a failed
  // choice does not keep showing the previous font.
  picture_ = QImage(kSide * kCount, kSide, QImage::Format_Grayscale8);
  picture_.fill(255);
  problem_.clear();
  if (renderer == nullptr) {
    problem_ = QString::fromStdString(error);
  } else {
    GlyphSurface surface;
    const std::vector<int> codes = CodesOf(charset);
    for (int i = 0; i < kCount; ++i) {
      renderer->DrawCode(static_cast<std::uint8_t>(codes[static_cast<std::size_t>(i)]), surface);
      for (int y = 0; y < kSide; ++y) {
        // Block i starts at byte i * 32 of each row, one byte per pixel: code 3 fills columns 96
        // to 127.
        std::memcpy(picture_.scanLine(y) + i * kSide, surface.Row(y), kSide);
      }
    }
  }
  update();
}

// Ten blocks of 32 pixels at zoom 2 give 640 x 64; the extra 2 leave room for the frame, 642 x 66.
QSize FontPreview::sizeHint() const { return {kSide * kCount * kZoom + 2, kSide * kZoom + 2}; }

void FontPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!problem_.isEmpty()) {
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, problem_);
    return;
  }
  // Without smooth transformation the image is scaled nearest-neighbour: each pixel a square.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(1, 1, picture_.width() * kZoom, picture_.height() * kZoom), picture_);
  // Faint borders between the blocks show where the import's 32 x 32 surface ends.
  painter.setPen(QColor(0xC0, 0xC0, 0xFF));
  // Running to kCount inclusive draws the closing line too. The picture starts at x = 1, so the
  // line at 64 covers the last screen column of block 0.
  for (int i = 0; i <= kCount; ++i) {
    const int x = i * kSide * kZoom;
    painter.drawLine(x, 0, x, kSide * kZoom + 1);
  }
  painter.drawRect(0, 0, kSide * kCount * kZoom, kSide * kZoom + 1);
}

}  // namespace tobrin
