#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "font/char_range.h"
#include "font/unicode_font.h"
#include "platform/text_render/glyph_renderer.h"

// What the commands that handle Unicode fonts share: reading one, the characters chosen with
// --chars and --chars-from, and the face chosen with --family or --file.
namespace tobrin::cli {

// The characters of --chars LIST (ParseCharList), --symbols TEXT (the characters of the text)
// and --chars-from FILE (of a UTF-8 file, '-' standard input), their union when several are
// given, ascending; an exit code after the message when a LIST is wrong, a FILE cannot be read
// or a text is not UTF-8, or when none is given.
std::optional<int> ReadChosenCharacters(const CommandLine& line, std::vector<char32_t>& codes);

// The same options as an export's choice of output numbers (ParseCharRanges): the ranges of
// every --chars in order, then the runs of the texts' characters. Empty when none is given.
std::optional<int> ReadChosenRanges(const CommandLine& line, std::vector<CharRange>& ranges);

// Whether the line chooses characters at all: --chars, --symbols or --chars-from.
bool ChoosesCharacters(const CommandLine& line);

// Standard input holds one thing: a font given as "-" and --chars-from - are refused together
// (an exit code after the message).
std::optional<int> CheckStandardInput(const CommandLine& line,
                                      const std::vector<std::string>& fonts);

// The option rows of the choice of characters.
inline constexpr OptionRow kCharacterOptions[] = {
    {"chars", 0, true, "a list of characters"},
    {"symbols", 0, true, "a text"},
    {"chars-from", 0, true, "a text file"},
};

// The face of --family NAME [--bold] [--italic] or --file PATH [--face N], at --size POINTS or
// --px PIXELS:
// an open renderer and the choice it draws (for a file, the face's own family and style).
struct ChosenFace {
  std::unique_ptr<GlyphRenderer> Renderer;
  FontChoice Choice;
};
// `command` names the command in messages ("import").
std::optional<int> OpenChosenFace(const CommandLine& line, const std::string& command,
                                  ChosenFace& face);

// The option rows OpenChosenFace and ReadChosenCharacters read.
inline constexpr OptionRow kFaceAndCharacterOptions[] = {
    {"family", 0, true, "a family name"},
    {"file", 0, true, "a font file"},
    {"face", 0, true, "a number"},
    {"size", 0, true, "a number of points"},
    {"px", 0, true, "a number of pixels"},
    {"bold", 0, false},
    {"italic", 0, false},
    {"chars", 0, true, "a list of characters"},
    {"symbols", 0, true, "a text"},
    {"chars-from", 0, true, "a text file"},
};

}  // namespace tobrin::cli
