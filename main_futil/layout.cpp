// Placing the panels for the cell size, and the title with the unsaved-changes star.
#include <QFrame>
#include <QGroupBox>
#include <QStatusBar>

#include "draw/geometry.h"
#include "main_futil/main_form.h"
#include "main_futil/surface_widgets.h"

namespace tobrin {

void TMainForm::ArrangePanels() {
  // The map grows past its least size for cells of 31 and 32 pixels; without a font it
  // shows its least size.
  const int mapWidth = MapWidth();
  const int mapHeight = session_.FontLoaded() ? draw::MapViewSide(CellH()) : draw::kMapLeastSide;
  imgABC->setGeometry(4, 4, mapWidth, mapHeight);
  // The same size again keeps the map's contents.
  imgABC->Picture().SetSize(mapWidth, mapHeight);
  ArrangeUnicodeMap();

  panelABC->setGeometry(4, panelABC->y(), imgABC->width() + 8, imgABC->height() + 8);
  panelChar->setGeometry(panelABC->x() + panelABC->width() + 4, panelABC->y(), 486, 517);

  const int boxWidth = draw::EditorSide(CellW());
  const int boxHeight = draw::EditorSide(CellH());
  pbChar->setGeometry((panelChar->width() - boxWidth) / 2, (panelChar->height() - boxHeight) / 2,
                      boxWidth, boxHeight);

  panelCharCtrl->move(panelChar->x() + panelChar->width() + 4, panelChar->y());
  gbCharInfo->setGeometry(panelChar->x(), gbFontProp->y(),
                          panelChar->width() + panelCharCtrl->width() + 4, gbCharInfo->height());

  // The window is exactly as wide and as high as the panels need; the bars along the top
  // and the bottom follow its width, the status bar its height.
  const int width = panelCharCtrl->x() + panelCharCtrl->width() + 8;
  const int clientHeight = kLeastClientHeight + (mapHeight - draw::kMapLeastSide);
  const int menuHeight = height() - client_->height();
  client_->setFixedSize(width, clientHeight);
  setFixedSize(width, menuHeight + clientHeight);
  CoolBar1->resize(width, CoolBar1->height());
  StatusBar1->setGeometry(0, clientHeight - StatusBar1->height(), width, StatusBar1->height());

  gbFontProp->setGeometry(imgABC->x(), gbFontProp->y(), panelABC->width(), gbFontProp->height());
}

void TMainForm::SetModified(bool flag) {
  SessionCommand command(session_);
  session_.SetModified(flag);
  session_.Tell(Changed::FileState);  // shown again even when it was so already
}

void TMainForm::ShowFileState(bool nameGiven) {
  Modified = session_.Modified();
  if (nameGiven) DocumentName = QString::fromStdString(session_.DocumentName());
  ShowTitle(kApplicationTitle + (Modified ? QStringLiteral("* : '") : QStringLiteral(" : '")) +
            DocumentName + QStringLiteral("'"));
}

void TMainForm::ShowTitle(const QString& title) {
  // Qt reads "[*]" in a title as the place of its modified mark and drops it; doubled, it
  // shows as itself.
  QString literal = title;
  literal.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(literal);
}

}  // namespace tobrin
