// The window's real warning question, a Qt message box: which answer each way of leaving it
// gives. On the close prompt an Esc or a closed box that counted as No would end the program
// and drop the unsaved changes; they must count as Cancel.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>

#include "main_futil/qt_window_dialogs.h"
#include "tests/support/window_fixture.h"

namespace tobrin::testing {
namespace {

using Answer = WindowDialogs::Answer;

// The ways a person leaves the box.
enum class Leave { Escape, CloseBox, Enter, ClickYes, ClickNo, ClickCancel };

// What the box looked like while it was open, and whether the way of leaving left it.
struct SeenBox {
  bool seen = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  bool stayedOpen = false;
};

// Leaves the open box the given way, as a person would: keys go to the focused button and
// reach the box from there.
void LeaveBox(QMessageBox& box, Leave leave) {
  QWidget* focus = box.focusWidget() != nullptr ? box.focusWidget() : &box;
  switch (leave) {
    case Leave::Escape:
      QTest::keyClick(focus, Qt::Key_Escape);
      break;
    case Leave::CloseBox:
      box.close();  // the title bar's close button
      break;
    case Leave::Enter:
      QTest::keyClick(focus, Qt::Key_Return);
      break;
    case Leave::ClickYes:
      box.button(QMessageBox::Yes)->click();
      break;
    case Leave::ClickNo:
      box.button(QMessageBox::No)->click();
      break;
    case Leave::ClickCancel:
      box.button(QMessageBox::Cancel)->click();
      break;
  }
}

// Once the box is open: records it, leaves it the given way, and if it is still open
// afterwards notes that and clicks its first button so the test goes on.
void AnswerNextBox(Leave leave, SeenBox& seen) {
  QTimer::singleShot(0, [leave, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no message box is open";
    seen.seen = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    seen.defaultButton = box->standardButton(box->defaultButton());
    LeaveBox(*box, leave);
    if (box->isVisible()) {
      seen.stayedOpen = true;
      box->buttons().constFirst()->click();
    }
  });
}

struct LeaveCase {
  std::string name;
  bool withCancel;
  Leave leave;
  Answer answer;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class WarningQuestionTest : public ::testing::TestWithParam<LeaveCase> {
 protected:
  void SetUp() override {
    parent_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent_));
  }

  QApplication& app_ = EnsureApplication();  // before the widgets
  QWidget parent_;
  QtWindowDialogs dialogs_;
};

TEST_P(WarningQuestionTest, EachWayOfLeavingTheBoxGivesItsAnswer) {
  const LeaveCase& c = GetParam();
  SeenBox seen;
  AnswerNextBox(c.leave, seen);

  const Answer answer = dialogs_.AskWarning(&parent_, QStringLiteral("Question?"), c.withCancel);

  ASSERT_TRUE(seen.seen);
  EXPECT_FALSE(seen.stayedOpen) << "the box ignored the way it was left";
  EXPECT_EQ(answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WarningQuestionTest,
    ::testing::Values(
        // "File no save. Save?": nothing but Yes and No may end with the changes dropped.
        LeaveCase{"WithCancelEscapeIsCancel", true, Leave::Escape, Answer::Cancel},
        LeaveCase{"WithCancelClosingIsCancel", true, Leave::CloseBox, Answer::Cancel},
        LeaveCase{"WithCancelEnterIsYes", true, Leave::Enter, Answer::Yes},
        LeaveCase{"WithCancelYes", true, Leave::ClickYes, Answer::Yes},
        LeaveCase{"WithCancelNo", true, Leave::ClickNo, Answer::No},
        LeaveCase{"WithCancelCancel", true, Leave::ClickCancel, Answer::Cancel},
        // "File exist. Rewrite?": leaving the box never overwrites the file.
        LeaveCase{"YesNoEscapeIsNo", false, Leave::Escape, Answer::No},
        LeaveCase{"YesNoClosingIsNo", false, Leave::CloseBox, Answer::No},
        LeaveCase{"YesNoEnterIsYes", false, Leave::Enter, Answer::Yes},
        LeaveCase{"YesNoYes", false, Leave::ClickYes, Answer::Yes},
        LeaveCase{"YesNoNo", false, Leave::ClickNo, Answer::No}),
    [](const auto& test) { return test.param.name; });

// Both questions: captioned "Warning" with the warning icon, the question as plain text, Yes
// the default, and Cancel only when asked for.
TEST(WarningQuestionBoxTest, IsCaptionedWarningWithYesTheDefault) {
  EnsureApplication();
  QtWindowDialogs dialogs;
  for (const bool withCancel : {true, false}) {
    SeenBox seen;
    AnswerNextBox(Leave::ClickNo, seen);
    dialogs.AskWarning(nullptr, QStringLiteral("File no save. Save?"), withCancel);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.title, "Warning");
    EXPECT_EQ(seen.text, "File no save. Save?");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                       : QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
  }
}

struct CloseCase {
  std::string name;
  Leave leave;
  bool closes;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class RealClosePromptTest : public WindowFixture<QtWindowDialogs>,
                            public ::testing::WithParamInterface<CloseCase> {};

// The whole close of a window with unsaved changes through the real box: only No lets the
// window close; Esc and a closed box keep it open with its changes.
TEST_P(RealClosePromptTest, OnlyNoLetsTheChangesGo) {
  const CloseCase& c = GetParam();
  LoadFont(12, 14);
  window->SetModified(true);
  ShowActive();
  SeenBox seen;
  AnswerNextBox(c.leave, seen);

  EXPECT_EQ(window->close(), c.closes);

  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.text, "File no save. Save?");
  EXPECT_FALSE(seen.stayedOpen);
  EXPECT_EQ(window->isVisible(), !c.closes);
  EXPECT_TRUE(window->Modified) << "no way of leaving the question saves or clears the flag";
}

INSTANTIATE_TEST_SUITE_P(Ways, RealClosePromptTest,
                         ::testing::Values(CloseCase{"Escape", Leave::Escape, false},
                                           CloseCase{"ClosingTheBox", Leave::CloseBox, false},
                                           CloseCase{"Cancel", Leave::ClickCancel, false},
                                           CloseCase{"No", Leave::ClickNo, true}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tobrin::testing
