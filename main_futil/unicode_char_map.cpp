/*
 * Shows a Unicode font as a scrolling grid and lets mouse and keyboard move the session's
 * selection. The session owns the font, cell and selected character; this widget keeps only the
 * row table, the scroll position and the drawn cells. FontChanged must run when characters or cell
 * size change, because scrolling, clicks and keys all rely on its row table. Every change of view
 * ends in Redraw, which draws the cells into memory, and paintEvent then adds the labels. Clicks
 * and keys hand the new character to the session and do not redraw by themselves.
 */
#include "main_futil/unicode_char_map.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "font/cell_size.h"
#include "font/char_list.h"
#include "session/edit_session.h"

namespace tobrin {

namespace {

// Three rows a notch of the wheel, as text views scroll.
constexpr int kRowsPerWheelStep = 3;
// The labels' largest pixel size; smaller cells write them smaller, to stay on their row.
constexpr int kLabelPixels = 12;

}  // namespace

UnicodeCharMap::UnicodeCharMap(EditSession& session, QWidget* parent)
    : ClickableSurface(parent), session_(session) {
  setFocusPolicy(Qt::StrongFocus);
  scrollBar_ = new QScrollBar(Qt::Vertical, this);
  scrollBar_->setObjectName(QStringLiteral("sbUnicodeRows"));
  // The bar takes no focus, so a click on it leaves the arrow keys with the map.
  scrollBar_->setFocusPolicy(Qt::NoFocus);
  // Serves the wheel and the user's own scrolling. FontChanged and ScrollTo block this signal and
  // redraw themselves, so that one change draws once.
  connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { Redraw(); });
  OnClick = [this] { Clicked(); };
  OnKey = [this](int key) { return SelectionKey(key, true); };
}

int UnicodeCharMap::WidthFor(int cellWidth) {
  const int scrollBar = QScrollBar(Qt::Vertical).sizeHint().width();
  return std::max(kLabelWidth + draw::MapSide(std::clamp(cellWidth, 1, kMaxCellSide)) + scrollBar,
                  draw::kMapLeastSide);
}

draw::CellSize UnicodeCharMap::Cell() const {
  // The document holds the cell during a command too, before the Unicode font takes it over.
  const CellSize cell = session_.Cell();
  return {cell.Width(), cell.Height()};
}

QRect UnicodeCharMap::CellsRect() const {
  return {kLabelWidth, 0, width() - kLabelWidth - scrollBar_->width(), height()};
}

std::size_t UnicodeCharMap::FirstRow() const {
  return static_cast<std::size_t>(scrollBar_->value());
}

std::size_t UnicodeCharMap::VisibleRows() const {
  return static_cast<std::size_t>(draw::VisibleUnicodeRows(height(), Cell()));
}

void UnicodeCharMap::FontChanged() {
  rows_ = draw::UnicodeMapRows(session_.Unicode());
  const auto shown = static_cast<int>(VisibleRows());
  // setRange can move the value and would then redraw before the selection is in view;
  // ShowSelection at the end draws instead.
  const QSignalBlocker quiet(scrollBar_);
  // With 40 rows and 10 in view the range is 0 to 30 and a page step 9, leaving one row in common.
  // A font that fits gives the range 0 to 0.
  scrollBar_->setRange(0, std::max(static_cast<int>(rows_.Count()) - shown, 0));
  scrollBar_->setPageStep(std::max(shown - 1, 1));
  ShowSelection();
}

void UnicodeCharMap::ShowSelection() {
  // ScrollTo redraws when it finds the row, so Redraw is needed here only when the selected
  // character has none.
  if (!ScrollTo(session_.SelectedChar())) Redraw();
}

bool UnicodeCharMap::ScrollTo(char32_t code) {
  const std::optional<std::size_t> row = rows_.RowOf(code);
  if (!row) return false;
  const std::size_t first = FirstRow();
  const std::size_t shown = VisibleRows();
  // With first 10 and 8 rows in view, rows 10 to 17 stay put and row 18 becomes the top one. Near
  // the end the bar stops at its maximum, and the row then lies lower in the view.
  if (*row < first || *row >= first + shown) {
    const QSignalBlocker quiet(scrollBar_);
    scrollBar_->setValue(static_cast<int>(*row));
  }
  Redraw();
  return true;
}

void UnicodeCharMap::Redraw() {
  const QRect cells = CellsRect();
  if (surface_.Width() != cells.width() || surface_.Height() != cells.height()) {
    surface_ = draw::Surface(cells.width(), cells.height());
    picture_.SetSize(cells.width(), cells.height());
  }
  std::optional<char32_t> selected;
  if (session_.HoldsUnicode()) selected = session_.SelectedChar();
  draw::DrawUnicodeMapRows(surface_, session_.Unicode(), rows_, FirstRow(), Cell(), selected);
  picture_.CopyFrom(surface_);
  update();
}

QString UnicodeCharMap::CodeLabel(char32_t rowStart) {
  return QString::fromStdString(CodePointName(rowStart));
}

QString UnicodeCharMap::BlockLabel(std::size_t row) const {
  if (row >= rows_.Count()) return {};
  const UnicodeBlock* block = BlockOf(UnicodeBlocks(), rows_.StartOf(row));
  return block == nullptr ? QString() : QString::fromStdString(block->Name);
}

void UnicodeCharMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(kLabelWidth, 0, picture_.Image());

  const draw::CellSize cell = Cell();
  const int pitch = draw::MapPitch(cell.height);
  QFont font(LabelFamily());
  // A pitch of 10 gives 8 pixels and a pitch of 17 stops at 12; below 6 the text is not made
  // smaller.
  font.setPixelSize(std::clamp(pitch - 2, 6, kLabelPixels));
  painter.setFont(font);
  const QFontMetrics metrics(font);
  const int codeWidth = metrics.horizontalAdvance(QStringLiteral("U+FFFF"));
  const std::size_t first = FirstRow();
  // The inner min keeps the unsigned subtraction from wrapping: with first 5 and 3 rows it gives 3
  // - 3 = 0, so no label is drawn.
  const std::size_t shown = std::min(VisibleRows(), rows_.Count() - std::min(first, rows_.Count()));
  for (std::size_t r = 0; r < shown; ++r) {
    const QRect line(4, static_cast<int>(r) * pitch + 1, kLabelWidth - 8, pitch - 1);
    painter.setPen(QColor(0x50, 0x50, 0x50));
    // The name gives up the width of a code plus 6 pixels, so a long block name is cut short
    // before the code at the right.
    const QRect nameRect = line.adjusted(0, 0, -codeWidth - 6, 0);
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(BlockLabel(first + r), Qt::ElideRight, nameRect.width()));
    painter.setPen(Qt::black);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, CodeLabel(rows_.StartOf(first + r)));
  }
}

void UnicodeCharMap::wheelEvent(QWheelEvent* event) {
  const int steps = event->angleDelta().y() / 120;
  if (steps == 0) return;
  // An angle of 120 is one notch, positive when turned away from the user, hence the minus: 240
  // moves six rows up. The bar limits the result to its range.
  scrollBar_->setValue(scrollBar_->value() - steps * kRowsPerWheelStep);
  event->accept();
}

void UnicodeCharMap::resizeEvent(QResizeEvent* event) {
  ClickableSurface::resizeEvent(event);
  const int bar = scrollBar_->sizeHint().width();
  scrollBar_->setGeometry(width() - bar, 0, bar, height());
  // A new height changes how many rows are in view, so the range and page step are worked out
  // again.
  if (session_.HoldsUnicode()) FontChanged();
}

void UnicodeCharMap::Clicked() {
  const QPoint at = ClickPos() - CellsRect().topLeft();
  const std::optional<char32_t> code =
      draw::UnicodeCodeAt(rows_, FirstRow(), Cell(), at.x(), at.y());
  // A row also has cells for code points the font lacks; a click on one selects nothing.
  if (code && session_.Unicode().Contains(*code)) session_.SelectChar(*code);
  setFocus(Qt::MouseFocusReason);  // the arrow keys work on the map from now on
}

void UnicodeCharMap::Select(std::optional<char32_t> code) {
  // No target, or the character already selected, leaves the session alone, as when a key is
  // pressed at the edge of the map.
  if (code && *code != session_.SelectedChar()) session_.SelectChar(*code);
}

std::optional<char32_t> UnicodeCharMap::NearestInRow(std::size_t row, int column) const {
  const char32_t start = rows_.StartOf(row);
  const UnicodeFont& font = session_.Unicode();
  // Looks outward from the column, left before right: from column 5 it tries 5, 4, 6, 3, 7, so of
  // two equally near characters the lower code wins. Fifteen steps reach the whole row from either
  // end.
  for (int distance = 0; distance < draw::kUnicodeRowLength; ++distance) {
    for (const int col : {column - distance, column + distance}) {
      if (col < 0 || col >= draw::kUnicodeRowLength) continue;
      const char32_t code = start + static_cast<char32_t>(col);
      if (font.Contains(code)) return code;
    }
  }
  return std::nullopt;
}

bool UnicodeCharMap::SelectionKey(int key, bool onMap) {
  if (!session_.HoldsUnicode() || rows_.Empty()) return false;
  const UnicodeFont& font = session_.Unicode();
  const std::span<const UnicodeChar> chars = font.Chars();
  const char32_t selected = session_.SelectedChar();
  // The binary search needs the characters in ascending code order. It finds the selected one, or
  // the next higher if the font does not hold it.
  const auto at =
      std::lower_bound(chars.begin(), chars.end(), selected,
                       [](const UnicodeChar& each, char32_t code) { return each.Code < code; });
  const std::size_t row = rows_.RowOf(selected).value_or(0);
  const int column = static_cast<int>(selected % draw::kUnicodeRowLength);
  const std::size_t last = rows_.Count() - 1;
  auto rowsAway = [&](std::ptrdiff_t delta) {
    // Signed arithmetic, so that going 9 rows up from row 2 gives -7 and is clamped to row 0
    // instead of wrapping.
    const auto target = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(row) + delta, 0,
                                                   static_cast<std::ptrdiff_t>(last));
    return NearestInRow(static_cast<std::size_t>(target), column);
  };
  // A page keeps one row of the old view: 10 rows in view move by 9. The lower limit of 2 makes it
  // at least one row.
  const auto page =
      static_cast<std::ptrdiff_t>(onMap ? std::max<std::size_t>(VisibleRows(), 2) - 1 : 1);
  switch (key) {
    case Qt::Key_PageUp:
      Select(rowsAway(-page));
      return true;
    case Qt::Key_PageDown:
      Select(rowsAway(page));
      return true;
    default:
      break;
  }
  // In the editor the arrows are reported as not handled; only the page keys above work from
  // there.
  if (!onMap) return false;
  switch (key) {
    case Qt::Key_Left:
      // Left and Right step through the characters the font holds, so gaps and row ends are
      // skipped. At either end the key still counts as handled.
      if (at != chars.begin()) Select(std::prev(at)->Code);
      return true;
    case Qt::Key_Right:
      if (at != chars.end() && std::next(at) != chars.end()) Select(std::next(at)->Code);
      return true;
    case Qt::Key_Up:
      Select(rowsAway(-1));
      return true;
    case Qt::Key_Down:
      Select(rowsAway(1));
      return true;
    default:
      return false;
  }
}

}  // namespace tobrin
