#pragma once

#include <QSpinBox>
#include <functional>

namespace tobrin {

// The cell-size spin edit. Unlike a plain QSpinBox:
// - Value() is the number the text shows, not clamped; a text that is no number reads as
//   the minimum and is replaced by it at once (which raises a change of its own);
// - SetValue clamps to Minimum()..Maximum() and raises OnChange, inside the call, only
//   when the shown text changes;
// - every edit of the text by the user raises OnChange;
// - leaving the field with a number outside the range sets it again, clamped;
// - the arrows and the up/down keys step by 1 within the range.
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
};

}  // namespace tobrin
