// A toolchain folder of the fuzzing process's own, in the temporary folder, with the include
// libraries of lib/ in its LIB/, where fuzz inputs are written as files: a project, a library and
// a program image. Removed when the process ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builder/core/build_data.h"

namespace zelta::fuzz {

class FuzzFolder {
 public:
  // The one folder of this process.
  static FuzzFolder& Get();
  ~FuzzFolder();
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  // Writes the project as BUILD_ and the library as "fuzz.zti" of the current folder, then links
  // them as the Builder does, nobody answering the build error report; nothing when the build failed.
  std::optional<BuildData> Link(std::string_view project, std::string_view library) const;
  // Writes the bytes as a program image; returns its path.
  std::string WriteImage(std::string_view bytes) const;

 private:
  FuzzFolder();
  std::string root_;  // ends with "/"
};

}  // namespace zelta::fuzz
