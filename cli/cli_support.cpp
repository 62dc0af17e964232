#include "cli/cli_support.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>

#include "cli/commands.h"
#include "cli/printable_text.h"

namespace tobrin::cli {

void PrintUsage(std::ostream& out) {
  out << "usage: tobrin-cli export [--tag HEX|auto] [--no-timestamp] FONT.tbrn [OUT.c|-]\n"
         "       tobrin-cli export [--tag HEX|auto] [--no-timestamp] -d DIR FONT.tbrn...\n"
         "       tobrin-cli info FONT.tbrn\n"
         "       tobrin-cli import --family NAME --size POINTS [--bold] [--italic] [--underline]"
         " [--strikeout] [--charset N] -o FONT.tbrn\n"
         "       tobrin-cli render FONT.tbrn TEXT -o OUT.png [--scale N] [--display WxH]\n"
         "       tobrin-cli [COMMAND] --help | --version\n";
}

void PrintVersion(std::ostream& out) { out << "tobrin-cli " << TOBRIN_VERSION << '\n'; }

int UsageError(std::string_view message) {
  std::cerr << "tobrin-cli: " << message << '\n';
  PrintUsage(std::cerr);
  return kExitUsage;
}

int RefusedRequest(std::string_view message) {
  std::cerr << "tobrin-cli: " << message << '\n';
  return kExitUsage;
}

int Failure(std::string_view path, std::string_view message) {
  std::cerr << "tobrin-cli: " << path << ": " << message << '\n';
  return kExitFailure;
}

std::optional<int> AnswerCommonOptions(const CommandLine& line, std::string_view help) {
  if (line.problem != LineProblem::None) return UsageError(ProblemText(line));
  if (line.help) {
    std::cout << help;
    return kExitOk;
  }
  if (line.version) {
    PrintVersion(std::cout);
    return kExitOk;
  }
  return std::nullopt;
}

std::optional<int> ReadFontOrReport(FontDocument& doc, const std::string& path) {
  const ReadResult result = ReadFontFile(doc, path);
  if (result == ReadResult::Read) return std::nullopt;
  return Failure(path, ResultMessage(result));
}

std::optional<std::string> FontInTheWay(const std::string& path) {
  constexpr std::string_view kExtension = ".tbrn";
  const bool fontName =
      path.size() >= kExtension.size() &&
      std::equal(kExtension.begin(), kExtension.end(), path.end() - kExtension.size(),
                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  if (fontName) return "'" + PrintableText(path) + "' is a font file";
  std::ifstream in(path, std::ios::binary);
  char head[kSignatureTestSize] = {};
  if (in.read(head, sizeof head) && std::memcmp(head, FileSignature.data(), sizeof head) == 0) {
    return "'" + PrintableText(path) + "' holds a font";
  }
  return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace tobrin::cli
