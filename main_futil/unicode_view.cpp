// The window with a Unicode font: the scrolling character map in place of the 16 x 16 one, the
// selected character's code point and name in the status line.
#include <QLabel>
#include <QStatusBar>

#include "font/character_names.h"
#include "main_futil/main_form.h"
#include "main_futil/unicode_char_map.h"

namespace tobrin {

void TMainForm::BuildUnicodeControls() {
  unicodeMap = new UnicodeCharMap(session_, imgABC->parentWidget());
  unicodeMap->setObjectName(QStringLiteral("unicodeMap"));
  unicodeMap->hide();
  lCharName = new QLabel(StatusBar1);
  lCharName->setObjectName(QStringLiteral("lCharName"));
  StatusBar1->addPermanentWidget(lCharName);
  lCharName->hide();
}

int TMainForm::MapWidth() const {
  if (session_.FontLoaded() && session_.HoldsUnicode()) return UnicodeCharMap::WidthFor(CellW());
  return session_.FontLoaded() ? draw::MapViewSide(CellW()) : draw::kMapLeastSide;
}

void TMainForm::ArrangeUnicodeMap() {
  const bool unicode = session_.FontLoaded() && session_.HoldsUnicode();
  unicodeMap->setGeometry(imgABC->geometry());
  unicodeMap->setVisible(unicode);
  imgABC->setVisible(!unicode);
  lCharName->setVisible(unicode);
}

QString TMainForm::SelectedCharacterText() const {
  const char32_t code = session_.SelectedChar();
  QString text = QString::fromStdString(CodePointName(code));
  if (const CharacterNames* names = InstalledCharacterNames()) {
    const std::string name = names->NameOf(code);
    if (!name.empty()) text += QLatin1Char(' ') + QString::fromStdString(name);
  }
  return text;
}

void TMainForm::ShowUnicodeSelection() {
  ArrangeUnicodeMap();
  pbChar->RepaintNow();  // the editor, its preview and the map
  lCharCode->setText(QString::fromStdString(CodePointName(session_.SelectedChar())));
  lCharCode->adjustSize();
  lCharName->setText(SelectedCharacterText());
}

}  // namespace tobrin
