#pragma once

#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

#include "platform/widgets/palette_bitmap.h"

namespace tobrin {

// A widget that reports a left click (press and release inside it) to OnClick, and keeps
// the position of that click in its own coordinates: the cursor position a click handler
// reads. OnClick = nullptr detaches the handler; clicks then do nothing.
//
// With ClickOnPress, the press itself is the click (OnClick runs at once, at the pressed
// position), and a drag follows it: each move with the button held goes to OnDrag, even
// outside the widget, and the release to OnDragEnd. The right button then presses, drags and
// releases as the left one does; ClickButton() tells which of them began it. Another button
// pressed while one is held changes nothing.
class ClickableSurface : public QWidget {
  Q_OBJECT
 public:
  explicit ClickableSurface(QWidget* parent = nullptr);

  std::function<void()> OnClick;
  std::function<void(QPoint at)> OnDrag;
  std::function<void()> OnDragEnd;
  // A key pressed while the surface has the keyboard focus; true when it was handled.
  std::function<bool(int key)> OnKey;
  QPoint ClickPos() const { return clickPos_; }
  Qt::MouseButton ClickButton() const { return button_; }
  void SetClickOnPress(bool on);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The frame that shows the focus is drawn by the panel around the surface.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool pressed_ = false;
  Qt::MouseButton button_ = Qt::NoButton;  // the button held, or of the last click
  bool clickOnPress_ = false;
  QPoint clickPos_;
};

// An image control: shows its 8-bit picture at its top-left corner.
class ImageView : public ClickableSurface {
  Q_OBJECT
 public:
  explicit ImageView(QWidget* parent = nullptr);

  PaletteBitmap& Picture() { return picture_; }
  const PaletteBitmap& Picture() const { return picture_; }
  // The picture is already drawn in memory; this only brings the screen up to date.
  void RepaintNow() { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PaletteBitmap picture_;
};

// A paint box: it has no picture of its own, only what its paint handler copies onto it.
// RepaintNow runs the paint handler at once, whether or not the window is on screen, so the
// result is there before it returns; the screen then shows it without a second redraw.
class PaintBox : public ClickableSurface {
  Q_OBJECT
 public:
  explicit PaintBox(QWidget* parent = nullptr);

  std::function<void()> OnPaint;

  void RepaintNow();
  // Copies a rectangle of an off-screen surface onto the same rectangle of the box.
  void CopyFrom(const PaletteBitmap& source, const QRect& rect);
  // What the box shows, in its own coordinates.
  const QImage& Canvas() const { return canvas_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage canvas_;
  bool canvasFresh_ = false;  // drawn since the last paint: no need to run OnPaint again
  bool painting_ = false;
};

// A sunken panel that draws the focus frame of the surface inside it: a line of the
// highlight colour in the margin around the surface that has the keyboard focus, so the
// surface's own picture stays as it is.
class FocusFramePanel : public QFrame {
  Q_OBJECT
 public:
  explicit FocusFramePanel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tobrin
