#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tobrin::testing {

enum class Language { C, Cxx };

// Compiles each of `sources` (files in dir) on its own with `flags` and links the objects into
// one program, as a firmware built of several files is: the compiler's or the linker's
// messages, or empty when the program was made.
std::string LinkProblems(const std::filesystem::path& dir, const std::vector<std::string>& sources,
                         Language language, const std::vector<std::string>& flags);

}  // namespace tobrin::testing
