#pragma once

// Undo and Redo: the newest step taken back or done again, the glyph it changed selected and
// the document marked modified (also after a save: what is on disk is then no longer it).
namespace tobrin {

class EditSession;

bool CanUndo(const EditSession& session);
bool CanRedo(const EditSession& session);
void Undo(EditSession& session);
void Redo(EditSession& session);

}  // namespace tobrin
