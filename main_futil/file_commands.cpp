// Open, Save and the prompt on closing the window. Their bodies arrive with the file
// commands; until then closing never asks.
#include "main_futil/main_form.h"

namespace tobrin {

void TMainForm::tbOpenFileClick(QObject*) {}
void TMainForm::tbSaveFileClick(QObject*) {}
void TMainForm::FormClose(QObject*, CloseAction&) {}

}  // namespace tobrin
