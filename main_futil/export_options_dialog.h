#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "export/export_options.h"

class QLabel;
class QWidget;

// The small dialog before an export's save dialog: the options the format's row of the table
// of formats offers the window (WindowOptionsOf), one control each, so a new option or format
// needs nothing here.
namespace tobrin {

struct ExportOption;
struct FileFormat;

class ExportOptionsDialog : public QDialog {
 public:
  ExportOptionsDialog(QWidget* parent, const FileFormat& format, const OptionValues& initial);
  // The values the controls show.
  OptionValues Values() const;
  void accept() override;

 private:
  struct Control {
    const ExportOption* option;
    QWidget* widget;
  };
  const FileFormat& format_;
  std::vector<Control> controls_;
  QLabel* problem_ = nullptr;  // why OK did not close the dialog
};

// Shows the dialog; the values, or nothing when the user cancels.
std::optional<OptionValues> RunExportOptionsDialog(QWidget* parent, const FileFormat& format,
                                                   const OptionValues& initial);

}  // namespace tobrin
