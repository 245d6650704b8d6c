// Writes the seed corpus of the image loader's fuzzer: for each source named on the command line
// that links, a program image (a short stand-in stub, the marker, the entry code, the length and
// the scrambled text) into the folder named first.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "harness/fuzz_folder.h"
#include "image/program_tail.h"
#include "image/scramble.h"

namespace {

std::string FileBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: zelta_fuzz_seed_images FOLDER SOURCE...\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (int i = 2; i < argc; ++i) {
    const std::optional<zelta::BuildData> linked = zelta::fuzz::FuzzFolder::Get().Link(FileBytes(argv[i]), {});
    if (!linked) continue;
    const std::string scrambled = zelta::ScrambleText(linked->text);
    std::ofstream image(folder / (std::filesystem::path(argv[i]).stem().string() + ".exe"), std::ios::binary);
    image << "\x7F" "ELF stand-in stub" << zelta::MarkerBytes() << linked->entryCode
          << zelta::LengthBytes(static_cast<int32_t>(scrambled.size())) << scrambled;
  }
  return 0;
}
