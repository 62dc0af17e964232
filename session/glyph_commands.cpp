/*
 * Runs the edits of the selected glyph, from mouse strokes to cut, paste, invert and shift.
 * Whole-glyph edits go through EditSelected and both kinds of press through BeginStrokeWith; each
 * records the glyph before changing it, then has it measured and reported. A stroke spans several
 * calls: the press records the step, StrokeTo paints on under that same step, and EndStroke closes
 * it.
 */
#include "session/glyph_commands.h"

#include <functional>

#include "font/glyph_edit.h"
#include "session/edit_session.h"

namespace tobrin {

namespace {

draw::CellSize DrawnCell(const EditSession& session) {
  return {session.Cell().Width(), session.Cell().Height()};
}

// One step of the selected glyph: kept, changed, measured.
template <typename Change>
void EditSelected(EditSession& session, Change change) {
  if (!CanEditGlyph(session)) return;
  SessionCommand command(session);
  // A stroke still running is ended first, so that a later drag cannot paint on under this new
  // step.
  session.Stroke().End();
  const int code = session.SelectedCode();
  // Has to come before the change: a step keeps the glyph as it is when recorded, and that is what
  // Undo swaps back.
  session.Record(TouchedParts::OneGlyph(code), code);
  change(session.MutableSelectedGlyph());
  session.MeasureSelected();
  session.TellGlyph(code);
}

void ShiftRecord(GlyphRecord& record, ShiftDirection direction) {
  switch (direction) {
    case ShiftDirection::Up:
      ShiftUp(record);
      break;
    case ShiftDirection::Down:
      ShiftDown(record);
      break;
    case ShiftDirection::Left:
      ShiftLeft(record);
      break;
    case ShiftDirection::Right:
      ShiftRight(record);
      break;
  }
}

}  // namespace

// A Unicode font may hold no character at all: then there is no glyph to edit.
bool CanEditGlyph(const EditSession& session) {
  return session.FontLoaded() && session.GlyphCount() > 0;
}
bool CanPaste(const EditSession& session) {
  return CanEditGlyph(session) && session.HasClipboard();
}

namespace {

// The press of either button: one step of Undo for the stroke it begins.
bool BeginStrokeWith(EditSession& session, draw::GlyphPixel pixel,
                     const std::function<void(GlyphRecord&, draw::CellSize)>& begin) {
  // Runs even when the press is then refused: one outside the cell still ends the earlier stroke.
  session.Stroke().End();
  if (!CanEditGlyph(session) || !draw::InCell(pixel, DrawnCell(session))) return false;
  SessionCommand command(session);
  const int code = session.SelectedCode();
  session.Record(TouchedParts::OneGlyph(code), code);
  begin(session.MutableSelectedGlyph(), DrawnCell(session));
  session.MeasureSelected();
  session.TellGlyph(code);
  return true;
}

}  // namespace

bool BeginStroke(EditSession& session, draw::GlyphPixel pixel) {
  return BeginStrokeWith(session, pixel, [&](GlyphRecord& glyph, draw::CellSize cell) {
    session.Stroke().Begin(glyph, cell, pixel);
  });
}

bool BeginPaperStroke(EditSession& session, draw::GlyphPixel pixel) {
  return BeginStrokeWith(session, pixel, [&](GlyphRecord& glyph, draw::CellSize cell) {
    session.Stroke().BeginPainting(glyph, cell, pixel, kToggledPaper);
  });
}

// Records nothing itself: the glyph was recorded at the press, so one Undo takes back the whole
// drag. A move that changes no pixel returns before anything is measured or told.
bool StrokeTo(EditSession& session, draw::GlyphPixel pixel) {
  if (!session.Stroking()) return false;
  SessionCommand command(session);
  if (!session.Stroke().MoveTo(pixel)) return false;
  session.MeasureSelected();
  session.TellGlyph(session.SelectedCode());
  return true;
}

void EndStroke(EditSession& session) { session.Stroke().End(); }

void CutGlyph(EditSession& session) {
  if (!CanEditGlyph(session)) return;
  SessionCommand command(session);
  // Filled before EditSelected clears the glyph; afterwards there would be no pixels left to copy.
  session.FillClipboard(session.SelectedGlyph());
  EditSelected(session, ClearPixels);
}

void CopyGlyph(EditSession& session) {
  if (!CanEditGlyph(session)) return;
  SessionCommand command(session);
  session.FillClipboard(session.SelectedGlyph());
}

void PasteGlyph(EditSession& session) {
  if (!CanPaste(session)) return;
  const GlyphRecord clipboard = session.Clipboard();
  EditSelected(session, [&clipboard](GlyphRecord& record) { record = clipboard; });
}

void ClearGlyph(EditSession& session) { EditSelected(session, ClearPixels); }
void InvertGlyph(EditSession& session) { EditSelected(session, InvertPixels); }

void ShiftGlyph(EditSession& session, ShiftDirection direction) {
  EditSelected(session, [direction](GlyphRecord& record) { ShiftRecord(record, direction); });
}

}  // namespace tobrin
