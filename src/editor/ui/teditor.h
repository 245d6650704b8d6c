// Teditor: the Editor's main window with its one document. It holds the document state, the
// editing control (`code`) coloured by TSynZeltaSyn, the menu, the toolbar (`header`), the status
// bar (`footer`), the tray icon, the tool windows (About, TODO, language help, code generator), the
// compile commands and the project split and assembly.
#pragma once

#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/build_hand_off.h"
#include "editor/core/document_check.h"
#include "editor/core/document_state.h"
#include "editor/core/editor_places.h"
#include "editor/core/failure.h"
#include "editor/core/scratch_claim.h"
#include "editor/core/todo_markers.h"
#include "editor/ui/editor_dialogs.h"
#include "text/regional_settings.h"

class QSystemTrayIcon;
class QMenu;
class QAction;

namespace zelta {

enum class SaveOutcome { Saved, Cancelled, Failed };

class CheckResults;
class CodeEdit;
class DetachedProgram;
class SearchCommands;
class StatusPanels;
class Tabout;
class Taddtodof;
class Tcodegentool;
class Ttodolist;
class Tzeltahelp;
class ZeltaLexer;

// What the window needs from its surroundings, given at start.
struct EditorSetup {
  // Paths are the file system's own names (UTF-8 bytes here).
  std::string editorFolder;               // ends with "/"
  EditorPlaces places;                    // scratch folder, build route, registration
  std::string executablePath;             // for the file-type registration
  std::string dataHome;                   // empty: no registration
  std::optional<std::string> fileToOpen;  // from the command line
  RegionalSettings settings;
};

class Teditor : public QMainWindow {
  Q_OBJECT
 public:
  Teditor(EditorSetup setup, std::unique_ptr<EditorDialogs> dialogs);
  ~Teditor() override;

  const DocumentState& document() const { return document_; }
  CodeEdit* codeEdit() const { return codeEdit_; }
  StatusPanels& statusPanels() const { return *statusPanels_; }
  SearchCommands& searchCommands() const { return *searchCommands_; }
  CheckResults& checkResults() const { return *checkResults_; }
  // The command actions by their object names (menu items, toolbar buttons, context menu).
  QAction* action(const QString& name) const;
  bool compileRunning() const;

  // The routines other parts of the Editor call, with paths as the file system names them.
  // Failures of reading and writing are shown.
  bool SaveDocument();
  SaveOutcome SaveDocumentAs();
  bool OpenDocument(const std::string& path);
  void NewDocument();
  // The document of a file named on the command line: the file, or an empty document under that
  // name, not changed, when no file of that name exists yet.
  void OpenOrStartDocument(const std::string& path);

 signals:
  // A compile command has ended: the program has ended, or the build was taken or failed.
  void compileFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Start-up.
  void CreateCommands();
  void CreateToolbar();
  void CreateContextMenu();
  void ShowTrayBalloon();
  void RegisterFileTypes();

  // Commands.
  void NewDocumentCommand();
  void OpenDocumentCommand();
  void SaveDocumentCommand();
  void SaveDocumentAsCommand();
  void ExitCommand();
  void SelectAllCommand();
  void ShowAboutWindow();
  bool OpenWithDialog();
  // The question before the document is replaced or the window closed; false on Cancel.
  bool AskToSave();
  void NewDocumentAndSave();
  // Save, through the save dialog while the document has no file of the user's.
  SaveOutcome SaveWithDialogIfUnnamed();
  // Writes the text in the document's form.
  bool WriteDocument(const std::string& path);
  // Before a save in code page 1251: characters that it lacks are named, with the choice of UTF-8
  // or "?" for them; false on Cancel.
  bool ChooseEncodingForMissingCharacters();
  // Shows the failure in an error box; whether the operation went through.
  bool ReportFailure(const Result<>& outcome);

  // "Компиляция > Проверить": the checker's findings on the window's text, saved or not.
  void CheckDocumentCommand();
  // The check of the saved document before every build: its findings shown, and false when it
  // found errors, which stop the build with the caret on the first of them.
  bool CheckBeforeBuild();
  void ShowCheck(const DocumentCheck& check);

  // Compile and compile-and-run.
  void CompileAndRun();  // ToolButton10Click
  void Compile();        // ToolButton11Click
  void StartCompile(bool runAfterBuild);
  void BuilderEnded(const BuilderEnd& end);
  void RunProgram(const std::string& programPath);
  void ProgramEnded();
  void StopProgram();
  // The question before the window closes while the started program runs; false on Cancel.
  bool AskToStopProgram();
  void SetCompileRunning(bool running);
  void FinishCompile(const Result<>& outcome);

  // Tools: TODO markers, split and assembly, language help, code generator.
  void CreateToolWindows();
  // The document's lines (code page 1251), as a text file is read.
  std::vector<std::string> DocumentLines() const;
  void AddTodoCommand();                            // ODO1Click
  void WriteTodoMarker(const std::string& marker);  // addtodoClick
  void ShowTodoList();                              // showtodoExecute
  void GoToLine(int line);                          // tdlistSelectItem
  void SplitProjectCommand();                       // razbExecute
  void AssembleProjectCommand();                    // sborExecute
  void ShowLanguageHelp();                          // zeltahelp1Execute
  void HelpOnWordAtCaret();                         // codeKeyDown, F1
  void ShowCodeGenerator();                         // CodeGenTool1Click
  // "Файл > Экспорт": the document with its highlighting, to a file chosen in a save dialog.
  void ExportWithDialog(ExportFormat format);

  // Status bar and caption.
  void TextChanged();  // codeChange
  void RequestRefresh();
  void RefreshStatusBar();  // footertimerTimer

  EditorSetup setup_;
  std::unique_ptr<EditorDialogs> dialogs_;
  DocumentState document_;
  HandOffFiles handOff_;
  CodeEdit* codeEdit_ = nullptr;
  SearchCommands* searchCommands_ = nullptr;
  CheckResults* checkResults_ = nullptr;
  ZeltaLexer* lexer_ = nullptr;
  std::unique_ptr<StatusPanels> statusPanels_;
  QMenu* contextMenu_ = nullptr;
  QSystemTrayIcon* trayIcon_ = nullptr;
  Tabout* aboutWindow_ = nullptr;
  std::unique_ptr<Taddtodof> addTodoWindow_;
  std::unique_ptr<Ttodolist> todoListWindow_;
  std::unique_ptr<Tzeltahelp> helpWindow_;
  std::unique_ptr<Tcodegentool> codeGeneratorWindow_;
  TodoTarget todoTarget_;
  QTimer trayBalloonTimer_;
  QTimer statusRefreshTimer_;
  std::map<QString, QAction*> actions_;

  QProcess* builderProcess_ = nullptr;
  DetachedProgram* program_ = nullptr;
  ScratchClaim scratchClaim_;
  bool runAfterBuild_ = false;
  bool wasMaximized_ = false;
  std::string compiledSource_;
};

}  // namespace zelta
