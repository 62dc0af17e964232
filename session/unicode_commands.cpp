/*
 * Makes, extends and navigates the Unicode font a session holds. Importing, adding and converting
 * each build a separate font first and move it into the session once it is complete, so a refusal
 * leaves the session as it was. An import starts a new history, whereas adding and converting
 * record an undo step before the change.
 */
#include "session/unicode_commands.h"

#include <memory>
#include <utility>

#include "font/char_list.h"
#include "import/font_import.h"
#include "session/edit_session.h"

namespace tobrin {

UnicodeImportOutcome ImportUnicodeFamily(EditSession& session, const FontChoice& choice,
                                         std::span<const char32_t> codes) {
  UnicodeImportOutcome outcome;
  const std::unique_ptr<GlyphRenderer> renderer = GlyphRenderer::Open(choice, &outcome.error);
  if (!renderer) return outcome;
  return ImportUnicodeFont(session, choice, *renderer, codes);
}

UnicodeImportOutcome ImportUnicodeFontFileFace(EditSession& session, const FontFileChoice& choice,
                                               std::span<const char32_t> codes) {
  UnicodeImportOutcome outcome;
  const std::unique_ptr<GlyphRenderer> renderer = OpenFontFile(choice, &outcome.error);
  if (!renderer) return outcome;
  return ImportUnicodeFont(session, choice.Font, *renderer, codes);
}

UnicodeImportOutcome ImportUnicodeFont(EditSession& session, const FontChoice& choice,
                                       GlyphRenderer& renderer, std::span<const char32_t> codes) {
  UnicodeImportOutcome outcome;
  UnicodeFont font;
  std::vector<std::string> notes;
  const std::string outputName =
      ImportDrawnUnicodeFont(font, choice, renderer, codes, &outcome.missing, &notes);
  // A font without a single character would leave nothing to select or edit: the font the
  // session holds stays.
  if (font.Size() == 0) {
    // `missing` stays filled in this outcome although `imported` is false; the notes are not
    // passed on.
    outcome.error = "None of the chosen characters is in the face.";
    return outcome;
  }
  outcome.imported = true;
  outcome.drawn = choice;
  outcome.drawn.PointSize = DrawnPointSize(choice, renderer);
  outcome.notes = std::move(notes);

  SessionCommand command(session);
  session.TakeUnicodeFont(std::move(font));
  session.SetOutputNameValue(outputName);
  session.SetDocumentName(ImportDocumentName(outputName));
  session.SetCurrentFile({});
  session.SetFontLoaded(true);
  session.StartNewHistory();
  session.SetModified(true);
  return outcome;
}

bool CanAddCharacters(const EditSession& session) {
  return session.FontLoaded() && session.HoldsUnicode();
}

AddedCharacters AddCharactersToFont(EditSession& session, GlyphRenderer& renderer,
                                    std::span<const char32_t> codes, bool replace) {
  AddedCharacters added;
  if (!CanAddCharacters(session)) return added;
  // Drawn on a copy first: a choice that adds and replaces nothing is no step.
  UnicodeFont grown = session.Unicode();
  added = AddCharacters(grown, renderer, codes, replace);
  if (added.Added == 0 && added.Replaced == 0) return added;
  SessionCommand command(session);
  session.Stroke().End();
  // The whole set is kept because single glyphs could not undo an addition: SwapWith exchanges
  // glyphs of characters present in the font but removes none.
  session.Record(TouchedParts::CharSet());
  session.ChangeUnicode([&grown](UnicodeFont& font) { font = std::move(grown); });
  return added;
}

bool CanConvertToUnicode(const EditSession& session) {
  return session.FontLoaded() && !session.HoldsUnicode();
}

bool ConvertToUnicode(EditSession& session) {
  if (!CanConvertToUnicode(session)) return false;
  UnicodeFont font;
  ConvertToUnicodeFont(session.Document(), font);
  SessionCommand command(session);
  session.Stroke().End();
  // The code-page glyphs are kept by the step: the session keeps no second font beside it.
  TouchedParts parts = TouchedParts::CharSet().WithKind();
  parts.allGlyphs = true;
  // Recorded while the session still holds the code-page font and its file. After the next two
  // calls the step would keep the new kind and an empty path instead.
  session.Record(parts);
  session.TakeUnicodeFont(std::move(font));
  session.SetCurrentFile({});
  return true;
}

bool CanGoToCharacter(const EditSession& session) {
  return session.FontLoaded() && session.HoldsUnicode();
}

std::optional<char32_t> TypedCharacter(std::string_view text) {
  // Text of nothing but spaces gives no character, so a space itself has to be typed as U+20.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // A bare "U+" is too short for this branch and falls through to the decoding below, where its
  // two characters give nothing. A single "U" is the letter itself.
  if (text.size() > 2 && (text[0] == 'U' || text[0] == 'u') && text[1] == '+') {
    const std::string_view digits = text.substr(2);
    // Six hex digits reach at most 0xFFFFFF, so `code` cannot overflow. Values above 0x10FFFF are
    // returned as they are.
    if (digits.size() > 6) return std::nullopt;
    char32_t code = 0;
    for (const char digit : digits) {
      const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                        : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                        : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                       : -1;
      if (value < 0) return std::nullopt;
      // For U+0416 the code grows 0, 4, 0x41, 0x416, which is 1046.
      code = code * 16 + static_cast<char32_t>(value);
    }
    return code;
  }
  // The size counted is in code points, not bytes: "Ж" is two bytes of UTF-8 but one character,
  // while a letter followed by a combining accent is two and gives nothing.
  const std::optional<std::u32string> chars = DecodeUtf8(text);
  if (!chars || chars->size() != 1) return std::nullopt;
  return chars->front();
}

bool GoToCharacter(EditSession& session, std::string_view text) {
  const std::optional<char32_t> code = TypedCharacter(text);
  // `code` is tested before it is dereferenced for Contains, so the order of these conditions
  // matters.
  if (!CanGoToCharacter(session) || !code || !session.Unicode().Contains(*code)) return false;
  session.SelectChar(*code);
  return true;
}

}  // namespace tobrin
