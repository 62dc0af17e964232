#pragma once

#include "draw/stroke.h"
#include "font/font_moves.h"

// The commands on the selected glyph. Each that changes it is one step of Undo that selects
// the glyph again when undone or redone, and leaves the glyph measured in the cell.
namespace tobrin {

class EditSession;

// Usable while a font is loaded.
bool CanEditGlyph(const EditSession& session);
// Paste: usable once Copy or Cut filled the clipboard.
bool CanPaste(const EditSession& session);

// The editor's press: toggles `pixel` and begins a stroke that StrokeTo carries on, all of it
// one step. A pixel outside the cell does nothing and gives false.
bool BeginStroke(EditSession& session, draw::GlyphPixel pixel);
// The right button's press: paints `pixel` paper and begins a stroke that paints paper on, all
// of it one step, as BeginStroke does with the value it toggled.
bool BeginPaperStroke(EditSession& session, draw::GlyphPixel pixel);
// The drag: paints the line to `pixel` with the value the pressed pixel received; true when a
// pixel changed.
bool StrokeTo(EditSession& session, draw::GlyphPixel pixel);
void EndStroke(EditSession& session);

// Cut copies the glyph into the clipboard and clears it; Copy only copies; Paste replaces the
// whole record (sizes and marker included) with the clipboard's.
void CutGlyph(EditSession& session);
void CopyGlyph(EditSession& session);
void PasteGlyph(EditSession& session);
void ClearGlyph(EditSession& session);
void InvertGlyph(EditSession& session);
// The whole 32 x 32 block one pixel over; what goes over the edge is lost.
void ShiftGlyph(EditSession& session, ShiftDirection direction);

}  // namespace tobrin
