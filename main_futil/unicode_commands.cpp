// The commands of Unicode fonts in the window: "Go to character...", "Add characters..." and
// "Convert to Unicode font" (Font menu), and the import of chosen characters
// that the font dialog's "Characters" box asks for.
#include <QAction>
#include <QMenu>
#include <memory>
#include <string>
#include <vector>

#include "component_control_lib/component_control.h"
#include "font/character_names.h"
#include "import/unicode_import.h"
#include "main_futil/main_form.h"
#include "main_futil/unicode_char_map.h"
#include "main_futil/unicode_character_entry.h"
#include "session/command_rules.h"
#include "session/unicode_commands.h"

namespace tobrin {

namespace {

// The code point, followed by the character's name when a name table is installed and has an entry
// for it; otherwise the code point alone.
QString Named(const char32_t code) {
  QString text = QString::fromStdString(CodePointName(code));
  if (const CharacterNames* names = InstalledCharacterNames()) {
    const std::string name = names->NameOf(code);
    if (!name.empty()) text += QLatin1Char(' ') + QString::fromStdString(name);
  }
  return text;
}

QString CharacterCount(std::size_t count) {
  return count == 1 ? QStringLiteral("1 character") : QStringLiteral("%1 characters").arg(count);
}

// "U+0E01, U+0E02 and 3 more": the first few of a list, for a status line.
QString FirstCodes(const std::vector<char32_t>& codes) {
  // Seven missing codes are shown as the first five, then "and 2 more".
  constexpr std::size_t kShown = 5;
  QStringList shown;
  for (std::size_t i = 0; i < codes.size() && i < kShown; ++i) {
    shown << QString::fromStdString(CodePointName(codes[i]));
  }
  QString text = shown.join(QStringLiteral(", "));
  if (codes.size() > kShown) text += QStringLiteral(" and %1 more").arg(codes.size() - kShown);
  return text;
}

}  // namespace

// Selects a typed character and brings its row into view. Cancelling ends it silently, while
// unreadable text and a character the font lacks each get a message; in all these cases the
// selection stays as it was.
void TMainForm::GoToCharacter1Click(QObject*) {
  if (!IsEnabled(session_, CommandId::GoToCharacter)) return;
  const std::optional<QString> typed = dialogs_.AskCharacter(this, QString());
  if (!typed) return;
  QString error;
  const std::optional<char32_t> code = ReadTypedCharacter(*typed, &error);
  if (!code) {
    dialogs_.ShowMessage(this, error);
    return;
  }
  if (!session_.Unicode().Contains(*code)) {
    dialogs_.ShowMessage(this, QStringLiteral("The font has no character %1.").arg(Named(*code)));
    return;
  }
  // Gets the same trimmed text that ReadTypedCharacter read, so the character selected here is the
  // one just looked up in the font.
  GoToCharacter(session_, typed->trimmed().toStdString());
  unicodeMap->ScrollTo(*code);
}

// Adds characters drawn from a chosen font to the open one. The choice is resolved and the
// renderer opened before AddCharactersToFont is called, so a failure in either leaves the font
// unchanged.
void TMainForm::AddCharacters1Click(QObject*) {
  if (!IsEnabled(session_, CommandId::AddCharacters)) return;
  const std::optional<FontAndCharacters> chosen =
      dialogs_.ChooseFontAndCharacters(this, {dlgFont, dlgAddCharacters}, true);
  if (!chosen) return;
  // Kept before the choice is resolved, so that one which fails is offered again the next time.
  dlgAddCharacters = chosen->Characters;
  QString error;
  const std::optional<CharSet> characters = ResolveCharacters(chosen->Characters, &error);
  if (!characters) {
    dialogs_.ShowMessage(this, error);
    return;
  }
  std::string why;
  const std::unique_ptr<GlyphRenderer> renderer = GlyphRenderer::Open(chosen->Font, &why);
  if (!renderer) {
    dialogs_.ShowMessage(this, QString::fromStdString(why));
    return;
  }
  const std::vector<char32_t> codes = characters->Codes();
  const AddedCharacters added =
      AddCharactersToFont(session_, *renderer, codes, chosen->Characters.Replace);
  // The parts after the first appear only when their count is not zero, for example: "Added 3
  // characters, replaced 1 character; 7 characters not in DejaVu Sans:" and then the first codes.
  QString done =
      QStringLiteral("Added %1").arg(CharacterCount(static_cast<std::size_t>(added.Added)));
  if (added.Replaced > 0) {
    done += QStringLiteral(", replaced %1")
                .arg(CharacterCount(static_cast<std::size_t>(added.Replaced)));
  }
  if (!added.Kept.empty()) {
    done += QStringLiteral(", kept %1 the font has").arg(CharacterCount(added.Kept.size()));
  }
  if (!added.Missing.empty()) {
    // All three texts go in with one call, so a percent sign in the family name is not taken for a
    // marker.
    done += QStringLiteral("; %1 not in %2: %3")
                .arg(CharacterCount(added.Missing.size()),
                     QString::fromStdString(chosen->Font.Family), FirstCodes(added.Missing));
  }
  ShowStatus(done);
  // The warning an import of the same characters gives.
  if (added.LimitWarning) dialogs_.ShowMessage(this, QString::fromStdString(*added.LimitWarning));
}

void TMainForm::ConvertToUnicode1Click(QObject*) {
  if (!IsEnabled(session_, CommandId::ConvertToUnicode)) return;
  // When the conversion reports false, the status line keeps its text.
  if (!ConvertToUnicode(session_)) return;
  ShowStatus(QStringLiteral("Converted to a Unicode font of %1")
                 .arg(CharacterCount(session_.Unicode().Size())));
}

// Supplies only the import step for an installed family; ImportCharactersBy resolves the
// characters and reports the result. The lambda may capture by reference because it is called
// before that method returns.
bool TMainForm::ImportChosenCharacters(const FontAndCharacters& chosen) {
  return ImportCharactersBy(chosen.Characters, [&](const std::vector<char32_t>& codes) {
    return ImportUnicodeFamily(session_, chosen.Font, codes);
  });
}

// The same path for a face read from a font file: only the import call differs.
bool TMainForm::ImportChosenFileCharacters(const FontFileAndCharacters& chosen) {
  return ImportCharactersBy(chosen.Characters, [&](const std::vector<char32_t>& codes) {
    return ImportUnicodeFontFileFace(session_, chosen.File, codes);
  });
}

// The common course of both imports: resolve the characters, run the import on their codes, show
// the outcome. False means either that the choice could not be resolved, so no import ran, or that
// the import itself failed.
bool TMainForm::ImportCharactersBy(const CharacterChoice& characters,
                                   const UnicodeImportOf& import) {
  QString error;
  const std::optional<CharSet> chosen = ResolveCharacters(characters, &error);
  if (!chosen) {
    dialogs_.ShowMessage(this, error);
    return false;
  }
  const UnicodeImportOutcome outcome = import(chosen->Codes());
  // Called for a failed import too, with its error, so callers need only the returned flag.
  ShowImport({outcome.imported, outcome.error, outcome.notes, outcome.drawn});
  return outcome.imported;
}

}  // namespace tobrin
