/*
 * Changes that touch the whole font: cell size, shifting, trimming, inverting and settings. Each
 * one returns early when there is nothing to do, then opens a command, records the parts it will
 * change and only then changes them, since Undo needs the old state. Questions and changes go
 * through AskGlyphs and ChangeGlyphs with generic lambdas, so one body serves code-page and
 * Unicode fonts alike.
 */
#include "session/font_commands.h"

#include <algorithm>
#include <optional>

#include "font/cell_size.h"
#include "font/glyph_edit.h"
#include "font/unicode_font_moves.h"
#include "session/edit_session.h"

namespace tobrin {

namespace {

// Width and height share this through a member pointer. No value, or the value already set, leaves
// no undo step. Without a loaded font the size still changes, but nothing is recorded or measured.
void SetCellSide(EditSession& session, std::int32_t FontParams::*side, std::optional<int> value) {
  FontDocument& doc = session.MutableDocument();
  if (!value || doc.Params.*side == *value) return;
  SessionCommand command(session);
  session.Stroke().End();
  if (session.FontLoaded()) {
    // The selected glyph is kept along with the parameters because measuring it in the new cell
    // below changes its record.
    session.Record(TouchedParts::OneGlyph(session.SelectedCode()).WithParams());
  }
  doc.Params.*side = *value;
  session.Tell(Changed::CellSize);
  if (session.FontLoaded()) session.MeasureSelected();
}

// A font-wide step: every glyph (and what else `parts` names) kept, the selection left alone.
void RecordFontWide(EditSession& session, const TouchedParts& parts) {
  session.Stroke().End();
  session.Record(parts);
  session.Tell(Changed::Glyphs);
}

}  // namespace

bool CanEditFont(const EditSession& session) { return session.FontLoaded(); }

void SetCellWidth(EditSession& session, int value) {
  SetCellSide(session, &FontParams::CellWidth, TypedCellWidth(value));
}

void SetCellHeight(EditSession& session, int value) {
  SetCellSide(session, &FontParams::CellHeight, TypedCellHeight(value));
}

int GlyphsLosingInkOnShift(const EditSession& session, ShiftDirection direction) {
  return session.AskGlyphs(
      [direction](const auto& font) { return GlyphsLosingInk(font, direction); });
}

int GlyphsCutByCellSize(const EditSession& session, int columns, int rows) {
  return session.AskGlyphs(
      [columns, rows](const auto& font) { return GlyphsCutByCell(font, columns, rows); });
}

void ShiftFont(EditSession& session, ShiftDirection direction) {
  if (!CanEditFont(session)) return;
  SessionCommand command(session);
  RecordFontWide(session, TouchedParts::AllGlyphs());
  session.ChangeGlyphs([direction](auto& font) { ShiftAllGlyphs(font, direction); });
  session.MeasureSelected();
}

// Changes nothing, so it can also be asked beforehand to show what a trim would do.
TrimPlan PlanTrim(const EditSession& session) {
  const EmptyRows rows = session.AskGlyphs([](const auto& font) { return FindEmptyRows(font); });
  TrimPlan plan{rows.top, rows.bottom, 0};
  const int height = session.Cell().Height();
  // How many rows the trimmed cell would fall below the minimum. They are given back from the
  // bottom first, then from the top. If the minimum were 8, a cell of 16 with 6 empty rows above
  // and 5 below would keep 5, so 3 go back: bottom becomes 2, top stays 6. A cell already under
  // the minimum ends with both at 0.
  const int shortBy = kMinCellHeight - (height - plan.top - plan.bottom);
  if (shortBy > 0) {
    const int keptAtBottom = std::min(shortBy, plan.bottom);
    plan.bottom -= keptAtBottom;
    plan.top = std::max(plan.top - (shortBy - keptAtBottom), 0);
  }
  if (!plan.Empty()) {
    // Counted after the limits above, so it uses the number of rows the trim will really shift.
    plan.glyphsLosingInk = session.AskGlyphs(
        [&plan](const auto& font) { return GlyphsLosingInk(font, ShiftDirection::Up, plan.top); });
  }
  return plan;
}

bool TrimEmptyRows(EditSession& session) {
  if (!CanEditFont(session)) return false;
  const TrimPlan plan = PlanTrim(session);
  if (plan.Empty()) return false;
  SessionCommand command(session);
  // One step holds glyphs, parameters and settings, so a single Undo brings back ink, height and
  // baseline together.
  RecordFontWide(session, TouchedParts::AllGlyphs().WithParams().WithSettings());
  FontDocument& doc = session.MutableDocument();
  const int height = session.Cell().Height();
  session.ChangeGlyphs([&plan](auto& font) {
    for (int i = 0; i < plan.top; ++i) ShiftAllGlyphs(font, ShiftDirection::Up);
  });
  // The baseline stays under the same ink: it moves up with the rows above it.
  if (std::optional<int>& baseline = doc.Settings.BaselineRow) {
    // With 3 rows trimmed above, baseline 12 becomes 9, and baseline 1 stops at 0.
    baseline = std::max(*baseline - plan.top, 0);
    session.Tell(Changed::Settings);
  }
  // Set between the two passes: the rows are shifted first, and measuring must see the new height.
  // `height` was read earlier, so 16 less 3 above and 2 below gives 11.
  doc.Params.CellHeight = height - plan.top - plan.bottom;
  // In the cell the document now holds.
  session.ChangeGlyphs([](auto& font) { MeasureAllGlyphs(font); });
  session.Tell(Changed::CellSize);
  return true;
}

void InvertAll(EditSession& session) {
  if (!CanEditFont(session)) return;
  SessionCommand command(session);
  if (session.HoldsUnicode()) {
    // A Unicode font has no glyph 0 to go to: the selected character stays, measured.
    session.Stroke().End();
    // Without a separate Redo code, Undo and Redo both select this character.
    session.Record(TouchedParts::AllGlyphs(), session.SelectedCode());
    session.ChangeUnicode([](UnicodeFont& font) { InvertAllGlyphs(font); });
    session.MeasureSelected();
    return;
  }
  // Undo shows the glyph selected before, Redo glyph 0 as the command did.
  session.Stroke().End();
  session.Record(TouchedParts::AllGlyphs(), session.SelectedCode(), 0);
  session.Tell(Changed::Glyphs);
  InvertAllGlyphs(session.MutableDocument());
  // The command measures the glyph the editor had and glyph 0, which it shows after; the
  // other glyphs keep their sizes.
  session.MeasureSelected();
  // Must follow the measuring above, which works on whichever glyph is selected and would
  // otherwise miss the one the user had.
  session.Select(0);
  session.MeasureSelected();
}

void SetSettings(EditSession& session, const FontSettings& settings) {
  // Applying equal settings leaves neither an undo step nor a modified mark.
  if (!CanEditFont(session) || session.Settings() == settings) return;
  SessionCommand command(session);
  session.Record(TouchedParts{}.WithSettings());
  session.MutableDocument().Settings = settings;
  session.Tell(Changed::Settings);
}

}  // namespace tobrin
