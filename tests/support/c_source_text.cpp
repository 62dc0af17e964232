#include "tests/support/c_source_text.h"

namespace tobrin::testing {

std::string WithoutTimeStamp(std::string source) {
  const std::size_t line3 = source.find("\r\n", source.find("\r\n") + 2) + 2;
  return source.erase(line3, source.find("\r\n", line3) - line3);
}

}  // namespace tobrin::testing
