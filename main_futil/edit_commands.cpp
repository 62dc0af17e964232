// The glyph editing commands: undo, clear, cut, copy, paste, invert, the four shifts and
// invert all. Their bodies arrive with the editing commands.
#include "main_futil/main_form.h"

namespace tobrin {

void TMainForm::btnUndoClick(QObject*) {}
void TMainForm::btnClearClick(QObject*) {}
void TMainForm::sbCutClick(QObject*) {}
void TMainForm::btnCopyClick(QObject*) {}
void TMainForm::btnPasteClick(QObject*) {}
void TMainForm::sbInvertCharClick(QObject*) {}
void TMainForm::sbUpClick(QObject*) {}
void TMainForm::sbLeftClick(QObject*) {}
void TMainForm::sbRightClick(QObject*) {}
void TMainForm::sbDownClick(QObject*) {}
void TMainForm::sbInvertABCClick(QObject*) {}

}  // namespace tobrin
