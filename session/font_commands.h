#pragma once

#include "font/font_moves.h"
#include "font/font_settings.h"

// The commands on the whole font: the cell size, the font-wide shifts, Trim empty rows,
// Invert all and the spacing settings. Each is one step of Undo while a font is loaded.
namespace tobrin {

class EditSession;

bool CanEditFont(const EditSession& session);

// A W (H) typed into the cell-size fields: a number below the user's limit is ignored, one
// above 32 becomes 32 (TypedCellWidth). Without a font the size is taken without a step and
// without marking anything modified. The selected glyph is measured in the new cell.
void SetCellWidth(EditSession& session, int value);
void SetCellHeight(EditSession& session, int value);

// How many glyphs would lose ink if the whole font moved one pixel in `direction`.
int GlyphsLosingInkOnShift(const EditSession& session, ShiftDirection direction);
// The glyphs with ink inside the cell but outside a cell of `columns` x `rows`: what a
// smaller W or H would cut.
int GlyphsCutByCellSize(const EditSession& session, int columns, int rows);
// Every glyph one pixel over, each measured again in the cell.
void ShiftFont(EditSession& session, ShiftDirection direction);

// What Trim empty rows would do: the rows to take from the top (the glyphs move up) and from
// the bottom, never leaving H below its limit (rows are kept at the bottom first), and how
// many glyphs have ink in the rows pushed out of the block.
struct TrimPlan {
  int top = 0;
  int bottom = 0;
  int glyphsLosingInk = 0;
  bool Empty() const { return top <= 0 && bottom <= 0; }
};
TrimPlan PlanTrim(const EditSession& session);
// Carries out PlanTrim: H shrinks, the baseline of the settings moves up with the glyphs and
// every glyph is measured again. False (nothing changed) when there is nothing to trim.
bool TrimEmptyRows(EditSession& session);

// Every glyph inverted; glyph 0 selected and measured, the others keep their sizes. A
// Unicode font keeps its selected character, measured.
void InvertAll(EditSession& session);

// The spacing settings (baseline, pitch, advances) as one step; the same settings are no step.
void SetSettings(EditSession& session, const FontSettings& settings);

}  // namespace tobrin
