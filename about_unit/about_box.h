#pragma once

#include <QDialog>
#include <QPoint>
#include <optional>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace tobrin {

// The About box: the program's name, author, contact and revision beside its icon, and an
// "O.K." button, the only control that takes the focus, which closes it. Esc does not close
// it. One instance is made hidden at start-up and shown again on each request.
class TFormAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAbout(QWidget* parent = nullptr);

  // Shows the box modally and returns when it is closed (QDialog::Accepted through the
  // button). The first showing centres it over `mainWindow` without crossing the screen's
  // top or left edge; later showings keep the place it had when it was last closed.
  int ShowModal(QWidget* mainWindow);

  QPushButton* Button1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label4 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void PlaceForFirstShowing(QWidget* mainWindow);

  std::optional<QPoint> lastPlace_;
};

// The program's About box, made at start-up (null until then).
extern TFormAbout* FormAbout;

}  // namespace tobrin
