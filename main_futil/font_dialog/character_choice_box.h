#pragma once

#include <QGroupBox>

#include "main_futil/font_dialog/character_choice.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tobrin {

// "Characters" in the font dialog: a list typed as --chars takes it and a UTF-8 text file of
// the product's strings; both empty is the code page, unless the characters are `required`
// (adding to a Unicode font), which also offers "Replace characters the font has".
class CharacterChoiceBox : public QGroupBox {
  Q_OBJECT
 public:
  CharacterChoiceBox(const CharacterChoice& initial, bool required, QWidget* parent = nullptr);

  CharacterChoice Choice() const;
  // Why the choice cannot be taken, or nothing.
  std::optional<QString> Refusal() const;

  QLineEdit* ListEdit() const { return list_; }
  QLineEdit* FileEdit() const { return file_; }
  QCheckBox* ReplaceBox() const { return replace_; }

 private:
  bool required_ = false;
  QLineEdit* list_ = nullptr;
  QLineEdit* file_ = nullptr;
  QPushButton* browse_ = nullptr;
  QCheckBox* replace_ = nullptr;
};

}  // namespace tobrin
