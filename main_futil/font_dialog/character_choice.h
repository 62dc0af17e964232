#pragma once

#include <QString>
#include <optional>

#include "font/char_list.h"
#include "platform/text_render/font_file_faces.h"
#include "platform/text_render/glyph_renderer.h"

namespace tobrin {

// The characters an import or "Add characters..." draws: the code page (both fields empty, the
// import's default), or the characters of a list typed as tobrin-cli's --chars takes it (blocks,
// code pages, U+ ranges) and/or of a UTF-8 text file, both together when both are given.
struct CharacterChoice {
  QString List;
  QString TextFile;
  // Adding: characters the font has are drawn again.
  bool Replace = false;

  bool IsCodePage() const { return List.trimmed().isEmpty() && TextFile.trimmed().isEmpty(); }
};

// A font and the characters to draw of it.
struct FontAndCharacters {
  FontChoice Font;
  CharacterChoice Characters;
};

// A face of a font file and the characters to draw of it.
struct FontFileAndCharacters {
  FontFileChoice File;
  CharacterChoice Characters;
};

// The chosen set: the list's characters and the file's; nothing, with the reason in *error,
// for a list ParseCharList refuses, a file that cannot be read or is not UTF-8, or a choice
// that gives no character at all.
std::optional<CharSet> ResolveCharacters(const CharacterChoice& choice, QString* error);

}  // namespace tobrin
