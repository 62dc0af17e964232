#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Fonts exported by one call are meant to be linked into one program: no two of them may
// define the same name (two fonts of one face and size with one --tag share their bitmap
// arrays' names) or be written to the same file.
namespace tobrin::cli {

// The names a generated C file defines for the linker, in order: its bitmap arrays, the
// GUI_CHARINFO table, the GUI_FONT_PROP and the GUI_FONT.
std::vector<std::string> DefinedNames(std::string_view source);

// What two fonts of one export would share.
struct ExportClash {
  enum class Kind { File, Name };
  std::size_t first = 0;   // the index of the earlier font
  std::size_t second = 0;  // the index of the later one
  Kind kind = Kind::Name;
  std::string shared;  // the path or the name both have: "out/a.c", "acArial12_1_0020"
};

struct PlannedOutput {
  std::string path;         // where it goes
  std::string_view source;  // what it holds
};

// The first clash among the outputs, or nothing when every file and every name is their own.
std::optional<ExportClash> FindExportClash(std::span<const PlannedOutput> outputs);

}  // namespace tobrin::cli
