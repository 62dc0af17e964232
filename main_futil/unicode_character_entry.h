#pragma once

#include <QString>
#include <optional>

class QInputDialog;
class QWidget;

namespace tobrin {

// "Go to character"'s box, not yet shown: one line for the character, typed as itself ("Ж")
// or as its code point ("U+0416").
QInputDialog* NewGoToCharacterDialog(QWidget* parent, const QString& initial);

// The character a user typed: one character of the Basic Multilingual Plane as itself, or
// "U+" and 1 to 4 hex digits (spaces around either ignored); nothing, with the reason in
// *error, for anything else.
std::optional<char32_t> ReadTypedCharacter(const QString& text, QString* error);

}  // namespace tobrin
