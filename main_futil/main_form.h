#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "draw/geometry.h"
#include "draw/stroke.h"
#include "draw/surface.h"
#include "font/font_document.h"
#include "font/font_moves.h"
#include "font/safe_file_writer.h"
#include "main_futil/dialog_memory.h"
#include "main_futil/export_options_memory.h"
#include "main_futil/recent_files.h"
#include "main_futil/window_dialogs.h"
#include "platform/widgets/palette_bitmap.h"
#include "session/edit_session.h"
#include "session/import_commands.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace tobrin {

struct FileFormat;
class ImageView;
class PaintBox;
class PreviewWindow;
class TCSpinEdit;
enum class ButtonPlace;
class UnicodeCharMap;
struct UnicodeImportOutcome;

inline const QString kApplicationTitle = QStringLiteral("Tobrin v.1.0");

// The height below the menu bar while the map shows at its least size; a taller map adds
// its extra rows.
inline constexpr int kLeastClientHeight = 623;

// The Tag of every control and menu item that is usable only while a font is loaded.
inline constexpr int FontGroupTag = 100;

class TMainForm;

// The main window, stored as soon as it is being built (valid inside FormCreate too).
extern TMainForm* MainForm;
// The document's name in the title: empty at start, "NONE" after New, the file's or the
// generated name after an open, a save or an import.
extern QString DocumentName;

// How the close handler answers a request to close the window.
enum class CloseAction { Close, None };

// The editor's main window, a view of one edit session on `doc`: the commands run on the
// session, which tells the window what changed, and the window reads the program's state from
// the session, never from its widgets. Its controls are public members named as in the
// design, so the commands in the files beside this one and the tests reach them directly.
// Every modal question goes through `dialogs`.
class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  TMainForm(FontDocument& doc, WindowDialogs& dialogs, QWidget* parent = nullptr);
  ~TMainForm() override;

  FontDocument& Document() { return doc_; }
  WindowDialogs& Dialogs() { return dialogs_; }
  EditSession& Session() { return session_; }

  // --- controls ---
  QStatusBar* StatusBar1 = nullptr;
  PaletteBitmap imgTmp;  // the editor's off-screen surface, 481 x 481 from FormCreate on
  QFrame* panelChar = nullptr;
  PaintBox* pbChar = nullptr;
  ImageView* imgABC = nullptr;
  QFrame* panelCharCtrl = nullptr;
  QToolButton* sbUp = nullptr;
  QToolButton* sbRight = nullptr;
  QToolButton* sbLeft = nullptr;
  QToolButton* sbDown = nullptr;
  QFrame* panelABC = nullptr;
  QMenuBar* menuMain = nullptr;
  QMenu* File1 = nullptr;
  QAction* N1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* Loadfont1 = nullptr;
  QAction* Loadfromfile1 = nullptr;
  QAction* Savetofile1 = nullptr;
  QAction* ImportFontFile1 = nullptr;
  QAction* ImportBmpSheet1 = nullptr;
  QAction* ExportBdfFile1 = nullptr;
  QAction* Save1 = nullptr;
  QMenu* Recentfiles1 = nullptr;
  QMenu* Edit1 = nullptr;
  QAction* Undo1 = nullptr;
  QAction* Redo1 = nullptr;
  QAction* Cut1 = nullptr;
  QAction* Copy1 = nullptr;
  QAction* Paste1 = nullptr;
  QAction* Clear1 = nullptr;
  QAction* InvertChar1 = nullptr;
  QAction* ShiftUp1 = nullptr;
  QAction* ShiftDown1 = nullptr;
  QAction* ShiftLeft1 = nullptr;
  QAction* ShiftRight1 = nullptr;
  QAction* InvertAll1 = nullptr;
  QMenu* Convert1 = nullptr;
  QGroupBox* gbCharInfo = nullptr;
  QLabel* lSymSX = nullptr;
  QLabel* lSymSY = nullptr;
  QLabel* lCharCode = nullptr;
  QWidget* CoolBar1 = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QToolButton* tbOpenFile = nullptr;
  QToolButton* tbSaveFile = nullptr;
  QWidget* ToolButton3 = nullptr;
  QToolButton* tbImportFont = nullptr;
  QToolButton* tbExportToC = nullptr;
  QToolButton* tbNew = nullptr;
  QAction* New1 = nullptr;
  QAction* ExporttoCfile1 = nullptr;
  QAction* ExporttoBMP1 = nullptr;
  QMenu* Font1 = nullptr;
  QAction* ShiftAllUp1 = nullptr;
  QAction* ShiftAllDown1 = nullptr;
  QAction* ShiftAllLeft1 = nullptr;
  QAction* ShiftAllRight1 = nullptr;
  QAction* TrimEmptyRows1 = nullptr;
  QAction* PreviewAndSpacing1 = nullptr;
  QAction* About1 = nullptr;
  QGroupBox* gbFontProp = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* edtOutFont = nullptr;
  QLabel* Label4 = nullptr;
  TCSpinEdit* seW = nullptr;
  QLabel* Label5 = nullptr;
  TCSpinEdit* seH = nullptr;
  QToolButton* sbClear = nullptr;
  QToolButton* sbCut = nullptr;
  QToolButton* sbCopy = nullptr;
  QToolButton* sbPaste = nullptr;
  QToolButton* sbUndo = nullptr;
  QFrame* Panel1 = nullptr;
  ImageView* imgCharX1 = nullptr;
  QToolButton* sbInvertChar = nullptr;
  QToolButton* sbInvertABC = nullptr;

  // --- what the dialogs keep between showings ---
  // The font the font dialog starts on; it keeps the user's last choice. At first the
  // installed family that stands in for "MS Sans Serif", 8 points, regular, Western.
  FontChoice dlgFont = DefaultFontChoice();

  // --- what the view shows of the session ---
  int SelCol = 0;  // the selected glyph's cell on the map
  int SelRow = 0;
  bool Modified = false;  // the session's modified flag, as the title shows it

  // --- window, layout and title (layout.cpp, main_form.cpp) ---
  // Marks the session's document modified (or not) and shows it in the title.
  void SetModified(bool flag);
  void ArrangePanels();
  void FormKeyDown(QObject* Sender, int key);

  // --- document state (document_state.cpp) ---
  void FormCreate(QObject* Sender = nullptr);
  void tbNewClick(QObject* Sender = nullptr);
  void AttachEditorHandlers();
  void seWChange(QObject* Sender = nullptr);
  void seHChange(QObject* Sender = nullptr);
  void edtOutFontExit(QObject* Sender = nullptr);
  // The end of every successful open and import (and of a test that filled the document
  // itself): the session has a font with a new history, handlers attached, panels laid out,
  // the tagged controls enabled and cell (0, 0) selected.
  void EnterFontLoaded();

  // --- character map (char_map.cpp) ---
  void RedrawCharMap();
  void SelectCell(int col, int row);
  void ShowSelection();
  void imgABCClick(QObject* Sender = nullptr);
  // A key on the map or the editor: arrows move the selection on the map, Page Up and Page
  // Down by a row of 16 on both. True when the key was one of these.
  bool SelectionKeyDown(int key, bool onMap);
  void FillImage(ImageView* image, QRgb colour);
  // What a command did, in the status bar until the next command says something.
  void ShowStatus(const QString& text);

  // --- glyph editor (glyph_editor.cpp) ---
  void RedrawEditor();
  void pbCharPaint(QObject* Sender = nullptr);
  void pbCharClick(QObject* Sender = nullptr);
  // The button held down after pbCharClick: the stroke goes on to the square under `at`.
  void pbCharDrag(QPoint at);
  void pbCharDragEnd();

  // --- glyph editing commands (edit_commands.cpp; the others run on the session straight
  // from the table of actions) ---
  void btnUndoClick(QObject* Sender = nullptr);
  void btnPasteClick(QObject* Sender = nullptr);
  void sbInvertABCClick(QObject* Sender = nullptr);

  // --- font-wide moves (font_commands.cpp) ---
  // Every glyph one pixel over, as one step of Undo, once the user accepts any loss of ink.
  void ShiftFont(ShiftDirection direction);
  void TrimEmptyRows1Click(QObject* Sender = nullptr);

  // --- open, save and close (file_commands.cpp) ---
  void tbOpenFileClick(QObject* Sender = nullptr);
  void tbSaveFileClick(QObject* Sender = nullptr);
  // Save: back into the file last opened or saved, without a dialog or the overwrite
  // question; without such a file (after an import) it is Save file...
  void Save1Click(QObject* Sender = nullptr);
  // An entry of Recent files: opens that file as Open does after its dialog.
  void OpenRecentFile(const QString& path);
  // The file Save writes to: the one last opened or saved; empty after an import or New.
  QString CurrentFilePath() const;
  // Fills Recent files from the list in the settings; disabled while the list is empty.
  void RebuildRecentFilesMenu();
  void FormClose(QObject* Sender, CloseAction& Action);
  // With unsaved changes, asks the close prompt's question: Yes saves, No drops them, Cancel
  // keeps them. True when the caller may go on: nothing unsaved, No, or Yes and the file was
  // written.
  bool OfferToSaveChanges();

  // --- exports, every row of the table of file formats (export_command.cpp) ---
  // Asks for the target, writes the font in `format` and tells what came of it.
  void ExportFormatClick(const FileFormat& format);
  // The C export, as the tool button runs it.
  void Convert1Click(QObject* Sender = nullptr);
  // "Export BDF file..." in the Export menu, beside the one in the File menu.
  QAction* ExportBdfFile2 = nullptr;
  // The Export menu's entries of the formats after the C source, BDF file and BMP sheet, in
  // the table's order.
  struct FormatExportEntry {
    QAction* entry;
    const FileFormat* format;
  };
  std::vector<FormatExportEntry> FormatExportEntries;
  // The tick count that tags the C source's identifiers; empty uses the system's tick
  // counter. Tests fix it.
  std::function<std::uint32_t()> ExportTickSource;
  // The time stamp of the file's opening comment; empty uses the local time. Tests fix it.
  std::function<std::string()> ExportTimeStampSource;
  // "Time stamp in exports": off leaves the time stamp out of every export and tags its
  // identifiers from the font, so a re-export of the same font writes the same file; kept in
  // the settings for the next run.
  QAction* TimeStampInExports1 = nullptr;
  void TimeStampInExports1Click(QObject* Sender = nullptr);
  // The time stamp and tag of an export to a file named `outputName`, or nothing when
  // SOURCE_DATE_EPOCH holds no time (the user is told).
  struct ExportStamp {
    std::string timeStamp;
    std::string tag;
  };
  std::optional<ExportStamp> StampOfExport(const std::string& outputName);

  // --- font file import (font_file_import_command.cpp) ---
  void ImportFontFile1Click(QObject* Sender = nullptr);

  // --- BMP sheet import (bmp_sheet_import_command.cpp) ---
  void ImportBmpSheet1Click(QObject* Sender = nullptr);

  // --- sample-text preview and spacing settings (preview_command.cpp) ---
  // Opens the preview window, or raises it when it is already open.
  void PreviewAndSpacing1Click(QObject* Sender = nullptr);
  // The preview window once it was opened, else nullptr.
  PreviewWindow* Preview() const { return previewWindow_; }
  // The glyphs changed: an open preview is drawn again after the current event.
  void RefreshPreview();

  // --- system font import (font_import.cpp) ---
  void btnFontImportClick(QObject* Sender = nullptr);
  // After an import on the session: the font shown (or the reason it failed) and its notes.
  void ShowImport(const ImportOutcome& outcome);
  // The status line after an import: the face drawn, the glyphs and the cell (session_view.cpp).
  void ShowImportStatus(const FontChoice& drawn);

  // --- Unicode fonts (unicode_view.cpp, unicode_commands.cpp) ---
  UnicodeCharMap* unicodeMap = nullptr;  // in imgABC's place while a Unicode font is loaded
  QLabel* lCharName = nullptr;           // the status line's "U+0416 CYRILLIC CAPITAL LETTER ZHE"
  QAction* GoToCharacter1 = nullptr;
  QAction* AddCharacters1 = nullptr;
  QAction* ConvertToUnicode1 = nullptr;
  void GoToCharacter1Click(QObject* Sender = nullptr);
  void AddCharacters1Click(QObject* Sender = nullptr);
  void ConvertToUnicode1Click(QObject* Sender = nullptr);
  // The characters the import's and the add's dialogs last took.
  CharacterChoice dlgCharacters;
  CharacterChoice dlgAddCharacters;

  // The cell size as drawing and clicks use it: never outside 1..32.
  int CellW() const;
  int CellH() const;
  draw::CellSize Cell() const { return {CellW(), CellH()}; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  // The menu bar and the menus, from the table of actions (window_actions.cpp).
  void BuildMenu();
  // The buttons of the table of actions that sit at `place`, on `parent`.
  void BuildButtons(ButtonPlace place, QWidget* parent);
  // Asks whether to go on when `glyphs` glyphs would lose ink; true without a loss.
  bool AcceptInkLoss(int glyphs, const QString& command);
  void BuildToolBar();
  void BuildUnicodeControls();
  void ShowUnicodeSelection();
  // The map's width: the 16 x 16 map's, or the Unicode map's with its labels and scroll bar.
  int MapWidth() const;
  // The Unicode map over imgABC's place and shown instead of it while a Unicode font is loaded.
  void ArrangeUnicodeMap();
  QString SelectedCharacterText() const;
  // A non-default choice of characters in the import's dialog: a Unicode font of them.
  bool ImportChosenCharacters(const FontAndCharacters& chosen);
  bool ImportChosenFileCharacters(const FontFileAndCharacters& chosen);
  // Both: the choice resolved (a message for a bad one), then `import` of its code points.
  using UnicodeImportOf = std::function<UnicodeImportOutcome(const std::vector<char32_t>&)>;
  bool ImportCharactersBy(const CharacterChoice& characters, const UnicodeImportOf& import);
  // The session told what a command changed: the views concerned drawn once.
  void SessionChanged(const SessionChange& change);
  // The title and the modified mark, from the session; the document name too when the session
  // gave it anew.
  void ShowFileState(bool nameGiven = false);
  // The settings changed: an open preview shows them.
  void RefreshPreviewSettings();
  // Each command's button and menu item usable as its rule in the session says.
  void ShowCommandState();
  void BuildCharCtrlPanel();
  void BuildPropertyBoxes();
  void ConnectHandlers();
  void AttachSpinHandlers();
  void DetachSpinHandlers();
  // Shows CellWidth and CellHeight in the spin edits, clamped to their ranges, without
  // running their change handlers.
  void ShowCellSizeQuietly();
  // Activates the window; the focus goes to it only when none of its controls holds it.
  void GiveWindowFocus();
  // The session's output name, as the output-name field shows it.
  QString OutputNameText() const;
  // Shows the message for a failed write of `path`, with the path and the system's reason
  // below it; after a write, `done` in the status bar. True when the file was written.
  bool ReportWrite(WriteResult result, const QString& path, const QString& done);
  // The whole save, dialog included; true when the file was written.
  bool SaveDocument();
  // Reads `path` into the document and enters the state with a font; a file that cannot be
  // read or is no font file is reported and changes nothing.
  bool OpenDocument(const QString& path);
  // What follows every successful open or save of `path`.
  void RememberFile(const QString& path);
  // Takes the focus off a control that New is about to disable without running the
  // control's leave handling.
  void KeepFocusOffFontGroup();
  // Asks whether to keep W or H at `value` when `glyphs` glyphs would lose ink to it; true
  // without a loss. No shows the cell size of the document again.
  bool AcceptCut(int glyphs, const QString& side, int value);
  // Sets the window title to exactly `title`: a "[*]" in a name stays as typed.
  void ShowTitle(const QString& title);

  FontDocument& doc_;
  WindowDialogs& dialogs_;
  EditSession session_{doc_};
  bool typingCellSize_ = false;  // a spin edit's own change: its text stays as typed
  // What the drawing core composes the map, the editor and the preview on before they are
  // copied into the window's bitmaps; kept from one redraw to the next, so a click allocates
  // nothing. The editor's surface, like imgTmp, keeps pixels outside the current cell.
  draw::Surface mapSurface_{draw::kMapSurfaceSide, draw::kMapSurfaceSide};
  draw::Surface editorSurface_{draw::kEditorSurfaceSide, draw::kEditorSurfaceSide};
  draw::Surface previewSurface_{draw::kPreviewSide, draw::kPreviewSide};
  QWidget* client_ = nullptr;                    // everything below the menu bar
  DialogMemory dialogMemory_;                    // where the save and export dialogs open
  ExportOptionsMemory exportOptions_{session_};  // each format's options, for this font
  RecentFiles recentFiles_;
  PreviewWindow* previewWindow_ = nullptr;  // a top-level child of the window, made on demand
};

}  // namespace tobrin
