// The file that WRITE appends to: kept open or not, what lands on disk is the same, whatever
// happens to the file between two writes.
#include "interpreter/core/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/error_numbers.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

// The file's bytes as another process reads them.
std::string ReadByAnotherProcess(const fs::path& file) {
  // cat runs in a child process with its own descriptor, so it sees only bytes already written out
  // to the file.
  FILE* pipe = popen(("cat '" + file.string() + "'").c_str(), "r");
  std::string bytes;
  char buffer[256];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.append(buffer, n);
  pclose(pipe);
  return bytes;
}

size_t OpenDescriptors() {
  // Counts the entries of /proc/self/fd. The iterator's own descriptor is in every count, so
  // differences show only the file's descriptor.
  return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

struct BetweenWrites {
  const char* name;
  std::function<void(const test::TempFolder&)> change;
  const char* outText;    // out.txt at the end
  const char* movedText;  // moved.txt at the end ("" when missing)
};

// Each case expects what a fresh open for appending would give. A removed file is recreated with
// only "b". A renamed file keeps "a" under moved.txt. A replaced or emptied file gets "b" after
// what it holds now. A symlink is followed, so both names show the target's bytes. A folder makes
// the write throw.
const BetweenWrites kChanges[] = {
    {"nothing", [](const test::TempFolder&) {}, "a\r\nb\r\n", ""},
    {"removed", [](const test::TempFolder& t) { fs::remove(t.path() / "out.txt"); }, "b\r\n", ""},
    {"renamed", [](const test::TempFolder& t) { fs::rename(t.path() / "out.txt", t.path() / "moved.txt"); }, "b\r\n",
     "a\r\n"},
    {"replaced",
     [](const test::TempFolder& t) {
       // Renaming a new file onto out.txt makes the name point to a different file rather than
       // changing the old one.
       t.Write("moved.txt", "x\r\n");
       fs::rename(t.path() / "moved.txt", t.path() / "out.txt");
     },
     "x\r\nb\r\n", ""},
    {"emptied in place", [](const test::TempFolder& t) { fs::resize_file(t.path() / "out.txt", 0); }, "b\r\n", ""},
    {"replaced by a link to another file",
     [](const test::TempFolder& t) {
       t.Write("moved.txt", "x\r\n");
       fs::remove(t.path() / "out.txt");
       fs::create_symlink(t.path() / "moved.txt", t.path() / "out.txt");
     },
     "x\r\nb\r\n", "x\r\nb\r\n"},
    {"replaced by a folder",
     [](const test::TempFolder& t) {
       fs::remove(t.path() / "out.txt");
       fs::create_directory(t.path() / "out.txt");
     },
     "", ""},
};

class AppendingFileTest : public ::testing::TestWithParam<bool> {};

// The parameter chooses the kept-open form or the opened-each-time form. Each case gets a fresh
// folder and a fresh AppendingFile, so no state carries over.
TEST_P(AppendingFileTest, WhatHappensBetweenTwoWritesActsAsOnAFreshOpen) {
  for (const BetweenWrites& change : kChanges) {
    SCOPED_TRACE(change.name);
    test::TempFolder temp;
    const fs::path out = temp.path() / "out.txt";
    AppendingFile file(GetParam());
    file.AppendLine(out.string(), "a");
    change.change(temp);
    // The folder is detected after the change, since only that case must throw.
    const bool folder = fs::is_directory(out);
    if (folder)
      EXPECT_THROW(file.AppendLine(out.string(), "b"), NumberedError);
    else
      file.AppendLine(out.string(), "b");
    EXPECT_EQ(folder ? "" : test::ReadBytes(out), change.outText);
    const fs::path moved = temp.path() / "moved.txt";
    EXPECT_EQ(fs::exists(moved) ? test::ReadBytes(moved) : "", change.movedText);
  }
}

// Each line must be on disk as soon as AppendLine returns, including empty and Cyrillic ones, each
// ending in CRLF.
TEST_P(AppendingFileTest, AnotherProcessSeesEveryLineRightAfterItsWrite) {
  test::TempFolder temp;
  const fs::path out = temp.path() / "out.txt";
  AppendingFile file(GetParam());
  std::string expected;
  for (const char* line : {"one", "два", "", "four"}) {
    file.AppendLine(out.string(), line);
    expected += std::string(line) + "\r\n";
    EXPECT_EQ(ReadByAnotherProcess(out), expected);
  }
}

// Switching paths must not reuse the previous file. Each line is the last five characters of its
// path: "t.txt" for first.txt, "d.txt" for second.txt.
TEST_P(AppendingFileTest, WritesToSeveralFilesInTurnGoEachToItsOwn) {
  test::TempFolder temp;
  const std::string first = (temp.path() / "first.txt").string();
  const std::string second = (temp.path() / "second.txt").string();
  AppendingFile file(GetParam());
  for (const std::string& path : {first, second, first, first, second}) file.AppendLine(path, path.substr(path.size() - 5));
  EXPECT_EQ(test::ReadBytes(first), "t.txt\r\nt.txt\r\nt.txt\r\n");
  EXPECT_EQ(test::ReadBytes(second), "d.txt\r\nd.txt\r\n");
}

// Path texts in code page 1251, each converted to the file system's name as it changes: names of
// the same length, Cyrillic names, and the two separators naming one file.
TEST_P(AppendingFileTest, EachPathTextGoesToTheFileItNames) {
  // "sub" must exist beforehand, because a write into a missing folder does not create it.
  test::TempFolder temp;
  fs::create_directory(temp.path() / "sub");
  const std::pair<std::string, const char*> writes[] = {
      {test::Cp("файл.txt"), "1"}, {"a.txt", "2"},   {"b.txt", "3"},     {test::Cp("файл.txt"), "4"},
      {test::Cp("файлы.txt"), "5"}, {"sub\\x.txt", "6"}, {"sub/x.txt", "7"}, {"sub\\x.txt", "8"},
      {"a.txt", "9"}};
  AppendingFile file(GetParam());
  for (const auto& [path, line] : writes) file.AppendLine(temp.slashed() + path, line);
  const std::pair<const char*, const char*> files[] = {
      {"файл.txt", "1\r\n4\r\n"}, {"a.txt", "2\r\n9\r\n"}, {"b.txt", "3\r\n"},
      {"файлы.txt", "5\r\n"},     {"sub/x.txt", "6\r\n7\r\n8\r\n"}};
  for (const auto& [name, bytes] : files) EXPECT_EQ(test::ReadBytes(temp.path() / name), bytes) << name;
  // Four files plus the sub folder: no stray name from a mistaken conversion.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 5);
}

// With only Out.txt present, out.txt is found by repairing its case. Once an exact out.txt exists,
// the next write goes there instead.
TEST_P(AppendingFileTest, AFileFoundByRepairingItsCaseGivesWayToTheExactName) {
  test::TempFolder temp;
  temp.Write("Out.txt", "");
  const std::string written = (temp.path() / "out.txt").string();
  AppendingFile file(GetParam());
  file.AppendLine(written, "a");
  temp.Write("out.txt", "");
  file.AppendLine(written, "b");
  EXPECT_EQ(test::ReadBytes(temp.path() / "Out.txt"), "a\r\n");
  EXPECT_EQ(test::ReadBytes(temp.path() / "out.txt"), "b\r\n");
}

// The kept-open form holds one descriptor from the first write. Close releases it, a later append
// reopens it, and destruction releases it again.
TEST_P(AppendingFileTest, OnlyTheCachedFormKeepsTheFileOpenUntilClosed) {
  test::TempFolder temp;
  const std::string path = (temp.path() / "out.txt").string();
  const size_t before = OpenDescriptors();
  {
    AppendingFile file(GetParam());
    for (int i = 0; i < 3; ++i) {
      file.AppendLine(path, "a");
      EXPECT_EQ(OpenDescriptors(), before + (GetParam() ? 1 : 0));
    }
    file.Close();
    EXPECT_EQ(OpenDescriptors(), before);
    file.AppendLine(path, "a");
  }
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_EQ(test::ReadBytes(path), "a\r\na\r\na\r\na\r\n");
}

INSTANTIATE_TEST_SUITE_P(KeptOpenOrNot, AppendingFileTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "KeptOpen" : "OpenedEachTime"; });

}  // namespace
}  // namespace zelta
