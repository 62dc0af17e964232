/*
 * Lays out the list, the text file with its browse button and, when characters are required, the
 * replace box, and hands their state out as a CharacterChoice. Choice() copies the fields as
 * typed; Refusal() runs that copy through ResolveCharacters, so the box accepts just what
 * resolving accepts at that moment.
 */
#include "main_futil/font_dialog/character_choice_box.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tobrin {

CharacterChoiceBox::CharacterChoiceBox(const CharacterChoice& initial, bool required,
                                       QWidget* parent)
    : QGroupBox(QStringLiteral("Characters"), parent), required_(required) {
  setObjectName(QStringLiteral("gbCharacters"));
  list_ = new QLineEdit(initial.List);
  list_->setObjectName(QStringLiteral("edtCharacters"));
  list_->setPlaceholderText(required ? QStringLiteral("Cyrillic, Arrows, U+20AC")
                                     : QStringLiteral("the script's code page"));
  list_->setToolTip(
      QStringLiteral("Blocks (Basic Latin, Cyrillic), code pages (cp1252), ranges "
                     "(U+0020-U+007E, 0x20-0x7E, 32-126) and characters (U+20AC, 0x20AC, 8364), "
                     "separated by commas; a name in any case, or its start when no other "
                     "name starts so"));
  file_ = new QLineEdit(initial.TextFile);
  file_->setObjectName(QStringLiteral("edtCharactersFile"));
  file_->setPlaceholderText(QStringLiteral("only the characters of a UTF-8 text"));
  browse_ = new QPushButton(QStringLiteral("..."));
  browse_->setFixedWidth(32);
  connect(browse_, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Text of the characters"), file_->text(),
        QStringLiteral("Text files (*.txt *.c *.h *.json *.po);;All files (*)"));
    // A cancelled file dialog gives an empty path, and the path typed before then stays.
    if (!path.isEmpty()) file_->setText(path);
  });

  auto* grid = new QGridLayout(this);
  auto* listLabel = new QLabel(QStringLiteral("&List:"));
  listLabel->setBuddy(list_);
  auto* fileLabel = new QLabel(QStringLiteral("&Text file:"));
  fileLabel->setBuddy(file_);
  grid->addWidget(listLabel, 0, 0);
  grid->addWidget(list_, 0, 1, 1, 2);
  grid->addWidget(fileLabel, 1, 0);
  grid->addWidget(file_, 1, 1);
  grid->addWidget(browse_, 1, 2);
  // Without `required` there is no replace box: replace_ stays null, and Choice() reports Replace
  // as false.
  if (required) {
    replace_ = new QCheckBox(QStringLiteral("&Replace characters the font has"));
    replace_->setChecked(initial.Replace);
    grid->addWidget(replace_, 2, 0, 1, 3);
  }
}

CharacterChoice CharacterChoiceBox::Choice() const {
  return {list_->text(), file_->text(), replace_ != nullptr && replace_->isChecked()};
}

std::optional<QString> CharacterChoiceBox::Refusal() const {
  const CharacterChoice choice = Choice();
  // Two blank fields mean the code page and pass only when characters are not required; otherwise
  // they go on to ResolveCharacters, which refuses an empty choice.
  if (choice.IsCodePage() && !required_) return std::nullopt;
  QString error;
  // The set itself is dropped, only the reason matters here; a named text file is read anew on
  // each call.
  if (!ResolveCharacters(choice, &error)) return error;
  return std::nullopt;
}

}  // namespace tobrin
