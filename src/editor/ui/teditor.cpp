/*
 * Main window of the Editor: it owns the editing control and wires it to the search commands, the
 * check results, the status panels, the tool windows and the processes for building and running.
 * Document state lives in document_. Every open, new and save path goes through the control's
 * text, the encoding question and ReportFailure, and AskToSave guards any step that would drop
 * unsaved text. Edits, caret moves and key events all call RequestRefresh, whose single-shot timer
 * batches them into one RefreshStatusBar.
 */
#include "editor/ui/teditor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <ctime>

#include "editor/core/file_type_registration.h"
#include "editor/core/new_project_template.h"
#include "editor/core/replacing_file.h"
#include "editor/ui/check_results.h"
#include "editor/ui/code_edit.h"
#include "editor/ui/detached_program.h"
#include "editor/ui/editor_icons.h"
#include "editor/ui/keyboard_state.h"
#include "editor/ui/search_commands.h"
#include "editor/ui/status_panels.h"
#include "editor/ui/tabout.h"
#include "editor/ui/taddtodof.h"
#include "editor/ui/tcodegentool.h"
#include "editor/ui/ttodolist.h"
#include "editor/ui/tzeltahelp.h"
#include "editor/ui/zelta_lexer.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

constexpr QSize kClientSize(870, 569);
constexpr int kTrayBalloonMs = 2000;
constexpr int kRefreshMs = 10;

// Local calendar time for the new-document template; localtime_r fills a local tm instead of a
// shared static one.
std::tm Now() {
  const std::time_t now = std::time(nullptr);
  std::tm moment{};
  localtime_r(&now, &moment);
  return moment;
}

}  // namespace

Teditor::Teditor(EditorSetup setup, std::unique_ptr<EditorDialogs> dialogs)
    : setup_(std::move(setup)), dialogs_(std::move(dialogs)), handOff_(setup_.editorFolder) {
  setObjectName(QStringLiteral("Teditor"));
  setWindowIcon(ApplicationIcon());
  // One font for the window, its menus, its status bar and its dialogs.
  QFont formFont(QStringLiteral("Liberation Sans"));
  formFont.setPointSize(8);
  QApplication::setFont(formFont);

  // The control is made first, because SearchCommands and CheckResults take it.
  codeEdit_ = new CodeEdit(this);
  codeEdit_->setObjectName(QStringLiteral("codeEdit"));
  setCentralWidget(codeEdit_);
  searchCommands_ = new SearchCommands(this, codeEdit_);
  checkResults_ = new CheckResults(this, codeEdit_);
  statusPanels_ = std::make_unique<StatusPanels>(statusBar());
  statusBar()->setObjectName(QStringLiteral("statusBar"));
  CreateCommands();
  CreateToolbar();
  CreateContextMenu();
  aboutWindow_ = new Tabout(this);
  CreateToolWindows();

  // Single-shot, so each RequestRefresh arms it at most once.
  statusRefreshTimer_.setSingleShot(true);
  statusRefreshTimer_.setInterval(kRefreshMs);
  connect(&statusRefreshTimer_, &QTimer::timeout, this, &Teditor::RefreshStatusBar);
  connect(codeEdit_, &CodeEdit::textEdited, this, &Teditor::TextChanged);
  connect(codeEdit_, &QsciScintillaBase::SCN_UPDATEUI, this, &Teditor::RequestRefresh);
  // Installed on the whole application, so key events in any widget reach eventFilter and refresh
  // the lock panels.
  qApp->installEventFilter(this);

  builderProcess_ = new QProcess(this);
  program_ = new DetachedProgram(this);
  connect(program_, &DetachedProgram::finished, this, &Teditor::ProgramEnded);

  resize(kClientSize);
  // Centres the window in the primary screen's available area; without a screen it stays where the
  // platform puts it.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  ShowTrayBalloon();
  if (setup_.places.registersFileTypes) RegisterFileTypes();
  // The lexer is set before any text is loaded below.
  lexer_ = new ZeltaLexer(codeEdit_);
  codeEdit_->setLexer(lexer_);
  // A scratch-named document is in place first, so document_ has a state before the file is opened
  // or a new document is made.
  document_.NewDocument(setup_.places.scratchFolder, kScratchDocumentName);
  if (setup_.fileToOpen) {
    OpenOrStartDocument(*setup_.fileToOpen);
  } else {
    NewDocumentAndSave();
  }
  // One immediate refresh replaces the panels' starting texts at once instead of waiting for the
  // timer.
  RefreshStatusBar();
}

Teditor::~Teditor() {
  // Removed first, so events during teardown no longer reach this window's filter.
  qApp->removeEventFilter(this);
  // The processes end with the window; their signals must not reach it half destroyed, and a
  // build cut short leaves no hand-off files behind.
  builderProcess_->disconnect(this);
  program_->disconnect(this);
  if (compileRunning()) {
    builderProcess_->kill();
    // Waits for the killed Builder to end before its hand-off files are removed.
    builderProcess_->waitForFinished();
    if (setup_.places.buildRoute == BuildRoute::HandOff) RemoveHandOffFiles(handOff_);
  }
  delete aboutWindow_;
}

QAction* Teditor::action(const QString& name) const {
  const auto it = actions_.find(name);
  // An unknown name gives nullptr.
  return it == actions_.end() ? nullptr : it->second;
}

void Teditor::ShowTrayBalloon() {
  trayIcon_ = new QSystemTrayIcon(ApplicationIcon(), this);
  trayIcon_->setObjectName(QStringLiteral("trayIcon"));
  trayIcon_->show();
  trayIcon_->showMessage(QStringLiteral("Zelta Editor"), QStringLiteral("2.0 alpha"), QSystemTrayIcon::Information,
                         kTrayBalloonMs);
  trayBalloonTimer_.setSingleShot(true);
  // The icon itself is hidden when the balloon's time is up, so the tray keeps no icon.
  connect(&trayBalloonTimer_, &QTimer::timeout, trayIcon_, &QSystemTrayIcon::hide);
  trayBalloonTimer_.start(kTrayBalloonMs);
}

void Teditor::RegisterFileTypes() {
  // A registration that failed is not reported; the Editor works without it.
  if (!WriteFileTypeRegistration(setup_.dataHome, setup_.executablePath).ok()) return;
  // Let the desktop's caches see the new files; the tools are optional and not waited for.
  const QString dataHome = QString::fromStdString(setup_.dataHome);
  const std::pair<QString, QString> updates[] = {
      {QStringLiteral("update-mime-database"), dataHome + QStringLiteral("/mime")},
      {QStringLiteral("update-desktop-database"), dataHome + QStringLiteral("/applications")}};
  for (const auto& [tool, folder] : updates) {
    const QString path = QStandardPaths::findExecutable(tool);
    // A tool not found on the PATH is skipped; each one found runs detached, with its folder as
    // its only argument.
    if (!path.isEmpty()) QProcess::startDetached(path, {folder});
  }
}

// Documents.

bool Teditor::ReportFailure(const Result<>& outcome) {
  // Shows the failure, if any, and returns whether the outcome was ok, so callers can use it as a
  // condition.
  if (!outcome.ok()) dialogs_->ShowError(this, outcome.failure());
  return outcome.ok();
}

bool Teditor::ChooseEncodingForMissingCharacters() {
  constexpr size_t kNamedCharacters = 5;
  // Only code page 1251 documents are checked; UTF-8 ones save as they are.
  if (document_.form().encoding != TextEncoding::Cp1251) return true;
  const MissingCharacters missing = CharactersMissingFromCp1251(codeEdit_->Utf8Text().toStdString(), kNamedCharacters);
  if (missing.first.empty()) return true;
  // Yes switches the document to UTF-8 and saves; No saves in code page 1251 anyway; Cancel
  // returns false and stops the save.
  switch (dialogs_->AskAboutMissingCharacters(this, QString::fromStdString(MissingCharactersWarning(missing)))) {
    case Answer::Yes: document_.ChangeEncoding(TextEncoding::Utf8); return true;
    case Answer::No: return true;
    case Answer::Cancel: break;
  }
  return false;
}

bool Teditor::WriteDocument(const std::string& path) {
  const std::string text = codeEdit_->Utf8Text().toStdString();
  return ReportFailure(WriteDocumentFile(path, EncodeDocumentFile(text, document_.form())));
}

bool Teditor::SaveDocument() {
  if (!ChooseEncodingForMissingCharacters()) return false;
  // On a failed write the document stays marked changed; the refresh below runs either way, so the
  // caption and panel show the result.
  const bool written = WriteDocument(document_.FullPath());
  if (written) {
    document_.FileSaved();
    codeEdit_->MarkUnchanged();
  }
  RequestRefresh();
  return written;
}

SaveOutcome Teditor::SaveDocumentAs() {
  const std::optional<QString> chosen = dialogs_->ChooseFileToSave(this);
  if (!chosen) return SaveOutcome::Cancelled;
  // Cancel at the warning about missing characters keeps the document as it was, and its text:
  // the question before replacing the document treats it as a save that did not go through.
  if (!ChooseEncodingForMissingCharacters()) return SaveOutcome::Failed;
  // The chosen file's folder becomes the current directory, as it does for opening.
  QDir::setCurrent(QFileInfo(*chosen).absolutePath());
  document_.NameFile(chosen->toStdString());
  const bool written = WriteDocument(document_.FullPath());
  if (written) {
    document_.FileSavedAs();
    codeEdit_->MarkUnchanged();
  }
  RequestRefresh();
  return written ? SaveOutcome::Saved : SaveOutcome::Failed;
}

SaveOutcome Teditor::SaveWithDialogIfUnnamed() {
  // An unnamed document takes the save dialog; a named one is written in place.
  if (document_.SaveNeedsDialog()) return SaveDocumentAs();
  return SaveDocument() ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool Teditor::OpenDocument(const std::string& path) {
  const Result<std::string> bytes = ReadDocumentFile(path);
  if (!bytes.ok()) {
    // A read failure leaves the control and the document untouched.
    ReportFailure(bytes.failure());
    return false;
  }
  const DecodedDocument text = DecodeDocumentFile(bytes.value());
  checkResults_->Clear();
  codeEdit_->SetUtf8Text(QByteArray::fromStdString(text.utf8));
  // Emptying the undo buffer after loading keeps undo from reaching back into the previous
  // document's text.
  codeEdit_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  codeEdit_->SetCaret({1, 1});
  document_.FileOpened(path, text.form);
  // Marked unchanged only after the text is in, so loading it does not count as an edit.
  codeEdit_->MarkUnchanged();
  RequestRefresh();
  return true;
}

void Teditor::OpenOrStartDocument(const std::string& path) {
  if (QFileInfo::exists(QString::fromStdString(path))) {
    // An existing file that cannot be read falls back to a new, saved scratch document.
    if (!OpenDocument(path)) NewDocumentAndSave();
    return;
  }
  checkResults_->Clear();
  codeEdit_->SetUtf8Text(QByteArray());
  codeEdit_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  // A path that does not exist becomes an empty document under that name with the default file
  // form; nothing is written until it is saved.
  document_.FileOpened(path, FileForm{});
  codeEdit_->MarkUnchanged();
  RequestRefresh();
}

bool Teditor::OpenWithDialog() {
  const std::optional<QString> chosen = dialogs_->ChooseFileToOpen(this);
  // A cancelled dialog changes nothing.
  if (!chosen) return false;
  QDir::setCurrent(QFileInfo(*chosen).absolutePath());
  return OpenDocument(chosen->toStdString());
}

void Teditor::NewDocument() {
  // The claim of the scratch file before is given up first, so that its number can be taken again.
  scratchClaim_ = ScratchClaim();
  scratchClaim_ = ScratchClaim::Claim(setup_.places.scratchFolder);
  const std::string& scratchName = scratchClaim_.name();
  checkResults_->Clear();
  // The template is built in code page 1251 from the settings and the current local time, then
  // converted for the control.
  codeEdit_->SetUtf8Text(QByteArray::fromStdString(Cp1251ToUtf8(NewProjectTemplate(setup_.settings, Now()))));
  codeEdit_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  // The caret starts at kTemplateCaret inside the template.
  codeEdit_->SetCaret(kTemplateCaret);
  document_.NewDocument(setup_.places.scratchFolder, scratchName);
  codeEdit_->MarkUnchanged();
  RequestRefresh();
}

void Teditor::NewDocumentAndSave() {
  NewDocument();
  // The new scratch document is written at once; a failed write is reported by SaveDocument and
  // otherwise ignored here.
  SaveDocument();
}

bool Teditor::AskToSave() {
  // Returns true when it is fine to go on and drop the current text, and false when the user
  // cancelled or the save failed.
  if (!document_.NeedsAskToSave()) return true;
  switch (dialogs_->AskToSave(this)) {
    case SaveAnswer::Yes:
      // A cancelled save dialog goes on; a failed write keeps the text instead of losing it.
      return SaveWithDialogIfUnnamed() != SaveOutcome::Failed;
    case SaveAnswer::No: return true;
    case SaveAnswer::Cancel: break;
  }
  return false;
}

void Teditor::NewDocumentCommand() {
  if (AskToSave()) NewDocumentAndSave();
}

void Teditor::OpenDocumentCommand() {
  if (AskToSave()) OpenWithDialog();
}

void Teditor::SaveDocumentCommand() { SaveWithDialogIfUnnamed(); }

void Teditor::SaveDocumentAsCommand() { SaveDocumentAs(); }

void Teditor::ExitCommand() { close(); }

void Teditor::SelectAllCommand() { codeEdit_->selectAll(); }

void Teditor::ShowAboutWindow() { aboutWindow_->ShowOver(); }

void Teditor::closeEvent(QCloseEvent* event) {
  // AskToSave comes first; if it is cancelled, the running program is not asked about and the
  // window stays open.
  if (AskToSave() && AskToStopProgram()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// Status bar and caption: refreshed within 10 ms of every change instead of on a running timer.

void Teditor::TextChanged() {
  document_.Changed();
  RequestRefresh();
}

void Teditor::RequestRefresh() {
  // An active timer is not restarted, so a burst of changes yields one refresh at most 10 ms after
  // the first: changes at 0, 3 and 8 ms refresh once, at 10 ms.
  if (!statusRefreshTimer_.isActive()) statusRefreshTimer_.start();
}

bool Teditor::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Lock keys send no signal of their own, so any key press or release, and coming back to the
  // window, prompts a refresh that reads them again.
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::WindowActivate) RequestRefresh();
  // The event is passed on, never consumed.
  return QMainWindow::eventFilter(watched, event);
}

void Teditor::RefreshStatusBar() {
  const CaretPlace caret = codeEdit_->Caret();
  statusPanels_->SetText(StatusPanels::kCaret, QStringLiteral("%1:%2").arg(caret.line).arg(caret.column));
  const QString caption = QString::fromStdString(document_.Caption());
  // The caption is set only when it differs.
  if (windowTitle() != caption) setWindowTitle(caption);
  statusPanels_->SetText(StatusPanels::kSaved, ToQString(document_.ModifiedPanel()));
  // The lock states are read from the X server on every refresh.
  const LockKeys locks = ReadLockKeys();
  statusPanels_->SetText(StatusPanels::kNum, LockPanelText(QStringLiteral("NUM"), locks.num));
  statusPanels_->SetText(StatusPanels::kCaps, LockPanelText(QStringLiteral("CAPS"), locks.caps));
}

}  // namespace zelta
