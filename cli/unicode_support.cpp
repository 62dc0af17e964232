#include "cli/unicode_support.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/face_options.h"
#include "cli/printable_text.h"
#include "font/char_list.h"
#include "font/unicode_font_file.h"
#include "platform/text_render/font_file_faces.h"

namespace tobrin::cli {

std::optional<int> ReadChosenCharacters(const CommandLine& line, std::vector<char32_t>& codes) {
  CharSet chosen;
  bool given = false;
  for (const GivenOption& option : line.options) {
    std::string error;
    if (option.name == "chars") {
      const std::optional<CharSet> set = ParseCharList(option.value, UnicodeBlocks(), &error);
      if (!set) return UsageError("--chars: " + error);
      chosen.Add(*set);
      given = true;
    } else if (option.name == "chars-from") {
      std::ifstream file(option.value, std::ios::binary);
      std::ostringstream text;
      text << file.rdbuf();
      if (!file) return Failure(option.value, "Can't open file for read");
      const std::optional<CharSet> set = CharactersOfText(text.str(), &error);
      if (!set) return Failure(option.value, error);
      chosen.Add(*set);
      given = true;
    }
  }
  if (!given) return UsageError("give the characters with --chars or --chars-from");
  codes = chosen.Codes();
  if (codes.empty()) return RefusedRequest("no characters chosen");
  return std::nullopt;
}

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
  std::string error;
  face.Renderer = settled.File ? OpenFontFile(*settled.File, &error)
                               : GlyphRenderer::Open(settled.Choice, &error);
  if (!face.Renderer) {
    std::cerr << "tobrin-cli: " << PrintableText(error) << "\n";
    return kExitFailure;
  }
  return std::nullopt;
}

}  // namespace tobrin::cli
