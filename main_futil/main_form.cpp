#include "main_futil/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "about_unit/about_box.h"
#include "artwork/artwork.h"
#include "component_control_lib/component_control.h"
#include "export/file_formats.h"
#include "main_futil/qt_file_names.h"
#include "main_futil/surface_widgets.h"
#include "platform/widgets/spin_edit.h"
#include "session/file_commands.h"

namespace tobrin {

TMainForm* MainForm = nullptr;
QString DocumentName;

namespace {

constexpr int kClientWidth = 1194;  // before ArrangePanels sets the real width
constexpr QPoint kDesignedPosition(323, 169);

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

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const char* icon,
                             const QString& hint, const QRect& geometry) {
  auto* button = Named(new QToolButton(parent), name);
  button->setIcon(ArtworkIcon(QString::fromLatin1(icon)));
  button->setToolTip(hint);
  button->setGeometry(geometry);
  button->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
  return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
  auto* label = Named(new QLabel(text, parent), name);
  label->move(at);
  label->adjustSize();
  return label;
}

}  // namespace

TMainForm::TMainForm(FontDocument& doc, WindowDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), doc_(doc), dialogs_(dialogs) {
  MainForm = this;
  setObjectName(QStringLiteral("MainForm"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  setWindowIcon(ArtworkIcon(QStringLiteral("app")));

  BuildControls();
  ConnectHandlers();
  session_.AddObserver([this](const SessionChange& change) { SessionChanged(change); });
  move(kDesignedPosition);
  FormCreate(this);
}

TMainForm::~TMainForm() {
  // Nothing of this window may run while its controls are being torn down.
  edtOutFont->removeEventFilter(this);
  imgABC->OnClick = nullptr;
  imgABC->OnKey = nullptr;
  pbChar->OnClick = nullptr;
  pbChar->OnKey = nullptr;
  pbChar->OnDrag = nullptr;
  pbChar->OnDragEnd = nullptr;
  pbChar->OnPaint = nullptr;
  seW->OnChange = nullptr;
  seH->OnChange = nullptr;
  if (MainForm == this) MainForm = nullptr;
}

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
  panelABC->move(4, 88);
  imgABC = Named(new ImageView(panelABC), "imgABC");
  imgABC->setFocusPolicy(Qt::StrongFocus);

  BuildCharCtrlPanel();
  BuildPropertyBoxes();

  const int menuHeight = menuMain->sizeHint().height();
  client_->setFixedSize(kClientWidth, kLeastClientHeight);
  setFixedSize(kClientWidth, menuHeight + kLeastClientHeight);
  CoolBar1->setGeometry(0, 0, kClientWidth, 33);
  StatusBar1->setGeometry(0, kLeastClientHeight - 19, kClientWidth, 19);
  BuildUnicodeControls();
}

void TMainForm::BuildMenu() {
  menuMain = Named(new QMenuBar(this), "menuMain");
  setMenuBar(menuMain);

  File1 = Named(menuMain->addMenu(QStringLiteral("File")), "File1");
  New1 = Named(File1->addAction(ArtworkIcon(QStringLiteral("new")), QStringLiteral("New")), "New1");
  New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  Loadfromfile1 =
      Named(File1->addAction(ArtworkIcon(QStringLiteral("open")), QStringLiteral("Open file...")),
            "Loadfromfile1");
  Loadfromfile1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Recentfiles1 = Named(File1->addMenu(QStringLiteral("Recent files")), "Recentfiles1");
  Recentfiles1->menuAction()->setObjectName(QStringLiteral("Recentfiles1"));
  Save1 = Named(File1->addAction(QStringLiteral("Save")), "Save1");
  Save1->setShortcut(QKeySequence::Save);
  Savetofile1 =
      Named(File1->addAction(ArtworkIcon(QStringLiteral("save")), QStringLiteral("Save file...")),
            "Savetofile1");
  Savetofile1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  Loadfont1 = Named(
      File1->addAction(ArtworkIcon(QStringLiteral("import")), QStringLiteral("Import font...")),
      "Loadfont1");
  Loadfont1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  ImportFontFile1 =
      Named(File1->addAction(QStringLiteral("Import font file...")), "ImportFontFile1");
  ImportBmpSheet1 =
      Named(File1->addAction(QStringLiteral("Import BMP sheet...")), "ImportBmpSheet1");
  ExportBdfFile1 = Named(File1->addAction(QStringLiteral("Export BDF file...")), "ExportBdfFile1");
  N1 = Named(File1->addSeparator(), "N1");
  Exit1 = Named(File1->addAction(QStringLiteral("Exit")), "Exit1");

  BuildEditMenu();

  Convert1 = Named(menuMain->addMenu(QStringLiteral("Export")), "Convert1");
  Convert1->menuAction()->setObjectName(QStringLiteral("Convert1"));
  ExporttoCfile1 = Named(Convert1->addAction(ArtworkIcon(QStringLiteral("export")),
                                             QStringLiteral("Export to C-file...")),
                         "ExporttoCfile1");
  ExporttoCfile1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  ExportBdfFile2 = Named(Convert1->addAction(ExportBdfFile1->text()), "ExportBdfFile2");
  ExporttoBMP1 = Named(Convert1->addAction(QStringLiteral("Export to BMP...")), "ExporttoBMP1");
  // Every further format of the table gets an entry of its own, in the table's order.
  for (const FileFormat& format : FileFormats()) {
    if (format.Id == "c" || format.Id == "bdf" || format.Id == "bmp") continue;
    QAction* entry = Convert1->addAction(QStringFromUtf8(format.MenuText));
    entry->setObjectName(QStringLiteral("Export_") + QStringFromUtf8(format.Id));
    FormatExportEntries.push_back({entry, &format});
  }

  BuildFontMenu();

  About1 = Named(menuMain->addAction(QStringLiteral("About")), "About1");

  // The tag sits on the menu bar entry, which is what enabling and disabling acts on.
  SetTag(Savetofile1, FontGroupTag);
  SetTag(Save1, FontGroupTag);
  SetTag(ExportBdfFile1, FontGroupTag);
  SetTag(Convert1->menuAction(), FontGroupTag);
  SetTag(Font1->menuAction(), FontGroupTag);
  RebuildRecentFilesMenu();
}

void TMainForm::BuildEditMenu() {
  Edit1 = Named(menuMain->addMenu(QStringLiteral("Edit")), "Edit1");
  Edit1->menuAction()->setObjectName(QStringLiteral("Edit1"));
  Undo1 =
      Named(Edit1->addAction(ArtworkIcon(QStringLiteral("undo")), QStringLiteral("Undo")), "Undo1");
  Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Redo1 = Named(Edit1->addAction(QStringLiteral("Redo")), "Redo1");
  Redo1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  Undo1->setEnabled(false);
  Redo1->setEnabled(false);
  Edit1->addSeparator();
  // The glyph's clipboard commands and Clear, as the buttons beside the editor. A text field
  // with the focus keeps these keys for its own text.
  auto addGlyphCommand = [this](const char* name, const char* icon, const QString& text,
                                const QKeySequence& keys) {
    QAction* action = Named(Edit1->addAction(ArtworkIcon(QString::fromLatin1(icon)), text), name);
    action->setShortcut(keys);
    SetTag(action, FontGroupTag);
    return action;
  };
  Cut1 = addGlyphCommand("Cut1", "cut", QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
  Copy1 =
      addGlyphCommand("Copy1", "copy", QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
  Paste1 = addGlyphCommand("Paste1", "paste", QStringLiteral("Paste"),
                           QKeySequence(Qt::CTRL | Qt::Key_V));
  Clear1 =
      addGlyphCommand("Clear1", "clear", QStringLiteral("Clear"), QKeySequence(Qt::Key_Delete));
  // The buttons beside the editor and the one beside W and H; like them, without keys (the
  // arrows move the selection).
  Edit1->addSeparator();
  InvertChar1 = addGlyphCommand("InvertChar1", "invert", QStringLiteral("Invert"), {});
  ShiftUp1 = addGlyphCommand("ShiftUp1", "up", QStringLiteral("Shift up"), {});
  ShiftDown1 = addGlyphCommand("ShiftDown1", "down", QStringLiteral("Shift down"), {});
  ShiftLeft1 = addGlyphCommand("ShiftLeft1", "left", QStringLiteral("Shift left"), {});
  ShiftRight1 = addGlyphCommand("ShiftRight1", "right", QStringLiteral("Shift right"), {});
  Edit1->addSeparator();
  InvertAll1 = addGlyphCommand("InvertAll1", "invert", QStringLiteral("Invert all"), {});
}

void TMainForm::BuildFontMenu() {
  Font1 = Named(menuMain->addMenu(QStringLiteral("Font")), "Font1");
  Font1->menuAction()->setObjectName(QStringLiteral("Font1"));
  ShiftAllUp1 =
      Named(Font1->addAction(ArtworkIcon(QStringLiteral("up")), QStringLiteral("Shift all up")),
            "ShiftAllUp1");
  ShiftAllDown1 =
      Named(Font1->addAction(ArtworkIcon(QStringLiteral("down")), QStringLiteral("Shift all down")),
            "ShiftAllDown1");
  ShiftAllLeft1 =
      Named(Font1->addAction(ArtworkIcon(QStringLiteral("left")), QStringLiteral("Shift all left")),
            "ShiftAllLeft1");
  ShiftAllRight1 = Named(
      Font1->addAction(ArtworkIcon(QStringLiteral("right")), QStringLiteral("Shift all right")),
      "ShiftAllRight1");
  Font1->addSeparator();
  TrimEmptyRows1 = Named(Font1->addAction(QStringLiteral("Trim empty rows")), "TrimEmptyRows1");
  Font1->addSeparator();
  PreviewAndSpacing1 =
      Named(Font1->addAction(QStringLiteral("Preview and spacing...")), "PreviewAndSpacing1");
  PreviewAndSpacing1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  AddUnicodeFontCommands();
}

void TMainForm::BuildToolBar() {
  CoolBar1 = Named(new QWidget(client_), "CoolBar1");
  ToolBar1 = Named(new QToolBar(CoolBar1), "ToolBar1");
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setGeometry(0, 2, 400, 29);

  auto addButton = [this](const char* name, const char* icon, const QString& hint) {
    auto* button = Named(new QToolButton(ToolBar1), name);
    button->setIcon(ArtworkIcon(QString::fromLatin1(icon)));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    ToolBar1->addWidget(button);
    return button;
  };
  tbNew = addButton("tbNew", "new", QStringLiteral("New file"));
  tbOpenFile = addButton("tbOpenFile", "open", QStringLiteral("Open file"));
  tbSaveFile = addButton("tbSaveFile", "save", QStringLiteral("Save file"));
  ToolButton3 = Named(new QWidget(ToolBar1), "ToolButton3");
  ToolButton3->setFixedWidth(20);
  ToolBar1->addWidget(ToolButton3);
  tbImportFont = addButton("tbImportFont", "import", QStringLiteral("Import font"));
  tbExportToC = addButton("tbExportToC", "export", QStringLiteral("Export to C-file"));

  SetTag(tbSaveFile, FontGroupTag);
  SetTag(tbExportToC, FontGroupTag);
}

void TMainForm::BuildCharCtrlPanel() {
  panelCharCtrl = MakePanel(client_, "panelCharCtrl", QFrame::Raised);
  panelCharCtrl->resize(81, 513);

  Panel1 = MakePanel(panelCharCtrl, "Panel1", QFrame::Sunken);
  Panel1->setGeometry(4, 4, 73, 73);
  imgCharX1 = Named(new ImageView(Panel1), "imgCharX1");
  imgCharX1->move(5, 4);

  QWidget* p = panelCharCtrl;
  sbUndo = MakeSpeedButton(p, "sbUndo", "undo", QStringLiteral("Undo"), QRect(8, 80, 65, 30));
  sbClear =
      MakeSpeedButton(p, "sbClear", "clear", QStringLiteral("Clear char"), QRect(8, 112, 65, 30));
  sbCut = MakeSpeedButton(p, "sbCut", "cut", QStringLiteral("Cut"), QRect(8, 144, 65, 30));
  sbCopy = MakeSpeedButton(p, "sbCopy", "copy", QStringLiteral("Copy"), QRect(8, 176, 65, 30));
  sbPaste = MakeSpeedButton(p, "sbPaste", "paste", QStringLiteral("Paste"), QRect(8, 208, 65, 30));
  sbInvertChar =
      MakeSpeedButton(p, "sbInvertChar", "invert", QStringLiteral("Invert"), QRect(8, 240, 65, 30));
  sbUp = MakeSpeedButton(p, "sbUp", "up", QString(), QRect(29, 435, 23, 22));
  sbLeft = MakeSpeedButton(p, "sbLeft", "left", QString(), QRect(5, 459, 23, 22));
  sbRight = MakeSpeedButton(p, "sbRight", "right", QString(), QRect(53, 459, 23, 22));
  sbDown = MakeSpeedButton(p, "sbDown", "down", QString(), QRect(29, 483, 23, 22));
  sbUndo->setEnabled(false);  // until the first undoable edit

  for (QWidget* tagged :
       {static_cast<QWidget*>(sbClear), static_cast<QWidget*>(sbCut), static_cast<QWidget*>(sbCopy),
        static_cast<QWidget*>(sbPaste), static_cast<QWidget*>(sbInvertChar),
        static_cast<QWidget*>(sbUp), static_cast<QWidget*>(sbLeft), static_cast<QWidget*>(sbRight),
        static_cast<QWidget*>(sbDown)}) {
    SetTag(tagged, FontGroupTag);
  }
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
  sbInvertABC = MakeSpeedButton(gbFontProp, "sbInvertABC", "invert", QStringLiteral("Invert"),
                                QRect(472, 11, 33, 30));
  sbInvertABC->setEnabled(false);

  for (QObject* tagged :
       {static_cast<QObject*>(gbCharInfo), static_cast<QObject*>(lSymSX),
        static_cast<QObject*>(lSymSY), static_cast<QObject*>(lCharCode),
        static_cast<QObject*>(Label3), static_cast<QObject*>(Label4), static_cast<QObject*>(Label5),
        static_cast<QObject*>(edtOutFont), static_cast<QObject*>(seW), static_cast<QObject*>(seH),
        static_cast<QObject*>(sbInvertABC)}) {
    SetTag(tagged, FontGroupTag);
  }
}

void TMainForm::ConnectHandlers() {
  auto onClick = [this](QToolButton* button, void (TMainForm::*handler)(QObject*)) {
    connect(button, &QToolButton::clicked, this,
            [this, button, handler] { (this->*handler)(button); });
  };
  auto onTrigger = [this](QAction* action, void (TMainForm::*handler)(QObject*)) {
    connect(action, &QAction::triggered, this,
            [this, action, handler] { (this->*handler)(action); });
  };

  onClick(tbNew, &TMainForm::tbNewClick);
  onClick(tbOpenFile, &TMainForm::tbOpenFileClick);
  onClick(tbSaveFile, &TMainForm::tbSaveFileClick);
  onClick(tbImportFont, &TMainForm::btnFontImportClick);
  onClick(tbExportToC, &TMainForm::Convert1Click);

  onTrigger(New1, &TMainForm::tbNewClick);
  onTrigger(Loadfromfile1, &TMainForm::tbOpenFileClick);
  onTrigger(Savetofile1, &TMainForm::tbSaveFileClick);
  onTrigger(Save1, &TMainForm::Save1Click);
  onTrigger(Loadfont1, &TMainForm::btnFontImportClick);
  onTrigger(ImportFontFile1, &TMainForm::ImportFontFile1Click);
  onTrigger(ImportBmpSheet1, &TMainForm::ImportBmpSheet1Click);
  onTrigger(ExportBdfFile1, &TMainForm::ExportBdfFile1Click);
  onTrigger(Exit1, &TMainForm::Exit1Click);
  // Chosen from the drop-down, the export waits until the menu's handling of the choice is
  // over: a modal dialog run inside it leaves the menu bar's state dangling.
  connect(
      ExporttoCfile1, &QAction::triggered, this, [this] { Convert1Click(ExporttoCfile1); },
      Qt::QueuedConnection);
  connect(
      ExporttoBMP1, &QAction::triggered, this, [this] { ExporttoBMP1Click(ExporttoBMP1); },
      Qt::QueuedConnection);
  connect(
      ExportBdfFile2, &QAction::triggered, this, [this] { ExportBdfFile1Click(ExportBdfFile2); },
      Qt::QueuedConnection);
  for (const auto& [entry, format] : FormatExportEntries) {
    connect(
        entry, &QAction::triggered, this, [this, format = format] { ExportFormatClick(*format); },
        Qt::QueuedConnection);
  }
  onTrigger(About1, &TMainForm::About1Click);

  onClick(sbUndo, &TMainForm::btnUndoClick);
  onTrigger(Undo1, &TMainForm::btnUndoClick);
  onTrigger(Redo1, &TMainForm::Redo1Click);
  onTrigger(ShiftAllUp1, &TMainForm::ShiftAllUp1Click);
  onTrigger(ShiftAllDown1, &TMainForm::ShiftAllDown1Click);
  onTrigger(ShiftAllLeft1, &TMainForm::ShiftAllLeft1Click);
  onTrigger(ShiftAllRight1, &TMainForm::ShiftAllRight1Click);
  onTrigger(TrimEmptyRows1, &TMainForm::TrimEmptyRows1Click);
  onTrigger(PreviewAndSpacing1, &TMainForm::PreviewAndSpacing1Click);
  onTrigger(Cut1, &TMainForm::sbCutClick);
  onTrigger(Copy1, &TMainForm::btnCopyClick);
  onTrigger(Paste1, &TMainForm::btnPasteClick);
  onTrigger(Clear1, &TMainForm::btnClearClick);
  onTrigger(InvertChar1, &TMainForm::sbInvertCharClick);
  onTrigger(ShiftUp1, &TMainForm::sbUpClick);
  onTrigger(ShiftDown1, &TMainForm::sbDownClick);
  onTrigger(ShiftLeft1, &TMainForm::sbLeftClick);
  onTrigger(ShiftRight1, &TMainForm::sbRightClick);
  onTrigger(InvertAll1, &TMainForm::sbInvertABCClick);
  onClick(sbClear, &TMainForm::btnClearClick);
  onClick(sbCut, &TMainForm::sbCutClick);
  onClick(sbCopy, &TMainForm::btnCopyClick);
  onClick(sbPaste, &TMainForm::btnPasteClick);
  onClick(sbInvertChar, &TMainForm::sbInvertCharClick);
  onClick(sbUp, &TMainForm::sbUpClick);
  onClick(sbLeft, &TMainForm::sbLeftClick);
  onClick(sbRight, &TMainForm::sbRightClick);
  onClick(sbDown, &TMainForm::sbDownClick);
  onClick(sbInvertABC, &TMainForm::sbInvertABCClick);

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
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  CloseAction action = CloseAction::Close;
  FormClose(this, action);
  if (action == CloseAction::None) {
    event->ignore();
  } else {
    event->accept();
  }
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  FormKeyDown(this, event->key());
  QMainWindow::keyPressEvent(event);
}

void TMainForm::FormKeyDown(QObject*, int) {
  // The window has no keyboard commands.
}

void TMainForm::Exit1Click(QObject*) { close(); }

void TMainForm::About1Click(QObject*) {
  if (FormAbout != nullptr) FormAbout->ShowModal(this);
}

int TMainForm::CellW() const { return session_.Cell().Width(); }
int TMainForm::CellH() const { return session_.Cell().Height(); }

}  // namespace tobrin
