#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/unicode_import.h"
#include "platform/text_render/font_file_faces.h"
#include "platform/text_render/glyph_renderer.h"

// The commands that make and grow a Unicode font in the session: the import of chosen
// characters, Add characters from a second face, Convert to Unicode font. The dialogs that
// choose the face and the characters belong to the caller.
namespace tobrin {

class EditSession;

struct UnicodeImportOutcome {
  bool imported = false;
  std::string error;               // why nothing changed, when not imported
  std::vector<std::string> notes;  // what the user is told: a strike's size, ink lost at the
                                   // 32 x 32 limit, the characters the face lacks
  FontChoice drawn;                // the choice with the point size actually drawn
  std::vector<char32_t> missing;   // the characters the face lacks, left out, ascending
};

// A new Unicode font of the chosen characters of the family (of a face of a font file), as
// ImportUnicodeFont draws it. Nothing changes when the font cannot be opened or has none of
// the characters.
UnicodeImportOutcome ImportUnicodeFamily(EditSession& session, const FontChoice& choice,
                                         std::span<const char32_t> codes);
UnicodeImportOutcome ImportUnicodeFontFileFace(EditSession& session, const FontFileChoice& choice,
                                               std::span<const char32_t> codes);

// Draws the characters the face has into a new Unicode font (ImportDrawnUnicodeFont): its
// proposed output name and document name, no current file, a new history, the first
// character selected, the document modified. The characters the face lacks are left out and
// listed, never drawn.
UnicodeImportOutcome ImportUnicodeFont(EditSession& session, const FontChoice& choice,
                                       GlyphRenderer& renderer, std::span<const char32_t> codes);

// Add characters: usable while a Unicode font is loaded.
bool CanAddCharacters(const EditSession& session);
// Draws the characters of a second face into the font at its cell, on its baseline
// (AddCharacters); characters the font has are drawn again only with `replace`. One step of
// Undo when a character came or changed; the selection stays.
AddedCharacters AddCharactersToFont(EditSession& session, GlyphRenderer& renderer,
                                    std::span<const char32_t> codes, bool replace);

// Convert to Unicode font: usable while a code-page font is loaded.
bool CanConvertToUnicode(const EditSession& session);
// The code-page font becomes a Unicode font with the same glyphs at their characters
// (ConvertToUnicodeFont), the same cell, names and settings, as one step of Undo: Undo gives
// the code-page font back, with its file. The Unicode font has no file yet (Save asks for
// one, so the code-page file is not overwritten unasked). False when it is not usable.
bool ConvertToUnicode(EditSession& session);

// Go to character: usable while a Unicode font is loaded.
bool CanGoToCharacter(const EditSession& session);
// What Go to character takes: one character as typed ("Ж") or its code point as U+XXXX (1 to
// 6 hex digits, either case), spaces around it ignored; nothing for any other text.
std::optional<char32_t> TypedCharacter(std::string_view text);
// Selects the typed character when the font holds it; false, and nothing changed, otherwise.
bool GoToCharacter(EditSession& session, std::string_view text);

}  // namespace tobrin
