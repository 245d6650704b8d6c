// The Editor's one document: where it lives, whether its text is on disk, whether the user chose
// its file, and the form its file is written in. The text itself lives in the editing control.
// Paths are the file system's own names (UTF-8 bytes here), so that any file the system can name
// opens; only program texts are code page 1251.
#pragma once

#include <string>
#include <string_view>

#include "editor/core/document_encoding.h"

namespace zelta {

inline constexpr const char* kScratchDocumentName = "Untitled1.ztc";
inline constexpr const char* kEditorCaption = "Zelta Editor 2.0";

class DocumentState {
 public:
  const std::string& folder() const { return folder_; }  // ends with a separator, or empty
  const std::string& name() const { return name_; }
  bool saved() const { return saved_; }
  bool named() const { return named_; }
  const FileForm& form() const { return form_; }
  std::string FullPath() const { return folder_ + name_; }

  // Any change of the text in the editing control.
  void Changed() { saved_ = false; }
  // A new document in the scratch file of the Editor's folder, written in code page 1251; the
  // line-break kind stays.
  void NewDocument(std::string_view editorFolder, std::string_view scratchName);
  // The file chosen for saving: the name is taken before the file is written, so a failed write
  // still names the file that was asked for.
  void NameFile(std::string_view path);
  // The file was read: its name and form are taken only now, so a failed open leaves the document
  // as it was and a later save cannot write the old text over the file that could not be read.
  // A file that does not exist yet opens empty in the default form, its name kept for the save.
  void FileOpened(std::string_view path, FileForm form);
  void FileSavedAs() { saved_ = named_ = true; }
  // From now on the file is written in this encoding.
  void ChangeEncoding(TextEncoding encoding) { form_.encoding = encoding; }
  // The text was written to the current file; the named flag is not changed.
  void FileSaved() { saved_ = true; }

  // The question before the document is replaced or the window closed.
  bool NeedsAskToSave() const { return !saved_; }
  // A save without a chosen file goes through the save dialog.
  bool SaveNeedsDialog() const { return !named_; }

  // "Zelta Editor 2.0 [<full path>]", UTF-8.
  std::string Caption() const;
  // Status panel 4: empty when saved, else "Изменен".
  std::string ModifiedPanel() const;

 private:
  std::string folder_;
  std::string name_ = kScratchDocumentName;
  bool saved_ = false;
  bool named_ = false;
  FileForm form_;
};

// The folder part of a path with its trailing separator ("\" or "/"), or empty for a bare name.
std::string FolderPart(std::string_view path);
std::string FileNamePart(std::string_view path);

}  // namespace zelta
