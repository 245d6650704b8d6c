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
#include "editor/ui/status_panels.h"
#include "editor/ui/tabout.h"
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

  code_ = new CodeEdit(this);
  code_->setObjectName(QStringLiteral("code"));
  setCentralWidget(code_);
  panels_ = std::make_unique<StatusPanels>(statusBar());
  statusBar()->setObjectName(QStringLiteral("footer"));
  CreateCommands();
  CreateToolbar();
  CreateContextMenu();
  about_ = new Tabout(this);

  footertimer_.setSingleShot(true);
  footertimer_.setInterval(kRefreshMs);
  connect(&footertimer_, &QTimer::timeout, this, &Teditor::footertimerTimer);
  connect(code_, &QsciScintilla::textChanged, this, &Teditor::codeChange);
  connect(code_, &QsciScintillaBase::SCN_UPDATEUI, this, &Teditor::RequestRefresh);
  qApp->installEventFilter(this);

  builder_ = new QProcess(this);
  program_ = new QProcess(this);

  resize(kClientSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  ShowTrayBalloon();
  RegisterFileTypes();
  lexer_ = new ZeltaLexer(code_);
  code_->setLexer(lexer_);
  document_.NewDocument(setup_.editorFolder, kScratchDocumentName);
  if (setup_.fileToOpen) {
    OpenDocument(*setup_.fileToOpen);
  } else {
    NewDocumentAndSave();
  }
  footertimerTimer();
}

Teditor::~Teditor() {
  qApp->removeEventFilter(this);
  // The processes end with the window; their signals must not reach it half destroyed, and a
  // build cut short leaves no hand-off files behind.
  builder_->disconnect(this);
  program_->disconnect(this);
  if (compileRunning()) {
    builder_->kill();
    builder_->waitForFinished();
    RemoveHandOffFiles(handOff_);
  }
  delete about_;
}

QAction* Teditor::action(const QString& name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

void Teditor::ShowTrayBalloon() {
  tray_ = new QSystemTrayIcon(ApplicationIcon(), this);
  tray_->setObjectName(QStringLiteral("tray"));
  tray_->show();
  tray_->showMessage(QStringLiteral("Zelta Editor"), QStringLiteral("2.0 alpha"), QSystemTrayIcon::Information,
                     kTrayBalloonMs);
  traytimer_.setSingleShot(true);
  connect(&traytimer_, &QTimer::timeout, tray_, &QSystemTrayIcon::hide);
  traytimer_.start(kTrayBalloonMs);
}

void Teditor::RegisterFileTypes() {
  if (!WriteFileTypeRegistration(setup_.dataHome, setup_.executablePath)) return;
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

bool Teditor::WriteDocument(const std::string& path) {
  const std::string bytes = WriteDocumentText(Utf8ToCp1251(code_->Utf8Text().toStdString()), document_.lineBreak());
  QString error;
  if (WriteDocumentFile(NativeFilePath(path), bytes, error)) return true;
  dialogs_->ShowError(this, error);
  return false;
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

SaveOutcome Teditor::SaveCommand() {
  if (document_.SaveNeedsDialog()) return SaveDocumentAs();
  return SaveDocument() ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool Teditor::OpenDocument(const std::string& path) {
  document_.NameFile(path);
  RequestRefresh();
  QString error;
  const std::optional<std::string> bytes = ReadDocumentFile(NativeFilePath(path), error);
  if (!bytes) {
    dialogs_->ShowError(this, error);
    return false;
  }
  const DocumentText text = ReadDocumentText(*bytes);
  code_->SetUtf8Text(QByteArray::fromStdString(Cp1251ToUtf8(text.text)));
  code_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  code_->SetCaret({1, 1});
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
    QString ignored;
    return ReadDocumentFile(NativeFilePath(setup_.editorFolder + name), ignored);
  });
  code_->SetUtf8Text(QByteArray::fromStdString(Cp1251ToUtf8(NewProjectTemplate(setup_.settings, Now()))));
  code_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  code_->SetCaret(kTemplateCaret);
  document_.NewDocument(setup_.editorFolder, scratchName);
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
      return SaveCommand() != SaveOutcome::Failed;
    case SaveAnswer::No: return true;
    case SaveAnswer::Cancel: break;
  }
  return false;
}

void Teditor::NewClick() {
  if (AskToSave()) NewDocumentAndSave();
}

void Teditor::OpenClick() {
  if (AskToSave()) OpenWithDialog();
}

void Teditor::SaveClick() { SaveCommand(); }

void Teditor::SaveAsClick() { SaveDocumentAs(); }

void Teditor::ExitClick() { close(); }

void Teditor::SelectAllClick() { code_->selectAll(); }

void Teditor::AboutClick() { about_->ShowOver(); }

void Teditor::closeEvent(QCloseEvent* event) {
  if (AskToSave()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// Status bar and caption: refreshed within 10 ms of every change instead of on a running timer.

void Teditor::codeChange() {
  document_.Changed();
  RequestRefresh();
}

void Teditor::RequestRefresh() {
  if (!footertimer_.isActive()) footertimer_.start();
}

bool Teditor::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::WindowActivate) RequestRefresh();
  return QMainWindow::eventFilter(watched, event);
}

void Teditor::footertimerTimer() {
  const CaretPlace caret = code_->Caret();
  panels_->SetText(StatusPanels::kCaret, QStringLiteral("%1:%2").arg(caret.line).arg(caret.column));
  const QString caption = ToQString(document_.Caption());
  if (windowTitle() != caption) setWindowTitle(caption);
  panels_->SetText(StatusPanels::kSaved, ToQString(document_.ModifiedPanel()));
  const LockKeys locks = ReadLockKeys();
  panels_->SetText(StatusPanels::kNum, LockPanelText(QStringLiteral("NUM"), locks.num));
  panels_->SetText(StatusPanels::kCaps, LockPanelText(QStringLiteral("CAPS"), locks.caps));
}

}  // namespace zelta
