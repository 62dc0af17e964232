/*
 * Replaces the session's glyph table with one drawn from a typeface or read from a sheet picture.
 * The two openers turn a family or a font file into a renderer and hand it to ImportDrawnFont;
 * pictures go through ImportSheet. Both ways end in EnterImportedFont, which resets the session
 * around the new glyphs.
 */
#include "session/import_commands.h"

#include <memory>
#include <utility>

#include "import/font_import.h"
#include "session/edit_session.h"

namespace tobrin {

namespace {

// What every import does after it changed the glyph table.
void EnterImportedFont(EditSession& session) {
  session.LeaveUnicode();
  session.Tell(Changed::Glyphs);
  session.Tell(Changed::CellSize);
  session.Tell(Changed::Settings);
  session.SetFontLoaded(true);
  session.StartNewHistory();
  session.Select(0);
  session.SetModified(true);
}

}  // namespace

ImportOutcome ImportFamily(EditSession& session, const FontChoice& choice) {
  ImportOutcome outcome;
  const std::unique_ptr<GlyphRenderer> renderer = GlyphRenderer::Open(choice, &outcome.error);
  // Goes back with `imported` still false and the reason in `error`, before the session is
  // touched.
  if (!renderer) return outcome;
  return ImportDrawnFont(session, choice, *renderer);
}

ImportOutcome ImportFontFileFace(EditSession& session, const FontFileChoice& choice) {
  ImportOutcome outcome;
  const std::unique_ptr<GlyphRenderer> renderer = OpenFontFile(choice, &outcome.error);
  if (!renderer) return outcome;
  return ImportDrawnFont(session, choice.Font, *renderer);
}

ImportOutcome ImportDrawnFont(EditSession& session, const FontChoice& chosen,
                              GlyphRenderer& renderer) {
  SessionCommand command(session);
  FontDocument& doc = session.MutableDocument();
  const CellSize shown = session.ShownCell();
  DrawnImport drawn =
      DrawImport(doc, chosen, renderer, ShownCellSize{shown.Width(), shown.Height()});

  ImportOutcome outcome;
  outcome.imported = true;
  outcome.drawn = drawn.Drawn;
  outcome.notes = std::move(drawn.Notes);
  session.SetOutputNameValue(drawn.OutputName);
  session.SetDocumentName(ImportDocumentName(drawn.OutputName));
  session.SetCurrentFile({});
  EnterImportedFont(session);
  return outcome;
}

std::optional<std::string> ImportSheet(EditSession& session, const InkPicture& picture,
                                       const std::string& sheetName) {
  // Loaded before the SessionCommand opens, so a refused picture returns without starting a
  // command.
  if (std::optional<std::string> error = LoadSheetGlyphs(picture, session.MutableDocument())) {
    return error;
  }
  SessionCommand command(session);
  // This check and the one for a Unicode font have to precede EnterImportedFont, which marks a
  // font as loaded and leaves Unicode; after it neither condition would hold.
  if (!session.FontLoaded()) session.SetDocumentName(sheetName);
  // The sheet's 256 glyphs replace a Unicode font too; its file is then no place to save them.
  if (session.HoldsUnicode()) session.SetCurrentFile({});
  EnterImportedFont(session);
  return std::nullopt;
}

}  // namespace tobrin
