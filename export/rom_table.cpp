/*
 * Turns the costs into an aligned text table, one line a format in the order given, and closes
 * with the format that takes the fewest bytes. Refused formats and those with a negative size get
 * a line but are not compared.
 */
#include "export/rom_table.h"

#include <cstdio>

namespace tobrin {

std::string RomTableText(std::span<const FormatCost> costs) {
  std::string table;
  const FormatCost* smallest = nullptr;
  for (const FormatCost& cost : costs) {
    char line[160];
    const std::string id(cost.Format->Id);
    const std::string name(cost.Format->Name);
    if (!cost.Result.Ok()) {
      std::snprintf(line, sizeof line, "%-5s %-20s refused: ", id.c_str(), name.c_str());
      // Added outside the buffer, so a long reason is not cut at 160 bytes.
      table += line + cost.Result.Refusal + "\n";
      continue;
    }
    if (cost.Result.RomBytes < 0) {
      std::snprintf(line, sizeof line, "%-5s %-20s not for firmware (a file for other tools)\n",
                    id.c_str(), name.c_str());
      table += line;
      continue;
    }
    std::snprintf(line, sizeof line, "%-5s %-20s %8lld bytes\n", id.c_str(), name.c_str(),
                  static_cast<long long>(cost.Result.RomBytes));
    table += line;
    // Of equal sizes the first stays.
    if (smallest == nullptr || cost.Result.RomBytes < smallest->Result.RomBytes) smallest = &cost;
  }
  if (smallest != nullptr) table += "Smallest: " + std::string(smallest->Format->Name) + "\n";
  return table;
}

}  // namespace tobrin
