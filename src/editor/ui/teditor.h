// Teditor: the Editor's main window with its one document. It holds the document state, the
// editing control `code` coloured by TSynZeltaSyn, the menu, the toolbar `header`, the status bar
// `footer`, the tray icon, the About window, and the compile commands.
#pragma once

#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "editor/core/build_hand_off.h"
#include "editor/core/document_state.h"
#include "editor/ui/editor_dialogs.h"
#include "text/regional_settings.h"

class QSystemTrayIcon;
class QMenu;
class QAction;

namespace zelta {

enum class SaveOutcome { Saved, Cancelled, Failed };

class CodeEdit;
class StatusPanels;
class Tabout;
class ZeltaLexer;

// What the window needs from its surroundings, given at start.
struct EditorSetup {
  std::string editorFolder;              // code page 1251, ends with a separator
  std::string executablePath;            // UTF-8, for the file-type registration
  std::string dataHome;                  // UTF-8; empty: no registration
  std::optional<std::string> fileToOpen;  // code page 1251, from the command line
  RegionalSettings settings;
};

class Teditor : public QMainWindow {
  Q_OBJECT
 public:
  Teditor(EditorSetup setup, std::unique_ptr<EditorDialogs> dialogs);
  ~Teditor() override;

  const DocumentState& document() const { return document_; }
  CodeEdit* code() const { return code_; }
  StatusPanels& footerPanels() const { return *panels_; }
  // The command actions by their object names (menu items, toolbar buttons, context menu).
  QAction* action(const QString& name) const;
  bool compileRunning() const;

  // The routines other parts of the Editor call. Failures of reading and writing are shown.
  bool SaveDocument();
  SaveOutcome SaveDocumentAs();
  bool OpenDocument(const std::string& path);
  void NewDocument();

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
  void NewClick();
  void OpenClick();
  void SaveClick();
  void SaveAsClick();
  void ExitClick();
  void SelectAllClick();
  void AboutClick();
  bool OpenWithDialog();
  // The question before the document is replaced or the window closed; false on Cancel.
  bool AskToSave();
  void NewDocumentAndSave();
  SaveOutcome SaveCommand();
  bool WriteDocument(const std::string& path);

  // Compile and compile-and-run.
  void ToolButton10Click();
  void ToolButton11Click();
  void StartCompile(bool runAfterBuild);
  void BuilderEnded(const BuilderEnd& end);
  void RunProgram(const std::string& programPath);
  void ProgramEnded();
  void StopProgramClick();
  void SetCompileRunning(bool running);
  void FinishCompile(const QString& failure);

  // Status bar and caption.
  void codeChange();
  void RequestRefresh();
  void footertimerTimer();

  EditorSetup setup_;
  std::unique_ptr<EditorDialogs> dialogs_;
  DocumentState document_;
  HandOffFiles handOff_;
  CodeEdit* code_ = nullptr;
  ZeltaLexer* lexer_ = nullptr;
  std::unique_ptr<StatusPanels> panels_;
  QMenu* codepopup_ = nullptr;
  QSystemTrayIcon* tray_ = nullptr;
  Tabout* about_ = nullptr;
  QTimer traytimer_;
  QTimer footertimer_;
  std::map<QString, QAction*> actions_;

  QProcess* builder_ = nullptr;
  QProcess* program_ = nullptr;
  bool runAfterBuild_ = false;
  bool wasMaximized_ = false;
  std::string compiledSource_;
};

}  // namespace zelta
