/*
 * Turns the parsed options of the Unicode font commands into characters, ranges and an open face.
 * The functions that read options walk them in the order given and return an exit code as soon as
 * one fails, or nothing on success, with the result in an output parameter. Characters from texts
 * and files pass through one shared reader, whether the caller wants a set of codes or a list of
 * ranges. Standard input can be read only once, so a separate check compares its possible uses.
 */
#include "cli/unicode_support.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/face_options.h"
#include "cli/printable_text.h"
#include "font/char_list.h"
#include "font/unicode_font_file.h"
#include "platform/text_render/font_file_faces.h"

namespace tobrin::cli {

namespace {

// The most a text of characters may hold: far more than the plane's characters take in UTF-8.
constexpr std::size_t kMaxCharacterText = std::size_t{64} << 20;

// The characters of --symbols TEXT or --chars-from FILE; an exit code after the message.
std::optional<int> ReadTextCharacters(const GivenOption& option, CharSet& chosen) {
  // Starts from the option's own value, which is the text itself for --symbols; for --chars-from
  // the value is a path, and the file's content replaces it. The name changes too, so that an
  // error points at the input it came from.
  std::string text = option.value;
  std::string name = "--symbols";
  if (option.name == "chars-from") {
    std::vector<std::byte> bytes;
    if (auto failed = ReadInputOrReport(option.value, kMaxCharacterText, bytes)) return failed;
    text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    name = InputName(option.value);
  }
  std::string error;
  const std::optional<CharSet> set = CharactersOfText(text, &error);
  if (!set) return Failure(name, error);
  chosen.Add(*set);
  return std::nullopt;
}

}  // namespace

bool ChoosesCharacters(const CommandLine& line) {
  return line.Has("chars") || line.Has("symbols") || line.Has("chars-from");
}

// Reads nothing itself, so it has to be called before a font or a character file is opened.
std::optional<int> CheckStandardInput(const CommandLine& line,
                                      const std::vector<std::string>& fonts) {
  const auto isStream = [](const std::string& path) { return path == kStandardStream; };
  const bool fontFromStream = std::any_of(fonts.begin(), fonts.end(), isStream);
  const bool charsFromStream =
      std::any_of(line.options.begin(), line.options.end(), [&](const GivenOption& option) {
        return option.name == "chars-from" && isStream(option.value);
      });
  if (fontFromStream && charsFromStream) {
    return UsageError("standard input holds the font or the characters, not both");
  }
  return std::nullopt;
}

// Gathers everything in one set, so characters given twice count once and the order of the options
// does not matter. `codes` is assigned only after all options were read, and stays untouched by an
// earlier failure.
std::optional<int> ReadChosenCharacters(const CommandLine& line, std::vector<char32_t>& codes) {
  CharSet chosen;
  for (const GivenOption& option : line.options) {
    std::string error;
    if (option.name == "chars") {
      const std::optional<CharSet> set = ParseCharList(option.value, UnicodeBlocks(), &error);
      if (!set) return UsageError("--chars: " + error);
      chosen.Add(*set);
    } else if (option.name == "chars-from" || option.name == "symbols") {
      if (auto failed = ReadTextCharacters(option, chosen)) return failed;
    }
  }
  // Separates options that were not given, a usage error, from options that were given but yield
  // nothing, such as an empty file, which the check below refuses.
  if (!ChoosesCharacters(line)) {
    return UsageError("give the characters with --chars, --symbols or --chars-from");
  }
  codes = chosen.Codes();
  if (codes.empty()) return RefusedRequest("no characters chosen");
  return std::nullopt;
}

// Keeps the --chars ranges as listed, without merging them, while the texts are gathered in a set
// whose runs go last wherever they stood on the line. "--symbols BA --chars 0x30-0x39" gives
// 0x30-0x39, then 0x41-0x42. Giving no characters is no error here.
std::optional<int> ReadChosenRanges(const CommandLine& line, std::vector<CharRange>& ranges) {
  CharSet texts;
  for (const GivenOption& option : line.options) {
    std::string error;
    if (option.name == "chars") {
      const std::optional<std::vector<CharRange>> listed = ParseCharRanges(option.value, &error);
      if (!listed) return UsageError("--chars: " + error);
      ranges.insert(ranges.end(), listed->begin(), listed->end());
    } else if (option.name == "chars-from" || option.name == "symbols") {
      if (auto failed = ReadTextCharacters(option, texts)) return failed;
    }
  }
  const std::vector<CharRange> runs = RunsOf(texts);
  ranges.insert(ranges.end(), runs.begin(), runs.end());
  // Results are appended, so the caller must pass an empty vector; ranges already in it would hide
  // an empty choice from this check.
  if (ChoosesCharacters(line) && ranges.empty()) return RefusedRequest("no characters chosen");
  return std::nullopt;
}

// Collects all options into one request before checking it, because the rules concern combinations
// of options. Every option of the line passes through ReadFaceOption, including those that have
// nothing to do with the face. `face` is filled only at the end, so a failure leaves it as it was.
std::optional<int> OpenChosenFace(const CommandLine& line, const std::string& command,
                                  ChosenFace& face) {
  FaceRequest request;
  for (const GivenOption& option : line.options) {
    if (auto failed = ReadFaceOption(option, request)) return failed;
  }
  if (auto failed = CheckFaceRequest(request, command)) return failed;
  SettledFace settled;
  if (auto failed = SettleFace(request, FontChoice{}, settled)) return failed;
  face.Choice = settled.Choice;
  // The renderer has a single owner, so it is moved out of the local result and lives on with the
  // caller's `face`.
  face.Renderer = std::move(settled.Renderer);
  return std::nullopt;
}

}  // namespace tobrin::cli
