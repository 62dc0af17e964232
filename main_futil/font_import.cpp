// The import of a system font. Its body arrives with the import command.
#include "main_futil/main_form.h"

namespace tobrin {

void TMainForm::btnFontImportClick(QObject*) {}
void TMainForm::RenderSystemFont() {}

}  // namespace tobrin
