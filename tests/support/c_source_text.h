#pragma once

// Comparing generated C files: every byte is fixed but the time stamp of line 3.

#include <string>

namespace tobrin::testing {

// The file without the text of its third line, the time stamp; its line break stays.
std::string WithoutTimeStamp(std::string source);

}  // namespace tobrin::testing
