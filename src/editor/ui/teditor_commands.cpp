// The commands of the main window: the main menu, the toolbar (`header`) and the context menu
// (`codepopup`), each a table of captions, shortcuts, hints and what they do.
#include <QAction>
#include <QMenuBar>
#include <QToolBar>
#include <functional>

#include "editor/ui/code_edit.h"
#include "editor/ui/editor_icons.h"
#include "editor/ui/search_commands.h"
#include "editor/ui/teditor.h"

namespace zelta {
namespace {

// One menu item; a row without a name is a separator in its menu. A menu path "A/B" is the
// submenu B of the menu A.
struct MenuRow {
  // The menu path, read as UTF-8; the context menu's rows leave it empty, and CreateContextMenu
  // never reads it.
  const char* menu;
  // Read as Latin-1, so it must be plain ASCII; it becomes the action's object name and its key in
  // actions_, and nullptr marks a separator row.
  const char* name;
  const char* caption;
  // An empty string means no shortcut; otherwise it is parsed by QKeySequence from its Latin-1
  // text, e.g. "Ctrl+Shift+Z".
  const char* shortcut;
  const char* hint;
  std::function<void()> command;  // none: the item waits for its command and stays disabled
};

// A toolbar button that repeats a menu command; a row without a name is a separator, and its
// picture is then only a filler.
struct ToolRow {
  const char* name;
  ToolbarPicture picture;
  const char* hint;
  // Looked up through action(), so CreateCommands must have put the menu items into actions_
  // before the toolbar is built.
  const char* sameAs;  // the menu item whose command the button runs
};

// The action belongs to parent as a Qt child; a null or empty hint leaves both the status tip and
// the tool tip unset, otherwise the same UTF-8 text fills both.
QAction* MakeAction(QObject* parent, const char* name, const QString& caption, const char* hint) {
  auto* action = new QAction(caption, parent);
  action->setObjectName(QString::fromLatin1(name));
  if (hint && *hint) {
    action->setStatusTip(QString::fromUtf8(hint));
    action->setToolTip(QString::fromUtf8(hint));
  }
  return action;
}

}  // namespace

void Teditor::CreateCommands() {
  // Wraps a pointer to a no-argument member in a lambda capturing this, so member commands and
  // inline lambdas fit the same std::function field.
  const auto member = [this](void (Teditor::*command)()) { return [this, command] { (this->*command)(); }; };
  // Order matters: menus reach the menu bar in the order of their first row (Файл, Правка,
  // Компиляция, Утилиты, Справка), and a submenu's rows must come after a row of its parent menu.
  const MenuRow rows[] = {
      {"Файл", "fileNew", "Новый", "Ctrl+N", "Создать новый файл", member(&Teditor::NewDocumentCommand)},
      {"Файл", "fileOpen", "Открыть", "Ctrl+O", "Открыть файл", member(&Teditor::OpenDocumentCommand)},
      {"Файл", "fileSave", "Сохранить", "Ctrl+S", "Сохранить файл", member(&Teditor::SaveDocumentCommand)},
      {"Файл", "fileSaveAs", "Сохранить как...", "", "", member(&Teditor::SaveDocumentAsCommand)},
      {"Файл", nullptr, "", "", "", {}},
      {"Файл", "fileSettings", "Настройки", "", "Настройки Zelta Editor", {}},
      {"Файл", nullptr, "", "", "", {}},
      {"Файл/Экспорт", "exportRtf", "В .rtf", "", "Экспорт в .rtf", [this] { ExportWithDialog(ExportFormat::Rtf); }},
      {"Файл/Экспорт", "exportHtml", "В .html", "", "Экспорт в .html", [this] { ExportWithDialog(ExportFormat::Html); }},
      {"Файл", nullptr, "", "", "", {}},
      {"Файл", "fileExit", "Выйти", "Ctrl+Q", "Выйти из программы", member(&Teditor::ExitCommand)},
      {"Правка", "editUndo", "Отменить", "Ctrl+Z", "Отмена предыдущей операции", [this] { codeEdit_->undo(); }},
      {"Правка", "editRedo", "Вернуть", "Ctrl+Shift+Z", "Возврат отмененной операции", [this] { codeEdit_->redo(); }},
      {"Правка", nullptr, "", "", "", {}},
      {"Правка", "editCut", "Вырезать", "Ctrl+X", "Вырезать выделенное в буфер обмена", [this] { codeEdit_->cut(); }},
      {"Правка", "editCopy", "Копировать", "Ctrl+C", "Копировать выделенное в буфер обмена", [this] { codeEdit_->copy(); }},
      {"Правка", "editPaste", "Вставить", "Ctrl+V", "Вставить из буфера", [this] { codeEdit_->paste(); }},
      {"Правка", nullptr, "", "", "", {}},
      {"Правка", "editFind", "Найти...", "Ctrl+F", "Найти текст", [this] { searchCommands_->ShowSearchDialog(false); }},
      {"Правка", "editReplace", "Найти и заменить...", "", "Найти и заменить текст",
       [this] { searchCommands_->ShowSearchDialog(true); }},
      {"Правка", "editFindNext", "Найти далее", "F3", "", [this] { searchCommands_->FindNext(); }},
      {"Компиляция", "compileAndRun", "Скомпилировать и запустить", "F9", "Скомпилировать и запустить проект",
       member(&Teditor::CompileAndRun)},
      {"Компиляция", "compileWithoutRun", "Компиляция без запуска", "Ctrl+F9", "Скомпилировать проект без запуска",
       member(&Teditor::Compile)},
      {"Компиляция", "checkDocument", "Проверить", "Ctrl+F7", "Проверить проект", [this] { CheckDocumentCommand(); }},
      {"Компиляция", "stopProgram", "Остановить программу", "", "Остановить запущенную программу",
       member(&Teditor::StopProgram)},
      {"Утилиты", "splitProject", "Разбивка проекта на функции...", "", "Разбивает проект на функции",
       member(&Teditor::SplitProjectCommand)},
      {"Утилиты", "assembleProject", "Сборка проекта из функций...", "", "Собирает проект из функций",
       member(&Teditor::AssembleProjectCommand)},
      {"Утилиты", nullptr, "", "", "", {}},
      {"Утилиты", "showTodo", "Показать TODO List...", "", "", member(&Teditor::ShowTodoList)},
      {"Утилиты", nullptr, "", "", "", {}},
      {"Утилиты", "codeGen", "CodeGen Tool", "", "Генерация кода (для консоли)", member(&Teditor::ShowCodeGenerator)},
      {"Справка", "languageHelp", "Справка по языку Zelta...", "", "Справка по операторам языка",
       member(&Teditor::ShowLanguageHelp)},
      {"Справка", "about", "О программе...", "", "О программе Zelta Editor", member(&Teditor::ShowAboutWindow)},
  };
  // Created menus by their full path, e.g. "Файл" and "Файл/Экспорт".
  std::map<QString, QMenu*> menus;
  const auto menuOf = [&](const QString& path) {
    // operator[] inserts a null entry on the first lookup of a path; the reference lets the branch
    // below fill that entry in place.
    QMenu*& menu = menus[path];
    if (menu) return menu;
    const qsizetype slash = path.lastIndexOf('/');
    // For "Файл/Экспорт" the slash is at index 4, so the parent "Файл" is fetched with at(), which
    // throws std::out_of_range if no earlier row made it, and "Экспорт" is added under it; a path
    // without a slash goes straight onto the menu bar.
    menu = slash < 0 ? menuBar()->addMenu(path) : menus.at(path.left(slash))->addMenu(path.mid(slash + 1));
    return menu;
  };
  for (const MenuRow& row : rows) {
    QMenu* menu = menuOf(QString::fromUtf8(row.menu));
    // menuOf runs first, so even a separator row creates its menu.
    if (!row.name) {
      menu->addSeparator();
      continue;
    }
    QAction* item = MakeAction(this, row.name, QString::fromUtf8(row.caption), row.hint);
    if (*row.shortcut) {
      const QKeySequence shortcut(QString::fromLatin1(row.shortcut));
      item->setShortcut(shortcut);
      // Only the first key combination of the sequence reaches the control's ReleaseKey; every
      // shortcut in the table is a single combination.
      codeEdit_->ReleaseKey(shortcut[0].toCombined());
    }
    // Rows without a command, such as fileSettings, stay disabled and are never connected.
    item->setEnabled(static_cast<bool>(row.command));
    if (row.command) connect(item, &QAction::triggered, this, row.command);
    menu->addAction(item);
    // Keyed by object name, so a repeated name would replace the earlier action in the map.
    actions_[item->objectName()] = item;
  }
  // RunProgram enables it while a started program runs, and ProgramEnded disables it again.
  action(QStringLiteral("stopProgram"))->setEnabled(false);

  // Select-all has no menu item; addAction on the window is what lets its Ctrl+A work, with an
  // empty caption and no tips.
  QAction* selectAll = MakeAction(this, "selectAll", QString(), "");
  selectAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
  codeEdit_->ReleaseKey(selectAll->shortcut()[0].toCombined());
  connect(selectAll, &QAction::triggered, this, &Teditor::SelectAllCommand);
  addAction(selectAll);
  actions_[selectAll->objectName()] = selectAll;
}

void Teditor::CreateToolbar() {
  // The two compile buttons are also among the names SetCompileRunning disables while a compile
  // runs.
  const ToolRow rows[] = {
      {"toolNew", ToolbarPicture::New, "Создать новый файл", "fileNew"},
      {"toolOpen", ToolbarPicture::Open, "Открыть файл", "fileOpen"},
      {"toolSave", ToolbarPicture::Save, "Сохранить файл", "fileSave"},
      {nullptr, ToolbarPicture::New, "", ""},
      {"toolCut", ToolbarPicture::Cut, "Вырезать", "editCut"},
      {"toolCopy", ToolbarPicture::Copy, "Копировать", "editCopy"},
      {"toolPaste", ToolbarPicture::Paste, "Вставить", "editPaste"},
      {nullptr, ToolbarPicture::New, "", ""},
      {"toolCompileAndRun", ToolbarPicture::CompileAndRun, "Скомпилировать и запустить проект", "compileAndRun"},
      {"toolCompileWithoutRun", ToolbarPicture::Compile, "Скомпилировать проект без запуска", "compileWithoutRun"},
  };
  // "header" is only the title shown in the toolbar menu; the object name is set separately.
  QToolBar* toolBar = addToolBar(QStringLiteral("header"));  // the title in the window's toolbar menu
  toolBar->setObjectName(QStringLiteral("toolBar"));
  toolBar->setMovable(false);
  // 25 pixels leave room for the 18×18 icons set below.
  toolBar->setFixedHeight(25);
  toolBar->setIconSize(QSize(18, 18));
  for (const ToolRow& row : rows) {
    if (!row.name) {
      toolBar->addSeparator();
      continue;
    }
    // The hint serves as caption, status tip and tool tip all at once.
    QAction* button = MakeAction(this, row.name, QString::fromUtf8(row.hint), row.hint);
    button->setIcon(ToolbarIcon(row.picture));
    // The button keeps no command of its own: each trigger is forwarded to the menu action named
    // in sameAs.
    connect(button, &QAction::triggered, action(QString::fromLatin1(row.sameAs)), &QAction::trigger);
    toolBar->addAction(button);
    // Buttons go into actions_ under their own names, apart from the menu items they repeat.
    actions_[button->objectName()] = button;
  }
}

// Built from the same MenuRow table; shortcuts and hints are all empty, so the items carry no
// tips.
void Teditor::CreateContextMenu() {
  const MenuRow rows[] = {
      {"", "popupCut", "Вырезать", "", "", [this] { codeEdit_->cut(); }},
      {"", "popupCopy", "Копировать", "", "", [this] { codeEdit_->copy(); }},
      {"", "popupPaste", "Вставить", "", "", [this] { codeEdit_->paste(); }},
      {"", nullptr, "", "", "", {}},
      {"", "popupAddTodo", "Добавить элемет TODO", "", "", [this] { AddTodoCommand(); }},
  };
  // Owned by the window as its Qt child.
  contextMenu_ = new QMenu(this);
  contextMenu_->setObjectName(QStringLiteral("contextMenu"));
  for (const MenuRow& row : rows) {
    if (!row.name) {
      contextMenu_->addSeparator();
      continue;
    }
    QAction* item = MakeAction(this, row.name, QString::fromUtf8(row.caption), row.hint);
    // Every row here has a command, so all the items start enabled.
    item->setEnabled(static_cast<bool>(row.command));
    if (row.command) connect(item, &QAction::triggered, this, row.command);
    contextMenu_->addAction(item);
    actions_[item->objectName()] = item;
  }
  // The editing control is the one that opens this menu.
  codeEdit_->SetContextMenu(contextMenu_);
}

}  // namespace zelta
