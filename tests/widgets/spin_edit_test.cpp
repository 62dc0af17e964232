#include "platform/widgets/spin_edit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <vector>

#include "tests/support/qt_test_app.h"

namespace tobrin {
namespace {

// A window with the spin edit (range 5..32) and a second field to move the focus to.
// Every change event records the value the handler reads at that moment.
class SpinEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::EnsureApplication();
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    spin_ = new TCSpinEdit;
    other_ = new QLineEdit;
    layout->addWidget(spin_);
    layout->addWidget(other_);
    spin_->SetMinimum(5);
    spin_->SetMaximum(32);
    spin_->SetValue(32);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    spin_->setFocus();
    ASSERT_TRUE(spin_->hasFocus());
  }

  void Record() {
    spin_->OnChange = [this] { seen_.push_back(spin_->Value()); };
  }

  void SetQuietly(int value) {
    spin_->OnChange = nullptr;
    spin_->SetValue(value);
    Record();
  }

  void LeaveField() {
    other_->setFocus();
    ASSERT_FALSE(spin_->hasFocus());
  }

  std::unique_ptr<QWidget> window_;
  TCSpinEdit* spin_ = nullptr;
  QLineEdit* other_ = nullptr;
  std::vector<int> seen_;
};

struct TypingCase {
  const char* name;
  const char* typed;  // replaces the whole text; empty: the text is deleted
  const char* shownWhileTyping;
  std::vector<int> seenWhileTyping;
  const char* shownAfterLeaving;
  std::vector<int> seenAfterLeaving;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class SpinEditTyping : public SpinEditTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(SpinEditTyping, ReportsEveryEditAndClampsWhenTheFieldIsLeft) {
  const TypingCase& c = GetParam();
  Record();
  spin_->selectAll();
  if (*c.typed == '\0')
    QTest::keyClick(spin_, Qt::Key_Backspace);
  else
    QTest::keyClicks(spin_, c.typed);
  EXPECT_EQ(spin_->text(), c.shownWhileTyping);
  EXPECT_EQ(seen_, c.seenWhileTyping);

  LeaveField();
  EXPECT_EQ(spin_->text(), c.shownAfterLeaving);
  EXPECT_EQ(spin_->Value(), QString(c.shownAfterLeaving).toInt());
  EXPECT_EQ(seen_, c.seenAfterLeaving);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpinEditTyping,
    ::testing::Values(
        // Below the range: read unclamped while typing, clamped (with a change) on leaving.
        TypingCase{"BelowRange", "3", "3", {3}, "5", {3, 5}},
        TypingCase{"InRange", "12", "12", {1, 12}, "12", {1, 12}},
        TypingCase{"AboveRange", "40", "40", {4, 40}, "32", {4, 40, 32}},
        // The empty text reads as the minimum and is replaced by it at once.
        TypingCase{"DeletedText", "", "5", {5, 5}, "5", {5, 5}},
        TypingCase{"LettersRefused", "ab", "32", {}, "32", {}}),
    [](const auto& test) { return std::string(test.param.name); });

struct SetCase {
  const char* name;
  int minimum, maximum, value;
  const char* shown;
  std::vector<int> seen;
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class SpinEditSetValue : public SpinEditTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SpinEditSetValue, ClampsAndReportsOnlyAChangedText) {
  const SetCase& c = GetParam();
  spin_->SetMinimum(c.minimum);
  spin_->SetMaximum(c.maximum);
  Record();
  spin_->SetValue(c.value);
  // The handler has already run (and seen the new number) when SetValue returns.
  EXPECT_EQ(seen_, c.seen);
  EXPECT_EQ(spin_->text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinEditSetValue,
                         ::testing::Values(SetCase{"SameNumber", 5, 32, 32, "32", {}},
                                           SetCase{"InRange", 5, 32, 12, "12", {12}},
                                           SetCase{"BelowRange", 5, 32, 2, "5", {5}},
                                           SetCase{
                                               "AboveRangeShowsWhatIsShown", 5, 32, 40, "32", {}},
                                           SetCase{"EqualLimitsDoNotClamp", 0, 0, 40, "40", {40}}),
                         [](const auto& test) { return std::string(test.param.name); });

struct StepCase {
  const char* name;
  int start;
  Qt::Key key;
  const char* shown;
  std::vector<int> seen;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class SpinEditStep : public SpinEditTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpinEditStep, ArrowKeysStepByOneWithinTheRange) {
  const StepCase& c = GetParam();
  SetQuietly(c.start);
  QTest::keyClick(spin_, c.key);
  EXPECT_EQ(spin_->text(), c.shown);
  EXPECT_EQ(seen_, c.seen);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinEditStep,
                         ::testing::Values(StepCase{"Up", 12, Qt::Key_Up, "13", {13}},
                                           StepCase{"UpToMaximum", 31, Qt::Key_Up, "32", {32}},
                                           StepCase{"UpAtMaximum", 32, Qt::Key_Up, "32", {}},
                                           StepCase{"DownToMinimum", 6, Qt::Key_Down, "5", {5}},
                                           StepCase{"DownAtMinimum", 5, Qt::Key_Down, "5", {}}),
                         [](const auto& test) { return std::string(test.param.name); });

struct OutsideStepCase {
  const char* name;
  const char* typed;
  Qt::Key key;
  const char* shown;
  std::vector<int> seen;
};

void PrintTo(const OutsideStepCase& c, std::ostream* os) { *os << c.name; }

class SpinEditStepFromOutside : public SpinEditTest,
                                public ::testing::WithParamInterface<OutsideStepCase> {};

// A step sets the value, which clamps: from a typed number outside the range either arrow
// lands on the nearer limit.
TEST_P(SpinEditStepFromOutside, LandsOnTheNearerLimit) {
  const OutsideStepCase& c = GetParam();
  Record();
  spin_->selectAll();
  QTest::keyClicks(spin_, c.typed);
  QTest::keyClick(spin_, c.key);
  EXPECT_EQ(spin_->text(), c.shown);
  EXPECT_EQ(seen_, c.seen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpinEditStepFromOutside,
    ::testing::Values(OutsideStepCase{"UpFromBelow", "3", Qt::Key_Up, "5", {3, 5}},
                      OutsideStepCase{"DownFromBelow", "3", Qt::Key_Down, "5", {3, 5}},
                      OutsideStepCase{"UpFromAbove", "40", Qt::Key_Up, "32", {4, 40, 32}},
                      OutsideStepCase{"DownFromAbove", "40", Qt::Key_Down, "32", {4, 40, 32}}),
    [](const auto& test) { return std::string(test.param.name); });

// The window keeps a typed number above the range out of the document by setting the
// value again from its handler, while the user is still typing.
TEST_F(SpinEditTest, HandlerMaySetTheValueWhileTheUserTypes) {
  spin_->OnChange = [this] {
    seen_.push_back(spin_->Value());
    if (spin_->Value() > spin_->Maximum()) spin_->SetValue(spin_->Value());
  };
  spin_->selectAll();
  QTest::keyClicks(spin_, "40");
  EXPECT_EQ(spin_->text(), "32");
  EXPECT_EQ(seen_, (std::vector<int>{4, 40, 32}));

  LeaveField();
  EXPECT_EQ(spin_->text(), "32");
  EXPECT_EQ(seen_, (std::vector<int>{4, 40, 32}));
}

// Only a move of the focus to another control leaves the field: a menu popping up or
// another window becoming active leaves the typed number alone.
TEST_F(SpinEditTest, MenusAndOtherWindowsDoNotLeaveTheField) {
  Record();
  spin_->selectAll();
  QTest::keyClicks(spin_, "3");

  QMenu menu;
  menu.addAction(QStringLiteral("Paste"));
  menu.popup(spin_->mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  EXPECT_EQ(spin_->text(), "3");
  menu.close();

  QWidget otherWindow;
  otherWindow.show();
  otherWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
  EXPECT_EQ(spin_->text(), "3");
  EXPECT_EQ(seen_, (std::vector<int>{3}));

  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  ASSERT_TRUE(spin_->hasFocus());
  LeaveField();
  EXPECT_EQ(spin_->text(), "5");
  EXPECT_EQ(seen_, (std::vector<int>{3, 5}));
}

TEST_F(SpinEditTest, DetachedHandlerRunsNothing) {
  Record();
  spin_->OnChange = nullptr;
  spin_->SetValue(12);
  spin_->selectAll();
  QTest::keyClick(spin_, Qt::Key_Backspace);
  QTest::keyClicks(spin_, "3");
  LeaveField();
  EXPECT_EQ(spin_->text(), "5");
  EXPECT_TRUE(seen_.empty());

  Record();
  spin_->SetValue(20);
  EXPECT_EQ(seen_, (std::vector<int>{20}));
}

}  // namespace
}  // namespace tobrin
