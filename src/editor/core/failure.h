// How failures travel in the Editor: an operation gives its value or the failure that the user is
// shown, in the system's words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/error_numbers.h"

namespace zelta {

// A failure as the user sees it, and the file it concerns.
struct Failure {
  std::string text;  // the whole message, code page 1251
  std::string file;  // code page 1251; empty when the failure concerns no one file
  // The file as the system names it (UTF-8), for a name that code page 1251 may not hold: a box
  // shows this name where the text names `file`. Empty when `file` is the whole name.
  std::string systemFile = {};
};

// The failure of an operation on a file named by the system's name `systemFile`.
Failure NamingSystemFile(Failure failure, std::string systemFile);

// "Ошибка N: <description>", then `detail` on a line of its own when there is one.
std::string NumberedText(int number, std::string_view detail);
// A numbered failure that names its file on the line after the description.
Failure NumberedFailure(int number, std::string file);
Failure NumberedFailure(const NumberedError& error);

// The value of an operation that went through, or its failure.
template <typename T = void>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Failure failure) : state_(std::move(failure)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  const T& value() const { return std::get<T>(state_); }
  const Failure& failure() const { return std::get<Failure>(state_); }
  // The value, or nothing when the operation failed.
  std::optional<T> ValueOrNothing() const { return ok() ? std::optional<T>(value()) : std::nullopt; }

 private:
  std::variant<T, Failure> state_;
};

// An operation that gives no value: it went through, or it failed.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)) {}

  bool ok() const { return !failure_; }
  const Failure& failure() const { return *failure_; }

 private:
  std::optional<Failure> failure_;
};

}  // namespace zelta
