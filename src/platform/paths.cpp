/*
 * Converts code page 1251 paths to UTF-8 native names and resolves them against the file system.
 * LookUpPath tries the exact name first, then walks the path name by name. It repairs each missing
 * name through a case-insensitive scan of its folder. FindOrdinaryFile and OrdinaryFileExists
 * build on it, and FolderMissing serves the error numbering.
 */
#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "text/cp1251_case.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool PathExists(const std::string& native) {
  struct stat info {};
  return stat(native.c_str(), &info) == 0;
}

// The entry of a folder whose name equals `name` ignoring case; the first in name order.
std::optional<std::string> MatchIgnoringCase(const std::string& folder, const std::string& name) {
  // An empty folder stands for the current one.
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::nullopt;
  const std::string wanted = Utf8ToCp1251(name);
  std::vector<std::string> matches;
  while (const dirent* entry = readdir(dir)) {
    const std::string candidate = entry->d_name;
    // Both names are converted to code page 1251 before EqualsIgnoringCase compares them.
    if (EqualsIgnoringCase(Utf8ToCp1251(candidate), wanted)) matches.push_back(candidate);
  }
  closedir(dir);
  if (matches.empty()) return std::nullopt;
  // The smallest name in byte order wins, so the result does not depend on the order in which
  // readdir lists entries.
  return *std::min_element(matches.begin(), matches.end());
}

std::string BaseName(const std::string& native) {
  const auto slash = native.find_last_of('/');
  return slash == std::string::npos ? native : native.substr(slash + 1);
}

}  // namespace

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // readlink adds no terminating null, so only length bytes are kept; a failure gives an empty
  // path.
  if (length <= 0) return {};
  return Utf8ToCp1251(std::string(buffer, static_cast<size_t>(length)));
}

std::string ExecutableFolder() {
  const std::string path = ExecutablePath();
  // For an empty path, npos + 1 wraps to 0 and the folder is empty as well.
  return path.substr(0, path.find_last_of('/') + 1);
}

std::string CurrentFolder() {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return "./";
  return WithSeparator(Utf8ToCp1251(buffer));
}

std::string WithSeparator(std::string_view folder) {
  std::string out(folder);
  if (out.empty() || !IsSeparator(out.back())) out += '/';
  return out;
}

bool ContainsSeparator(std::string_view path) {
  return std::any_of(path.begin(), path.end(), IsSeparator);
}

std::string NativePath(std::string_view path) {
  std::string native = Cp1251ToUtf8(path);
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

std::optional<std::string> LookUpPath(std::string_view path) {
  const std::string native = NativePath(path);
  if (native.empty()) return std::nullopt;
  if (PathExists(native)) return native;
  // Walk the names one by one, repairing the case of each one that is missing.
  std::string resolved = native.front() == '/' ? "/" : "";
  size_t start = resolved.size();
  while (start <= native.size()) {
    const size_t end = std::min(native.find('/', start), native.size());
    const std::string name = native.substr(start, end - start);
    if (!name.empty()) {
      std::string candidate = resolved + name;
      if (!PathExists(candidate)) {
        const auto match = MatchIgnoringCase(resolved, name);
        // A name with no match, or a folder that cannot be opened, ends the whole lookup.
        if (!match) return std::nullopt;
        candidate = resolved + *match;
      }
      resolved = candidate;
      if (end < native.size()) resolved += '/';
    }
    start = end + 1;
  }
  return resolved;
}

std::optional<std::string> FindOrdinaryFile(std::string_view path) {
  const auto native = LookUpPath(path);
  if (!native) return std::nullopt;
  struct stat info {};
  if (stat(native->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  // A hidden name counts as absent even when it is an ordinary file.
  if (BaseName(*native).starts_with('.')) return std::nullopt;
  return native;
}

bool OrdinaryFileExists(std::string_view path) { return FindOrdinaryFile(path).has_value(); }

bool FolderMissing(std::string_view nativePath) {
  const std::string native(nativePath);
  const auto slash = native.find_last_of('/');
  // Without a slash the folder is the current one, and a slash at 0 means the root; both are taken
  // as existing.
  if (slash == std::string::npos || slash == 0) return false;
  struct stat info {};
  return stat(native.substr(0, slash).c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
}

}  // namespace zelta
