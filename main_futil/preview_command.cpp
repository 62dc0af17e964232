// The sample-text preview window and its spacing settings.
#include "main_futil/main_form.h"
#include "main_futil/preview_window.h"
#include "session/font_commands.h"

namespace tobrin {

// One window for the whole run, kept when closed; a spacing change is one step of Undo.
void TMainForm::PreviewAndSpacing1Click(QObject*) {
  if (previewWindow_ == nullptr) {
    previewWindow_ = new PreviewWindow(doc_, this);
    previewWindow_->OnSettingsEdited = [this](const FontSettings& settings) {
      SetSettings(session_, settings);
    };
  }
  previewWindow_->FontReplaced();
  previewWindow_->show();
  previewWindow_->raise();
  previewWindow_->activateWindow();
}

// A closed window is not drawn; opening it draws it afresh.
void TMainForm::RefreshPreview() {
  if (previewWindow_ != nullptr && previewWindow_->isVisible()) previewWindow_->ScheduleRefresh();
}

}  // namespace tobrin
