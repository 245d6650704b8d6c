// The tool commands of the main window: TODO markers, the project split and assembly, the language
// help (menu and F1) and the code generator.
#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "editor/core/document_state.h"
#include "editor/core/document_text.h"
#include "editor/core/language_help.h"
#include "editor/core/project_split.h"
#include "editor/ui/code_edit.h"
#include "editor/ui/taddtodof.h"
#include "editor/ui/tcodegentool.h"
#include "editor/ui/teditor.h"
#include "editor/ui/ttodolist.h"
#include "editor/ui/tzeltahelp.h"
#include "platform/paths.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

// The text of a line (0-based) as the control holds it: UTF-8, without its line break.
QByteArray LineUtf8(CodeEdit& code, int line) {
  // text(line) keeps the line break, which the loop strips: "abc\r\n" gives "abc", and a last line
  // with no break is left unchanged.
  QByteArray text = code.text(line).toUtf8();
  while (text.endsWith('\n') || text.endsWith('\r')) text.chop(1);
  return text;
}

void InsertAt(CodeEdit& code, long position, const QByteArray& utf8) {
  // Scintilla positions are byte offsets in the UTF-8 text, and constData() is null-terminated as
  // SCI_INSERTTEXT expects.
  code.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(position), utf8.constData());
}

// The word at the caret (code page 1251); none when the caret stands in virtual space past the end
// of its line.
std::string WordAtTheCaret(CodeEdit& code) {
  const long main = code.SendScintilla(QsciScintillaBase::SCI_GETMAINSELECTION);
  // Virtual space above zero means the caret is past the line's end, where no word can be found.
  if (code.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARETVIRTUALSPACE, main) > 0) return {};
  const long position = code.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
  const long line = code.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
  const long start = code.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  const QByteArray text = LineUtf8(code, static_cast<int>(line));
  // position − start is a UTF-8 byte count; converting the prefix gives the offset in code page
  // 1251. For a caret after "привет" that is 12 bytes in UTF-8 but 6 in 1251.
  const std::string beforeCaret = Utf8ToCp1251(text.left(static_cast<int>(position - start)).toStdString());
  return WordAtCaret(Utf8ToCp1251(text.toStdString()), beforeCaret.size());
}

}  // namespace

void Teditor::CreateToolWindows() {
  // Each tool window lives as long as the main window through its unique_ptr.
  addTodoWindow_ = std::make_unique<Taddtodof>(this);
  connect(addTodoWindow_.get(), &Taddtodof::markerAdded, this, &Teditor::WriteTodoMarker);
  todoListWindow_ = std::make_unique<Ttodolist>(this);
  connect(todoListWindow_.get(), &Ttodolist::lineChosen, this, &Teditor::GoToLine);
  helpWindow_ = std::make_unique<Tzeltahelp>(this);
  codeGeneratorWindow_ = std::make_unique<Tcodegentool>(this);

  // F1 in the editing control looks up the word at the caret.
  auto* helpOnWord = new QAction(this);
  helpOnWord->setObjectName(QStringLiteral("helpOnWord"));
  helpOnWord->setShortcut(QKeySequence(Qt::Key_F1));
  // WidgetShortcut makes F1 fire only while the editing control, which holds the action, has the
  // focus.
  helpOnWord->setShortcutContext(Qt::WidgetShortcut);
  connect(helpOnWord, &QAction::triggered, this, &Teditor::HelpOnWordAtCaret);
  codeEdit_->ReleaseKey(Qt::Key_F1);
  codeEdit_->addAction(helpOnWord);
  actions_[helpOnWord->objectName()] = helpOnWord;
}

std::vector<std::string> Teditor::DocumentLines() const {
  return TextLines(Utf8ToCp1251(codeEdit_->Utf8Text().toStdString()));
}

// TODO markers.

void Teditor::AddTodoCommand() {
  const int caretLine = codeEdit_->Caret().line;
  // The target is kept until the window's markerAdded arrives, so the marker goes to the line
  // chosen now even if the caret moves meanwhile.
  todoTarget_ = TodoTargetFor(caretLine, Utf8ToCp1251(LineUtf8(*codeEdit_, caretLine - 1).toStdString()));
  addTodoWindow_->ShowForLine(todoTarget_.line + 1);
}

void Teditor::WriteTodoMarker(const std::string& marker) {
  const QByteArray text = QByteArray::fromStdString(Cp1251ToUtf8(marker));
  const long lines = codeEdit_->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
  if (!todoTarget_.insert) {
    // Replace mode: the range runs from the line's start to its end without the line break, so the
    // break survives.
    const long start = codeEdit_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, todoTarget_.line);
    const long end = codeEdit_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, todoTarget_.line);
    codeEdit_->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, start, end);
    codeEdit_->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(text.size()),
                             text.constData());
  } else if (todoTarget_.line < lines) {
    InsertAt(*codeEdit_, codeEdit_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, todoTarget_.line),
             text + '\n');
  } else {
    InsertAt(*codeEdit_, codeEdit_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH), '\n' + text);
  }
}

void Teditor::ShowTodoList() {
  const TodoList list = FillTodoList(DocumentLines());
  // A failure is shown, but whatever rows were found are still listed.
  if (list.failure) dialogs_->ShowError(this, *list.failure);
  todoListWindow_->ShowRows(list.rows);
}

void Teditor::GoToLine(int line) {
  const int lines = static_cast<int>(codeEdit_->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
  // Lines outside 1..count are ignored; the caret keeps its column.
  if (line < 1 || line > lines) return;
  codeEdit_->SetCaret({line, codeEdit_->Caret().column});
  RequestRefresh();
}

// Split and assembly.

void Teditor::SplitProjectCommand() {
  const std::optional<QString> chosen = dialogs_->ChooseFunctionListToSave(this);
  if (!chosen) return;
  QDir::setCurrent(QFileInfo(*chosen).absolutePath());
  // The chosen name is split into its folder and file name for the split routine.
  const std::string list = FromQString(*chosen);
  ReportFailure(SplitIntoFunctions(DocumentLines(), FolderPart(list), FileNamePart(list)));
}

void Teditor::AssembleProjectCommand() {
  const std::optional<QString> chosen = dialogs_->ChooseFunctionListToOpen(this);
  if (!chosen) return;
  QDir::setCurrent(QFileInfo(*chosen).absolutePath());
  const std::string list = FromQString(*chosen);
  const Result<std::string> project = AssembleFromFunctions(FolderPart(list), FileNamePart(list));
  if (!project.ok()) {
    ReportFailure(project.failure());
    return;
  }
  // The assembled project replaces the document only after Yes, and never loses unsaved edits.
  if (dialogs_->AskToOpenAssembled(this) && AskToSave()) OpenDocument(NativePath(project.value()));
}

// Language help and code generator.

void Teditor::ShowLanguageHelp() { helpWindow_->ShowAtTopic(std::nullopt); }

void Teditor::HelpOnWordAtCaret() {
  const std::string word = WordAtTheCaret(*codeEdit_);
  // An empty word, as in virtual space, opens the help without a topic rather than warning.
  if (word.empty()) {
    helpWindow_->ShowAtTopic(std::nullopt);
    return;
  }
  // A negative index means no topic matches the word.
  const int topic = HelpTopicIndex(word);
  if (topic < 0) {
    dialogs_->ShowWarning(this, QString::fromUtf8("Справка по слову ") + ToQString(word) + QString::fromUtf8(" не найдена"));
    return;
  }
  helpWindow_->ShowAtTopic(topic);
}

void Teditor::ShowCodeGenerator() { codeGeneratorWindow_->ShowFresh(); }

}  // namespace zelta
