#include "cli/export_clashes.h"

#include <map>

namespace tobrin::cli {
namespace {

constexpr std::string_view kDefinitionStart = "GUI_FLASH ";

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

// Every definition of the file is one line "GUI_FLASH <type> NAME[...]..." or
// "GUI_FLASH <type> NAME = {"; the name is the last word before the "[" or the "=".
std::vector<std::string> DefinedNames(std::string_view source) {
  std::vector<std::string> names;
  std::size_t at = 0;
  while (at < source.size()) {
    std::size_t end = source.find('\n', at);
    if (end == std::string_view::npos) end = source.size();
    const std::string_view line = source.substr(at, end - at);
    at = end + 1;
    if (!line.starts_with(kDefinitionStart)) continue;
    const std::size_t stop = line.find_first_of("[=");
    if (stop == std::string_view::npos) continue;
    const std::string_view head = TrimRight(line.substr(0, stop));
    names.emplace_back(head.substr(head.find_last_of(' ') + 1));
  }
  return names;
}

std::optional<ExportClash> FindExportClash(std::span<const PlannedOutput> outputs) {
  // Each file and each name with the first output that has it.
  std::map<std::string, std::size_t> files;
  std::map<std::string, std::size_t> names;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const auto [file, isNewFile] = files.emplace(outputs[i].path, i);
    if (!isNewFile) return ExportClash{file->second, i, ExportClash::Kind::File, file->first};
    for (const std::string& name : DefinedNames(outputs[i].source)) {
      const auto [owner, isNewName] = names.emplace(name, i);
      // A file never defines a name twice (the writer sees to that); only another one can.
      if (!isNewName && owner->second != i)
        return ExportClash{owner->second, i, ExportClash::Kind::Name, owner->first};
    }
  }
  return std::nullopt;
}

}  // namespace tobrin::cli
