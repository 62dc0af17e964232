// The C export command. Its body arrives with the export command.
#include "main_futil/main_form.h"

namespace tobrin {

void TMainForm::Convert1Click(QObject*) {}

}  // namespace tobrin
