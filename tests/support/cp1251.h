#pragma once

#include <string>
#include <string_view>

namespace tobrin::testing {

// UTF-8 text of ASCII and Russian letters as Windows-1251 bytes, so that tests can state the
// generated file's Russian texts readably. Any other character throws std::invalid_argument.
std::string ToCp1251(std::string_view utf8);

}  // namespace tobrin::testing
