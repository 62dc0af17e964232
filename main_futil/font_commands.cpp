// The Font menu: every glyph shifted by one pixel at once (one step of Undo), and the empty
// rows at the top and the bottom of the cell trimmed away. Both warn first when ink would be
// pushed out of the 32 x 32 block.
#include <QLabel>
#include <algorithm>

#include "font/cell_size.h"
#include "font/font_moves.h"
#include "main_futil/main_form.h"
#include "main_futil/status_texts.h"
#include "main_futil/surface_widgets.h"

namespace tobrin {

namespace {

QString LossQuestion(int glyphs, const QString& command) {
  return QStringLiteral("%1 would lose ink pushed out of the 32 x 32 block. %2 anyway?")
      .arg(GlyphCount(glyphs), command);
}

QString DirectionName(ShiftDirection direction) {
  switch (direction) {
    case ShiftDirection::Up:
      return QStringLiteral("up");
    case ShiftDirection::Down:
      return QStringLiteral("down");
    case ShiftDirection::Left:
      return QStringLiteral("left");
    case ShiftDirection::Right:
      return QStringLiteral("right");
  }
  return {};
}

}  // namespace

// No question when nothing is lost; the answer No changes nothing.
bool TMainForm::AcceptInkLoss(int glyphs, const QString& command) {
  return glyphs == 0 || dialogs_.AskWarning(this, LossQuestion(glyphs, command), false) ==
                            WindowDialogs::Answer::Yes;
}

void TMainForm::ShiftFont(ShiftDirection direction) {
  const int losing = GlyphsLosingInk(doc_, direction);
  if (!AcceptInkLoss(losing, QStringLiteral("Shift"))) return;
  history_.KeepFontShift(direction, ShiftAllGlyphs(doc_, direction));
  ShowUndoState();
  RedrawEditor();
  SetModified(true);
  QString done = QStringLiteral("Shifted every glyph %1").arg(DirectionName(direction));
  if (losing > 0) done += QStringLiteral("; %1 lost ink at the edge").arg(GlyphCount(losing));
  ShowStatus(done);
}

void TMainForm::ShiftAllUp1Click(QObject*) { ShiftFont(ShiftDirection::Up); }
void TMainForm::ShiftAllDown1Click(QObject*) { ShiftFont(ShiftDirection::Down); }
void TMainForm::ShiftAllLeft1Click(QObject*) { ShiftFont(ShiftDirection::Left); }
void TMainForm::ShiftAllRight1Click(QObject*) { ShiftFont(ShiftDirection::Right); }

// The rows empty in every glyph go from the top (the glyphs move up) and from the bottom, and
// H shrinks to what is left (the baseline of the font's settings moves up with the glyphs), never
// below its lower limit (rows are kept at the bottom first). Like a change of H it is no step of
// Undo; the steps before it no longer fit the glyphs, so the history ends here.
void TMainForm::TrimEmptyRows1Click(QObject*) {
  EmptyRows rows = FindEmptyRows(doc_);
  const int height = CellH();
  const int shortBy = kMinCellHeight - (height - rows.top - rows.bottom);
  if (shortBy > 0) {
    const int keptAtBottom = std::min(shortBy, rows.bottom);
    rows.bottom -= keptAtBottom;
    rows.top = std::max(rows.top - (shortBy - keptAtBottom), 0);
  }
  if (rows.top <= 0 && rows.bottom <= 0) {
    dialogs_.ShowMessage(this, QStringLiteral("No empty rows to trim."));
    return;
  }
  const int losing = GlyphsLosingInk(doc_, ShiftDirection::Up, rows.top);
  if (!AcceptInkLoss(losing, QStringLiteral("Trim"))) return;

  for (int i = 0; i < rows.top; ++i) ShiftAllGlyphs(doc_, ShiftDirection::Up);
  // The baseline stays under the same ink: it moves up with the rows above it.
  if (std::optional<int>& baseline = doc_.Settings.BaselineRow) {
    baseline = std::max(*baseline - rows.top, 0);
  }
  doc_.Params.CellHeight = height - rows.top - rows.bottom;
  for (GlyphRecord& glyph : doc_.Glyphs) MeasureGlyph(doc_, glyph);
  EndUndoHistory();
  ShowCellSizeQuietly();
  ArrangePanels();
  SelectCell(SelCol, SelRow);
  SetModified(true);
  QString done = QStringLiteral("Trimmed %1 empty rows at the top and %2 at the bottom; H is %3")
                     .arg(rows.top)
                     .arg(rows.bottom)
                     .arg(doc_.Params.CellHeight);
  if (losing > 0) done += QStringLiteral("; %1 lost ink at the edge").arg(GlyphCount(losing));
  ShowStatus(done);
}

}  // namespace tobrin
