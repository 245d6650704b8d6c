/*
 * Tests the file layer in a temporary folder. ReadOrdinaryFileBytes and MappedFile find names
 * ignoring case, and refuse folders, pipes and devices with numbered errors that carry the asked
 * path. ByteFileWriter in Replacing placement writes elsewhere and only gives its output the
 * target's name on Close. Every failure arrives as a NumberedError whose number and file the cases
 * check.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/error_numbers.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

// The names in a folder.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // Sorted so that the comparison with an expected list does not depend on the directory's order.
  std::sort(names.begin(), names.end());
  return names;
}

// A file of exactly maxBytes is read, while one byte over the limit is kOverflow. "mixed.ZTI"
// finds "Mixed.zti". A FIFO, a folder and /dev/zero each give kPathFileAccessError.
TEST(ReadOrdinaryFileBytes, ReadsOrdinaryFilesUpToTheLimitAndNothingElse) {
  test::TempFolder temp;
  temp.Write("four.zti", "1234");
  temp.Write("Mixed.zti", "m");
  fs::create_directory(temp.path() / "folder.zti");
  ASSERT_EQ(mkfifo((temp.path() / "pipe.zti").c_str(), 0600), 0);
  struct Case {
    std::string path;
    size_t maxBytes;
    std::optional<std::string> bytes;
    int number;  // when it fails
  };
  const Case cases[] = {
      {temp.slashed() + "four.zti", 4, "1234", 0},
      {temp.slashed() + "four.zti", 3, std::nullopt, kOverflow},
      {temp.slashed() + "mixed.ZTI", 9, "m", 0},  // looked up ignoring case
      {temp.slashed() + "folder.zti", 9, std::nullopt, kPathFileAccessError},
      {temp.slashed() + "pipe.zti", 9, std::nullopt, kPathFileAccessError},  // no writer is waited for
      {"/dev/zero", 9, std::nullopt, kPathFileAccessError},
      {temp.slashed() + "missing.zti", 9, std::nullopt, kFileNotFound},
      {temp.slashed() + "nowhere/x.zti", 9, std::nullopt, kPathNotFound},
  };
  for (const Case& c : cases) {
    try {
      // Success is compared here. A thrown error goes to the catch, where the case must expect no
      // bytes and must name the same number and path.
      EXPECT_EQ(ReadOrdinaryFileBytes(c.path, c.maxBytes), c.bytes) << c.path;
    } catch (const NumberedError& error) {
      EXPECT_FALSE(c.bytes) << c.path;
      EXPECT_EQ(error.number(), c.number) << c.path;
      EXPECT_EQ(error.file(), c.path);
    }
  }
}

TEST(MappedFile, ShowsTheBytesOfAFileFoundAsReadFileBytesFindsIt) {
  test::TempFolder temp;
  // The content holds a byte 0, so its length of ten is given to stop std::string from ending at
  // it. The later lookup as "zelta.DAT" checks that names are found ignoring case.
  temp.Write("Zelta.dat", std::string("stub\0bytes", 10));
  temp.Write("empty.dat", "");
  fs::create_directory(temp.path() / "folder.dat");
  EXPECT_EQ(MappedFile(temp.slashed() + "zelta.DAT").bytes(), std::string("stub\0bytes", 10));
  EXPECT_EQ(MappedFile(temp.slashed() + "empty.dat").bytes(), "");
  for (const auto& [name, number] : {std::pair{"folder.dat", kPathFileAccessError}, std::pair{"missing.dat", kFileNotFound}}) {
    try {
      MappedFile mapped(temp.slashed() + name);
      ADD_FAILURE() << name;
    } catch (const NumberedError& error) {
      EXPECT_EQ(error.number(), number) << name;
      EXPECT_EQ(error.file(), temp.slashed() + name);
    }
  }
}

// While the writer is open the name still shows the old image. After Close the folder holds only
// that name, with the new bytes and all three execute bits set for a Program file.
TEST(ByteFileWriter, AReplacingFileGetsItsNameOnlyWhenClosed) {
  test::TempFolder temp;
  const std::string path = temp.slashed() + "BUILD_.EXE";
  temp.Write("BUILD_.EXE", "old image");
  {
    ByteFileWriter writer(path, FileKind::Program, Placement::Replacing);
    writer.Write("new ");
    EXPECT_EQ(test::ReadBytes(path), "old image") << "the name shows the old file while the new one is written";
    writer.Write("image");
    writer.Close();
  }
  EXPECT_EQ(test::ReadBytes(path), "new image");
  EXPECT_EQ(NamesIn(temp.path()), std::vector<std::string>{"BUILD_.EXE"}) << "no temporary file is left";
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0111, 0111) << "executable for everybody who may read it";
}

// A writer destroyed without Close leaves the old file as it was, or no file when none existed,
// and no temporary file either way.
TEST(ByteFileWriter, AReplacingFileNotClosedLeavesTheOldFileOrNone) {
  for (const bool old : {true, false}) {
    test::TempFolder temp;
    const std::string path = temp.slashed() + "BUILD_.EXE";
    if (old) temp.Write("BUILD_.EXE", "old image");
    {
      ByteFileWriter writer(path, FileKind::Program, Placement::Replacing);
      writer.Write("partial");
    }
    EXPECT_EQ(NamesIn(temp.path()), old ? std::vector<std::string>{"BUILD_.EXE"} : std::vector<std::string>{});
    if (old) {
      EXPECT_EQ(test::ReadBytes(path), "old image");
    }
  }
}

// A non-empty folder at the target makes Close throw with the target's path. Once the folder is
// removed, a second Close on the same writer succeeds, so the written bytes survive a failed
// Close.
TEST(ByteFileWriter, AFailedRenameCanBeTriedAgainAndNamesTheOutput) {
  test::TempFolder temp;
  const std::string path = temp.slashed() + "BUILD_.EXE";
  fs::create_directory(temp.path() / "BUILD_.EXE");
  fs::create_directory(temp.path() / "BUILD_.EXE" / "inside");
  ByteFileWriter writer(path, FileKind::Program, Placement::Replacing);
  writer.Write("image");
  try {
    writer.Close();
    ADD_FAILURE() << "a folder that is not empty cannot be replaced";
  } catch (const NumberedError& error) {
    EXPECT_EQ(error.file(), path);
  }
  fs::remove_all(temp.path() / "BUILD_.EXE");
  writer.Close();
  EXPECT_EQ(test::ReadBytes(path), "image");
}

// In both placements the missing folder is reported by the constructor, before anything is
// written.
TEST(ByteFileWriter, AMissingFolderIsPathNotFoundInEitherPlacement) {
  test::TempFolder temp;
  for (const Placement placement : {Placement::InPlace, Placement::Replacing}) {
    try {
      ByteFileWriter writer(temp.slashed() + "missing/BUILD_.EXE", FileKind::Program, placement);
      ADD_FAILURE();
    } catch (const NumberedError& error) {
      EXPECT_EQ(error.number(), kPathNotFound);
      EXPECT_EQ(error.file(), temp.slashed() + "missing/BUILD_.EXE");
    }
  }
}

}  // namespace
}  // namespace zelta
