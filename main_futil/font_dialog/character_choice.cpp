/*
 * Joins the characters of the typed list and of the text file into one set; an input that is blank
 * after trimming is skipped, and the first one that fails ends the work with its reason.
 */
#include "main_futil/font_dialog/character_choice.h"

#include <QFile>
#include <string>

namespace tobrin {

std::optional<CharSet> ResolveCharacters(const CharacterChoice& choice, QString* error) {
  CharSet chosen;
  const QString list = choice.List.trimmed();
  if (!list.isEmpty()) {
    std::string why;
    const std::optional<CharSet> listed = ParseCharList(list.toStdString(), UnicodeBlocks(), &why);
    if (!listed) {
      *error = QStringLiteral("Characters: %1").arg(QString::fromStdString(why));
      return std::nullopt;
    }
    chosen.Add(*listed);
  }
  const QString path = choice.TextFile.trimmed();
  if (!path.isEmpty()) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      *error =
          QStringLiteral("Cannot read the text file %1.\n%1: %2").arg(path, file.errorString());
      return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    std::string why;
    const std::optional<CharSet> used = CharactersOfText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &why);
    if (!used) {
      *error = QStringLiteral("The text file %1: %2.").arg(path, QString::fromStdString(why));
      return std::nullopt;
    }
    chosen.Add(*used);
  }
  // Two blank inputs end here as well, so a caller for whom blank means the code page has to test
  // IsCodePage() before it calls.
  if (chosen.Empty()) {
    *error = QStringLiteral("No characters are chosen.");
    return std::nullopt;
  }
  return chosen;
}

}  // namespace tobrin
