// The encodings of document files. Inside the Editor a document is Unicode (UTF-8, lines joined by
// LF); on disk it keeps the form it came with: code page 1251 or UTF-8 (with or without a
// byte-order mark), and one kind of line break. The Builder always gets code page 1251 with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/core/document_text.h"
#include "editor/core/failure.h"

namespace zelta {

enum class TextEncoding { Cp1251, Utf8, Utf8WithBom };

// How a document's file is written: its encoding and its kind of line break. New documents are
// code page 1251 with CR LF.
struct FileForm {
  TextEncoding encoding = TextEncoding::Cp1251;
  LineBreak lineBreak = LineBreak::CrLf;
  bool operator==(const FileForm&) const = default;
};

struct DecodedDocument {
  std::string utf8;  // lines joined by LF
  FileForm form;
};

// A file of well-formed UTF-8 holding multi-byte sequences (a byte-order mark counts) is UTF-8;
// any other file is code page 1251, as the Builder reads them.
DecodedDocument DecodeDocumentFile(std::string_view fileBytes);

// The file's bytes in its form. A code page 1251 file gets "?" for each character that the code
// page lacks (see CharactersMissingFromCp1251).
std::string EncodeDocumentFile(std::string_view utf8, FileForm form);

// A character that code page 1251 lacks, and the 1-based line it stands on.
struct MissingCharacter {
  int line = 0;
  char32_t character = 0;
  bool operator==(const MissingCharacter&) const = default;
};

// The first `limit` characters of a UTF-8 text (lines broken at LF) that code page 1251 lacks, in
// order, each distinct character once; `more` tells whether further ones were left out.
struct MissingCharacters {
  std::vector<MissingCharacter> first;
  bool more = false;
};
MissingCharacters CharactersMissingFromCp1251(std::string_view utf8, size_t limit);

// The warning before such a text is written in code page 1251: the characters with their lines,
// and the question (code page 1251).
std::string MissingCharactersWarning(const MissingCharacters& missing);

// The bytes of the Builder's hand-off source from a document file: code page 1251 with CR LF. A
// UTF-8 file holding a character that the code page lacks fails with invalid argument (5), naming
// `path` (UTF-8, as the system gives it) and the line.
Result<std::string> HandOffSourceBytes(std::string_view fileBytes, std::string_view path);

}  // namespace zelta
