// tobrin-cli import --family NAME --size POINTS [--bold] [--italic] [--underline]
//                   [--strikeout] [--charset N] -o FONT.tbrn

#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "font/font_file.h"
#include "main_futil/import_core/font_import.h"
#include "platform/text_render/code_pages.h"
#include "platform/text_render/font_matcher.h"

namespace tobrin::cli {
namespace {

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

int RunImportCommand(int argc, char** argv) {
  FontChoice choice;
  std::optional<std::string> family;
  std::optional<int> size;
  std::optional<std::string> outPath;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool takesValue =
        arg == "--family" || arg == "--size" || arg == "--charset" || arg == "-o";
    if (takesValue && i + 1 >= argc) return UsageError(std::string(arg) + " needs a value");
    if (arg == "--family") {
      family = argv[++i];
    } else if (arg == "--size") {
      size = ParseInt(argv[++i]);
      if (!size || *size < kMinPointSize || *size > kMaxPointSize) {
        return UsageError("--size takes a whole number of points from " +
                          std::to_string(kMinPointSize) + " to " + std::to_string(kMaxPointSize));
      }
    } else if (arg == "--charset") {
      const std::optional<int> charset = ParseInt(argv[++i]);
      if (!charset || FindScript(*charset) == nullptr) {
        return UsageError("--charset takes the number of a known script, e.g. 0 or 204");
      }
      choice.Charset = *charset;
    } else if (arg == "-o") {
      outPath = argv[++i];
    } else if (arg == "--bold") {
      choice.Bold = true;
    } else if (arg == "--italic") {
      choice.Italic = true;
    } else if (arg == "--underline") {
      choice.Underline = true;
    } else if (arg == "--strikeout") {
      choice.StrikeOut = true;
    } else {
      return UsageError("unknown argument '" + std::string(arg) + "'");
    }
  }
  if (!family || family->empty()) return UsageError("import needs --family");
  if (!size) return UsageError("import needs --size");
  if (!outPath || outPath->empty()) return UsageError("import needs -o FONT.tbrn");

  // The face name is stored as the installed family spells it, whatever case was typed.
  const std::optional<std::string> installed = InstalledFamily(*family);
  if (!installed) {
    std::cerr << "tobrin-cli: Font family \"" << *family << "\" is not installed\n";
    return kExitFailure;
  }
  choice.Family = *installed;
  choice.PointSize = *size;

  auto doc = std::make_unique<FontDocument>();
  std::string error;
  std::vector<std::string> notes;
  const std::optional<std::string> outputName = ImportFont(*doc, choice, &error, &notes);
  if (!outputName) {
    std::cerr << "tobrin-cli: " << error << "\n";
    return kExitFailure;
  }
  const WriteResult written = WriteFontFile(*doc, *outPath, *outputName);
  if (written != WriteResult::Written) return Failure(*outPath, ResultMessage(written));
  // The window says the same in a message box.
  for (const std::string& note : notes) std::cerr << note << '\n';
  return kExitOk;
}

}  // namespace tobrin::cli
