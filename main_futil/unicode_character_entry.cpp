#include "main_futil/unicode_character_entry.h"

#include <QInputDialog>
#include <QRegularExpression>

namespace tobrin {

QInputDialog* NewGoToCharacterDialog(QWidget* parent, const QString& initial) {
  auto* box = new QInputDialog(parent);
  box->setObjectName(QStringLiteral("dlgGoToCharacter"));
  box->setWindowTitle(QStringLiteral("Go to character"));
  box->setLabelText(QStringLiteral("Character, typed as itself or as U+XXXX:"));
  box->setInputMode(QInputDialog::TextInput);
  box->setTextValue(initial);
  return box;
}

std::optional<char32_t> ReadTypedCharacter(const QString& text, QString* error) {
  const QString typed = text.trimmed();
  static const QRegularExpression codePoint(QStringLiteral("^[Uu]\\+([0-9A-Fa-f]{1,6})$"));
  if (const QRegularExpressionMatch match = codePoint.match(typed); match.hasMatch()) {
    const uint code = match.captured(1).toUInt(nullptr, 16);
    if (code <= 0xFFFF) return static_cast<char32_t>(code);
    *error = QStringLiteral("%1 is beyond U+FFFF: a font holds characters up to U+FFFF.")
                 .arg(typed.toUpper());
    return std::nullopt;
  }
  const QList<uint> characters = typed.toUcs4();
  if (characters.size() == 1 && characters.front() <= 0xFFFF) {
    return static_cast<char32_t>(characters.front());
  }
  if (characters.size() == 1) {
    *error =
        QStringLiteral("%1 is beyond U+FFFF: a font holds characters up to U+FFFF.").arg(typed);
    return std::nullopt;
  }
  *error = typed.isEmpty() ? QStringLiteral("Type a character, or its code point as U+XXXX.")
                           : QStringLiteral(
                                 "\"%1\" is not one character: type a character, or its code "
                                 "point as U+XXXX.")
                                 .arg(typed);
  return std::nullopt;
}

}  // namespace tobrin
