/*
 * Reads and writes files for the commands and turns failures into messages on standard error and
 * exit codes. Except for ParseInt, a function returning an optional int follows one rule: nothing
 * means go on, a value is the exit code to return, with the text already printed. A font read by
 * path passes from ReadInputOrReport to OpenAnyFontOrReport; output for standard output ends in
 * WriteOutputOrReport. Two variables are shared by the whole file: the help text that UsageError
 * quotes, which has to be set before the error, and the active capture, which diverts standard
 * output.
 */
#include "cli/cli_support.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/printable_text.h"
#include "export/file_formats.h"
#include "font/unicode_font_file.h"
#include "session/edit_session.h"
#include "session/file_commands.h"
#include "session/stream_commands.h"

namespace tobrin::cli {

namespace {

// The help text of the command being run, whose usage a usage error prints.
std::string_view commandHelp;

// Where standard output's bytes go while a StandardOutputCapture lives.
StandardOutputCapture* capture = nullptr;

// The first lines of export's usage, from the table of formats: the options the command reads
// itself, the formats, then the options of the formats, wrapped as the rest of the usage.
std::string ExportUsageLines() {
  // The 25 characters of kFirst are also the indent of the wrapped lines, which leaves 63 columns
  // for the items.
  constexpr std::string_view kFirst = "usage: tobrin-cli export ";
  constexpr std::size_t kWidth = 88;
  std::vector<std::string> items = ExportOptionUsage(true);
  std::string formats = FileFormatIdList();
  // Turns a list written like "c, bmp" into the "c|bmp" of a usage line.
  std::replace(formats.begin(), formats.end(), ',', '|');
  std::erase(formats, ' ');
  items.push_back("[--format " + formats + "]");
  const std::vector<std::string> ofFormats = ExportOptionUsage(false);
  // The choice of characters, read by the command like the first ones, goes before the options
  // of single formats.
  const auto chars = std::find_if(items.begin(), items.end(), [](const std::string& item) {
    return item.starts_with("[--chars");
  });
  if (chars != items.end()) {
    // Copied before the erase, which makes the iterator invalid.
    std::string item = *chars;
    items.erase(chars);
    items.push_back(item);
  }
  items.insert(items.end(), ofFormats.begin(), ofFormats.end());
  std::string text;
  std::string line(kFirst);
  for (const std::string& item : items) {
    // The first test keeps an item too long for the width from leaving an empty line before it. A
    // line of 85 characters still takes an item of 2, since 85 + 1 + 2 is 88, but one of 3 starts
    // a new line.
    if (line.size() > kFirst.size() && line.size() + 1 + item.size() > kWidth) {
      text += line + "\n";
      line = std::string(kFirst.size(), ' ');
    }
    if (line.size() > kFirst.size()) line += ' ';
    line += item;
  }
  // The loop stores a line only when the next one begins, so the last is added here.
  return text + line + "\n";
}

}  // namespace

// Only the first lines of export come from the table of formats. The rest is fixed text, to be
// changed by hand along with the help text of the command concerned.
void PrintUsage(std::ostream& out) {
  out << ExportUsageLines()
      << "                         FONT.tbrn|- [OUT.c|OUT.bmp|OUT.bdf|OUT|-] | FONT.tbrn -o OUT\n"
         "       tobrin-cli export [OPTIONS] -d DIR FONT.tbrn...\n"
         "       tobrin-cli export [OPTIONS] --family NAME|--file PATH [--face N]\n"
         "                         --size POINTS|--px PIXELS [--bold] [--italic] [--chars LIST]\n"
         "                         [-o OUT|-|-d DIR]\n"
         "       tobrin-cli info [--rom [--chars LIST]] FONT.tbrn|-\n"
         "       tobrin-cli import --family NAME --size POINTS|--px PIXELS [--bold] [--italic]\n"
         "                         [--underline] [--strikeout] [--charset N] -o FONT.tbrn|-\n"
         "       tobrin-cli import --file PATH [--face N] --size POINTS|--px PIXELS [--underline]\n"
         "                         [--strikeout] [--charset N] -o FONT.tbrn|-\n"
         "       tobrin-cli import --family NAME|--file PATH --size POINTS|--px PIXELS\n"
         "                         --chars LIST|--symbols TEXT|--chars-from FILE|-... -o "
         "FONT.tbrn|-\n"
         "       tobrin-cli add FONT.tbrn|- --family NAME|--file PATH --size POINTS|--px PIXELS\n"
         "                         --chars LIST|--symbols TEXT|--chars-from FILE|-... [--replace]\n"
         "                         [-o OUT.tbrn|-]\n"
         "       tobrin-cli convert --unicode FONT.tbrn|- -o OUT.tbrn|-\n"
         "       tobrin-cli render FONT.tbrn|- TEXT -o OUT.png|- [--scale N] [--display WxH]\n"
         "       tobrin-cli render FONT.tbrn|- --text-file FILE -o OUT.png|- [...]\n"
         "       tobrin-cli [COMMAND] --help | --version\n"
         "       (-d is short for --directory, -o for --output; a LIST is U+XXXX, 0xXX or decimal\n"
         "       numbers and ranges of them, block and code-page names: see import --chars)\n";
}

// Keeps a view, not a copy, so the text must live as long as usage errors can be printed; a
// constant such as a command's kHelp does.
void UseCommandHelp(std::string_view help) { commandHelp = help; }

void PrintVersion(std::ostream& out) { out << "tobrin-cli " << TOBRIN_VERSION << '\n'; }

namespace {

// A message as it may go to the terminal, line by line: names and texts the user or a file
// gave may hold control characters.
std::string Printable(std::string_view message) {
  std::string out;
  // The condition is <= so that the piece after a final line break is visited too. For "a\nb" the
  // passes start at 0 and 2, and 4 ends the loop; an empty message takes one pass.
  for (std::size_t at = 0; at <= message.size();) {
    const std::size_t end = std::min(message.find('\n', at), message.size());
    out += PrintableText(message.substr(at, end - at));
    if (end < message.size()) out += '\n';
    at = end + 1;
  }
  return out;
}

}  // namespace

int UsageError(std::string_view message) {
  std::cerr << "tobrin-cli: " << Printable(message) << '\n';
  // In the other branch the + 1 keeps the line break that ends the last usage line. A help text
  // must contain an empty line, because without one npos + 1 becomes 0 and no usage is printed.
  if (commandHelp.empty()) {
    PrintUsage(std::cerr);
  } else {
    // The command's usage lines: its help up to the first empty line.
    std::cerr << commandHelp.substr(0, commandHelp.find("\n\n") + 1);
  }
  return kExitUsage;
}

int RefusedRequest(std::string_view message) {
  std::cerr << "tobrin-cli: " << Printable(message) << '\n';
  return kExitUsage;
}

// The message keeps its line breaks through Printable, while the path goes to PrintableText in one
// piece.
int Failure(std::string_view path, std::string_view message) {
  std::cerr << "tobrin-cli: " << PrintableText(path) << ": " << Printable(message) << '\n';
  return kExitFailure;
}

int FailureWithReason(std::string_view path, std::string_view message, std::string_view reason) {
  Failure(path, message);
  if (!reason.empty()) {
    std::cerr << "tobrin-cli: " << PrintableText(path) << ": " << Printable(reason) << '\n';
  }
  return kExitFailure;
}

// LastWriteError takes no path, so call this before another write goes through the safe writer.
int WriteFailure(std::string_view path, WriteResult result) {
  return FailureWithReason(path, ResultMessage(result), std::strerror(LastWriteError()));
}

// A problem in the command line comes before --help, so a mistyped option is reported even when
// help is asked for too. Given both, --help is answered and --version is not.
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

// Only the exact text "-" means standard input; a file of that name can be given as "./-".
std::string InputName(const std::string& path) {
  return path == kStandardStream ? "standard input" : PrintableText(path);
}

std::optional<int> ReadInputOrReport(const std::string& path, std::size_t limit,
                                     std::vector<std::byte>& bytes) {
  // Both readers return 0 or an error number that std::strerror can put into words. The message
  // below is the same for each failure, so the reason line is what tells them apart.
  const int error = path == kStandardStream ? ReadDescriptorBytes(STDIN_FILENO, limit, bytes)
                                            : ReadFileBytes(path, limit, bytes);
  if (error == 0) return std::nullopt;
  return FailureWithReason(InputName(path), ResultMessage(ReadResult::CannotOpen),
                           std::strerror(error));
}

std::optional<int> ReadAnyFontOrReport(const std::string& path, EditSession& session) {
  std::vector<std::byte> bytes;
  if (auto failed = ReadInputOrReport(path, kFontFileReadLimit, bytes)) return failed;
  // The empty path tells OpenAnyFontOrReport that there is no file, and it then shows the input
  // name in its place.
  const std::filesystem::path file =
      path == kStandardStream ? std::filesystem::path() : std::filesystem::path(path);
  return OpenAnyFontOrReport(bytes, InputName(path), file, session);
}

std::optional<int> OpenAnyFontOrReport(std::span<const std::byte> bytes, const std::string& name,
                                       const std::filesystem::path& file, EditSession& session) {
  // The session names a file by its file name, as the window's Open does.
  const std::string shown = file.empty() ? name : file.filename().string();
  // The bytes decide which reader is used, not the file's extension.
  if (HasUnicodeSignature(bytes)) {
    // Read here for the reader's own message, which names the input.
    UnicodeFont font;
    std::string error;
    if (!ReadUnicodeFontBytes(font, bytes, &error)) return Failure(name, error);
    // The session receives the font only once it has been read whole, so a Unicode font that fails
    // to read leaves the session as it was.
    EnterOpenedUnicodeFont(session, std::move(font), file, shown);
    return std::nullopt;
  }
  std::string reason;
  const ReadResult result = OpenFontBytes(session, bytes, file, shown, &reason);
  if (result == ReadResult::Read) return std::nullopt;
  return FailureWithReason(name, ResultMessage(result), PrintableText(reason));
}

// When a Unicode font is refused here, the session already holds it. The caller must return the
// code and not go on with the session.
std::optional<int> ReadFontOrReport(EditSession& session, const std::string& path) {
  if (auto failed = ReadAnyFontOrReport(path, session)) return failed;
  // The commands that read through here work on a font of one code page; a Unicode font has
  // commands of its own.
  if (session.HeldUnicodeFont() != nullptr)
    return Failure(InputName(path), ResultMessage(ReadResult::UnicodeFontFile));
  return std::nullopt;
}

std::optional<int> SaveFontOrReport(EditSession& session, const std::string& path) {
  // Standard output takes the serialized bytes through WriteOutputOrReport, so a
  // StandardOutputCapture sees them too; a named file is left to SaveDocumentAs.
  if (path == kStandardStream) return WriteOutputOrReport(path, SaveDocumentBytes(session));
  const WriteResult written = SaveDocumentAs(session, path);
  if (written == WriteResult::Written) return std::nullopt;
  return WriteFailure(PrintableText(path), written);
}

std::optional<int> SaveUnicodeFontOrReport(UnicodeFont& font, const std::string& path,
                                           std::string_view outputName) {
  // Must come before the font is serialized, or the bytes would carry the old name. The caller's
  // font keeps the new name even if the write fails.
  StoreText(font.OutFileName, outputName);
  return WriteOutputOrReport(path, SerializeUnicodeFontFile(font));
}

// A second capture would take the place of the first, and its end would leave none active, so
// later bytes meant for the first would reach the real standard output.
StandardOutputCapture::StandardOutputCapture() { capture = this; }
// Bytes goes away with the object, so it has to be used or moved out before this.
StandardOutputCapture::~StandardOutputCapture() { capture = nullptr; }

std::optional<int> WriteOutputOrReport(const std::string& path, std::span<const std::byte> bytes) {
  if (path == kStandardStream && capture != nullptr) {
    // Appended, so several writes during one capture stay one after another.
    capture->Bytes.insert(capture->Bytes.end(), bytes.begin(), bytes.end());
    return std::nullopt;
  }
  if (path == kStandardStream) {
    // std::fwrite need not set errno when it fails, and a value left by an earlier call would give
    // a false reason. If it is still 0 after a failure, EIO stands in.
    errno = 0;
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    // stdout is buffered, so a full disk or a closed pipe may show only at the flush.
    if (written != bytes.size() || std::fflush(stdout) != 0) {
      return FailureWithReason("standard output", ResultMessage(WriteResult::WriteFailed),
                               std::strerror(errno != 0 ? errno : EIO));
    }
    return std::nullopt;
  }
  const WriteResult written = WriteFileSafely(path, bytes);
  if (written == WriteResult::Written) return std::nullopt;
  return WriteFailure(PrintableText(path), written);
}

std::optional<std::string> FontInTheWay(const std::string& path) {
  if (path == kStandardStream) return std::nullopt;
  // The size is tested first because the subtraction from path.end() would otherwise leave the
  // string. "Font.TBRN" matches, whether or not such a file exists.
  constexpr std::string_view kExtension = ".tbrn";
  const bool fontName =
      path.size() >= kExtension.size() &&
      std::equal(kExtension.begin(), kExtension.end(), path.end() - kExtension.size(),
                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  if (fontName) return "'" + PrintableText(path) + "' is a font file";
  std::ifstream in(path, std::ios::binary);
  char head[kSignatureTestSize] = {};
  // A file that does not exist or is shorter than the signature fails the read, and the path then
  // counts as free to write.
  if (in.read(head, sizeof head) && std::memcmp(head, FileSignature.data(), sizeof head) == 0) {
    return "'" + PrintableText(path) + "' holds a font";
  }
  return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars takes no leading plus sign, so "+5" is refused, and so is a number beyond the
  // range of int, such as 99999999999. The pointer test catches text left over after the digits.
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace tobrin::cli
