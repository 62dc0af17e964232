#pragma once

#include <QSpinBox>
#include <functional>

namespace tobrin {

// The cell-size spin edit. Unlike a plain QSpinBox:
// - Value() is the number the text shows, not clamped; a text that is no number reads as
//   the minimum and is replaced by it at once (which raises a change of its own: deleting
//   the whole text raises two, the edit and the replacement, and selects the minimum);
// - SetValue clamps to Minimum()..Maximum() and raises OnChange, inside the call, only
//   when the shown text changes;
// - every edit of the text by the user raises OnChange;
// - leaving the field (the focus moves to another control of the window) with a number
//   outside the range sets it again, clamped; another window or a menu taking the focus
//   does not leave it;
// - the arrows and the up/down keys step by 1 within the range;
// - only digits can be typed, up to 999 (or the maximum, when that is larger).
// When Minimum() equals Maximum() nothing is clamped.
// OnChange is the change handler: set it to nullptr to detach it.
class TCSpinEdit : public QSpinBox {
  Q_OBJECT
 public:
  explicit TCSpinEdit(QWidget* parent = nullptr);

  int Value() const;
  void SetValue(int value);
  int Minimum() const;
  int Maximum() const;
  void SetMinimum(int value);
  void SetMaximum(int value);

  std::function<void()> OnChange;

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;
  void stepBy(int steps) override;
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void UserEditedText(const QString& text);
  int Clamped(int value) const;
  // Shows `value` and raises OnChange when that changes the text.
  void ShowNumber(int value);
  void KeepQtValueInStep();
  // Widens QSpinBox's own range, which only limits typing, so that it never clamps ours.
  void CoverInQtRange(int value);
  void RaiseChange();

  int min_ = 0;
  int max_ = 0;
};

}  // namespace tobrin
