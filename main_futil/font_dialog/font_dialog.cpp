/*
 * Lets the user pick a font, its style, size and script with a live preview, either among the
 * installed families or among the faces of one font file. Both constructors build the widgets and
 * then load a choice through ShowChoice; after that each signal handler updates the state and ends
 * in UpdatePreview. The size lives in points_ and pixels_, not in the widgets, and the size list
 * and the pixel box are two views of it, so code that writes one view blocks its signals. OK goes
 * through accept(), which checks the typed text once more before the Run functions read the
 * result.
 */
#include "main_futil/font_dialog/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "font/code_pages.h"
#include "font/font_settings.h"
#include "main_futil/font_dialog/character_choice_box.h"
#include "main_futil/font_dialog/font_preview.h"

namespace tobrin {
namespace {

constexpr int kListedSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// A bitmap strike as the size list names it: "14 px".
QString StrikeText(int pixels) { return QStringLiteral("%1 px").arg(pixels); }

// A size typed or picked: whole points ("12"), or a strike's pixels ("14 px", "14px").
struct TypedSize {
  int Number = 0;
  bool Pixels = false;
};
// "12" gives 12 points and "14px" or "14 px" gives 14 pixels, each held to the range of its own
// unit. At most three digits match, so toInt cannot overflow. A half-typed text such as "14 p"
// does not match and gives nothing.
std::optional<TypedSize> ReadSize(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,3})\\s*(px)?\\s*$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const TypedSize size{match.captured(1).toInt(), match.hasCaptured(2)};
  const int least = size.Pixels ? 1 : kMinPointSize;
  const int most = size.Pixels ? kMaxPixelSize : kMaxPointSize;
  if (size.Number < least || size.Number > most) return std::nullopt;
  return size;
}

// The first match in list order, or null. Unless `how` asks for case, Qt compares these names
// without regard to it.
QListWidgetItem* FindFamily(QListWidget* list, const QString& family, Qt::MatchFlags how) {
  const QList<QListWidgetItem*> found = list->findItems(family, how);
  return found.isEmpty() ? nullptr : found.front();
}

// The names the faces of a file are listed under: "Family Style", with the face's number
// where two faces would read the same (the sizes of a Windows FON file).
std::vector<std::string> FaceLabels(const std::vector<FileFace>& faces) {
  // The labels keep the order of the faces, so a row of the list is also an index into faces_;
  // CurrentFace() depends on it.
  std::vector<std::string> labels;
  for (const FileFace& face : faces) {
    const std::string label = face.Label();
    // The count includes the face itself, so a label of its own gives 1. Two faces labelled "Fixed
    // Regular" with the numbers 0 and 1 become "Fixed Regular #0" and "Fixed Regular #1".
    const auto same = std::count_if(faces.begin(), faces.end(),
                                    [&](const FileFace& other) { return other.Label() == label; });
    labels.push_back(same > 1 ? label + " #" + std::to_string(face.Index) : label);
  }
  return labels;
}

}  // namespace

FontDialog::FontDialog(const FontChoice& initial, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Font"));
  BuildWidgets();
  // An empty family swaps in the whole default choice, its size and style included, not just a
  // family name.
  ShowChoice(initial.Family.empty() ? DefaultFontChoice() : initial);
}

FontDialog::FontDialog(std::vector<FileFace> faces, const FontFileChoice& initial, QWidget* parent)
    : QDialog(parent), filePath_(initial.Path), faces_(std::move(faces)) {
  setWindowTitle(QStringLiteral("Font file - %1")
                     .arg(QFileInfo(QFile::decodeName(filePath_.c_str())).fileName()));
  BuildWidgets();
  const auto face = std::find_if(faces_.begin(), faces_.end(),
                                 [&](const FileFace& f) { return f.Index == initial.Face; });
  // `faces` must not be empty: a face number that is not found falls back to the first face.
  const FileFace& shown = face != faces_.end() ? *face : faces_.front();
  FontChoice choice = initial.Font;
  // The list shows labels, not family names, so the label of the shown face stands in as the
  // family for ShowChoice to find; the pointer difference is the position of that face.
  // FileChoice() puts the real name back.
  choice.Family = FaceLabels(faces_)[static_cast<std::size_t>(&shown - faces_.data())];
  ShowChoice(choice);
}

// Needs faces_ already set when the dialog is over a file, as the list is filled from it. The
// signals are connected last, so filling the widgets calls no handler while others are still
// missing.
void FontDialog::BuildWidgets() {
  familyEdit_ = new QLineEdit;
  familyList_ = new QListWidget;
  if (OverFile()) {
    for (const std::string& label : FaceLabels(faces_)) {
      familyList_->addItem(QString::fromStdString(label));
    }
  } else {
    for (const std::string& family : ListFontFamilies()) {
      familyList_->addItem(QString::fromStdString(family));
    }
  }
  auto* familyColumn = new QVBoxLayout;
  familyColumn->addWidget(
      new QLabel(OverFile() ? QStringLiteral("&Face:") : QStringLiteral("&Font:")));
  familyColumn->addWidget(familyEdit_);
  familyColumn->addWidget(familyList_);
  qobject_cast<QLabel*>(familyColumn->itemAt(0)->widget())->setBuddy(familyEdit_);

  bold_ = new QCheckBox(QStringLiteral("&Bold"));
  italic_ = new QCheckBox(QStringLiteral("&Italic"));
  underline_ = new QCheckBox(QStringLiteral("&Underline"));
  strikeOut_ = new QCheckBox(QStringLiteral("Stri&keout"));
  auto* styleBox = new QGroupBox(QStringLiteral("Font style"));
  auto* styleColumn = new QVBoxLayout(styleBox);
  styleColumn->addWidget(bold_);
  styleColumn->addWidget(italic_);
  auto* effectsBox = new QGroupBox(QStringLiteral("Effects"));
  auto* effectsColumn = new QVBoxLayout(effectsBox);
  effectsColumn->addWidget(underline_);
  effectsColumn->addWidget(strikeOut_);
  auto* middleColumn = new QVBoxLayout;
  middleColumn->addWidget(styleBox);
  middleColumn->addWidget(effectsBox);
  middleColumn->addStretch();

  size_ = new QComboBox;
  size_->setEditable(true);
  // Enter in the edit would otherwise add the typed size to the list.
  size_->setInsertPolicy(QComboBox::NoInsert);
  // Whole points, or a strike's pixels: "14 px".
  size_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("\\s*\\d{0,3}\\s*(p|px)?\\s*")), size_));
  // Without the combo box's inline completion: a typed 2 stays 2 instead of becoming 20.
  size_->setCompleter(nullptr);
  for (int points : kListedSizes) size_->addItem(QString::number(points));
  auto* sizeLabel = new QLabel(QStringLiteral("&Size:"));
  sizeLabel->setBuddy(size_);
  // Pixels per em, FreeType's pixel size: what embedded displays are measured in.
  pixelBox_ = new QSpinBox;
  pixelBox_->setRange(1, kMaxPixelSize);
  pixelBox_->setSuffix(QStringLiteral(" px"));
  pixelBox_->setToolTip(QStringLiteral("Pixels per em: the em square drawn this many pixels high"));
  auto* pixelLabel = new QLabel(QStringLiteral("&Pixels:"));
  pixelLabel->setBuddy(pixelBox_);
  auto* sizeColumn = new QVBoxLayout;
  sizeColumn->addWidget(sizeLabel);
  sizeColumn->addWidget(size_);
  sizeColumn->addWidget(pixelLabel);
  sizeColumn->addWidget(pixelBox_);
  sizeColumn->addStretch();

  auto* choiceRow = new QHBoxLayout;
  choiceRow->addLayout(familyColumn, 3);
  choiceRow->addLayout(middleColumn, 2);
  choiceRow->addLayout(sizeColumn, 1);

  preview_ = new FontPreview;
  auto* sampleBox = new QGroupBox(QStringLiteral("Sample"));
  auto* sampleLayout = new QVBoxLayout(sampleBox);
  sampleLayout->addWidget(preview_, 0, Qt::AlignCenter);

  script_ = new QComboBox;
  // The charset rides along as item data: ShowChoice finds the row by it and Choice() reads it
  // back.
  for (const Script& script : Scripts())
    script_->addItem(QString::fromUtf8(script.Name), script.Charset);
  auto* scriptLabel = new QLabel(QStringLiteral("Sc&ript:"));
  scriptLabel->setBuddy(script_);
  auto* scriptRow = new QHBoxLayout;
  scriptRow->addWidget(scriptLabel);
  scriptRow->addWidget(script_, 1);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons_->button(QDialogButtonBox::Ok)->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choiceRow);
  layout->addWidget(sampleBox);
  layout->addLayout(scriptRow);
  layout->addWidget(buttons_);

  // textEdited comes only from the user's typing, so the setText calls in this class do not start
  // the type-ahead.
  connect(familyEdit_, &QLineEdit::textEdited, this, &FontDialog::FamilyTyped);
  // The label changes with the current row, by mouse, by keys or from SelectFamily. For a file the
  // face may bring other sizes, so the sizes come first, then the pixel box that mirrors them,
  // then the preview.
  connect(familyList_, &QListWidget::currentTextChanged, this, [this](const QString& family) {
    familyEdit_->setText(family);
    ShowFaceStyleAndSizes();
    ShowPixels();
    UpdatePreview();
  });
  for (QCheckBox* box : {bold_, italic_, underline_, strikeOut_}) {
    connect(box, &QCheckBox::toggled, this, &FontDialog::UpdatePreview);
  }
  // Unlike textEdited this also fires when code sets the text, hence the blockers around each
  // setEditText.
  connect(size_, &QComboBox::currentTextChanged, this, &FontDialog::SizeTyped);
  connect(pixelBox_, &QSpinBox::valueChanged, this, &FontDialog::PixelsTyped);
  connect(script_, &QComboBox::currentIndexChanged, this, &FontDialog::UpdatePreview);
  // accept is virtual, so this runs the check in FontDialog::accept() and not the plain close.
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void FontDialog::ShowChoice(const FontChoice& choice) {
  QString family = QString::fromStdString(choice.Family);
  // Only an installed family can be substituted; over a file the name is a label taken from the
  // list itself.
  if (!OverFile() && FindFamily(familyList_, family, Qt::MatchFixedString) == nullptr) {
    family = QString::fromStdString(SubstituteFamily(choice.Family));
  }
  {
    // One preview at the end instead of one for every widget set here.
    const QSignalBlocker blockSize(size_), blockScript(script_);
    const QSignalBlocker blockBold(bold_), blockItalic(italic_), blockUnder(underline_),
        blockStrike(strikeOut_), blockList(familyList_);
    // The list is blocked here, so its handler does not run, and ShowFaceStyleAndSizes() has to be
    // called by hand below.
    SelectFamily(family);
    bold_->setChecked(choice.Bold);
    italic_->setChecked(choice.Italic);
    underline_->setChecked(choice.Underline);
    strikeOut_->setChecked(choice.StrikeOut);
    points_ = std::clamp(choice.PointSize, kMinPointSize, kMaxPointSize);
    // A pixel size, when there is one, takes precedence over the points wherever the size is
    // shown.
    pixels_ = choice.PixelSize;
    size_->setEditText(pixels_ ? StrikeText(*pixels_) : QString::number(points_));
    const int script = script_->findData(choice.Charset);
    // A charset that is not in the list gives -1 and falls back to the first script.
    script_->setCurrentIndex(script >= 0 ? script : 0);
    // Comes after the style and size of the choice because a face of a file overrides them: its
    // own bold and italic, and for a bitmap face the nearest strike.
    ShowFaceStyleAndSizes();
  }
  ShowPixels();
  UpdatePreview();
}

// The edit takes the spelling of the list, so "arial" becomes "Arial". A name without a match
// leaves list and edit as they are.
void FontDialog::SelectFamily(const QString& family) {
  QListWidgetItem* item = FindFamily(familyList_, family, Qt::MatchFixedString);
  if (item == nullptr) return;
  familyList_->setCurrentItem(item);
  familyList_->scrollToItem(item);
  familyEdit_->setText(item->text());
}

// Type-ahead: the first family starting with what is typed becomes current, while the edit
// keeps the typed text.
void FontDialog::FamilyTyped(const QString& text) {
  // Each name starts with an empty text, so without this test clearing the edit would jump to the
  // first family.
  QListWidgetItem* item =
      text.isEmpty() ? nullptr : FindFamily(familyList_, text, Qt::MatchStartsWith);
  if (item == nullptr) return;
  {
    // The list's own handler would write the full name over what is being typed; it is held back,
    // and the rest of its work is done below.
    const QSignalBlocker block(familyList_);
    familyList_->setCurrentItem(item);
  }
  familyList_->scrollToItem(item);
  ShowFaceStyleAndSizes();
  ShowPixels();
  UpdatePreview();
}

void FontDialog::SizeTyped(const QString& text) {
  const std::optional<TypedSize> size = ReadSize(text);
  // A text that is no size yet, as when the field is cleared to type a new one, keeps the last
  // good size; the complaint waits for OK.
  if (!size) return;
  TakeSize(size->Number, size->Pixels);
  ShowPixels();
  UpdatePreview();
}

void FontDialog::PixelsTyped(int pixels) {
  // A number that already matches the current size is no change. Without the second half, a size
  // in points would turn into one in pixels merely because its pixel equivalent came in.
  if (pixels_ == pixels || (!pixels_ && EmPixels(points_) == pixels)) return;
  TakeSize(pixels, true);
  {
    // Otherwise SizeTyped would take the same size again and draw the preview a second time.
    const QSignalBlocker block(size_);
    size_->setEditText(StrikeText(pixels));
  }
  UpdatePreview();
}

void FontDialog::ShowPixels() {
  // Showing the pixels of a point size must not count as the user picking pixels. The spin box
  // holds the number to its own range, while pixels_ keeps its value.
  const QSignalBlocker block(pixelBox_);
  pixelBox_->setValue(pixels_.value_or(EmPixels(points_)));
}

// A set pixels_ means the size was chosen in pixels, an empty one that it was chosen in points.
// With "14 px" pixels_ is 14 and points_ its point equivalent; with "12" pixels_ is empty and
// points_ is 12. points_ is filled in both cases, so there is a size to go on with when the pixels
// are dropped.
void FontDialog::TakeSize(int number, bool pixels) {
  if (pixels) {
    pixels_ = number;
    points_ = PointsOfPixels(number);
  } else {
    pixels_.reset();
    points_ = number;
  }
}

// Checks the texts as they stand in the edits and, when nothing is wrong, also takes them over as
// the current choice. The type-ahead alone does not do: a typed "Ari" may have made "Arial"
// current, but it is refused unless a family has just that name.
std::optional<FontDialog::Refusal> FontDialog::RefuseTypedInput() {
  const QString family = familyEdit_->text().trimmed();
  if (family.isEmpty()) return Refusal{QStringLiteral("Choose a font from the list."), familyEdit_};
  QListWidgetItem* item = FindFamily(familyList_, family, Qt::MatchFixedString);
  if (item == nullptr) {
    const QString reason = OverFile() ? QStringLiteral("The file has no face \"%1\".")
                                      : QStringLiteral("Font \"%1\" is not installed.");
    return Refusal{reason.arg(family), familyEdit_};
  }
  const std::optional<TypedSize> size = ReadSize(size_->currentText());
  if (!size) {
    return Refusal{QStringLiteral("Font size must be a whole number from %1 to %2 points.")
                       .arg(kMinPointSize)
                       .arg(kMaxPointSize),
                   size_->lineEdit()};
  }
  // The size was read before this on purpose: a new current row runs the list's handler, which for
  // a face of a file rewrites the size box. Taking the size afterwards lets the typed one stand.
  SelectFamily(item->text());
  TakeSize(size->Number, size->Pixels);
  ShowPixels();
  return std::nullopt;
}

// To be called before the dialog is shown and only once; a second call changes nothing, not even
// `required`. The box goes in just above the buttons.
void FontDialog::OfferCharacters(const CharacterChoice& initial, bool required) {
  if (characters_ != nullptr) return;
  characters_ = new CharacterChoiceBox(initial, required, this);
  auto* column = qobject_cast<QVBoxLayout*>(layout());
  column->insertWidget(column->indexOf(buttons_), characters_);
}

void FontDialog::accept() {
  std::optional<Refusal> refusal = RefuseTypedInput();
  // One complaint at a time: the characters are looked at only when font and size are in order,
  // which also spares reading the text file in vain.
  if (!refusal && characters_ != nullptr) {
    if (const std::optional<QString> why = characters_->Refusal()) {
      refusal = Refusal{*why, characters_->ListEdit()};
    }
  }
  if (refusal) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), refusal->Message, QMessageBox::Ok, this);
    box.exec();
    // Back to the field with its text selected, ready to be typed over, once the events
    // that follow the box's closing (they would clear the selection) are through.
    QLineEdit* field = refusal->Field;
    // The field is the context of the timer, so Qt drops the call if the dialog is destroyed
    // first.
    QTimer::singleShot(0, field, [field] {
      field->setFocus();
      field->selectAll();
    });
    return;
  }
  QDialog::accept();
}

FontChoice FontDialog::Choice() const {
  FontChoice choice;
  // Over a file this is the label of the face, not its family name; FileChoice() replaces it. The
  // size comes from the members, so a half-typed text in the size box has no effect.
  if (const QListWidgetItem* item = familyList_->currentItem())
    choice.Family = item->text().toStdString();
  choice.PointSize = points_;
  choice.PixelSize = pixels_;
  choice.Bold = bold_->isChecked();
  choice.Italic = italic_->isChecked();
  choice.Underline = underline_->isChecked();
  choice.StrikeOut = strikeOut_->isChecked();
  choice.Charset = script_->currentData().toInt();
  return choice;
}

FontFileChoice FontDialog::FileChoice() const {
  // Without a current face the result keeps face 0.
  FontFileChoice choice{filePath_, 0, Choice()};
  if (const FileFace* face = CurrentFace()) {
    choice.Face = face->Index;
    choice.Font.Family = face->Family;  // the face's own name, as the import records it
  }
  return choice;
}

const FileFace* FontDialog::CurrentFace() const {
  const int row = familyList_->currentRow();
  // Null for a dialog over installed fonts as well as for a list without a current row, so callers
  // need only one test.
  if (!OverFile() || row < 0 || row >= static_cast<int>(faces_.size())) return nullptr;
  return &faces_[static_cast<std::size_t>(row)];
}

// Does nothing for installed fonts. A face of a file has its style drawn in, so its bold and
// italic are shown but locked. The size may change here, and the callers must follow with
// ShowPixels() and UpdatePreview().
void FontDialog::ShowFaceStyleAndSizes() {
  const FileFace* face = CurrentFace();
  if (face == nullptr) return;
  const QSignalBlocker blockBold(bold_), blockItalic(italic_), blockSize(size_);
  bold_->setChecked(face->Bold);
  italic_->setChecked(face->Italic);
  bold_->setEnabled(false);
  italic_->setEnabled(false);
  // A bitmap face lists its strikes by their pixels ("14 px"): whole points cannot name each.
  const std::vector<int>& strikes = face->StrikePixels;
  // Clearing an editable combo box empties its text as well, so both branches below set the text
  // again.
  size_->clear();
  if (strikes.empty()) {
    for (int points : kListedSizes) size_->addItem(QString::number(points));
    if (pixels_) TakeSize(points_, false);
    size_->setEditText(QString::number(points_));
    return;
  }
  for (int pixels : strikes) size_->addItem(StrikeText(pixels));
  // A bitmap face starts on its strike nearest to the size shown before.
  const int shown = pixels_.value_or(EmPixels(points_));
  // With strikes of 10, 14 and 20 and 16 pixels shown before, the distances are 6, 2 and 4, and 14
  // is taken. On a tie min_element keeps the strike listed first.
  const auto nearest = std::min_element(strikes.begin(), strikes.end(), [&](int a, int b) {
    return std::abs(a - shown) < std::abs(b - shown);
  });
  TakeSize(*nearest, true);
  size_->setEditText(StrikeText(*nearest));
}

void FontDialog::UpdatePreview() {
  // Without a current row there is no family to return, so OK stays off until one is picked.
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(familyList_->currentItem() != nullptr);
  if (OverFile()) {
    preview_->ShowFontFile(FileChoice());
  } else {
    preview_->ShowFont(Choice());
  }
}

std::optional<FontChoice> RunFontDialog(QWidget* parent, const FontChoice& initial) {
  FontDialog dialog(initial, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // exec() only hides the dialog, so the widgets can still be read after it.
  return dialog.Choice();
}

std::optional<FontAndCharacters> RunFontAndCharactersDialog(QWidget* parent,
                                                            const FontAndCharacters& initial,
                                                            bool required) {
  FontDialog dialog(initial.Font, parent);
  // Must come before exec(): it creates the box whose choice is read below.
  dialog.OfferCharacters(initial.Characters, required);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FontAndCharacters{dialog.Choice(), dialog.CharactersBox()->Choice()};
}

std::optional<FontFileAndCharacters> RunFontFileAndCharactersDialog(
    QWidget* parent, std::vector<FileFace> faces, const FontFileAndCharacters& initial) {
  FontDialog dialog(std::move(faces), initial.File, parent);
  // Not required, so two blank fields pass and stand for the code page of the chosen script.
  dialog.OfferCharacters(initial.Characters, false);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FontFileAndCharacters{dialog.FileChoice(), dialog.CharactersBox()->Choice()};
}

// No characters are offered here, so OK checks only the face and the size.
std::optional<FontFileChoice> RunFontFileDialog(QWidget* parent, std::vector<FileFace> faces,
                                                const FontFileChoice& initial) {
  FontDialog dialog(std::move(faces), initial, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.FileChoice();
}

}  // namespace tobrin
