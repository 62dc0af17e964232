#include "cli/cli_support.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "cli/commands.h"
#include "cli/printable_text.h"
#include "session/edit_session.h"
#include "session/file_commands.h"
#include "session/stream_commands.h"

namespace tobrin::cli {

namespace {

// The help text of the command being run, whose usage a usage error prints.
std::string_view commandHelp;

}  // namespace

void PrintUsage(std::ostream& out) {
  out << "usage: tobrin-cli export [--tag HEX|auto] [--no-timestamp] [--pitch fixed|proportional]\n"
         "                         [--gap N] [--space N] [--format c|bdf|bmp|gfx|u8g2|lvgl|raw]\n"
         "                         [--chars RANGES] [--lvgl 8|9] [--scan rows|columns]\n"
         "                         [--bit-order msb|lsb] [--crop ink|cell]\n"
         "                         FONT.tbrn|- [OUT.c|OUT.bmp|OUT.bdf|OUT|-]\n"
         "       tobrin-cli export [OPTIONS] -d DIR FONT.tbrn...\n"
         "       tobrin-cli info [--rom [--chars RANGES]] FONT.tbrn|-\n"
         "       tobrin-cli import --family NAME --size POINTS|--px PIXELS [--bold] [--italic]\n"
         "                         [--underline] [--strikeout] [--charset N] -o FONT.tbrn|-\n"
         "       tobrin-cli import --file PATH [--face N] --size POINTS|--px PIXELS [--underline]\n"
         "                         [--strikeout] [--charset N] -o FONT.tbrn|-\n"
         "       tobrin-cli import --family NAME|--file PATH --size POINTS|--px PIXELS\n"
         "                         --chars LIST [--chars-from FILE] -o FONT.tbrn|-\n"
         "       tobrin-cli add FONT.tbrn --family NAME|--file PATH --size POINTS|--px PIXELS\n"
         "                         --chars LIST [--replace] [-o OUT.tbrn]\n"
         "       tobrin-cli convert --unicode FONT.tbrn -o OUT.tbrn\n"
         "       tobrin-cli render FONT.tbrn|- TEXT -o OUT.png|- [--scale N] [--display WxH]\n"
         "       tobrin-cli render FONT.tbrn|- --text-file FILE -o OUT.png|- [...]\n"
         "       tobrin-cli [COMMAND] --help | --version\n"
         "       (-d is short for --directory, -o for --output)\n";
}

void UseCommandHelp(std::string_view help) { commandHelp = help; }

void PrintVersion(std::ostream& out) { out << "tobrin-cli " << TOBRIN_VERSION << '\n'; }

int UsageError(std::string_view message) {
  std::cerr << "tobrin-cli: " << message << '\n';
  if (commandHelp.empty()) {
    PrintUsage(std::cerr);
  } else {
    // The command's usage lines: its help up to the first empty line.
    std::cerr << commandHelp.substr(0, commandHelp.find("\n\n") + 1);
  }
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

std::optional<int> ReadFontOrReport(EditSession& session, const std::string& path) {
  if (path == kStandardStream) {
    constexpr std::string_view kName = "standard input";
    std::vector<std::byte> bytes;
    char chunk[65536];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, stdin)) {
      const auto* first = reinterpret_cast<const std::byte*>(chunk);
      bytes.insert(bytes.end(), first, first + got);
    }
    if (std::ferror(stdin)) return Failure(kName, ResultMessage(ReadResult::CannotOpen));
    const ReadResult result = OpenDocumentBytes(session, bytes, std::string(kName));
    if (result == ReadResult::Read) return std::nullopt;
    return Failure(kName, ResultMessage(result));
  }
  ReadResult result = OpenDocument(session, path);
  // The commands that read through here work on a font of one code page; a Unicode font has
  // commands of its own.
  if (result == ReadResult::Read && session.HoldsUnicode()) result = ReadResult::UnicodeFontFile;
  if (result == ReadResult::Read) return std::nullopt;
  return Failure(PrintableText(path), ResultMessage(result));
}

std::optional<int> SaveFontOrReport(EditSession& session, const std::string& path) {
  if (path == kStandardStream) return WriteOutputOrReport(path, SaveDocumentBytes(session));
  const WriteResult written = SaveDocumentAs(session, path);
  if (written == WriteResult::Written) return std::nullopt;
  return Failure(PrintableText(path), ResultMessage(written));
}

std::optional<int> WriteOutputOrReport(const std::string& path, std::span<const std::byte> bytes) {
  if (path == kStandardStream) {
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    if (written != bytes.size() || std::fflush(stdout) != 0) {
      return Failure("standard output", ResultMessage(WriteResult::WriteFailed));
    }
    return std::nullopt;
  }
  const WriteResult written = WriteFileSafely(path, bytes);
  if (written == WriteResult::Written) return std::nullopt;
  return Failure(PrintableText(path), ResultMessage(written));
}

std::optional<std::string> FontInTheWay(const std::string& path) {
  if (path == kStandardStream) return std::nullopt;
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
