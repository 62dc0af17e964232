// The sample-text preview: the drawing core composes the line, this window shows it with its
// figures and edits the spacing settings.
#include "main_futil/preview_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "export/c_source_writer.h"
#include "export/file_formats.h"
#include "export/rom_table.h"
#include "font/advance_rule.h"
#include "font/code_page_encoding.h"
#include "font/font_file.h"
#include "font/unicode_font_file.h"
#include "font/unicode_line_font.h"
#include "platform/widgets/palette_bitmap.h"

namespace tobrin {
namespace {

// Goes through a PaletteBitmap so that the result has palette indexes, which ShownPixel reads back
// with pixelIndex.
QImage ImageOf(const draw::Surface& surface) {
  PaletteBitmap bitmap(surface.Width(), surface.Height());
  bitmap.CopyFrom(surface);
  return bitmap.Image();
}

// Pixels an arrow of a scroll bar moves the picture.
constexpr int kScrollStep = 20;

// Each entry has to match the pattern in SetDisplaySize, since a chosen preset takes the same way
// as typed text.
constexpr const char* kDisplayPresets[] = {"128 x 64", "128 x 128", "240 x 128", "320 x 240"};

QLabel* Label(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

QString Pixels(int count) {
  return count == 1 ? QStringLiteral("1 pixel") : QStringLiteral("%1 pixels").arg(count);
}

QSpinBox* SpinBox(int minimum, int maximum, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(minimum, maximum);
  return box;
}

}  // namespace

SampleTextEdit::SampleTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // Room for four lines and a fifth begun; more scroll.
  setFixedHeight(9 * fontMetrics().lineSpacing() / 2 + 2 * frameWidth() +
                 static_cast<int>(2 * document()->documentMargin()));
}

// Puts a window of this size to the right of `beside` with a gap of 8, else to the left, else over
// it at the screen's edge. Example: `beside` covers x 0 to 1199 on a screen 1920 wide, and the new
// window is 760 wide. On the right it would run from 1208 to 1967, past 1919; on the left it would
// start at -768. With 720 pixels free on the right and none on the left, it ends up at x 1160.
QPoint PlaceBeside(const QRect& beside, const QSize& size, const QRect& available) {
  constexpr int kGap = 8;
  // QRect's right and bottom are the last pixels inside, hence the + 1 and - 1 in these sums.
  const int right = beside.right() + 1 + kGap;
  const int left = beside.left() - kGap - size.width();
  int x = right;
  if (right + size.width() - 1 > available.right()) {
    if (left >= available.left()) {
      x = left;
    } else {
      // Neither side has room: against the screen's edge on the side with more of it.
      const int roomRight = available.right() - beside.right();
      const int roomLeft = beside.left() - available.left();
      x = roomRight >= roomLeft ? available.right() + 1 - size.width() : available.left();
    }
  }
  // The left and top limits are applied last, so a window larger than the screen keeps its top
  // left corner in view.
  x = std::max(x, available.left());
  int y = std::min(beside.top(), available.bottom() + 1 - size.height());
  y = std::max(y, available.top());
  return {x, y};
}

PreviewPicture::PreviewPicture(QWidget* parent) : QAbstractScrollArea(parent) {
  viewport()->setBackgroundRole(QPalette::Window);
  horizontalScrollBar()->setSingleStep(kScrollStep);
  verticalScrollBar()->setSingleStep(kScrollStep);
}

// Takes the whole picture's size and a function that draws a requested part of it; only the part
// in view is held as an image.
void PreviewPicture::SetPicture(QSize size, PartDrawer drawPart) {
  // Both are stored before the ranges change, because shrinking a range can move a scroll bar and
  // draw at once with the new drawer. The last call covers the case where no bar moved.
  size_ = size;
  drawPart_ = std::move(drawPart);
  SetScrollRanges();  // may scroll, and so draw
  DrawShownPart();
}

// x and y count from the whole picture's corner. Scrolled 100 to the right, x 130 is column 30 of
// the held image; a pixel outside that image gives -1, which is no palette index.
int PreviewPicture::ShownPixel(int x, int y) const {
  const int partX = x - shownPart_.Left;
  const int partY = y - shownPart_.Top;
  if (partX < 0 || partY < 0 || partX >= shownPart_.Width || partY >= shownPart_.Height) return -1;
  return image_.pixelIndex(partX, partY);
}

std::size_t PreviewPicture::HeldBytes() const {
  return static_cast<std::size_t>(image_.sizeInBytes());
}

// A bar stops where the picture's last pixel meets the view's edge: a picture 1000 wide in a view
// of 700 gives 0 to 300. A picture smaller than the view would give a negative end, which max
// turns into 0, so it cannot scroll.
void PreviewPicture::SetScrollRanges() {
  const QSize view = viewport()->size();
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setPageStep(view.height());
  horizontalScrollBar()->setRange(0, std::max(0, size_.width() - view.width()));
  verticalScrollBar()->setRange(0, std::max(0, size_.height() - view.height()));
}

void PreviewPicture::DrawShownPart() {
  const QSize view = viewport()->size();
  const draw::PictureRect wanted{.Left = horizontalScrollBar()->value(),
                                 .Top = verticalScrollBar()->value(),
                                 .Width = view.width(),
                                 .Height = view.height()};
  const draw::Surface part = drawPart_ ? drawPart_(wanted) : draw::Surface();
  // The size comes from what was drawn, which may differ from what the view asked for, so
  // ShownPixel does not read past the image.
  shownPart_ = {wanted.Left, wanted.Top, part.Width(), part.Height()};
  image_ = ImageOf(part);
  viewport()->update();
}

void PreviewPicture::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.drawImage(0, 0, image_);
}

void PreviewPicture::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  SetScrollRanges();
  DrawShownPart();
}

// Qt calls this after a scroll bar has moved. The distances are not used, as the part is drawn
// anew from the bars' positions.
void PreviewPicture::scrollContentsBy(int, int) { DrawShownPart(); }

// Without a unicodeSource, or when it returns null, the document's own code-page font is shown.
// The timer is created before ShowSample, whose change of text runs Refresh, and Refresh may start
// it.
PreviewWindow::PreviewWindow(FontDocument& doc, std::function<const UnicodeFont*()> unicodeSource,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), UnicodeSource(std::move(unicodeSource)), doc_(doc) {
  setObjectName(QStringLiteral("PreviewWindow"));
  setWindowTitle(QStringLiteral("Preview and spacing"));
  costTimer_ = new QTimer(this);
  costTimer_->setSingleShot(true);
  costTimer_->setInterval(kCostDelayMs);
  connect(costTimer_, &QTimer::timeout, this, &PreviewWindow::ShowFormatCosts);
  BuildControls();
  ShowSample(doc_.Params.Charset);
  resize(760, 600);
}

// The connections come last, so filling the combo boxes and setting the first values runs no
// handler.
void PreviewWindow::BuildControls() {
  edtText = new SampleTextEdit(this);
  edtText->setObjectName(QStringLiteral("edtText"));
  cbZoom = new QComboBox(this);
  // The factor is stored as the item's data, where Options reads it; zoom z sits at index z -
  // kMinZoom, which is how 2x is picked below.
  for (int zoom = draw::kMinZoom; zoom <= draw::kMaxZoom; ++zoom) {
    cbZoom->addItem(QStringLiteral("%1x").arg(zoom), zoom);
  }
  cbZoom->setCurrentIndex(2 - draw::kMinZoom);
  cbGrid = new QCheckBox(QStringLiteral("&Grid"), this);
  cbBaseline = new QCheckBox(QStringLiteral("&Baseline"), this);
  cbBaseline->setChecked(true);
  cbDisplay = new QComboBox(this);
  cbDisplay->setEditable(true);
  for (const char* preset : kDisplayPresets) cbDisplay->addItem(QString::fromUtf8(preset));
  cbDisplay->setToolTip(QStringLiteral("A preset, or the display's size typed as W x H"));

  pbPreview = new PreviewPicture(this);
  pbPreview->setObjectName(QStringLiteral("pbPreview"));
  pbPreview->setMinimumHeight(120);

  lTextSize = new QLabel(this);
  lFits = new QLabel(this);
  lOverflow = new QLabel(this);
  lOverflow->setWordWrap(true);
  lMissing = new QLabel(this);
  lMissing->setWordWrap(true);
  lRomCost = new QLabel(this);
  lFormatCosts = new QLabel(this);
  lFormatCosts->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  lFormatCosts->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A format's reason for refusing a Unicode font is a long line: it wraps, and the window
  // keeps its width.
  lFormatCosts->setWordWrap(true);

  cbPitch = new QComboBox(this);
  cbPitch->addItem(QStringLiteral("Proportional"));
  cbPitch->addItem(QStringLiteral("Fixed"));
  seFixedAdvance = SpinBox(kMinAdvance, kMaxAdvance, this);
  seGap = SpinBox(0, kMaxGap, this);
  seSpace = SpinBox(kMinAdvance, kMaxAdvance, this);

  auto* view = new QHBoxLayout;
  view->addWidget(Label(QStringLiteral("&Zoom:"), cbZoom, this));
  view->addWidget(cbZoom);
  view->addWidget(cbGrid);
  view->addWidget(cbBaseline);
  view->addSpacing(16);
  view->addWidget(Label(QStringLiteral("&Display:"), cbDisplay, this));
  view->addWidget(cbDisplay);
  view->addStretch();

  auto* spacingBox = new QGroupBox(QStringLiteral("Spacing"), this);
  auto* spacing = new QGridLayout(spacingBox);
  spacing->addWidget(Label(QStringLiteral("&Pitch:"), cbPitch, spacingBox), 0, 0);
  spacing->addWidget(cbPitch, 0, 1);
  spacing->addWidget(Label(QStringLiteral("Fixed &advance:"), seFixedAdvance, spacingBox), 0, 2);
  spacing->addWidget(seFixedAdvance, 0, 3);
  spacing->addWidget(Label(QStringLiteral("Ga&p between glyphs:"), seGap, spacingBox), 1, 0);
  spacing->addWidget(seGap, 1, 1);
  spacing->addWidget(Label(QStringLiteral("&Space advance:"), seSpace, spacingBox), 1, 2);
  spacing->addWidget(seSpace, 1, 3);
  spacing->setColumnStretch(4, 1);

  auto* text = new QHBoxLayout;
  text->addWidget(Label(QStringLiteral("&Text:"), edtText, this));
  text->addWidget(edtText, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(text);
  layout->addLayout(view);
  layout->addWidget(pbPreview, 1);
  layout->addWidget(lTextSize);
  layout->addWidget(lFits);
  layout->addWidget(lOverflow);
  layout->addWidget(lMissing);
  layout->addWidget(lRomCost);
  layout->addWidget(lFormatCosts);
  layout->addWidget(spacingBox);

  connect(edtText, &QPlainTextEdit::textChanged, this, [this] {
    if (!showingSample_) sampleCharset_ = -1;  // typed over: it stays when the font changes
    Refresh();
  });
  connect(cbZoom, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(cbGrid, &QCheckBox::toggled, this, [this] { Refresh(); });
  connect(cbBaseline, &QCheckBox::toggled, this, [this] { Refresh(); });
  connect(cbDisplay, &QComboBox::currentTextChanged, this, [this](const QString& size) {
    if (SetDisplaySize(size)) Refresh();
  });
  connect(cbPitch, &QComboBox::currentIndexChanged, this, [this] { SpacingEdited(); });
  for (QSpinBox* box : {seFixedAdvance, seGap, seSpace}) {
    connect(box, &QSpinBox::valueChanged, this, [this] { SpacingEdited(); });
  }
}

// Takes a size such as "128 x 64", "128X64" or "128*64" and stores it. Other text, 0 or a side
// over kMaxDisplaySide gives false and keeps the old size, so a half-typed "128 x" leaves the
// preview as it was.
bool PreviewWindow::SetDisplaySize(const QString& text) {
  static const QRegularExpression kSize(
      QStringLiteral("^\\s*(\\d{1,4})\\s*[xX*]\\s*(\\d{1,4})\\s*$"));
  const QRegularExpressionMatch match = kSize.match(text);
  if (!match.hasMatch()) return false;
  const int width = match.captured(1).toInt();
  const int height = match.captured(2).toInt();
  if (width < 1 || height < 1 || width > draw::kMaxDisplaySide || height > draw::kMaxDisplaySide) {
    return false;
  }
  displayWidth_ = width;
  displayHeight_ = height;
  return true;
}

draw::PreviewOptions PreviewWindow::Options() const {
  return {.DisplayWidth = displayWidth_,
          .DisplayHeight = displayHeight_,
          .Zoom = cbZoom->currentData().toInt(),
          .Grid = cbGrid->isChecked(),
          .Baseline = cbBaseline->isChecked()};
}

// Several changes within one event lead to a single redraw: the first call queues it and the
// others return. Deleting the window drops the queued call.
void PreviewWindow::ScheduleRefresh() {
  if (refreshPending_) return;
  refreshPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // A direct Refresh in the meantime has cleared the flag and shown the latest state, so
        // there is nothing left to do.
        if (refreshPending_) Refresh();
      },
      Qt::QueuedConnection);
}

void PreviewWindow::ShowSample(int charset) {
  // The flag tells the textChanged handler that this text is not the user's, so sampleCharset_
  // survives the change. It is set before setText, which runs that handler at once.
  showingSample_ = true;
  sampleCharset_ = charset;
  edtText->setText(QString::fromStdString(SampleText(charset)));  // refreshes
  showingSample_ = false;
}

// A sample still untouched gives way to one for the new charset; text the user typed
// (sampleCharset_ is -1) stays and is only drawn again.
void PreviewWindow::FontReplaced() {
  if (sampleCharset_ >= 0 && sampleCharset_ != doc_.Params.Charset) {
    ShowSample(doc_.Params.Charset);
  } else {
    Refresh();
  }
}

// Works out what the window shows from the current document and text: the encoding, the layout,
// the picture, the messages and costs, and last the spacing fields. The picture goes on using
// drawnFont_, preview_ and drawnWith_ when it is scrolled later, so these are members, and they
// are set before SetPicture, which draws at once.
void PreviewWindow::Refresh() {
  refreshPending_ = false;
  ++refreshes_;
  std::string typed = edtText->text().toStdString();
  // Encoding depends on the text and the charset alone, so a change of a glyph or the zoom reuses
  // the last result.
  if (typed != encodedFrom_ || doc_.Params.Charset != encodedCharset_) {
    encoded_ = EncodeText(doc_.Params.Charset, std::string_view(typed));
    encodedFrom_ = std::move(typed);
    encodedCharset_ = doc_.Params.Charset;
  }
  const UnicodeFont* unicode = UnicodeSource ? UnicodeSource() : nullptr;
  const FontDocument* drawn = &doc_;
  drawnFont_.emplace(doc_);
  // The line's glyphs and codes are kept in members and drawn with lineDoc_, so the layout below
  // runs the same way for both kinds of font.
  if (unicode != nullptr) {
    const QList<uint> characters = edtText->text().toUcs4();
    UnicodeLine line =
        MakeUnicodeLine(*unicode, std::u32string(characters.begin(), characters.end()));
    lineGlyphs_ = std::move(line.Glyphs);
    unicodeText_ = std::move(line.Text);
    // The document is the session's current word on the cell and the settings.
    lineDoc_.Params = doc_.Params;
    lineDoc_.Settings = doc_.Settings;
    lineDoc_.FontName = unicode->FontName;
    drawn = &lineDoc_;
    drawnFont_.emplace(lineDoc_, lineGlyphs_);
  }
  const EncodedText& text = unicode != nullptr ? unicodeText_ : encoded_;
  const draw::PreviewOptions options = Options();
  preview_.Layout = draw::LayOutText(*drawnFont_, text.Codes, AdvanceRuleOf(*drawn));
  preview_.Overflows = draw::Overflows(preview_.Layout, options);
  drawnWith_ = options;
  const draw::PictureRect bounds = draw::PictureBounds(preview_.Layout, options);
  pbPreview->SetPicture(QSize(bounds.Width, bounds.Height), [this](const draw::PictureRect& part) {
    return draw::DrawTextPreviewPart(*drawnFont_, preview_.Layout, drawnWith_, part);
  });

  const draw::TextLayout& layout = preview_.Layout;
  lTextSize->setText(QStringLiteral("Text: %1 x %2 pixels").arg(layout.Width).arg(layout.Height));
  lFits->setText(QStringLiteral("Fits: %1 x %2 of %3 x %4")
                     .arg(layout.Width)
                     .arg(layout.Height)
                     .arg(displayWidth_)
                     .arg(displayHeight_));
  lFits->setVisible(!preview_.Overflows);
  QString overflow;
  if (preview_.Overflows) {
    QStringList excess;
    const bool lines = layout.LineWidths.size() > 1;
    for (std::size_t line = 0; line < layout.LineWidths.size(); ++line) {
      const int width = layout.LineWidths[line];
      if (width <= displayWidth_) continue;
      excess << (lines ? QStringLiteral("line %1 is ").arg(line + 1) : QString()) +
                    Pixels(width - displayWidth_) + QStringLiteral(" too wide");
    }
    if (layout.Height > displayHeight_) {
      excess << Pixels(layout.Height - displayHeight_) + QStringLiteral(" too high");
    }
    overflow = QStringLiteral("Warning: the text does not fit the %1 x %2 display (%3).")
                   .arg(displayWidth_)
                   .arg(displayHeight_)
                   .arg(excess.join(QStringLiteral(", ")));
  }
  lOverflow->setText(overflow);
  lOverflow->setVisible(!overflow.isEmpty());

  QStringList missing;
  for (const char32_t character : text.Missing) {
    missing << QString::fromStdString(Utf8Of(character));
  }
  const QString missingLead = unicode != nullptr
                                  ? QStringLiteral("Not in the font, drawn as boxes: ")
                                  : QStringLiteral("Not in the font's code page, drawn as boxes: ");
  lMissing->setText(missing.isEmpty() ? QString() : missingLead + missing.join(QLatin1Char(' ')));
  lMissing->setVisible(!missing.isEmpty());

  // The C export's figures read the code-page table; a Unicode font's C cost is a line of the
  // table of every format, as tobrin-cli info --rom shows it.
  lRomCost->setVisible(unicode == nullptr);
  const RomCost cost = ExportRomCost(doc_);
  lRomCost->setText(
      QStringLiteral("ROM on a 32-bit target: %1 bytes (bitmaps %2, characters %3, structures 24)")
          .arg(cost.Total())
          .arg(cost.Bitmaps)
          .arg(cost.CharInfo));
  // Every format's cost takes tens of milliseconds to work out: shown at once when the window
  // opens, then once the edits pause, so that a click or a stroke in the editor stays immediate.
  if (costsOf_.empty()) {
    ShowFormatCosts();
  } else {
    // Starting a running timer begins its wait again, so a run of edits gets one calculation after
    // the last.
    costTimer_->start();
  }
  ShowSpacing();
}

void PreviewWindow::ShowFormatCosts() {
  // A Unicode font's image holds its cell and settings, which the document shares with it.
  const UnicodeFont* unicode = UnicodeSource ? UnicodeSource() : nullptr;
  // The serialized font serves as the key of the shown table: equal bytes mean equal figures, so a
  // change of zoom or text does not work them out again.
  std::vector<std::byte> image =
      unicode != nullptr ? SerializeUnicodeFontFile(*unicode) : SerializeFontFile(doc_);
  if (image == costsOf_) return;  // empty until the first showing; a font image never is
  const std::string table = RomTableText(FormatCosts(doc_, {}, unicode));
  costsOf_ = std::move(image);
  QString text = QStringLiteral("ROM of each export format:\n") + QString::fromStdString(table);
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  lFormatCosts->setText(text);
}

// Shows the rule in effect, defaults included, rather than the stored settings. While
// showingSpacing_ is set, SpacingEdited ignores the changes made here; without that, filling the
// first field could store old values still standing in the others.
void PreviewWindow::ShowSpacing() {
  const AdvanceRule rule = AdvanceRuleOf(doc_);
  showingSpacing_ = true;
  cbPitch->setCurrentIndex(rule.Pitch == Spacing::Fixed ? 1 : 0);
  seFixedAdvance->setValue(rule.FixedAdvance);
  seGap->setValue(rule.Gap);
  seSpace->setValue(rule.SpaceAdvance);
  showingSpacing_ = false;
  const bool fixed = rule.Pitch == Spacing::Fixed;
  seFixedAdvance->setEnabled(fixed);
  seGap->setEnabled(!fixed);
  seSpace->setEnabled(!fixed);
}

// Only the field the user changed is stored; the others keep their defaults.
void PreviewWindow::SpacingEdited() {
  if (showingSpacing_) return;
  // The fields are compared with the rule in effect, not with the stored settings, because they
  // show defaults too. If the rule gives a gap of 1 and a space advance of 4 and the user makes
  // the gap 2, Gap alone is stored.
  const AdvanceRule rule = AdvanceRuleOf(doc_);
  FontSettings settings = doc_.Settings;
  const Spacing pitch = cbPitch->currentIndex() == 1 ? Spacing::Fixed : Spacing::Proportional;
  if (pitch != rule.Pitch) settings.Pitch = pitch;
  if (seFixedAdvance->value() != rule.FixedAdvance) settings.FixedAdvance = seFixedAdvance->value();
  if (seGap->value() != rule.Gap) settings.Gap = seGap->value();
  if (seSpace->value() != rule.SpaceAdvance) settings.SpaceAdvance = seSpace->value();
  // Nothing to store, so the callback is not run and no step of Undo arises.
  if (settings == doc_.Settings) return;
  if (OnSettingsEdited) {
    OnSettingsEdited(settings);
  } else {
    doc_.Settings = settings;
  }
  Refresh();
}

}  // namespace tobrin
