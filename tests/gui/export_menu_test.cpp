// The Export menu starts the C export when its drop-down opens: the save dialog comes first,
// the drop-down after it. The export runs once the menu's own handling of the click or key
// is over; a modal dialog run from inside the menu's opening left the menu bar in a state in
// which the next key pressed on it crashed the program. Driven with real mouse and key events
// on the menu bar and its drop-downs.
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <string>
#include <vector>

#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

// The save dialog as the real one is for the menu: modal, with an event loop of its own that
// runs until the user presses Escape, which cancels. It notes how the menu bar stood while
// it was up.
class ModalSaveDialog : public ScriptedDialogs {
 public:
  struct MenuBarState {
    bool atRest;         // no entry of the menu bar open or being opened
    bool dropDownShown;  // the Export drop-down
  };
  std::vector<MenuBarState> seen;
  TMainForm* window = nullptr;

  std::optional<QString> GetSaveFileName(QWidget* parent, const QString& initialPath,
                                         const QString& filter) override {
    seen.push_back({window->menuMain->activeAction() == nullptr &&
                        QApplication::activePopupWidget() == nullptr,
                    window->Convert1->isVisible()});
    QDialog dialog(parent);
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    dialog.exec();
    saveAnswers = {std::nullopt};
    return ScriptedDialogs::GetSaveFileName(parent, initialPath, filter);
  }
};

// What the export left behind is handled once the menu's handling is over.
void LetQueuedWorkRun() { QCoreApplication::processEvents(); }

QPoint EntryCentre(const QMenuBar* bar, const QMenu* menu) {
  return bar->actionGeometry(menu->menuAction()).center();
}

struct OpeningCase {
  const char* name;
  void (*open)(TMainForm& window);  // opens the Export drop-down as a user does
  std::size_t dialogs;              // save dialogs it shows
  bool dropDownAfter;               // the drop-down is open once the last dialog is gone
};
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

const OpeningCase kOpenings[] = {
    {"ClickOnTheTitle",
     [](TMainForm& w) {
       QTest::mouseClick(w.menuMain, Qt::LeftButton, {}, EntryCentre(w.menuMain, w.Convert1));
     },
     1, true},
    {"RightArrowFromTheMenuBeforeIt",
     [](TMainForm& w) {
       QTest::mouseClick(w.menuMain, Qt::LeftButton, {}, EntryCentre(w.menuMain, w.Edit1));
       ASSERT_TRUE(w.Edit1->isVisible());
       QTest::keyClick(w.Edit1, Qt::Key_Right);
     },
     1, true},
    {"MouseMovedOverFromTheMenuBeforeIt",
     [](TMainForm& w) {
       QTest::mouseClick(w.menuMain, Qt::LeftButton, {}, EntryCentre(w.menuMain, w.Edit1));
       ASSERT_TRUE(w.Edit1->isVisible());
       // The open drop-down has the mouse: the move reaches it and it hands it to the bar.
       const QPoint global = w.menuMain->mapToGlobal(EntryCentre(w.menuMain, w.Convert1));
       QMouseEvent move(QEvent::MouseMove, w.Edit1->mapFromGlobal(global), global, Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
       QApplication::sendEvent(w.Edit1, &move);
     },
     1, true},
    {"CEntryOfTheDropDown",
     [](TMainForm& w) {
       QTest::mouseClick(w.menuMain, Qt::LeftButton, {}, EntryCentre(w.menuMain, w.Convert1));
       LetQueuedWorkRun();  // the export of the opening, cancelled
       ASSERT_TRUE(w.Convert1->isVisible());
       QTest::mouseClick(w.Convert1, Qt::LeftButton, {},
                         w.Convert1->actionGeometry(w.ExporttoCfile1).center());
     },
     2, false},
};

class ExportMenuTest : public WindowFixture<ModalSaveDialog>,
                       public ::testing::WithParamInterface<OpeningCase> {
 protected:
  ExportMenuTest() {
    dialogs.window = window.get();
    LoadFont(10, 12);
    window->edtOutFont->setText(QStringLiteral("GUI_FontDemo.c"));
  }
};

// The dialog comes up with the menu bar at rest and the drop-down closed, and the drop-down
// opens after it. Escape then closes the drop-down, and the menu bar keeps the keyboard:
// arrows, Escape and a letter pressed on it work as on any menu bar.
TEST_P(ExportMenuTest, DialogRunsOutsideTheMenusHandlingAndKeysWorkAfterwards) {
  const OpeningCase& c = GetParam();
  ShowActive();
  c.open(*window);
  if (::testing::Test::HasFatalFailure()) return;
  LetQueuedWorkRun();

  ASSERT_EQ(dialogs.seen.size(), c.dialogs);
  for (const ModalSaveDialog::MenuBarState& state : dialogs.seen) {
    EXPECT_TRUE(state.atRest) << "the dialog ran inside the menu's own handling";
    EXPECT_FALSE(state.dropDownShown) << "the dialog comes first";
  }
  EXPECT_EQ(window->Convert1->isVisible(), c.dropDownAfter);
  EXPECT_EQ(window->edtOutFont->text(), QStringLiteral("GUI_FontDemo.c")) << "cancelled";

  if (c.dropDownAfter) {
    QTest::keyClick(window->Convert1, Qt::Key_Escape);
    EXPECT_FALSE(window->Convert1->isVisible());
  }
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Escape, Qt::Key_X}) {
    QTest::keyClick(window->menuMain, key);
    LetQueuedWorkRun();
  }
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_FALSE(window->Convert1->isVisible());
  EXPECT_EQ(dialogs.seen.size(), c.dialogs) << "no key started another export";

  // The Export drop-down opens again from the keyboard, once more after its dialog.
  QTest::mouseClick(window->menuMain, Qt::LeftButton, {},
                    EntryCentre(window->menuMain, window->Edit1));
  QTest::keyClick(window->Edit1, Qt::Key_Right);
  LetQueuedWorkRun();
  ASSERT_EQ(dialogs.seen.size(), c.dialogs + 1);
  EXPECT_TRUE(dialogs.seen.back().atRest);
  EXPECT_TRUE(window->Convert1->isVisible());
  QTest::keyClick(window->Convert1, Qt::Key_Escape);
  QTest::keyClick(window->menuMain, Qt::Key_Down);
  LetQueuedWorkRun();
  EXPECT_EQ(dialogs.seen.size(), c.dialogs + 2) << "Down on the Export title opens it";
  window->Convert1->hide();
}

INSTANTIATE_TEST_SUITE_P(Openings, ExportMenuTest, ::testing::ValuesIn(kOpenings),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin::testing
