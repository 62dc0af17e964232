/*
 * Builds a fixed-size box once, to be shown many times. Each showing goes through ShowModal, which
 * picks a position, gives the button the focus and blocks in exec(). Both accept() and reject()
 * end in done(), which stores the position that the next ShowModal reads back.
 */
#include "about_unit/about_box.h"

#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "artwork/artwork.h"

namespace tobrin {

TFormAbout* FormAbout = nullptr;

namespace {

// The position is relative to `parent`, which also owns the label. No layout sizes the label, so
// adjustSize() fits it to its text.
QLabel* LineAt(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(x, y);
  label->adjustSize();
  return label;
}

}  // namespace

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FormAbout"));
  setWindowTitle(QStringLiteral("ABOUT"));
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  setFixedSize(302, 191);

  Button1 = new QPushButton(QStringLiteral("O.K."), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(120, 160, 75, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 0, 289, 153);

  Label1 = LineAt(GroupBox1, "Label1", QStringLiteral("Tobrin Application."), 104, 40);
  Label2 = LineAt(GroupBox1, "Label2", QStringLiteral("Author: the Tobrin developers"), 104, 64);
  Label4 = LineAt(GroupBox1, "Label4", QStringLiteral("Contact: tobrin@tobrin.invalid"), 104, 88);
  Label3 = LineAt(GroupBox1, "Label3", QStringLiteral("Revision 1.0.0 2013"), 104, 112);

  Image1 = new QLabel(GroupBox1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(24, 32, 57, 73);
  Image1->setScaledContents(true);
  // The size must be read after setGeometry: it makes the artwork 57 x 73, the label's own size.
  Image1->setPixmap(QPixmap::fromImage(RenderArtwork(QStringLiteral("app"), Image1->size())));

  Button1->setFocus();
}

int TFormAbout::ShowModal(QWidget* mainWindow) {
  if (lastPlace_)
    move(*lastPlace_);
  else
    PlaceForFirstShowing(mainWindow);
  Button1->setFocus();
  return exec();
}

void TFormAbout::PlaceForFirstShowing(QWidget* mainWindow) {
  if (mainWindow == nullptr) return;
  const QRect over = mainWindow->frameGeometry();
  // A main window at left 100 and 800 wide gives 100 + (800 - 302) / 2 = 349. One at left 0 and
  // 200 wide gives -51, which the clamp below raises to area.left().
  int left = over.left() + (over.width() - width()) / 2;
  int top = over.top() + (over.height() - height()) / 2;
  if (const QScreen* screen = mainWindow->screen()) {
    const QRect area = screen->availableGeometry();
    left = std::max(left, area.left());
    top = std::max(top, area.top());
  }
  move(left, top);
}

void TFormAbout::keyPressEvent(QKeyEvent* event) {
  // There is no Cancel: Esc leaves the box open.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  // QDialog's own handler would reject the dialog on Esc, so only the other keys reach it.
  QDialog::keyPressEvent(event);
}

void TFormAbout::done(int result) {
  lastPlace_ = pos();
  QDialog::done(result);
}

}  // namespace tobrin
