/*
 * Turns raw mouse, key and focus events into callbacks, and paints the 8-bit pictures of the
 * widgets built on them. A press sets pressed_ and button_, and moves and releases count only
 * while they match. PaintBox fills its canvas through OnPaint, whose handler is expected to call
 * CopyFrom; two flags keep that from running twice or without end. The focus frame is painted by
 * the parent panel, which a surface asks to update when its focus changes.
 */
#include "main_futil/surface_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace tobrin {

ClickableSurface::ClickableSurface(QWidget* parent) : QWidget(parent) {}

void ClickableSurface::SetClickOnPress(bool on) {
  clickOnPress_ = on;
  // The right button paints; no menu comes up after it.
  setContextMenuPolicy(on ? Qt::PreventContextMenu : Qt::DefaultContextMenu);
}

void ClickableSurface::mousePressEvent(QMouseEvent* event) {
  const Qt::MouseButton button = event->button();
  if (pressed_ && !(event->buttons() & button_)) pressed_ = false;  // its release went elsewhere
  if (!pressed_ && (button == Qt::LeftButton || (clickOnPress_ && button == Qt::RightButton))) {
    pressed_ = true;
    button_ = button;
    if (clickOnPress_) {
      // Set before OnClick runs, because the handler reads the position through ClickPos().
      clickPos_ = event->position().toPoint();
      if (OnClick) OnClick();
    }
  }
  QWidget::mousePressEvent(event);
}

void ClickableSurface::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_ && clickOnPress_ && (event->buttons() & button_) && OnDrag) {
    OnDrag(event->position().toPoint());
  }
  QWidget::mouseMoveEvent(event);
}

void ClickableSurface::mouseReleaseEvent(QMouseEvent* event) {
  if (pressed_ && event->button() == button_) {
    pressed_ = false;
    // Without click-on-press, a release outside the widget cancels the click and clickPos_ keeps
    // the earlier position.
    if (clickOnPress_) {
      if (OnDragEnd) OnDragEnd();
    } else if (rect().contains(event->position().toPoint())) {
      clickPos_ = event->position().toPoint();
      if (OnClick) OnClick();
    }
  }
  QWidget::mouseReleaseEvent(event);
}

void ClickableSurface::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is masked out so that keypad keys count as plain ones; with Shift, Ctrl or Alt
  // held, the key goes on to QWidget.
  if (OnKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      OnKey(event->key())) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

namespace {

// The panel's margin around the surface, where the focus frame lies. Only that is painted
// again: a repaint of the editor itself would redraw the map without its selection frame.
void UpdateFocusFrame(QWidget* surface) {
  if (surface->parentWidget() == nullptr) return;
  // Three pixels cover the whole frame: for a surface starting at x = 10 the outline runs at 9,
  // and its pen fills pixels 8 and 9.
  const QRect around = surface->geometry().adjusted(-3, -3, 3, 3);
  surface->parentWidget()->update(QRegion(around).subtracted(QRegion(surface->geometry())));
}

}  // namespace

void ClickableSurface::focusInEvent(QFocusEvent* event) {
  UpdateFocusFrame(this);
  QWidget::focusInEvent(event);
}

void ClickableSurface::focusOutEvent(QFocusEvent* event) {
  UpdateFocusFrame(this);
  QWidget::focusOutEvent(event);
}

FocusFramePanel::FocusFramePanel(QWidget* parent) : QFrame(parent) {}

void FocusFramePanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  // Direct children only, because geometry() is relative to a widget's own parent and must be in
  // this panel's coordinates.
  for (const auto* surface : findChildren<ClickableSurface*>(Qt::FindDirectChildrenOnly)) {
    if (!surface->hasFocus() || !surface->isVisible()) continue;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // Two pixels wide, just outside the surface.
    painter.drawRect(surface->geometry().adjusted(-1, -1, 1, 1));
  }
}

ImageView::ImageView(QWidget* parent) : ClickableSurface(parent) {}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_.Image());
}

PaintBox::PaintBox(QWidget* parent) : ClickableSurface(parent) {}

void PaintBox::RepaintNow() {
  if (OnPaint) OnPaint();
  update();
}

void PaintBox::CopyFrom(const PaletteBitmap& source, const QRect& rect) {
  // A new canvas starts white, since the copy may cover only part of it. The colour table is taken
  // from the source here and not on later copies.
  if (canvas_.size() != size() || canvas_.format() != QImage::Format_Indexed8) {
    canvas_ = QImage(size(), QImage::Format_Indexed8);
    canvas_.setColorTable(source.Image().colorTable());
    canvas_.fill(PaletteBitmap::IndexOf(qRgb(255, 255, 255)));
  }
  // Clipping to both images keeps the memcpy inside their rows; at one byte a pixel, area.left()
  // is also the byte offset. An empty overlap has its bottom above its top, so no row is copied.
  const QRect area = rect.intersected(source.Image().rect()).intersected(canvas_.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::memcpy(canvas_.scanLine(y) + area.left(), source.Row(y) + area.left(),
                static_cast<std::size_t>(area.width()));
  }
  canvasFresh_ = true;
  // An update asked for during paintEvent would bring another paint, which would run OnPaint
  // again, and so on without end.
  if (!painting_) update();
}

void PaintBox::paintEvent(QPaintEvent*) {
  painting_ = true;
  if (!canvasFresh_ && OnPaint) OnPaint();
  painting_ = false;
  // The flag is good for one paint: the next one runs OnPaint again unless CopyFrom has been
  // called in between.
  canvasFresh_ = false;
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_);
}

}  // namespace tobrin
