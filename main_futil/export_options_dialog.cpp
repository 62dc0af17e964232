/*
 * Builds a form with one control for each option a format offers the window, and reads the
 * controls back as texts keyed by option name. RunExportOptionsDialog runs it: the constructor
 * fills the controls from the initial values, and OK reaches accept(), which tries the current
 * values on the format and closes the dialog only when no problem comes back. Values() serves both
 * that check and the final result, so the caller receives the same texts that passed. The pairs in
 * controls_ tie each widget to its option for that way back.
 */
#include "main_futil/export_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "export/file_formats.h"
#include "main_futil/qt_file_names.h"

namespace tobrin {
namespace {

QString Text(std::string_view text) { return QStringFromUtf8(text); }

QWidget* NewControl(QWidget* parent, const ExportOption& option, const OptionValues& initial) {
  const auto given = initial.find(option.Name);
  switch (option.Kind) {
    case OptionKind::Choice: {
      auto* box = new QComboBox(parent);
      for (const OptionChoice& choice : option.Choices)
        box->addItem(Text(choice.Label), Text(choice.Value));
      // A value given by the caller wins over the option's own default.
      const std::string_view value = given != initial.end() ? given->second : option.Default;
      // findData answers -1 for a value that is none of the choices; max turns it into 0, so the
      // first choice is shown rather than none.
      box->setCurrentIndex(std::max(0, box->findData(Text(value))));
      return box;
    }
    case OptionKind::Flag: {
      auto* box = new QCheckBox(Text(option.WindowLabel), parent);
      // A flag counts by its presence alone: an entry with an empty text ticks the box too, which
      // is just what Values() writes for a ticked one.
      box->setChecked(given != initial.end());
      return box;
    }
    case OptionKind::Characters:
    case OptionKind::Value: {
      auto* field = new QLineEdit(parent);
      field->setMinimumWidth(320);
      if (option.Kind == OptionKind::Characters) {
        field->setPlaceholderText(QStringLiteral("All characters of the font"));
        field->setToolTip(
            QStringLiteral("Numbers U+XXXX, 0xXX or decimal and ranges of them "
                           "(0x20-0x7E, U+0410-U+044F), Unicode block and code-page names "
                           "(Basic Latin, cyrillic, cp1251), separated by commas"));
      }
      // Without a given value the field stays empty and option.Default is not filled in; for
      // characters the placeholder then shows.
      if (given != initial.end()) field->setText(QStringFromUtf8(given->second));
      return field;
    }
  }
  return nullptr;
}

}  // namespace

ExportOptionsDialog::ExportOptionsDialog(QWidget* parent, const FileFormat& format,
                                         const OptionValues& initial)
    : QDialog(parent), format_(format) {
  setWindowTitle(QStringLiteral("%1 options").arg(Text(format.Name)));
  setMinimumWidth(360);
  auto* form = new QFormLayout;
  for (const ExportOption* option : WindowOptionsOf(format)) {
    QWidget* control = NewControl(this, *option, initial);
    control->setObjectName(Text(option->Name));
    // A check box carries its own label.
    if (option->Kind == OptionKind::Flag) {
      form->addRow(QString(), control);
    } else {
      form->addRow(Text(option->WindowLabel), control);
    }
    // Only the pointer is kept, so the option must outlive the dialog, as must the format held by
    // reference.
    controls_.push_back({option, control});
  }
  problem_ = new QLabel(this);
  problem_->setWordWrap(true);
  problem_->setStyleSheet(QStringLiteral("color: #b00000"));
  problem_->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(problem_);
  layout->addWidget(buttons);
}

OptionValues ExportOptionsDialog::Values() const {
  OptionValues values;
  for (const Control& control : controls_) {
    const std::string name(control.option->Name);
    if (auto* box = qobject_cast<QComboBox*>(control.widget)) {
      // The item data is the choice's Value; the text on screen is only its Label.
      values[name] = box->currentData().toString().toStdString();
    } else if (auto* check = qobject_cast<QCheckBox*>(control.widget)) {
      if (check->isChecked()) values[name] = std::string();
    } else if (auto* field = qobject_cast<QLineEdit*>(control.widget)) {
      // An empty field still makes an entry, with an empty text, while a cleared check box makes
      // none.
      values[name] = field->text().toStdString();
    }
  }
  return values;
}

// A list of characters that does not read stays in the dialog with its reason.
void ExportOptionsDialog::accept() {
  // Filled only to find out whether the values are accepted, then dropped; the caller gets the
  // texts of Values().
  FormatOptions options;
  if (const std::optional<std::string> problem = ApplyOptionValues(format_, Values(), options)) {
    problem_->setText(QStringFromUtf8(*problem));
    problem_->show();
    return;
  }
  QDialog::accept();
}

std::optional<OptionValues> RunExportOptionsDialog(QWidget* parent, const FileFormat& format,
                                                   const OptionValues& initial) {
  ExportOptionsDialog dialog(parent, format, initial);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Values();
}

}  // namespace tobrin
