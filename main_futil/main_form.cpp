/*
 * Builds the main window's controls at fixed positions and turns Qt's events into calls of the
 * form's own handlers. The constructor's steps depend on their order: the controls, the handlers
 * that need them, the session observer, and last FormCreate. From then on changes go round through
 * the session: text typed as the output name is stored there, and what the session reports comes
 * back through SessionChanged.
 */
#include "main_futil/main_form.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "artwork/artwork.h"
#include "component_control_lib/component_control.h"
#include "main_futil/action_table.h"
#include "main_futil/surface_widgets.h"
#include "platform/widgets/spin_edit.h"
#include "session/file_commands.h"

namespace tobrin {

TMainForm* MainForm = nullptr;
QString DocumentName;

namespace {

constexpr int kClientWidth = 1194;  // before ArrangePanels sets the real width
constexpr QPoint kDesignedPosition(323, 169);

// Hands back the object under its own type, so that a control is created, named and stored in one
// expression.
template <typename T>
T* Named(T* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

template <typename Panel = QFrame>
QFrame* MakePanel(QWidget* parent, const char* name, QFrame::Shadow shadow) {
  auto* panel = Named(new Panel(parent), name);
  panel->setFrameStyle(QFrame::Panel | shadow);
  panel->setLineWidth(1);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
  auto* label = Named(new QLabel(text, parent), name);
  label->move(at);
  // No layout manages these labels, so each takes its size from its text here; a later change of
  // font needs adjustSize again.
  label->adjustSize();
  return label;
}

}  // namespace

TMainForm::TMainForm(FontDocument& doc, WindowDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), doc_(doc), dialogs_(dialogs) {
  MainForm = this;
  setObjectName(QStringLiteral("MainForm"));
  // CustomizeWindowHint drops the default buttons, so only the listed ones appear: no minimize or
  // maximize beside the close button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Set before the controls are built: they inherit it, and MakeLabel measures its text with it.
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  setWindowIcon(ArtworkIcon(QStringLiteral("app")));

  BuildControls();
  ConnectHandlers();
  // With the controls in place, and before FormCreate, so that a session change made from there on
  // finds something to draw on.
  session_.AddObserver([this](const SessionChange& change) { SessionChanged(change); });
  move(kDesignedPosition);
  FormCreate(this);
}

TMainForm::~TMainForm() {
  // Nothing of this window may run while its controls are being torn down.
  edtOutFont->removeEventFilter(this);
  // The child controls are deleted by the base class, after session_ and the other members are
  // already gone, so a callback still set then could run on destroyed state.
  imgABC->OnClick = nullptr;
  imgABC->OnKey = nullptr;
  pbChar->OnClick = nullptr;
  pbChar->OnKey = nullptr;
  pbChar->OnDrag = nullptr;
  pbChar->OnDragEnd = nullptr;
  pbChar->OnPaint = nullptr;
  seW->OnChange = nullptr;
  seH->OnChange = nullptr;
  // A window created later may have taken the pointer over; then it is left alone.
  if (MainForm == this) MainForm = nullptr;
}

// Parents come before the children placed in them, and the menu before the window's height, which
// counts it in. The sizes set here hold until ArrangePanels.
void TMainForm::BuildControls() {
  BuildMenu();

  client_ = Named(new QWidget(this), "ClientArea");
  setCentralWidget(client_);

  StatusBar1 = Named(new QStatusBar(client_), "StatusBar1");
  StatusBar1->setSizeGripEnabled(false);

  BuildToolBar();

  // The map and the editor take the keyboard focus; their panels show it.
  panelChar = MakePanel<FocusFramePanel>(client_, "panelChar", QFrame::Sunken);
  pbChar = Named(new PaintBox(panelChar), "pbChar");
  pbChar->SetClickOnPress(true);  // a press toggles at once, so that a drag can paint on
  pbChar->setFocusPolicy(Qt::StrongFocus);
  pbChar->hide();

  panelABC = MakePanel<FocusFramePanel>(client_, "panelABC", QFrame::Sunken);
  // ArrangePanels reads this y back and keeps it, so 88 fixes the top of the map's panel and of
  // the editor's panel beside it.
  panelABC->move(4, 88);
  imgABC = Named(new ImageView(panelABC), "imgABC");
  imgABC->setFocusPolicy(Qt::StrongFocus);

  BuildCharCtrlPanel();
  BuildPropertyBoxes();

  // The menu bar has not been laid out yet, so its preferred height stands in for the real one.
  const int menuHeight = menuMain->sizeHint().height();
  client_->setFixedSize(kClientWidth, kLeastClientHeight);
  setFixedSize(kClientWidth, menuHeight + kLeastClientHeight);
  CoolBar1->setGeometry(0, 0, kClientWidth, 33);
  // A child of client_ rather than the window's own status bar, so it is placed by hand: 623 - 19
  // puts its top at 604.
  StatusBar1->setGeometry(0, kLeastClientHeight - 19, kClientWidth, 19);
  BuildUnicodeControls();
}

void TMainForm::BuildToolBar() {
  CoolBar1 = Named(new QWidget(client_), "CoolBar1");
  ToolBar1 = Named(new QToolBar(CoolBar1), "ToolBar1");
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setGeometry(0, 2, 400, 29);

  BuildButtons(ButtonPlace::ToolBar, ToolBar1);
}

void TMainForm::BuildCharCtrlPanel() {
  panelCharCtrl = MakePanel(client_, "panelCharCtrl", QFrame::Raised);
  panelCharCtrl->resize(81, 513);

  Panel1 = MakePanel(panelCharCtrl, "Panel1", QFrame::Sunken);
  Panel1->setGeometry(4, 4, 73, 73);
  imgCharX1 = Named(new ImageView(Panel1), "imgCharX1");
  imgCharX1->move(5, 4);

  BuildButtons(ButtonPlace::CharPanel, panelCharCtrl);
}

void TMainForm::BuildPropertyBoxes() {
  gbCharInfo = Named(new QGroupBox(QStringLiteral(" CHAR PROPERTIS "), client_), "gbCharInfo");
  gbCharInfo->setGeometry(528, 32, 571, 49);
  lSymSX = MakeLabel(gbCharInfo, "lSymSX", QStringLiteral("lSymSX"), QPoint(16, 20));
  lSymSY = MakeLabel(gbCharInfo, "lSymSY", QStringLiteral("lSymSX"), QPoint(88, 20));
  lCharCode = MakeLabel(gbCharInfo, "lCharCode", QStringLiteral("lCharCode"), QPoint(160, 20));

  gbFontProp = Named(new QGroupBox(QStringLiteral(" FONT PROPERTIS "), client_), "gbFontProp");
  gbFontProp->setGeometry(4, 32, 520, 49);

  QFont bold = font();
  bold.setBold(true);
  QFont bigBold = bold;
  bigBold.setPointSize(10);

  Label3 = MakeLabel(gbFontProp, "Label3", QStringLiteral("OUT FILE"), QPoint(8, 20));
  Label3->setFont(bold);
  // Measured again, since MakeLabel took the size in the regular face.
  Label3->adjustSize();
  edtOutFont = Named(new QLineEdit(gbFontProp), "edtOutFont");
  edtOutFont->setGeometry(72, 16, 201, 21);
  Label4 = MakeLabel(gbFontProp, "Label4", QStringLiteral("W"), QPoint(280, 19));
  Label4->setFont(bigBold);
  Label4->adjustSize();
  seW = Named(new TCSpinEdit(gbFontProp), "seW");
  seW->setGeometry(296, 16, 44, 22);
  Label5 = MakeLabel(gbFontProp, "Label5", QStringLiteral("H"), QPoint(352, 19));
  Label5->setFont(bigBold);
  Label5->adjustSize();
  seH = Named(new TCSpinEdit(gbFontProp), "seH");
  seH->setGeometry(368, 16, 44, 22);
  BuildButtons(ButtonPlace::FontBox, gbFontProp);

  for (QObject* tagged : {static_cast<QObject*>(gbCharInfo), static_cast<QObject*>(lSymSX),
                          static_cast<QObject*>(lSymSY), static_cast<QObject*>(lCharCode),
                          static_cast<QObject*>(Label3), static_cast<QObject*>(Label4),
                          static_cast<QObject*>(Label5), static_cast<QObject*>(edtOutFont),
                          static_cast<QObject*>(seW), static_cast<QObject*>(seH)}) {
    SetTag(tagged, FontGroupTag);
  }
}

void TMainForm::ConnectHandlers() {
  edtOutFont->installEventFilter(this);
  // The session holds the output name as it is typed; the field shows what the session holds.
  connect(edtOutFont, &QLineEdit::textChanged, this,
          [this](const QString& text) { SetOutputNameAsTyped(session_, text.toStdString()); });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtOutFont && event->type() == QEvent::FocusOut) {
    // Only a move of the focus to another control of this window leaves the field;
    // switching windows or opening a context menu does not.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      edtOutFontExit(edtOutFont);
    }
  }
  // The filter only listens: the event goes on to the field, which still handles its loss of
  // focus.
  return QMainWindow::eventFilter(watched, event);
}

// FormClose may turn the preset Close into None; ignoring the event then keeps the window open.
void TMainForm::closeEvent(QCloseEvent* event) {
  CloseAction action = CloseAction::Close;
  FormClose(this, action);
  if (action == CloseAction::None) {
    event->ignore();
  } else {
    event->accept();
  }
}

// A key arrives here when the focused control has not taken it; the base class still gets it after
// FormKeyDown.
void TMainForm::keyPressEvent(QKeyEvent* event) {
  FormKeyDown(this, event->key());
  QMainWindow::keyPressEvent(event);
}

void TMainForm::FormKeyDown(QObject*, int) {
  // The window has no keyboard commands.
}

int TMainForm::CellW() const { return session_.Cell().Width(); }
int TMainForm::CellH() const { return session_.Cell().Height(); }

}  // namespace tobrin
