// The one numbering of failures that the Builder and the Interpreter's library handling report,
// with the system's own descriptions.
#pragma once

#include <exception>
#include <string>

namespace zelta {

enum ErrorNumber : int {
  kInvalidArgument = 5,
  kOverflow = 6,
  kTypeMismatch = 13,
  kBadFileName = 52,
  kFileNotFound = 53,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kPermissionDenied = 70,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
  kCannotCreateComponent = 429,
};

// The description of a failure number, in code page 1251.
std::string ErrorDescription(int number);

// The number for a failed system call's errno; a missing file is 53, or 76 when its folder is
// missing as well (the caller says which, since only it knows the path).
int ErrorNumberFromErrno(int error, bool folderMissing = false);

// A failure with its number, the file it concerns and its cause in the system's words (each
// empty when none).
class NumberedError : public std::exception {
 public:
  NumberedError(int number, std::string file, std::string cause = {})
      : number_(number), file_(std::move(file)), cause_(std::move(cause)) {}
  int number() const { return number_; }
  const std::string& file() const { return file_; }
  const std::string& cause() const { return cause_; }
  const char* what() const noexcept override { return "numbered error"; }

 private:
  int number_;
  std::string file_;
  std::string cause_;
};

}  // namespace zelta
