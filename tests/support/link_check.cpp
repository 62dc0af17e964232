/*
 * Builds several sources the way a multi-file program is built, one compiler run for each file and
 * then a link, to bring out errors that only show between files, such as a symbol defined twice.
 * The first step that fails ends the work and its stderr becomes the result.
 */
#include "tests/support/link_check.h"

#include "tests/support/run_program.h"

namespace tobrin::testing {

std::string LinkProblems(const std::filesystem::path& dir, const std::vector<std::string>& sources,
                         Language language, const std::vector<std::string>& flags) {
#if defined(TOBRIN_C_COMPILER) && defined(TOBRIN_CXX_COMPILER)
  const std::string compiler = language == Language::C ? TOBRIN_C_COMPILER : TOBRIN_CXX_COMPILER;
#else
  const std::string compiler = language == Language::C ? "cc" : "c++";
#endif
  std::vector<std::string> objects;
  for (const std::string& source : sources) {
    // The whole source name is kept, so a.c and a.cpp would give separate objects.
    const std::string object = (dir / (source + ".o")).string();
    std::vector<std::string> compile = {compiler};
    compile.insert(compile.end(), flags.begin(), flags.end());
    compile.insert(compile.end(),
                   {"-I", dir.string(), "-c", (dir / source).string(), "-o", object});
    const ProgramResult built = RunProgram(compile, dir);
    if (built.ExitCode != 0) return "compiling " + source + " failed: " + built.Err;
    objects.push_back(object);
  }
  std::vector<std::string> link = {compiler};
  link.insert(link.end(), objects.begin(), objects.end());
  link.insert(link.end(), {"-o", (dir / "program").string()});
  const ProgramResult linked = RunProgram(link, dir);
  // Only the exit code decides, so warnings from a successful run are not reported.
  return linked.ExitCode == 0 ? std::string() : "linking failed: " + linked.Err;
}

}  // namespace tobrin::testing
