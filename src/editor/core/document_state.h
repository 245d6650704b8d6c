// The Editor's one document: where it lives, whether its text is on disk, and whether the user
// chose its file. The text itself lives in the editing control.
#pragma once

#include <string>
#include <string_view>

#include "editor/core/document_text.h"

namespace zelta {

inline constexpr const char* kScratchDocumentName = "Untitled1.ztc";
inline constexpr const char* kEditorCaption = "Zelta Editor 2.0";

class DocumentState {
 public:
  const std::string& folder() const { return folder_; }  // ends with a separator, or empty
  const std::string& name() const { return name_; }
  bool saved() const { return saved_; }
  bool named() const { return named_; }
  LineBreak lineBreak() const { return lineBreak_; }
  std::string FullPath() const { return folder_ + name_; }

  // Any change of the text in the editing control.
  void Changed() { saved_ = false; }
  // A new document in the scratch file of the Editor's folder; the line-break kind stays.
  void NewDocument(std::string_view editorFolder, std::string_view scratchName);
  // The file chosen for opening or saving: the name is taken before the file is touched, so a
  // failed read or write still names the file that was asked for.
  void NameFile(std::string_view path);
  // The file was read (opened) or written through the save dialog: both flags set.
  void FileRead(LineBreak lineBreak);
  void FileSavedAs() { saved_ = named_ = true; }
  // The text was written to the current file; the named flag is not changed.
  void FileSaved() { saved_ = true; }

  // The question before the document is replaced or the window closed.
  bool NeedsAskToSave() const { return !saved_; }
  // A save without a chosen file goes through the save dialog.
  bool SaveNeedsDialog() const { return !named_; }

  // "Zelta Editor 2.0 [<full path>]".
  std::string Caption() const;
  // Status panel 4: empty when saved, else "Изменен".
  std::string ModifiedPanel() const;

 private:
  std::string folder_;
  std::string name_ = kScratchDocumentName;
  bool saved_ = false;
  bool named_ = false;
  LineBreak lineBreak_ = LineBreak::CrLf;
};

// The folder part of a path with its trailing separator ("\" or "/"), or empty for a bare name.
std::string FolderPart(std::string_view path);
std::string FileNamePart(std::string_view path);

}  // namespace zelta
