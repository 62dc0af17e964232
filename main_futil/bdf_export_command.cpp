// The BDF export: asks where to write the font as a BDF 2.1 file and hands it to the writer.
#include "main_futil/main_form.h"

namespace tobrin {

void TMainForm::ExportBdfFile1Click(QObject*) {}

}  // namespace tobrin
