/*
 * Keeps the Editor's record of its one document: folder and name of its file, whether the text is
 * saved, whether the user chose the file, and the form it is written in. NewDocument, NameFile and
 * FileOpened set the place, and the flag setters follow the editing and saving steps. Caption and
 * ModifiedPanel turn that state into the window's texts.
 */
#include "editor/core/document_state.h"

#include "text/cp1251_codec.h"

namespace zelta {
namespace {

// The index just past the last "\" or "/", so "dir/x.ztc" gives 4 (folder "dir/", name "x.ztc"),
// and a bare name gives 0, an empty folder.
size_t NameStart(std::string_view path) {
  const size_t separator = path.find_last_of("\\/");
  return separator == std::string_view::npos ? 0 : separator + 1;
}

}  // namespace

std::string FolderPart(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

std::string FileNamePart(std::string_view path) { return std::string(path.substr(NameStart(path))); }

void DocumentState::NewDocument(std::string_view editorFolder, std::string_view scratchName) {
  folder_ = editorFolder;
  name_ = scratchName;
  // Only the encoding is reset, so the line-break kind of the previous document stays in the form.
  saved_ = named_ = false;
  form_.encoding = TextEncoding::Cp1251;
}

void DocumentState::NameFile(std::string_view path) {
  folder_ = FolderPart(path);
  name_ = FileNamePart(path);
}

void DocumentState::FileOpened(std::string_view path, FileForm form) {
  NameFile(path);
  form_ = form;
  // Both flags are set: the opened text matches the file on disk, and saving needs no dialog.
  saved_ = named_ = true;
}

// The caption shows the full path even for the scratch document, whose folder is the Editor's.
std::string DocumentState::Caption() const { return std::string(kEditorCaption) + " [" + FullPath() + "]"; }

// The status word is written in UTF-8 here and converted, because the panel takes code page 1251.
std::string DocumentState::ModifiedPanel() const { return saved_ ? "" : Utf8ToCp1251("Изменен"); }

}  // namespace zelta
