#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/bmp_sheet_reader.h"
#include "platform/text_render/font_file_faces.h"
#include "platform/text_render/glyph_renderer.h"

// The imports: an installed family, a face of a font file, a glyph sheet. The dialogs that
// choose them belong to the caller; these run the one import sequence once the choice is made.
namespace tobrin {

class EditSession;

struct ImportOutcome {
  bool imported = false;
  std::string error;               // why nothing changed, when not imported
  std::vector<std::string> notes;  // what the user is told after an import: a strike's size,
                                   // ink lost at the 32 x 32 limit
  FontChoice drawn;                // the choice with the point size actually drawn
};

// Draws the family and records it. Nothing changes when the font cannot be opened.
ImportOutcome ImportFamily(EditSession& session, const FontChoice& choice);
// The same for a face of a font file, recorded as the same face installed would be.
ImportOutcome ImportFontFileFace(EditSession& session, const FontFileChoice& choice);

// What both do once the renderer is open: codes 0..255 drawn into the glyph table, the cell
// size derived from the ink and settled as the cell-size fields settle it (a side they already
// show is not set again, so a side below the user's limit may stay), the face's identity with
// the size drawn, the proposed output name and document name; then no current file, a new
// history, glyph 0 selected and the document modified.
ImportOutcome ImportDrawnFont(EditSession& session, const FontChoice& chosen,
                              GlyphRenderer& renderer);

// The glyphs and cell size of a sheet in place of the table's; names, settings and the current
// file stay, so a font edited in an image editor can be saved where it came from. Without a
// font the sheet starts one named `sheetName`. A new history starts and the document is
// modified. A picture of the wrong size changes nothing and gives the reason.
std::optional<std::string> ImportSheet(EditSession& session, const InkPicture& picture,
                                       const std::string& sheetName);

}  // namespace tobrin
