#include "platform/widgets/spin_edit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "font/cell_size.h"

namespace tobrin {

namespace {

// Typed numbers are accepted up to this many, whatever our own range, so that a number
// can pass through values outside the range while it is being typed.
constexpr int kTypingLimit = 999;

}  // namespace

TCSpinEdit::TCSpinEdit(QWidget* parent) : QSpinBox(parent) {
  setRange(0, kTypingLimit);
  setValue(0);
  // textEdited comes only from the user, never from setText.
  connect(lineEdit(), &QLineEdit::textEdited, this, &TCSpinEdit::UserEditedText);
  // Connected after QSpinBox's own handler of the same signal, so this runs last.
  connect(lineEdit(), &QLineEdit::textChanged, this, &TCSpinEdit::KeepQtValueInStep);
}

int TCSpinEdit::Value() const {
  bool ok = false;
  const int number = text().toInt(&ok);
  return ok ? number : min_;
}

void TCSpinEdit::SetValue(int value) { ShowNumber(Clamped(value)); }

int TCSpinEdit::Minimum() const { return min_; }
int TCSpinEdit::Maximum() const { return max_; }

void TCSpinEdit::SetMinimum(int value) {
  min_ = value;
  CoverInQtRange(value);
}

void TCSpinEdit::SetMaximum(int value) {
  max_ = value;
  CoverInQtRange(value);
}

QValidator::State TCSpinEdit::validate(QString& input, int& /*pos*/) const {
  if (input.isEmpty() || (input == QLatin1String("-") && minimum() < 0))
    return QValidator::Intermediate;
  bool ok = false;
  const int number = input.toInt(&ok);
  const bool digitsOnly = std::all_of(input.begin() + (input.startsWith(QLatin1Char('-')) ? 1 : 0),
                                      input.end(), [](QChar c) { return c.isDigit(); });
  if (!ok || !digitsOnly || number < minimum() || number > maximum()) return QValidator::Invalid;
  return QValidator::Acceptable;
}

void TCSpinEdit::fixup(QString& /*input*/) const {
  // A text that is no number is replaced by the minimum as soon as it is typed, so there
  // is nothing left to repair here.
}

int TCSpinEdit::valueFromText(const QString& text) const {
  bool ok = false;
  const int number = text.toInt(&ok);
  return ok ? number : min_;
}

QString TCSpinEdit::textFromValue(int value) const { return QString::number(value); }

void TCSpinEdit::stepBy(int steps) {
  SetValue(Value() + steps);
  selectAll();
}

QAbstractSpinBox::StepEnabled TCSpinEdit::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  if (min_ == max_) return StepUpEnabled | StepDownEnabled;
  StepEnabled enabled = StepNone;
  // Only a number on the limit itself stops a step: from a typed number outside the range,
  // either arrow sets the value again and so lands on the nearer limit.
  if (Value() != max_) enabled |= StepUpEnabled;
  if (Value() != min_) enabled |= StepDownEnabled;
  return enabled;
}

void TCSpinEdit::focusOutEvent(QFocusEvent* event) {
  bool isNumber = false;
  text().toInt(&isNumber);
  if (!isNumber) ShowNumber(min_);
  KeepQtValueInStep();
  QSpinBox::focusOutEvent(event);
  // Only a move of the focus to another control leaves the field. Switching windows, a
  // dialog coming up or a context menu opening leave the typed number as it is, so a
  // command started meanwhile sees the cell size the number has not yet changed.
  const auto reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  const int value = Value();
  if (Clamped(value) != value) SetValue(value);
}

void TCSpinEdit::UserEditedText(const QString& text) {
  RaiseChange();
  bool ok = false;
  text.toInt(&ok);
  // A lone minus sign is the start of a negative number, where the range allows one.
  const bool startsNegative = text == QLatin1String("-") && minimum() < 0;
  if (!ok && !startsNegative) {
    ShowNumber(min_);
    // Selected, so that the next digit typed replaces it.
    selectAll();
  }
}

int TCSpinEdit::Clamped(int value) const { return SpinEditClamp(value, min_, max_); }

void TCSpinEdit::ShowNumber(int value) {
  const QString shown = QString::number(value);
  if (shown == text()) return;
  CoverInQtRange(value);
  setValue(value);
  // QSpinBox leaves the text alone when its value does not change.
  if (text() != shown) lineEdit()->setText(shown);
  RaiseChange();
}

void TCSpinEdit::KeepQtValueInStep() {
  // When a change handler sets the value while the user types, QSpinBox afterwards takes
  // its value from the text as typed, not from the text shown; left so, it would put the
  // typed text back when the field is left.
  bool isNumber = false;
  const int shown = text().toInt(&isNumber);
  if (!isNumber || shown == value()) return;
  const QSignalBlocker quiet(this);
  CoverInQtRange(shown);
  setValue(shown);
}

void TCSpinEdit::CoverInQtRange(int value) {
  if (value < minimum()) setMinimum(value);
  if (value > maximum()) setMaximum(value);
}

void TCSpinEdit::RaiseChange() {
  if (OnChange) {
    // Copy, so that a handler may replace or detach itself while it runs.
    auto handler = OnChange;
    handler();
  }
}

}  // namespace tobrin
