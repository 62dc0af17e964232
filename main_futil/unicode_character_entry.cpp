/*
 * Makes the box for typing a character and turns the typed text into a code point or a message
 * saying why not.
 */
#include "main_futil/unicode_character_entry.h"

#include <QInputDialog>

#include "font/unicode_font.h"
#include "session/unicode_commands.h"

namespace tobrin {

// The parent owns the box; the caller shows it and reads its text.
QInputDialog* NewGoToCharacterDialog(QWidget* parent, const QString& initial) {
  auto* box = new QInputDialog(parent);
  box->setObjectName(QStringLiteral("dlgGoToCharacter"));
  box->setWindowTitle(QStringLiteral("Go to character"));
  box->setLabelText(QStringLiteral("Character, typed as itself or as U+XXXX:"));
  box->setInputMode(QInputDialog::TextInput);
  box->setTextValue(initial);
  return box;
}

// Needs a valid error pointer, which is written only when nothing is returned.
std::optional<char32_t> ReadTypedCharacter(const QString& text, QString* error) {
  const QString typed = text.trimmed();
  const std::optional<char32_t> code = TypedCharacter(typed.toStdString());
  if (code && *code <= kLastBmpCharacter) return code;
  // A code was read but lies above the limit, so the message names the limit instead of calling
  // the text unreadable.
  if (code) {
    *error = QStringLiteral("%1 is beyond U+FFFF: a font holds characters up to U+FFFF.")
                 .arg(typed.toUpper());
  } else if (typed.isEmpty()) {
    *error = QStringLiteral("Type a character, or its code point as U+XXXX.");
  } else {
    *error = QStringLiteral(
                 "\"%1\" is not one character: type a character, or its code point as U+XXXX.")
                 .arg(typed);
  }
  return std::nullopt;
}

}  // namespace tobrin
