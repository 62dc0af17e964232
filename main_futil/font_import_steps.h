#pragma once

// What the window's imports share once a renderer is open: an installed family's (Import
// font...) and a font file's face (Import font file...).

namespace tobrin {

class GlyphRenderer;
class TMainForm;

// Draws the font into the window's document and enters the font-loaded state: the cell
// size through the spin edits, the editor's handlers, the panels, the map and the editor
// redrawn, cell (0, 0) selected and the font group enabled.
void DrawImportedFont(TMainForm& window, GlyphRenderer& renderer);

}  // namespace tobrin
