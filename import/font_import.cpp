/*
 * Fills a document from a font face: glyph bitmaps, spacing settings, cell size, identity and the
 * composed output name. The entry points differ in how they get a GlyphRenderer (a chosen family,
 * a chosen file face, or a path and face index) and return before touching the document when that
 * fails. With a renderer in hand they go through ImportDrawnFont to DrawImport, whose steps build
 * on each other in the document: drawing sets the cell size, the limits adjust it, and the output
 * name is put together from the result.
 */
#include "import/font_import.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/text_render/font_matcher.h"

namespace tobrin {

// A fixed advance wins over a gap, and a space advance counts only together with a gap. Values
// outside the limits are clamped, not dropped: a gap of -1 is stored as 0.
FontSettings SettingsOfFace(const FaceLayout& layout) {
  FontSettings settings;
  settings.BaselineRow = layout.BaselineRow;
  if (layout.FixedAdvance) {
    settings.Pitch = Spacing::Fixed;
    settings.FixedAdvance = std::clamp(*layout.FixedAdvance, kMinAdvance, kMaxAdvance);
  } else if (layout.Gap) {
    // A "fixed" face of several advances: each glyph its own width and the face's gap.
    settings.Pitch = Spacing::Proportional;
    settings.Gap = std::clamp(*layout.Gap, 0, kMaxGap);
    if (layout.SpaceAdvance) {
      settings.SpaceAdvance = std::clamp(*layout.SpaceAdvance, kMinAdvance, kMaxAdvance);
    }
  }
  return ValidSettings(settings);
}

DerivedCellSize RenderGlyphTable(FontDocument& doc, GlyphRenderer& renderer) {
  GlyphSurface surface;
  int maxColumn = 0;
  int maxRow = 0;
  for (int code = 0; code < kGlyphCount; ++code) {
    GlyphRecord& record = doc.Glyph(code);
    record.Pixels.fill(kPaper);
    record.SetMarker(kImportMarker);
    renderer.DrawCode(static_cast<std::uint8_t>(code), surface);
    int inkColumns = 0;  // the part of the block that holds ink
    int inkRows = 0;
    for (int y = 0; y < GlyphSurface::kSide; ++y) {
      const std::uint8_t* row = surface.Row(y);
      // Most rows hold no ink at all.
      if (std::memchr(row, kInk, GlyphSurface::kSide) == nullptr) continue;
      // Rows run downward, so the last row with ink decides: ink in rows 2 to 8 gives inkRows 9.
      inkRows = y + 1;
      for (int x = 0; x < GlyphSurface::kSide; ++x) {
        if (row[x] != kInk) continue;  // grey is paper: only exact black is ink
        record.Pixel(x, y) = kInk;
        inkColumns = std::max(inkColumns, x + 1);
      }
    }
    // The document's extent rule over the block (where it holds ink, which gives the same); a
    // glyph without ink (Width and Height 0) leaves the font-wide extent at its least, one
    // column by one row.
    MeasureGlyph(record, inkColumns, inkRows);
    // Kept as zero-based last indices: a widest glyph of 7 columns gives 6 here and a cell width
    // of 7.
    maxColumn = std::max(maxColumn, record.Width - 1);
    maxRow = std::max(maxRow, record.Height - 1);
  }
  doc.SelectGlyph(0);
  // Replaces the settings whole, so the strike size has to be set after it.
  doc.Settings = SettingsOfFace(renderer.Layout());
  // A bitmap strike's exact size, which the point size recorded cannot tell.
  doc.Settings.PixelSize = renderer.StrikePixels();
  const DerivedCellSize derived{maxColumn + 1, maxRow + 1};
  doc.Params.CellWidth = derived.Width;
  doc.Params.CellHeight = derived.Height;
  return derived;
}

void StoreFontIdentity(FontDocument& doc, const FontChoice& choice) {
  // Zeroed first so that a shorter name leaves no tail of the previous one.
  doc.FontName.fill('\0');
  StoreText(doc.FontName, std::string_view(choice.Family).substr(0, choice.Family.find('\0')));
  const auto end = std::find(doc.FontName.begin(), doc.FontName.end(), '\0');
  std::replace(doc.FontName.begin(), end, ' ', '_');
  doc.Params.Bold = choice.Bold ? 1 : 0;
  doc.Params.Italic = choice.Italic ? 1 : 0;
  doc.Params.FontSize = choice.PointSize;
  doc.Params.Charset = choice.Charset;
}

// A strike size already recorded by RenderGlyphTable wins over the size asked for, so this has to
// run after it.
void RecordPixelSize(FontSettings& settings, const FontChoice& chosen) {
  if (!settings.PixelSize && chosen.PixelSize) settings.PixelSize = chosen.PixelSize;
  settings = ValidSettings(settings);
}

// With FontName Seed_Sans, height 8, bold and charset 0 this gives GUI_FontSeed_Sans_8B_0.c. It
// reads the document, so name, flags and final cell height must be stored beforehand.
std::string ComposeOutFileName(const FontDocument& doc) {
  std::string name =
      "GUI_Font" + TextOf(doc.FontName) + "_" + std::to_string(doc.Params.CellHeight);
  if (doc.Params.Bold != 0) name += "B";
  if (doc.Params.Italic != 0) name += "I";
  return name + "_" + std::to_string(doc.Params.Charset) + ".c";
}

std::string ImportDocumentName(const std::string& outFileName) { return outFileName + ".tBRN"; }

ShownCellSize ApplySpinEditLimits(FontDocument& doc, DerivedCellSize derived, ShownCellSize shown) {
  const int width = SpinEditClamp(derived.Width, kMinCellWidth, kMaxCellSide);
  // The test matters when clamping lands on the number already shown: with the minimum width on
  // show and a narrower derived width, CellWidth keeps the derived one.
  if (width != shown.Width) doc.Params.CellWidth = width;
  const int height = SpinEditClamp(derived.Height, kMinCellHeight, kMaxCellSide);
  if (height != shown.Height) doc.Params.CellHeight = height;
  return {width, height};
}

std::vector<std::string> ImportNotes(const FontChoice& chosen, const GlyphRenderer& renderer) {
  std::vector<std::string> notes;
  // LimitWarning gets the size actually drawn, which can differ from the one asked for.
  const int drawnPoints = DrawnPointSize(chosen, renderer);
  if (std::optional<std::string> note = SizeNote(chosen, renderer)) notes.push_back(*note);
  if (renderer.DrawsOwnCodes()) {
    notes.push_back("Note: " + chosen.Family +
                    " has no Unicode map; each code takes the font's own glyph of that number.");
  }
  if (std::optional<std::string> warning = LimitWarning(renderer, drawnPoints)) {
    notes.push_back(*warning);
  }
  return notes;
}

DrawnImport DrawImport(FontDocument& doc, const FontChoice& chosen, GlyphRenderer& renderer,
                       ShownCellSize shown) {
  const DerivedCellSize derived = RenderGlyphTable(doc, renderer);
  RecordPixelSize(doc.Settings, chosen);
  // Needs the derived size in Params, and must settle the height before ComposeOutFileName reads
  // it.
  ApplySpinEditLimits(doc, derived, shown);
  DrawnImport result;
  result.Drawn = chosen;  // a bitmap font records the size of the strike it drew
  result.Drawn.PointSize = DrawnPointSize(chosen, renderer);
  StoreFontIdentity(doc, result.Drawn);
  // Takes the choice as made, not result.Drawn, whose point size has already been replaced by the
  // drawn one.
  result.Notes = ImportNotes(chosen, renderer);
  result.OutputName = ComposeOutFileName(doc);
  return result;
}

std::string ImportDrawnFont(FontDocument& doc, const FontChoice& choice, GlyphRenderer& renderer,
                            std::vector<std::string>* notes) {
  DrawnImport drawn = DrawImport(doc, choice, renderer, ShownCellSize{});
  if (notes != nullptr) *notes = std::move(drawn.Notes);
  return drawn.OutputName;
}

std::optional<std::string> ImportFont(FontDocument& doc, const FontChoice& choice,
                                      std::string* error, std::vector<std::string>* notes) {
  std::unique_ptr<GlyphRenderer> renderer = GlyphRenderer::Open(choice, error);
  if (!renderer) return std::nullopt;
  return ImportDrawnFont(doc, choice, *renderer, notes);
}

std::optional<std::string> ImportFontFile(FontDocument& doc, const FontFileChoice& choice,
                                          std::string* error, std::vector<std::string>* notes) {
  std::unique_ptr<GlyphRenderer> renderer = OpenFontFile(choice, error);
  if (!renderer) return std::nullopt;
  return ImportDrawnFont(doc, choice.Font, *renderer, notes);
}

namespace {

std::optional<FontFileChoice> ChooseAmongFaces(const std::vector<FileFace>& faces,
                                               const std::string& path, int faceIndex,
                                               const FontChoice& request, std::string* error) {
  // Turns away an index that is not among the faces; the search below dereferences its result on
  // the strength of that.
  if (std::optional<std::string> unknown = UnknownFaceError(faces, path, faceIndex)) {
    *error = *unknown;
    return std::nullopt;
  }
  const auto face = std::find_if(faces.begin(), faces.end(),
                                 [&](const FileFace& f) { return f.Index == faceIndex; });
  FontFileChoice fileChoice{path, faceIndex,
                            ChoiceOfFace(*face, request.PointSize, request.Charset)};
  // ChoiceOfFace receives only the point size and charset of the request, so its other drawing
  // options are copied here; family and style stay the face's own.
  fileChoice.Font.Underline = request.Underline;
  fileChoice.Font.StrikeOut = request.StrikeOut;
  fileChoice.Font.PixelSize = request.PixelSize;
  return fileChoice;
}

}  // namespace

std::optional<FontFileChoice> ChooseFaceOfFile(const std::string& path, int faceIndex,
                                               const FontChoice& request, std::string* error) {
  // Reads the file for its face list alone; OpenFaceOfFile is the one that also draws from the
  // same reading.
  const std::optional<std::vector<FileFace>> faces = ReadFileFaces(path, error);
  if (!faces) return std::nullopt;
  return ChooseAmongFaces(*faces, path, faceIndex, request, error);
}

std::optional<OpenedFileFace> OpenFaceOfFile(const std::string& path, int faceIndex,
                                             const FontChoice& request, std::string* error) {
  // One reading serves both the face list and the drawing, so the two agree even if the file
  // changes on disk in between.
  std::shared_ptr<const FontFileBytes> bytes = FontFileBytes::Read(path, error);
  if (!bytes) return std::nullopt;
  const std::optional<std::vector<FileFace>> faces = ReadFileFaces(*bytes, path, error);
  if (!faces) return std::nullopt;
  std::optional<FontFileChoice> choice = ChooseAmongFaces(*faces, path, faceIndex, request, error);
  if (!choice) return std::nullopt;
  MatchedFont font;
  font.File = path;
  font.Index = faceIndex;
  font.Bytes = std::move(bytes);
  std::unique_ptr<GlyphRenderer> renderer = GlyphRenderer::OpenMatched(font, choice->Font, error);
  if (!renderer) return std::nullopt;
  // The choice is moved out only here, after OpenMatched has been given its Font.
  return OpenedFileFace{std::move(*choice), std::move(renderer)};
}

std::optional<std::string> ImportFaceOfFile(FontDocument& doc, const std::string& path,
                                            int faceIndex, const FontChoice& request,
                                            std::string* error, std::vector<std::string>* notes) {
  // Owns the renderer, so it has to live until ImportDrawnFont returns.
  std::optional<OpenedFileFace> opened = OpenFaceOfFile(path, faceIndex, request, error);
  if (!opened) return std::nullopt;
  return ImportDrawnFont(doc, opened->Choice.Font, *opened->Renderer, notes);
}

}  // namespace tobrin
