// The Font menu: every glyph shifted by one pixel at once, and the empty rows at the top and the
// bottom of the cell trimmed away, each one step of Undo. Both warn first when ink would be
// pushed out of the 32 x 32 block.
#include "session/font_commands.h"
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
  const int losing = GlyphsLosingInkOnShift(session_, direction);
  if (!AcceptInkLoss(losing, QStringLiteral("Shift"))) return;
  tobrin::ShiftFont(session_, direction);
  QString done = QStringLiteral("Shifted every glyph %1").arg(DirectionName(direction));
  if (losing > 0) done += QStringLiteral("; %1 lost ink at the edge").arg(GlyphCount(losing));
  ShowStatus(done);
}

// The rows empty in every glyph go from the top (the glyphs move up) and from the bottom, and
// H shrinks to what is left (PlanTrim): one step of Undo.
void TMainForm::TrimEmptyRows1Click(QObject*) {
  const TrimPlan plan = PlanTrim(session_);
  if (plan.Empty()) {
    dialogs_.ShowMessage(this, QStringLiteral("No empty rows to trim."));
    return;
  }
  if (!AcceptInkLoss(plan.glyphsLosingInk, QStringLiteral("Trim"))) return;
  TrimEmptyRows(session_);
  QString done = QStringLiteral("Trimmed %1 empty rows at the top and %2 at the bottom; H is %3")
                     .arg(plan.top)
                     .arg(plan.bottom)
                     .arg(doc_.Params.CellHeight);
  if (plan.glyphsLosingInk > 0) {
    done += QStringLiteral("; %1 lost ink at the edge").arg(GlyphCount(plan.glyphsLosingInk));
  }
  ShowStatus(done);
}

}  // namespace tobrin
