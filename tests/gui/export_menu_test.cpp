// The Export menu is an ordinary drop-down: opening it starts nothing, its first entry is the
// C export, and Ctrl+E and the tool button still start the C export at once. An export chosen
// from the drop-down runs once the menu's own handling is over; a modal dialog run from
// inside it left the menu bar in a state in which the next key pressed on it crashed the
// program. Driven with real mouse and key events on the menu bar and its drop-downs.
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <string>
#include <vector>

#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

// The save dialog as the real one is for the menu: modal, with an event loop of its own that
// runs until the user presses Escape, which cancels. It notes the filter it was opened with
// and whether the menu bar was at rest while it was up.
class ModalSaveDialog : public ScriptedDialogs {
 public:
  struct Seen {
    QString filter;
    bool atRest;  // no entry of the menu bar open or being opened
  };
  std::vector<Seen> seen;
  TMainForm* window = nullptr;

  std::optional<QString> GetSaveFileName(QWidget* parent, const QString& initialPath,
                                         const QString& filter) override {
    seen.push_back({filter, window->menuMain->activeAction() == nullptr &&
                                QApplication::activePopupWidget() == nullptr});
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
};
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

const OpeningCase kOpenings[] = {
    {"ClickOnTheTitle",
     [](TMainForm& w) {
       QTest::mouseClick(w.menuMain, Qt::LeftButton, {}, EntryCentre(w.menuMain, w.Convert1));
     }},
    {"RightArrowFromTheMenuBeforeIt",
     [](TMainForm& w) {
       QTest::mouseClick(w.menuMain, Qt::LeftButton, {}, EntryCentre(w.menuMain, w.Edit1));
       ASSERT_TRUE(w.Edit1->isVisible());
       QTest::keyClick(w.Edit1, Qt::Key_Right);
     }},
    {"MouseMovedOverFromTheMenuBeforeIt",
     [](TMainForm& w) {
       QTest::mouseClick(w.menuMain, Qt::LeftButton, {}, EntryCentre(w.menuMain, w.Edit1));
       ASSERT_TRUE(w.Edit1->isVisible());
       // The open drop-down has the mouse: the move reaches it and it hands it to the bar.
       const QPoint global = w.menuMain->mapToGlobal(EntryCentre(w.menuMain, w.Convert1));
       QMouseEvent move(QEvent::MouseMove, w.Edit1->mapFromGlobal(global), global, Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
       QApplication::sendEvent(w.Edit1, &move);
     }},
};

const QString kCFilter = QStringLiteral("C source (*.c);;All files (*.*)");

class ExportMenuTest : public WindowFixture<ModalSaveDialog> {
 protected:
  ExportMenuTest() {
    dialogs.window = window.get();
    LoadFont(10, 12);
    window->edtOutFont->setText(QStringLiteral("GUI_FontDemo.c"));
  }
};

class ExportMenuOpeningTest : public ExportMenuTest,
                              public ::testing::WithParamInterface<OpeningCase> {};

// The drop-down opens at once, with no dialog, and lists the C export first. Its C entry then
// shows the C save dialog with the menu bar at rest; afterwards the menu bar keeps the
// keyboard: arrows, Escape and a letter pressed on it work as on any menu bar.
TEST_P(ExportMenuOpeningTest, OpensAsADropDownWhoseFirstEntryExportsC) {
  ShowActive();
  GetParam().open(*window);
  if (::testing::Test::HasFatalFailure()) return;
  LetQueuedWorkRun();

  EXPECT_TRUE(dialogs.seen.empty()) << "opening the menu starts no export";
  ASSERT_TRUE(window->Convert1->isVisible());
  ASSERT_FALSE(window->Convert1->actions().isEmpty());
  EXPECT_EQ(window->Convert1->actions().front(), window->ExporttoCfile1);
  EXPECT_EQ(window->ExporttoCfile1->text(), QStringLiteral("Export to C-file..."));

  QTest::mouseClick(window->Convert1, Qt::LeftButton, {},
                    window->Convert1->actionGeometry(window->ExporttoCfile1).center());
  LetQueuedWorkRun();
  ASSERT_EQ(dialogs.seen.size(), 1u);
  EXPECT_EQ(dialogs.seen[0].filter, kCFilter);
  EXPECT_TRUE(dialogs.seen[0].atRest) << "the dialog ran inside the menu's own handling";
  EXPECT_FALSE(window->Convert1->isVisible());
  EXPECT_EQ(window->edtOutFont->text(), QStringLiteral("GUI_FontDemo.c")) << "cancelled";

  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Escape, Qt::Key_X}) {
    QTest::keyClick(window->menuMain, key);
    LetQueuedWorkRun();
  }
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_FALSE(window->Convert1->isVisible());
  EXPECT_EQ(dialogs.seen.size(), 1u) << "no key started another export";
}

INSTANTIATE_TEST_SUITE_P(Openings, ExportMenuOpeningTest, ::testing::ValuesIn(kOpenings),
                         [](const auto& test) { return std::string(test.param.name); });

// Ctrl+E and the tool button start the C export without the drop-down.
TEST_F(ExportMenuTest, CtrlEAndTheToolButtonExportCAtOnce) {
  ShowActive();
  QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
  LetQueuedWorkRun();
  ASSERT_EQ(dialogs.seen.size(), 1u);
  EXPECT_EQ(dialogs.seen[0].filter, kCFilter);
  EXPECT_FALSE(window->Convert1->isVisible());

  window->tbExportToC->click();
  LetQueuedWorkRun();
  ASSERT_EQ(dialogs.seen.size(), 2u);
  EXPECT_EQ(dialogs.seen[1].filter, kCFilter);
  EXPECT_FALSE(window->Convert1->isVisible());
}

}  // namespace
}  // namespace tobrin::testing
