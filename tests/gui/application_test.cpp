// The application object and its error box: an exception escaping an event handler is
// reported with a full stop where needed, and the event loop goes on.
#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/tobrin_application.h"
#include "main_futil/error_box.h"

namespace tobrin::testing {
namespace {

struct ErrorTextCase {
  const char* message;
  const char* shown;
};

void PrintTo(const ErrorTextCase& c, std::ostream* os) { *os << '"' << c.message << '"'; }

class ErrorBoxTextTest : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorBoxTextTest, AppendsAFullStopAfterCharactersThatSortAfterIt) {
  EXPECT_EQ(ErrorBoxText(QString::fromUtf8(GetParam().message)),
            QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(LastCharacters, ErrorBoxTextTest,
                         ::testing::Values(ErrorTextCase{"Disk full", "Disk full."},
                                           ErrorTextCase{"Error 42", "Error 42."},
                                           ErrorTextCase{"Already said.", "Already said."},
                                           ErrorTextCase{"Why?", "Why?."},   // '?' sorts after '.'
                                           ErrorTextCase{"Stop!", "Stop!"},  // '!' sorts before '.'
                                           ErrorTextCase{"list,", "list,"}, ErrorTextCase{"", ""}),
                         [](const auto& test) { return "Case" + std::to_string(test.index); });

// Throws from its event handler for every user event it gets.
class ThrowingObject : public QObject {
 public:
  int handled = 0;
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("Disk full");
    if (event->type() == QEvent::Type(QEvent::User + 1)) {
      ++handled;
      return true;
    }
    return QObject::event(event);
  }
};

TobrinApplication& App() {
  static int argc = 1;
  static char name[] = "tobrin_application_test";
  static char* argv[] = {name, nullptr};
  static TobrinApplication app(argc, argv);
  return app;
}

TEST(TobrinApplicationTest, ReportsAnEscapingExceptionAndTheLoopGoesOn) {
  TobrinApplication& app = App();
  QStringList reported;
  app.ReportError = [&](const QString& message) { reported << ErrorBoxText(message); };
  ThrowingObject target;

  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&target, new QEvent(QEvent::Type(QEvent::User + 1)));
  QTimer::singleShot(0, &app, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(app.exec(), 7) << "the loop ran on to its normal end";

  EXPECT_EQ(reported, QStringList{"Disk full."});
  EXPECT_EQ(target.handled, 1) << "the event after the failing one is still delivered";
}

// The box itself: the message with its full stop, as plain text, under the application
// title, with the error icon and one OK button that closes it.
TEST(ErrorBoxTest, ShowsTheMessageUnderTheApplicationTitle) {
  App();
  bool inspected = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    inspected = true;
    EXPECT_EQ(box->windowTitle(), "Tobrin v.1.0");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Can't read <b>x</b>.");
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << "shown as typed, not as markup";
    box->button(QMessageBox::Ok)->click();
  });
  ShowErrorBox(QStringLiteral("Can't read <b>x</b>"));
  EXPECT_TRUE(inspected);
}

TEST(TobrinApplicationTest, CarriesTheApplicationTitle) {
  EXPECT_EQ(App().applicationName(), "Tobrin v.1.0");
}

}  // namespace
}  // namespace tobrin::testing
