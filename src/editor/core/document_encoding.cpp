/*
 * Reading goes through DecodeDocumentFile, which chooses the encoding and records it, with the
 * line break, in a FileForm. EncodeDocumentFile writes UTF-8 text back in a given form.
 * CharactersMissingFromCp1251 and MissingCharactersWarning build the question asked before a save
 * in code page 1251. HandOffSourceBytes chains decoding, that check and encoding to give the
 * Builder code page 1251 with CR LF.
 */
#include "editor/core/document_encoding.h"

#include <cstdio>

#include "text/cp1251_code_points.h"
#include "text/cp1251_codec.h"
#include "text/utf8_text.h"

namespace zelta {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// "U+00E9".
std::string CodePointName(char32_t character) {
  char name[16];
  // %04X pads to at least four hex digits and prints larger code points in full; 16 bytes hold
  // "U+", up to eight digits and the terminator.
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
  return name;
}

// The UTF-8 bytes of one code point.
std::string Utf8Of(char32_t c) {
  // The number of bytes follows the code point's range. Example: U+00E9 is below 0x800, giving
  // 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
  std::string bytes;
  if (c < 0x80) {
    bytes += static_cast<char>(c);
  } else if (c < 0x800) {
    bytes += static_cast<char>(0xC0 | (c >> 6));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    bytes += static_cast<char>(0xE0 | (c >> 12));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (c >> 18));
    bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  }
  return bytes;
}

// A linear scan, sized by the list, which the caller's limit keeps short.
bool Seen(const std::vector<MissingCharacter>& found, char32_t character) {
  for (const MissingCharacter& missing : found)
    if (missing.character == character) return true;
  return false;
}

}  // namespace

DecodedDocument DecodeDocumentFile(std::string_view fileBytes) {
  // Files with no multi-byte UTF-8, plain ASCII included, are read as code page 1251 and converted
  // to UTF-8.
  if (!IsMultiByteUtf8(fileBytes)) {
    DocumentText text = ReadDocumentText(fileBytes);
    return {Cp1251ToUtf8(text.text), {TextEncoding::Cp1251, text.lineBreak}};
  }
  // The mark is stripped before the lines are read, so it does not join the first line; the form
  // remembers it so EncodeDocumentFile writes it back.
  const bool marked = fileBytes.starts_with(kByteOrderMark);
  if (marked) fileBytes.remove_prefix(kByteOrderMark.size());
  DocumentText text = ReadDocumentText(fileBytes);
  return {std::move(text.text), {marked ? TextEncoding::Utf8WithBom : TextEncoding::Utf8, text.lineBreak}};
}

std::string EncodeDocumentFile(std::string_view utf8, FileForm form) {
  switch (form.encoding) {
    case TextEncoding::Cp1251: return WriteDocumentText(Utf8ToCp1251(utf8), form.lineBreak);
    case TextEncoding::Utf8WithBom: return std::string(kByteOrderMark) + WriteDocumentText(utf8, form.lineBreak);
    case TextEncoding::Utf8: break;
  }
  // Plain UTF-8 falls out of the switch to this write with no mark.
  return WriteDocumentText(utf8, form.lineBreak);
}

MissingCharacters CharactersMissingFromCp1251(std::string_view utf8, size_t limit) {
  MissingCharacters missing;
  // Lines count from 1 and advance at each LF; the loop has no increment, so DecodeUtf8 must move
  // i past each character it reads.
  int line = 1;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t character = cp1251::DecodeUtf8(utf8, i);
    if (character == '\n') ++line;
    // A character for which ByteOf gives a byte, or one already listed, is skipped, so each
    // missing character is listed once, at the line where it first appears.
    if (cp1251::ByteOf(character) || Seen(missing.first, character)) continue;
    // The limit is tested only when a further distinct missing character turns up, so `more` means
    // at least one more exists. Example: with limit 1 and two distinct missing characters, the
    // first is listed and the second sets `more`; with limit 0, the first one sets it.
    if (missing.first.size() == limit) {
      missing.more = true;
      break;
    }
    missing.first.push_back({line, character});
  }
  return missing;
}

std::string MissingCharactersWarning(const MissingCharacters& missing) {
  std::string text = "В кодовой странице 1251 нет символов:\n";
  for (const MissingCharacter& character : missing.first) {
    text += "строка " + std::to_string(character.line) + ": «" + Utf8Of(character.character) + "» (" +
            CodePointName(character.character) + ")\n";
  }
  if (missing.more) text += "…\n";
  text += "\nСохранить файл в UTF-8, сохранив их?\n"
          "«Нет» сохранит файл в кодовой странице 1251, и эти символы станут знаками «?».";
  return text;
}

Result<std::string> HandOffSourceBytes(std::string_view fileBytes, std::string_view path) {
  const DecodedDocument document = DecodeDocumentFile(fileBytes);
  if (document.form.encoding != TextEncoding::Cp1251) {
    // A limit of 1 is enough, since the failure names only the first missing character.
    const MissingCharacters missing = CharactersMissingFromCp1251(document.utf8, 1);
    if (!missing.first.empty()) {
      const MissingCharacter& first = missing.first.front();
      // The place reads "path:line", for example "/p/a.ztc:12", and is converted to code page 1251
      // together with the rest of the message.
      const std::string place = std::string(path) + ":" + std::to_string(first.line);
      return Failure{NumberedText(kInvalidArgument, Utf8ToCp1251(place + ": символ " + CodePointName(first.character) +
                                                                  " отсутствует в кодовой странице 1251")),
                     Utf8ToCp1251(path)};
    }
  }
  // Whatever form the file had on disk, the result is code page 1251 with CR LF.
  return EncodeDocumentFile(document.utf8, {TextEncoding::Cp1251, LineBreak::CrLf});
}

}  // namespace zelta
