// The sample-text preview window and its spacing settings.
#include <QScreen>

#include "main_futil/main_form.h"
#include "main_futil/preview_window.h"
#include "session/font_commands.h"

namespace tobrin {

// One window for the whole run, kept when closed; a spacing change is one step of Undo.
void TMainForm::PreviewAndSpacing1Click(QObject*) {
  if (previewWindow_ == nullptr) {
    previewWindow_ = new PreviewWindow(
        doc_, [this]() -> const UnicodeFont* { return session_.HeldUnicodeFont(); }, this);
    previewWindow_->OnSettingsEdited = [this](const FontSettings& settings) {
      SetSettings(session_, settings);
    };
    // Beside the main window, not over it; the frame the window system adds is not known
    // before the first showing, so the main window's own frame stands for it.
    const QRect frame = frameGeometry();
    const QMargins border(geometry().left() - frame.left(), geometry().top() - frame.top(),
                          frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
    const QSize outer = previewWindow_->size().grownBy(border);
    const QRect available = screen() != nullptr ? screen()->availableGeometry() : frame;
    previewWindow_->move(PlaceBeside(frame, outer, available));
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
