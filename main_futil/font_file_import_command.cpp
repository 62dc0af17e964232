// The import of a font file that need not be installed: TrueType, OpenType, PCF, BDF, ...
#include "main_futil/main_form.h"

namespace tobrin {

void TMainForm::ImportFontFile1Click(QObject*) {}

}  // namespace tobrin
