#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <string_view>
#include <vector>

#include "platform/text_render/font_file_faces.h"
#include "platform/text_render/glyph_renderer.h"

namespace tobrin {

// A few characters of a font drawn by the glyph renderer exactly as the import draws them:
// one 32 x 32 block per code side by side, shown enlarged so that single pixels show.
class FontPreview : public QWidget {
  Q_OBJECT

 public:
  // The codes shown, as bytes of the chosen script: "Aa" and letters that are the script's
  // own (ScriptLetters), so that a font without them shows it.
  static std::vector<int> CodesOf(int charset);
  static constexpr int kCount = 10;
  static constexpr int kZoom = 2;

  explicit FontPreview(QWidget* parent = nullptr);

  // Draws the choice; a font that cannot be opened leaves an empty picture and the reason.
  void ShowFont(const FontChoice& choice);
  // The same for a face of a font file.
  void ShowFontFile(const FontFileChoice& choice);

  // The blocks at their real size: 8-bit grey, 0 ink and 255 paper, code i at x = 32 * i.
  const QImage& Picture() const { return picture_; }
  const QString& Problem() const { return problem_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Draws the script's codes with `renderer`, or shows `error` when there is none.
  void ShowDrawn(GlyphRenderer* renderer, int charset, const std::string& error);

  QImage picture_;
  QString problem_;
};

}  // namespace tobrin
