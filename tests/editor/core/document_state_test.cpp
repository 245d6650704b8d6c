// The document's flags and names through the commands that change them.
#include <gtest/gtest.h>

#include "editor/core/document_state.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

// NewDocument puts a scratch name in the given folder and leaves the document unsaved. After
// FileSaved it counts as saved but still unnamed, so saving needs a dialog while closing asks
// nothing; the caption shows the full path in brackets and the modified panel is empty.
TEST(DocumentState, ScratchDocumentAtStartIsSavedButNotNamed) {
  DocumentState document;
  document.NewDocument("/opt/zelta/", kScratchDocumentName);
  EXPECT_FALSE(document.saved());
  document.FileSaved();  // start-up writes the scratch file at once
  EXPECT_TRUE(document.saved());
  EXPECT_FALSE(document.named());
  EXPECT_TRUE(document.SaveNeedsDialog());
  EXPECT_FALSE(document.NeedsAskToSave());
  EXPECT_EQ(document.FullPath(), "/opt/zelta/Untitled1.ztc");
  EXPECT_EQ(document.Caption(), "Zelta Editor 2.0 [/opt/zelta/Untitled1.ztc]");
  EXPECT_EQ(document.ModifiedPanel(), "");
}

// Changed clears saved, and for a named file NeedsAskToSave becomes true with the panel showing
// the Utf8ToCp1251 form of the word. FileSaved sets saved again and leaves the file form as it was
// opened.
TEST(DocumentState, ChangeClearsSavedAndShowsModified) {
  DocumentState document;
  document.FileOpened("/w/prog.ztc", {TextEncoding::Utf8, LineBreak::Lf});
  document.Changed();
  EXPECT_FALSE(document.saved());
  EXPECT_TRUE(document.named());
  EXPECT_TRUE(document.NeedsAskToSave());
  EXPECT_EQ(document.ModifiedPanel(), Utf8ToCp1251("Изменен"));
  document.FileSaved();
  EXPECT_TRUE(document.saved());
  EXPECT_EQ(document.form(), (FileForm{TextEncoding::Utf8, LineBreak::Lf}));
}

// FileOpened replaces the scratch document along with its pending change. Path, folder and form
// come from the opened file and both flags are set, while ChangeEncoding swaps only the encoding
// and keeps the Cr break kind.
TEST(DocumentState, OpenedFileTakesItsNameAndFormWithBothFlags) {
  DocumentState document;
  document.NewDocument("/opt/zelta/", kScratchDocumentName);
  document.Changed();
  document.FileOpened("/w/café/日本.ztc", {TextEncoding::Utf8WithBom, LineBreak::Cr});
  EXPECT_EQ(document.FullPath(), "/w/café/日本.ztc");
  EXPECT_EQ(document.folder(), "/w/café/");
  EXPECT_EQ(document.Caption(), "Zelta Editor 2.0 [/w/café/日本.ztc]");
  EXPECT_TRUE(document.saved());
  EXPECT_TRUE(document.named());
  EXPECT_EQ(document.form(), (FileForm{TextEncoding::Utf8WithBom, LineBreak::Cr}));
  document.ChangeEncoding(TextEncoding::Utf8);
  EXPECT_EQ(document.form(), (FileForm{TextEncoding::Utf8, LineBreak::Cr}));
}

// NewDocument after an open clears both flags and resets the encoding to code page 1251 but keeps
// the previous break kind. NameFile followed by FileSavedAs sets both flags.
TEST(DocumentState, SaveAsSetsBothFlagsAndNewDocumentClearsThemKeepingLineBreak) {
  DocumentState document;
  document.FileOpened("/w/a.ztc", {TextEncoding::Utf8, LineBreak::Cr});
  document.NewDocument("/opt/zelta/", "Untitled2.ztc");
  EXPECT_FALSE(document.saved());
  EXPECT_FALSE(document.named());
  EXPECT_EQ(document.form(), (FileForm{TextEncoding::Cp1251, LineBreak::Cr})) << "a new document is code page 1251";
  EXPECT_EQ(document.FullPath(), "/opt/zelta/Untitled2.ztc");
  document.NameFile("/w/b.ztc");
  document.FileSavedAs();
  EXPECT_TRUE(document.saved());
  EXPECT_TRUE(document.named());
}

// FolderPart keeps everything up to and including whichever '/' or '\\' comes last, and
// FileNamePart the rest. Without any separator the folder is empty.
TEST(DocumentState, PathSplitsAtTheLastSeparatorOfEitherKind) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  for (const Case& c : {Case{"/w/sub/prog.ztc", "/w/sub/", "prog.ztc"}, Case{"D:\\work\\prog.ztc", "D:\\work\\", "prog.ztc"},
                        Case{"prog.ztc", "", "prog.ztc"}, Case{"/w\\x/y.ztc", "/w\\x/", "y.ztc"}}) {
    EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
    EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
  }
}

}  // namespace
}  // namespace zelta
