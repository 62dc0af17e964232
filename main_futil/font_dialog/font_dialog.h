#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include <string>
#include <vector>

#include "main_futil/font_dialog/character_choice.h"
#include "platform/text_render/font_file_faces.h"
#include "platform/text_render/glyph_renderer.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace tobrin {

class CharacterChoiceBox;
class FontPreview;

// dlgFont: picks an installed family, bold/italic, underline/strike-out, a size in points (a
// bitmap face's strikes in pixels, "14 px") or in pixels per em (the pixel field beside it:
// FreeType's pixel size, the em square that many pixels high) and a script, with a live
// preview drawn by the glyph renderer. Enter accepts, Esc cancels. The widgets are reachable so
// tests can drive the dialog as a user does.
class FontDialog : public QDialog {
  Q_OBJECT

 public:
  // An initial choice without a family starts on DefaultFontChoice(); a family that is not
  // installed starts on the installed family the system puts in its place.
  explicit FontDialog(const FontChoice& initial, QWidget* parent = nullptr);
  // The same dialog over the faces of one font file (ReadFileFaces, not empty): the list holds
  // the faces instead of the installed families, bold and italic show the face's own style and
  // cannot be changed, and a bitmap face's size list holds its strikes (a size typed in
  // between draws the nearest one). Starts on the initial choice's face, size and script.
  FontDialog(std::vector<FileFace> faces, const FontFileChoice& initial, QWidget* parent = nullptr);

  // The face chosen in the file, with what Choice() shows; only for the dialog over a file.
  FontFileChoice FileChoice() const;

  // What the widgets show now: the family current in the list and the last valid size.
  FontChoice Choice() const;

  // OK and Enter: the typed family must be installed and the typed size a whole number of
  // points within the renderer's limits; otherwise a message says why and the dialog stays.
  void accept() override;

  QLineEdit* FamilyEdit() const { return familyEdit_; }
  QListWidget* FamilyList() const { return familyList_; }
  QCheckBox* BoldBox() const { return bold_; }
  QCheckBox* ItalicBox() const { return italic_; }
  QCheckBox* UnderlineBox() const { return underline_; }
  QCheckBox* StrikeOutBox() const { return strikeOut_; }
  QComboBox* SizeBox() const { return size_; }
  // The size in pixels per em: the points shown drawn at 96 dpi, or the pixels chosen; setting
  // it chooses that many pixels ("N px" in the size box).
  QSpinBox* PixelBox() const { return pixelBox_; }
  QComboBox* ScriptBox() const { return script_; }
  FontPreview* Preview() const { return preview_; }
  QDialogButtonBox* Buttons() const { return buttons_; }

  // Adds the "Characters" box above the buttons (CharacterChoiceBox); OK then also needs a
  // choice of characters it can take.
  void OfferCharacters(const CharacterChoice& initial, bool required);
  // The box once offered, else nullptr.
  CharacterChoiceBox* CharactersBox() const { return characters_; }

 private:
  void BuildWidgets();
  bool OverFile() const { return !filePath_.empty(); }
  // The face current in the list; nullptr without one or over installed families.
  const FileFace* CurrentFace() const;
  // Over a file: the face's style in the boxes and its strikes (or the usual sizes) listed.
  void ShowFaceStyleAndSizes();
  void ShowChoice(const FontChoice& choice);
  void SelectFamily(const QString& family);
  void FamilyTyped(const QString& text);
  void SizeTyped(const QString& text);
  // A size in whole points, or with `pixels` a bitmap strike's pixels per em.
  void TakeSize(int number, bool pixels);
  // Why the typed family or size cannot be taken, and the field to correct.
  struct Refusal {
    QString Message;
    QLineEdit* Field = nullptr;
  };
  // Nothing when both can be taken; the typed family is then current in the list and the
  // typed size the one chosen.
  std::optional<Refusal> RefuseTypedInput();
  void UpdatePreview();
  void PixelsTyped(int pixels);
  // The pixel field shows the size taken.
  void ShowPixels();

  QLineEdit* familyEdit_ = nullptr;
  QListWidget* familyList_ = nullptr;
  QCheckBox* bold_ = nullptr;
  QCheckBox* italic_ = nullptr;
  QCheckBox* underline_ = nullptr;
  QCheckBox* strikeOut_ = nullptr;
  QComboBox* size_ = nullptr;
  QSpinBox* pixelBox_ = nullptr;
  QComboBox* script_ = nullptr;
  FontPreview* preview_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  CharacterChoiceBox* characters_ = nullptr;
  int points_ = 8;               // the last valid size typed or picked
  std::optional<int> pixels_;    // set when that size is a strike's pixels ("14 px")
  std::string filePath_;         // over a file: its path; empty over installed families
  std::vector<FileFace> faces_;  // over a file: its faces, in the list's order
};

// Shows the dialog modally; the chosen font, or nothing when the user cancels.
std::optional<FontChoice> RunFontDialog(QWidget* parent, const FontChoice& initial);

// The dialog with its "Characters" box: for an import (`required` false, empty is the code
// page) or for adding characters to a font (`required`).
std::optional<FontAndCharacters> RunFontAndCharactersDialog(QWidget* parent,
                                                            const FontAndCharacters& initial,
                                                            bool required);

// The dialog over the faces of a font file with its "Characters" box, for an import.
std::optional<FontFileAndCharacters> RunFontFileAndCharactersDialog(
    QWidget* parent, std::vector<FileFace> faces, const FontFileAndCharacters& initial);

// The same over the faces of a font file: the face chosen, or nothing when the user cancels.
std::optional<FontFileChoice> RunFontFileDialog(QWidget* parent, std::vector<FileFace> faces,
                                                const FontFileChoice& initial);

}  // namespace tobrin
