#include "interpreter/core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/error_numbers.h"
#include "platform/paths.h"

namespace zelta {

void AppendTextLine(std::string_view path, std::string_view line) {
  if (path.empty()) throw NumberedError(kBadFileName, {});
  const std::string native = LookUpPath(path).value_or(NativePath(path));
  const int fd = open(native.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw NumberedError(ErrorNumberFromErrno(errno, errno == ENOENT), std::string(path));
  const std::string bytes = std::string(line) + "\r\n";
  const ssize_t written = write(fd, bytes.data(), bytes.size());
  const int error = errno;
  close(fd);
  if (written != static_cast<ssize_t>(bytes.size())) throw NumberedError(ErrorNumberFromErrno(error), std::string(path));
}

}  // namespace zelta
