// The sample-text preview window and its spacing settings.
#include "main_futil/main_form.h"

namespace tobrin {

void TMainForm::PreviewAndSpacing1Click(QObject*) {}

}  // namespace tobrin
