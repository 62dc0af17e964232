// The import of a glyph sheet in the layout "Export to BMP..." writes.
#include "main_futil/main_form.h"

namespace tobrin {

void TMainForm::ImportBmpSheet1Click(QObject*) {}

}  // namespace tobrin
