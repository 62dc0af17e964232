#pragma once

#include <cstdint>
#include <string>

namespace tobrin {

// A writer's answer: the file's bytes and what its data takes in a 32-bit firmware's flash, or
// why the font cannot go out in this format (then Bytes is empty).
struct ExportResult {
  std::string Bytes;
  std::string Refusal;
  std::int64_t RomBytes = -1;  // the data arrays as written; -1 for a file no firmware holds
  bool Ok() const { return Refusal.empty(); }
};

inline ExportResult Refused(std::string why) { return {{}, std::move(why), -1}; }

}  // namespace tobrin
