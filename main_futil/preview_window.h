#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "draw/text_line.h"
#include "font/code_page_encoding.h"
#include "font/font_document.h"
#include "font/unicode_font.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTimer;

namespace tobrin {

// The sample text: several lines, Enter starting the next one, Tab moving on to the next
// control; text() and setText() as a one-line field has them.
class SampleTextEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit SampleTextEdit(QWidget* parent = nullptr);
  QString text() const { return toPlainText(); }
  void setText(const QString& text) { setPlainText(text); }
};

// Where a window of `size` (its frame) goes beside the main window's frame `beside`: to its
// right, else to its left, else against the screen's edge on the side with more room, top
// aligned with it; always within `available` as far as it fits there.
QPoint PlaceBeside(const QRect& beside, const QSize& size, const QRect& available);

// A picture larger than its view, drawn part by part: only what is in view is drawn and held,
// so the memory is the view's whatever the picture's size. The picture's top-left corner is
// at the view's top-left corner when nothing is scrolled; the scroll bars move over the rest.
class PreviewPicture : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // Draws the part of the picture a rectangle of it covers (draw::DrawTextPreviewPart).
  using PartDrawer = std::function<draw::Surface(const draw::PictureRect&)>;

  explicit PreviewPicture(QWidget* parent = nullptr);
  // A new picture of `size`: the part in view is drawn at once.
  void SetPicture(QSize size, PartDrawer drawPart);

  QSize PictureSize() const { return size_; }
  // The part drawn and shown, in the picture's pixels.
  draw::PictureRect ShownPart() const { return shownPart_; }
  // The palette index of the picture's pixel (x, y), -1 outside the part drawn.
  int ShownPixel(int x, int y) const;
  // The bytes of the pictures it holds: the part drawn and the image shown of it.
  std::size_t HeldBytes() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void SetScrollRanges();
  void DrawShownPart();

  QSize size_;
  PartDrawer drawPart_;
  draw::Surface part_;
  draw::PictureRect shownPart_;
  QImage image_;  // part_ in the palette's colours
};

// "Preview and spacing": lines of sample text drawn with the document's glyphs as the
// display will draw it, inside a display frame, and the spacing settings that decide how the
// pen moves. Non-modal; it reads the document afresh on each refresh, and hands spacing
// settings edited to the main window through OnSettingsEdited (without one, it stores them).
class PreviewWindow : public QWidget {
  Q_OBJECT
 public:
  // `unicodeSource` gives the Unicode font the text is drawn with and the cost table counts
  // (see UnicodeSource); known from the first drawing on.
  PreviewWindow(FontDocument& doc, std::function<const UnicodeFont*()> unicodeSource,
                QWidget* parent = nullptr);

  // Runs with the settings the user's edit gives, when they differ from the document's: the
  // main window's edit session stores them as one step of Undo.
  std::function<void(const FontSettings&)> OnSettingsEdited;
  // The Unicode font the text is drawn with, character by character, while there is one
  // (nullptr for a code-page font); its cell and settings are the document's.
  std::function<const UnicodeFont*()> UnicodeSource;

  // The document changed: the preview is drawn again once the current event is handled, so
  // a burst of edits (a drag stroke) costs one redraw.
  void ScheduleRefresh();
  // Draws the preview and the figures now.
  void Refresh();
  // Another font replaced the document: a sample line the user has not typed over follows
  // its script.
  void FontReplaced();

  // The display frame as typed ("240 x 128", "240x128"); false, and nothing changed, for
  // anything else.
  bool SetDisplaySize(const QString& text);

  // --- controls, public for the tests and the screenshot ---
  SampleTextEdit* edtText = nullptr;
  QComboBox* cbZoom = nullptr;
  QCheckBox* cbGrid = nullptr;
  QCheckBox* cbBaseline = nullptr;
  QComboBox* cbDisplay = nullptr;
  QLabel* lTextSize = nullptr;
  QLabel* lFits = nullptr;  // "Fits: 103 x 15 of 128 x 64" while the text fits
  QLabel* lOverflow = nullptr;
  QLabel* lMissing = nullptr;
  QLabel* lRomCost = nullptr;
  // What each export format's data takes, one line a format, and the smallest.
  QLabel* lFormatCosts = nullptr;
  QComboBox* cbPitch = nullptr;
  QSpinBox* seFixedAdvance = nullptr;
  QSpinBox* seGap = nullptr;
  QSpinBox* seSpace = nullptr;
  PreviewPicture* pbPreview = nullptr;

  // The text as last laid out; the picture is drawn part by part by pbPreview.
  struct LaidOut {
    draw::TextLayout Layout;
    bool Overflows = false;
  };
  const LaidOut& LastPreview() const { return preview_; }
  int Refreshes() const { return refreshes_; }

 private:
  void BuildControls();
  // Puts the sample line of `charset`'s script into the text field.
  void ShowSample(int charset);
  void ShowSpacing();
  // Works out the formats' costs again when the font differs from the one they were worked
  // out for: a change of the sample text or the zoom costs no export.
  void ShowFormatCosts();
  // How long the cost table waits after a change for the next one.
  static constexpr int kCostDelayMs = 250;
  void SpacingEdited();
  draw::PreviewOptions Options() const;

  FontDocument& doc_;
  LaidOut preview_;
  draw::PreviewOptions drawnWith_;
  std::optional<draw::LineFont> drawnFont_;  // the document, or lineDoc_ with lineGlyphs_
  // The text as last encoded, kept so that an edit of a glyph does not encode it again.
  std::string encodedFrom_;
  int encodedCharset_ = -1;
  EncodedText encoded_;
  // With a Unicode font: the cell and settings the line is drawn with, the glyphs of the
  // characters it uses and its codes.
  FontDocument lineDoc_;
  std::vector<GlyphBits> lineGlyphs_;
  EncodedText unicodeText_;
  int displayWidth_ = 128;
  int displayHeight_ = 64;
  int sampleCharset_ = -1;  // the script whose sample line the text field holds, -1 typed
  bool refreshPending_ = false;
  bool showingSpacing_ = false;
  bool showingSample_ = false;
  int refreshes_ = 0;
  std::vector<std::byte> costsOf_;  // the font file image the shown costs were worked out for
  QTimer* costTimer_ = nullptr;     // runs ShowFormatCosts once the changes pause
};

}  // namespace tobrin
