/*
 * Writes and reads the source map at the very end of an image. SourceMapBytes lays out the
 * payload, scrambles it, then appends its length and the magic text. ReadSourceMap works back from
 * the image's end to find the payload, unscrambles it and passes it to ReadPayload. There the
 * Cursor refuses any read past the payload's end, so a damaged map gives nothing rather than a
 * partial one.
 */
#include "image/source_map.h"

#include "image/scramble.h"

namespace zelta {
namespace {

constexpr std::string_view kMapMagic = "ZELTAMAP";
constexpr size_t kNumberBytes = 4;

void AppendNumber(std::string& out, uint32_t number) {
  for (size_t i = 0; i < kNumberBytes; ++i) out += static_cast<char>((number >> (8 * i)) & 0xFF);
}

void AppendText(std::string& out, std::string_view text) {
  AppendNumber(out, static_cast<uint32_t>(text.size()));
  out += text;
}

// Reads numbers and texts from the front of a payload; any read past its end fails the cursor.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  std::optional<uint32_t> Number() {
    if (rest_.size() < kNumberBytes) return std::nullopt;
    uint32_t number = 0;
    for (size_t i = 0; i < kNumberBytes; ++i) number |= uint32_t{static_cast<unsigned char>(rest_[i])} << (8 * i);
    rest_.remove_prefix(kNumberBytes);
    return number;
  }

  std::optional<std::string> Text() {
    const auto length = Number();
    if (!length || *length > rest_.size()) return std::nullopt;
    std::string text(rest_.substr(0, *length));
    rest_.remove_prefix(*length);
    return text;
  }

  // A count of records that each take at least `recordBytes`: never more than the rest can hold.
  std::optional<uint32_t> Count(size_t recordBytes) {
    const auto count = Number();
    // Dividing the remaining bytes by the smallest record size refuses counts the payload cannot
    // hold before any loop runs. With 10 bytes left and 12-byte records, any count above 0 fails.
    if (!count || *count > rest_.size() / recordBytes) return std::nullopt;
    return count;
  }

  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

std::optional<SourceMap> ReadPayload(std::string_view payload) {
  Cursor cursor(payload);
  SourceMap map;
  const auto files = cursor.Count(kNumberBytes);
  if (!files) return std::nullopt;
  for (uint32_t f = 0; f < *files; ++f) {
    auto name = cursor.Text();
    if (!name) return std::nullopt;
    map.files.push_back(std::move(*name));
  }
  const auto lines = cursor.Count(3 * kNumberBytes);
  if (!lines) return std::nullopt;
  for (uint32_t k = 0; k < *lines; ++k) {
    const auto file = cursor.Number();
    const auto line = cursor.Number();
    auto text = cursor.Text();
    // The file index is checked against the names already read, so PlaceOf can index files without
    // a check of its own.
    if (!file || !line || !text || *file >= map.files.size()) return std::nullopt;
    map.lines.push_back({*file, *line, std::move(*text)});
  }
  // Bytes left over after the last line mean the payload does not match its counts, and the whole
  // map is refused.
  if (!cursor.AtEnd()) return std::nullopt;
  return map;
}

}  // namespace

std::string SourceMap::PlaceOf(size_t textLine) const {
  // A line beyond those the map lists gives an empty place.
  if (textLine >= lines.size()) return {};
  return files[lines[textLine].file] + ":" + std::to_string(lines[textLine].line);
}

std::string SourceMapBytes(const SourceMap& map) {
  std::string payload;
  AppendNumber(payload, static_cast<uint32_t>(map.files.size()));
  for (const std::string& file : map.files) AppendText(payload, file);
  AppendNumber(payload, static_cast<uint32_t>(map.lines.size()));
  for (const SourceMapLine& line : map.lines) {
    AppendNumber(payload, line.file);
    AppendNumber(payload, line.line);
    AppendText(payload, line.text);
  }
  // Only the payload is scrambled. Its length after it stays plain, so the reader can find the
  // payload before unscrambling.
  std::string bytes = ScrambleText(payload);
  AppendNumber(bytes, static_cast<uint32_t>(payload.size()));
  return bytes + std::string(kMapMagic);
}

std::optional<SourceMap> ReadSourceMap(std::string_view image) {
  if (!image.ends_with(kMapMagic)) return std::nullopt;
  const size_t trailer = kNumberBytes + kMapMagic.size();
  // The magic alone is eight bytes, so an image of 8 to 11 bytes can end with it yet have no room
  // for the length.
  if (image.size() < trailer) return std::nullopt;
  Cursor lengthCursor(image.substr(image.size() - trailer, kNumberBytes));
  // The slice is exactly four bytes long, so this Number always succeeds.
  const uint32_t length = *lengthCursor.Number();
  // For example, a 40-byte payload is followed by 0x28 0x00 0x00 0x00 and the magic. The payload
  // is then the 40 bytes that end 12 bytes before the image's end.
  if (length > image.size() - trailer) return std::nullopt;
  return ReadPayload(UnscrambleText(image.substr(image.size() - trailer - length, length)));
}

}  // namespace zelta
