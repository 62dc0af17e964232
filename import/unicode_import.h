#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "font/font_document.h"
#include "font/unicode_font.h"
#include "platform/text_render/font_file_faces.h"
#include "platform/text_render/glyph_renderer.h"

// Drawing chosen Unicode characters of a face into a Unicode font, adding characters of a
// second face to one, and turning a code-page font into a Unicode font. Qt-free: the window
// and tobrin-cli both call it.
namespace tobrin {

// Draws each character the face has (GlyphRenderer::HasCodePoint) into a glyph, the renderer's
// baseline fitted to them (FitCodePoints): only exactly black pixels are ink, measured by the
// extent rule over the 32 x 32 block. Characters the face lacks are not drawn (never as the
// missing-glyph shape) but listed in *missing, ascending.
std::vector<UnicodeChar> DrawCharacters(GlyphRenderer& renderer, std::span<const char32_t> codes,
                                        std::vector<char32_t>* missing);

// A new font of the drawn characters: the cell the ink of all of them takes (settled by the
// spin edits' limits as the code-page import settles it), the face's baseline and pitch
// (SettingsOfFace, and the strike's or the chosen pixel size), the identity of `choice` at the
// size drawn. Returns the output name, as the code-page import does, with "_U" in place of the
// character set. With `notes`, fills it with what the user is told: ImportNotes of the chosen
// characters (a strike's size, ink lost at the 32 x 32 limit), then MissingCharactersWarning.
std::string ImportDrawnUnicodeFont(UnicodeFont& font, const FontChoice& choice,
                                   GlyphRenderer& renderer, std::span<const char32_t> codes,
                                   std::vector<char32_t>* missing,
                                   std::vector<std::string>* notes = nullptr);

// "GUI_Font" + FontName + "_" + CellHeight + "B"? + "I"? + "_U.c"
std::string ComposeUnicodeOutFileName(const UnicodeFont& font);

// What came of adding characters to a font.
struct AddedCharacters {
  int Added = 0;                  // characters the font did not have
  int Replaced = 0;               // characters it had, drawn again (only when asked)
  std::vector<char32_t> Kept;     // characters it had and kept, not asked to replace
  std::vector<char32_t> Missing;  // characters the face lacks
  std::vector<char32_t> Clipped;  // drawn characters whose ink reached beyond the cell
  // The import's warning when drawn characters lost ink at the 32 x 32 limit (LimitWarning).
  std::optional<std::string> LimitWarning;
};

// Draws the chosen characters of a second face into the font at its cell, the face's
// baseline (fitted to the characters drawn) on the font's (the stored baseline row, or the
// cell's bottom without one). Ink beyond the cell is cut off. Characters the font has are drawn
// again only with `replace`. The font's cell, names and settings stay.
AddedCharacters AddCharacters(UnicodeFont& font, GlyphRenderer& renderer,
                              std::span<const char32_t> codes, bool replace);

// The code-page font as a Unicode font: codes 32..255 at their characters through the code
// page (UnicodeOfCode: a code without a character goes to U+F000 + code when its cell has ink,
// the lower code where two give one character), each glyph's whole 32 x 32 block; the cell,
// parameters, names and settings as they are.
void ConvertToUnicodeFont(const FontDocument& doc, UnicodeFont& font);

// "Warning: 3 characters are not in the face and were left out: U+0E01, U+0E02, U+0E03"; the
// first ten are listed, then "and N more". Nothing when none is missing.
std::optional<std::string> MissingCharactersWarning(std::span<const char32_t> missing,
                                                    std::string_view what = "left out");

}  // namespace tobrin
