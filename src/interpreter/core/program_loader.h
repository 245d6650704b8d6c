// Start-up: the stub reads the program tail of its own image and fills the function table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelta {

struct Interpreter;

// Reads the image at `imagePath` and fills the function table. Returns the entry function's name,
// or nothing when there is no program text to run (no image, no tail, or a tail cut short).
std::optional<std::string> LoadProgram(Interpreter& interpreter, std::string_view imagePath);

}  // namespace zelta
