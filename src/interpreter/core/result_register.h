// The result register: the value of the latest statement that gives one. A call that returned a
// whole number kept as a number leaves it as the number, so that MOVX hands the number on without
// its text being written and read back.
#pragma once

#include <string>
#include <utility>

#include "interpreter/core/variables/variable_store.h"

namespace zelta {

class ResultRegister {
 public:
  ResultRegister& operator=(std::string text) {
    value_.text = std::move(text);
    value_.whole.reset();
    return *this;
  }
  void Set(MadeValue&& value) { value_ = std::move(value); }

  const MadeValue& Value() const { return value_; }
  std::string Text() const { return value_.Text(); }

 private:
  MadeValue value_;
};

}  // namespace zelta
