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
#include "editor/ui/code_edit.h"
#include "editor/ui/document_files.h"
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
  QFont formFont(QStringLiteral("Liberation Sans"));
  formFont.setPointSize(8);
  setFont(formFont);

  codeEdit_ = new CodeEdit(this);
  codeEdit_->setObjectName(QStringLiteral("codeEdit"));
  setCentralWidget(codeEdit_);
  searchCommands_ = new SearchCommands(this, codeEdit_);
  statusPanels_ = std::make_unique<StatusPanels>(statusBar());
  statusBar()->setObjectName(QStringLiteral("statusBar"));
  CreateCommands();
  CreateToolbar();
  CreateContextMenu();
  aboutWindow_ = new Tabout(this);
  CreateToolWindows();

  statusRefreshTimer_.setSingleShot(true);
  statusRefreshTimer_.setInterval(kRefreshMs);
  connect(&statusRefreshTimer_, &QTimer::timeout, this, &Teditor::RefreshStatusBar);
  connect(codeEdit_, &QsciScintilla::textChanged, this, &Teditor::TextChanged);
  connect(codeEdit_, &QsciScintillaBase::SCN_UPDATEUI, this, &Teditor::RequestRefresh);
  qApp->installEventFilter(this);

  builderProcess_ = new QProcess(this);
  programProcess_ = new QProcess(this);

  resize(kClientSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  ShowTrayBalloon();
  if (setup_.places.registersFileTypes) RegisterFileTypes();
  lexer_ = new ZeltaLexer(codeEdit_);
  codeEdit_->setLexer(lexer_);
  document_.NewDocument(setup_.places.scratchFolder, kScratchDocumentName);
  if (setup_.fileToOpen) {
    OpenDocument(*setup_.fileToOpen);
  } else {
    NewDocumentAndSave();
  }
  RefreshStatusBar();
}

Teditor::~Teditor() {
  qApp->removeEventFilter(this);
  // The processes end with the window; their signals must not reach it half destroyed, and a
  // build cut short leaves no hand-off files behind.
  builderProcess_->disconnect(this);
  programProcess_->disconnect(this);
  if (compileRunning()) {
    builderProcess_->kill();
    builderProcess_->waitForFinished();
    if (setup_.places.buildRoute == BuildRoute::HandOff) RemoveHandOffFiles(handOff_);
  }
  delete aboutWindow_;
}

QAction* Teditor::action(const QString& name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

void Teditor::ShowTrayBalloon() {
  trayIcon_ = new QSystemTrayIcon(ApplicationIcon(), this);
  trayIcon_->setObjectName(QStringLiteral("trayIcon"));
  trayIcon_->show();
  trayIcon_->showMessage(QStringLiteral("Zelta Editor"), QStringLiteral("2.0 alpha"), QSystemTrayIcon::Information,
                         kTrayBalloonMs);
  trayBalloonTimer_.setSingleShot(true);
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
    if (!path.isEmpty()) QProcess::startDetached(path, {folder});
  }
}

// Documents.

bool Teditor::ReportFailure(const Result<>& outcome) {
  if (!outcome.ok()) dialogs_->ShowError(this, outcome.failure());
  return outcome.ok();
}

bool Teditor::WriteDocument(const std::string& path) {
  const std::string text = Utf8ToCp1251(codeEdit_->Utf8Text().toStdString());
  const std::string bytes = WriteDocumentText(text, document_.lineBreak());
  return ReportFailure(WriteDocumentFile(NativeFilePath(path), bytes));
}

bool Teditor::SaveDocument() {
  const bool written = WriteDocument(document_.FullPath());
  if (written) document_.FileSaved();
  RequestRefresh();
  return written;
}

SaveOutcome Teditor::SaveDocumentAs() {
  const std::optional<QString> chosen = dialogs_->ChooseFileToSave(this);
  if (!chosen) return SaveOutcome::Cancelled;
  QDir::setCurrent(QFileInfo(*chosen).absolutePath());
  document_.NameFile(FromQString(*chosen));
  const bool written = WriteDocument(document_.FullPath());
  if (written) document_.FileSavedAs();
  RequestRefresh();
  return written ? SaveOutcome::Saved : SaveOutcome::Failed;
}

SaveOutcome Teditor::SaveWithDialogIfUnnamed() {
  if (document_.SaveNeedsDialog()) return SaveDocumentAs();
  return SaveDocument() ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool Teditor::OpenDocument(const std::string& path) {
  document_.NameFile(path);
  RequestRefresh();
  const Result<std::string> bytes = ReadDocumentFile(NativeFilePath(path));
  if (!bytes.ok()) {
    ReportFailure(bytes.failure());
    return false;
  }
  const DocumentText text = ReadDocumentText(bytes.value());
  codeEdit_->SetUtf8Text(QByteArray::fromStdString(Cp1251ToUtf8(text.text)));
  codeEdit_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  codeEdit_->SetCaret({1, 1});
  document_.FileRead(text.lineBreak);
  return true;
}

bool Teditor::OpenWithDialog() {
  const std::optional<QString> chosen = dialogs_->ChooseFileToOpen(this);
  if (!chosen) return false;
  QDir::setCurrent(QFileInfo(*chosen).absolutePath());
  return OpenDocument(FromQString(*chosen));
}

void Teditor::NewDocument() {
  const std::string scratchName = ScratchDocumentName([this](const std::string& name) {
    return ReadDocumentFile(NativeFilePath(setup_.places.scratchFolder + name)).ValueOrNothing();
  });
  codeEdit_->SetUtf8Text(QByteArray::fromStdString(Cp1251ToUtf8(NewProjectTemplate(setup_.settings, Now()))));
  codeEdit_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  codeEdit_->SetCaret(kTemplateCaret);
  document_.NewDocument(setup_.places.scratchFolder, scratchName);
  RequestRefresh();
}

void Teditor::NewDocumentAndSave() {
  NewDocument();
  SaveDocument();
}

bool Teditor::AskToSave() {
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
  if (AskToSave()) {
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
  if (!statusRefreshTimer_.isActive()) statusRefreshTimer_.start();
}

bool Teditor::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::WindowActivate) RequestRefresh();
  return QMainWindow::eventFilter(watched, event);
}

void Teditor::RefreshStatusBar() {
  const CaretPlace caret = codeEdit_->Caret();
  statusPanels_->SetText(StatusPanels::kCaret, QStringLiteral("%1:%2").arg(caret.line).arg(caret.column));
  const QString caption = ToQString(document_.Caption());
  if (windowTitle() != caption) setWindowTitle(caption);
  statusPanels_->SetText(StatusPanels::kSaved, ToQString(document_.ModifiedPanel()));
  const LockKeys locks = ReadLockKeys();
  statusPanels_->SetText(StatusPanels::kNum, LockPanelText(QStringLiteral("NUM"), locks.num));
  statusPanels_->SetText(StatusPanels::kCaps, LockPanelText(QStringLiteral("CAPS"), locks.caps));
}

}  // namespace zelta
