#include "cli/unicode_support.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "font/char_list.h"
#include "font/unicode_font_file.h"
#include "platform/text_render/font_file_faces.h"
#include "platform/text_render/font_matcher.h"

namespace tobrin::cli {

std::optional<int> ReadUnicodeFontOrReport(UnicodeFont& font, const std::string& path) {
  std::string error;
  if (ReadUnicodeFontFile(font, path, &error)) return std::nullopt;
  return Failure(path, error);
}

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
  std::optional<std::string> family;
  std::optional<std::string> file;
  std::optional<int> faceIndex;
  std::optional<int> size;
  FontChoice& choice = face.Choice;
  for (const GivenOption& option : line.options) {
    if (option.name == "family") {
      family = option.value;
    } else if (option.name == "file") {
      file = option.value;
    } else if (option.name == "face") {
      faceIndex = ParseInt(option.value);
      if (!faceIndex || *faceIndex < 0)
        return UsageError("--face takes the number of a face, from 0");
    } else if (option.name == "size") {
      size = ParseInt(option.value);
      if (!size || *size < kMinPointSize || *size > kMaxPointSize) {
        return UsageError("--size takes a whole number of points from " +
                          std::to_string(kMinPointSize) + " to " + std::to_string(kMaxPointSize));
      }
    } else if (option.name == "bold") {
      choice.Bold = true;
    } else if (option.name == "italic") {
      choice.Italic = true;
    }
  }
  if (family && file) return UsageError(command + " takes --family or --file, not both");
  if (faceIndex && !file) return UsageError("--face chooses a face of --file");
  if (file && (choice.Bold || choice.Italic)) {
    return UsageError("--bold and --italic choose a family's face; a file's face has its own");
  }
  if ((!file || file->empty()) && (!family || family->empty())) {
    return UsageError(command + " needs --family or --file");
  }
  if (!size) return UsageError(command + " needs --size");

  std::string error;
  if (file) {
    const std::optional<std::vector<FileFace>> faces = ReadFileFaces(*file, &error);
    if (!faces) {
      std::cerr << "tobrin-cli: " << error << "\n";
      return kExitFailure;
    }
    const auto found = std::find_if(faces->begin(), faces->end(), [&](const FileFace& f) {
      return f.Index == faceIndex.value_or(0);
    });
    if (found == faces->end()) {
      std::cerr << "tobrin-cli: Font file \"" << *file << "\" has no face " << faceIndex.value_or(0)
                << "; its faces are numbered from 0 to " << faces->back().Index << "\n";
      return kExitFailure;
    }
    choice = ChoiceOfFace(*found, *size, choice.Charset);
    face.Renderer = OpenFontFile({*file, found->Index, choice}, &error);
  } else {
    const std::optional<std::string> installed = InstalledFamily(*family);
    if (!installed) {
      std::cerr << "tobrin-cli: Font family \"" << *family << "\" is not installed\n";
      return kExitFailure;
    }
    choice.Family = *installed;
    choice.PointSize = *size;
    face.Renderer = GlyphRenderer::Open(choice, &error);
  }
  if (!face.Renderer) {
    std::cerr << "tobrin-cli: " << error << "\n";
    return kExitFailure;
  }
  return std::nullopt;
}

}  // namespace tobrin::cli
