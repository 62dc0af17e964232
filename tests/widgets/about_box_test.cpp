/*
 * Checks the About box's fixed layout, the keys that close it and the place where it opens. Tests
 * that open the box go through ShowAndRun, which queues their checks before it enters the modal
 * loop, because ShowModal returns only once the box is closed. The main window and the box belong
 * to the fixture: a place the box took in one showing carries over to the next within a test,
 * while each test starts with a new box.
 */
#include "about_unit/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/support/qt_test_app.h"

namespace tobrin {
namespace {

class AboutBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mainWindow_.setGeometry(100, 100, 600, 400);
    mainWindow_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow_));
  }

  // Shows the box modally and runs `whileOpen` inside its loop; closes it with the
  // button if `whileOpen` left it open. Returns the box's result.
  int ShowAndRun(const std::function<void()>& whileOpen) {
    // Queued before ShowModal, the zero timer fires as soon as the modal loop handles events. The
    // references it captures stay valid because this function is still waiting in ShowModal at
    // that time.
    QTimer::singleShot(0, &box_, [&] {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&box_));
      whileOpen();
      // Without this click a callback that leaves the box open would keep ShowModal from
      // returning, and the test would hang.
      if (box_.isVisible()) box_.Button1->click();
    });
    return box_.ShowModal(&mainWindow_);
  }

  QApplication& app_ = testing::EnsureApplication();  // before the widgets
  QWidget mainWindow_;
  TFormAbout box_;
};

TEST_F(AboutBoxTest, ShowsItsLinesBesideTheIcon) {
  EXPECT_EQ(box_.windowTitle(), "ABOUT");
  EXPECT_EQ(box_.minimumSize(), QSize(302, 191));
  // Equal minimum and maximum sizes keep the user from resizing the box.
  EXPECT_EQ(box_.maximumSize(), QSize(302, 191));
  const Qt::WindowFlags flags = box_.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  // The mask joins the flags, so a single one of them being set fails the check.
  EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
  EXPECT_EQ(box_.font().family(), "MS Sans Serif");
  EXPECT_EQ(box_.font().pointSize(), 8);

  EXPECT_EQ(box_.GroupBox1->parentWidget(), &box_);
  EXPECT_EQ(box_.GroupBox1->geometry(), QRect(8, 0, 289, 153));
  EXPECT_TRUE(box_.GroupBox1->title().isEmpty());
  EXPECT_EQ(box_.Button1->parentWidget(), &box_);
  EXPECT_EQ(box_.Button1->geometry(), QRect(120, 160, 75, 25));
  EXPECT_EQ(box_.Button1->text(), "O.K.");

  EXPECT_EQ(box_.Image1->parentWidget(), box_.GroupBox1);
  EXPECT_EQ(box_.Image1->geometry(), QRect(24, 32, 57, 73));
  ASSERT_FALSE(box_.Image1->pixmap().isNull());
  EXPECT_EQ(box_.Image1->pixmap().size(), QSize(57, 73));

  struct Line {
    QLabel* label;
    int top;
    QString text;
  };
  // Listed from top to bottom, 24 pixels apart; Label4 stands above Label3.
  for (const Line& line : {Line{box_.Label1, 40, "Tobrin Application."},
                           Line{box_.Label2, 64, "Author: the Tobrin developers"},
                           Line{box_.Label4, 88, "Contact: tobrin@tobrin.invalid"},
                           Line{box_.Label3, 112, "Revision 1.0.0 2013"}}) {
    EXPECT_EQ(line.label->parentWidget(), box_.GroupBox1);
    EXPECT_EQ(line.label->pos(), QPoint(104, line.top));
    EXPECT_EQ(line.label->text(), line.text);
  }

  // Compares both ways: Button1 must accept focus and every other child must refuse it, so key
  // presses go to the button.
  for (QWidget* child : box_.findChildren<QWidget*>())
    EXPECT_EQ(child->focusPolicy() != Qt::NoFocus, child == box_.Button1)
        << child->objectName().toStdString();
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  bool closes;
};

// GoogleTest finds this by name and prints the case's name instead of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class AboutBoxKeys : public AboutBoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AboutBoxKeys, OnlyTheButtonClosesTheBox) {
  bool openAfterKey = false;
  const int result = ShowAndRun([&] {
    QWidget* focus = QApplication::focusWidget();
    // A failed ASSERT leaves just the lambda; ShowAndRun still closes the box afterwards.
    ASSERT_EQ(focus, box_.Button1);
    QTest::keyClick(focus, GetParam().key);
    openAfterKey = box_.isVisible();
  });
  EXPECT_EQ(openAfterKey, !GetParam().closes);
  // Holds for Escape too: the key leaves the box open, and the click in ShowAndRun then closes it
  // as accepted.
  EXPECT_EQ(result, QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, AboutBoxKeys,
                         ::testing::Values(KeyCase{"Escape", Qt::Key_Escape, false},
                                           KeyCase{"Return", Qt::Key_Return, true},
                                           KeyCase{"Enter", Qt::Key_Enter, true},
                                           KeyCase{"Space", Qt::Key_Space, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(AboutBoxTest, FirstShowingIsCentredLaterOnesKeepTheirPlace) {
  QPoint shownAt;
  ShowAndRun([&] { shownAt = box_.pos(); });
  // The box is centred on the main window: 100 + 298 / 2 = 249 across and 100 + 209 / 2 = 204
  // down, with the odd half pixel dropped.
  EXPECT_EQ(shownAt, QPoint(100 + (600 - 302) / 2, 100 + (400 - 191) / 2));

  // A box that centred itself at each showing would follow the window here and fail the next
  // check.
  mainWindow_.move(10, 20);
  ShowAndRun([&] {
    EXPECT_EQ(box_.pos(), shownAt);
    box_.move(123, 45);  // the user drags the box away
  });
  ShowAndRun([&] { EXPECT_EQ(box_.pos(), QPoint(123, 45)); });
}

TEST_F(AboutBoxTest, FirstShowingStaysInsideTheScreensTopLeft) {
  // Centring on this small window would give negative coordinates, (200 - 302) / 2 = -51 across
  // and (100 - 191) / 2 = -45 down, so the box must be moved back to the corner of the usable
  // screen area.
  mainWindow_.setGeometry(0, 0, 200, 100);
  QPoint shownAt;
  ShowAndRun([&] { shownAt = box_.pos(); });
  EXPECT_EQ(shownAt, mainWindow_.screen()->availableGeometry().topLeft());
}

}  // namespace
}  // namespace tobrin
