/*
 * Splits a path at its last separator without copying; the results point into the caller's text,
 * which must outlive them.
 */
#include "font/file_names.h"

namespace tobrin {

std::string_view NameWithoutFolder(std::string_view path, std::string_view separators) {
  const std::size_t cut = path.find_last_of(separators);
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string_view FolderPart(std::string_view path) {
  return path.substr(0, path.size() - NameWithoutFolder(path).size());
}

}  // namespace tobrin
