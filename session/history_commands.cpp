/*
 * Forwards Undo, Redo and the checks for whether they are possible to the session, which does the
 * stepping.
 */
#include "session/history_commands.h"

#include "session/edit_session.h"

namespace tobrin {

bool CanUndo(const EditSession& session) { return session.CanUndo(); }
bool CanRedo(const EditSession& session) { return session.CanRedo(); }
void Undo(EditSession& session) { session.StepBack(); }
void Redo(EditSession& session) { session.StepForward(); }

}  // namespace tobrin
