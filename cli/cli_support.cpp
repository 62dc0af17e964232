#include "cli/cli_support.h"

#include <iostream>

#include "cli/commands.h"

namespace tobrin::cli {

void PrintUsage(std::ostream& out) {
  out << "usage: tobrin-cli export FONT.tbrn [OUT.c] [--tag HEX]\n"
         "       tobrin-cli info FONT.tbrn\n"
         "       tobrin-cli import --family NAME --size POINTS [--bold] [--italic] [--underline]"
         " [--strikeout] [--charset N] -o FONT.tbrn\n";
}

int UsageError(std::string_view message) {
  std::cerr << "tobrin-cli: " << message << '\n';
  PrintUsage(std::cerr);
  return kExitUsage;
}

int Failure(std::string_view path, std::string_view message) {
  std::cerr << "tobrin-cli: " << path << ": " << message << '\n';
  return kExitFailure;
}

std::optional<int> ReadFontOrReport(FontDocument& doc, const std::string& path) {
  const ReadResult result = ReadFontFile(doc, path);
  if (result == ReadResult::Read) return std::nullopt;
  return Failure(path, ResultMessage(result));
}

}  // namespace tobrin::cli
