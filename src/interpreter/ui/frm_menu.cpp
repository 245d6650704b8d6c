/*
 * Builds the modal MENU window. LayOutMenu places the text and one label per shown item in twips,
 * and the window takes the size of that layout. A white highlight and its grey outline start off
 * screen and follow the selection. The pointer selects through eventFilter and the arrow keys
 * through keyPressEvent, both held in selection_. A click, Enter or Space ends in Choose, which
 * stores the item number in tag_ and accepts.
 */
#include "interpreter/ui/frm_menu.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include "interpreter/core/dialogs/menu_layout.h"
#include "interpreter/ui/form_style.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

// The height in twips given to LayOutMenu for every item row, the same for all items.
constexpr int kItemTemplateHeight = 240;
// Both highlight shapes start here, out of sight, so no item looks selected until MoveHighlightTo
// places them.
const QRect kOffScreen = PixelRect(-10000, -10000, 2430, 435);

// The menu text with its line breaks, which are the only places it breaks.
QString MenuText(std::string_view text) {
  QString label = ToQString(text);
  label.replace("\r\n", "\n");
  label.replace('\r', '\n');
  return label;
}

// An item longer than its row is cut at its end with "…" and shown whole as a tooltip; the
// window keeps its size.
void FitItemText(QLabel* item, const QString& text) {
  // Elides to the label's contents width, which its geometry has already set. The tooltip is
  // cleared when the whole text fits.
  const QString shown = QFontMetrics(item->font()).elidedText(text, Qt::ElideRight, item->contentsRect().width());
  item->setText(shown);
  item->setToolTip(shown == text ? QString() : text);
}

QFrame* Shape(QWidget* form, const char* style) {
  auto* shape = new QFrame(form);
  shape->setStyleSheet(style);
  shape->setGeometry(kOffScreen);
  return shape;
}

}  // namespace

FrmMenu::FrmMenu(const MenuRequest& request)
    : QDialog(nullptr, kFixedDialogFlags), selection_(static_cast<int>(ShownMenuItems(request.items).size())) {
  setAutoFillBackground(true);
  setPalette(QPalette(kLightGrey));
  setWindowTitle(ToQString(request.title));

  highlight = Shape(this, "background-color: white; border: 2px solid white;");
  highlightFrame = Shape(this, "background: transparent; border: 1px solid #808080;");

  textLabel = new QLabel(MenuText(request.text), this);
  textLabel->setFont(SansFont(9.75));
  textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const std::vector<std::string> items = ShownMenuItems(request.items);
  // The text label's preferred height, which includes its line breaks, decides where LayOutMenu
  // puts the items.
  const MenuLayout layout =
      LayOutMenu(Twips(textLabel->sizeHint().height()), std::vector<int>(items.size(), kItemTemplateHeight));
  textLabel->setGeometry(PixelRect(layout.text));

  for (size_t i = 0; i < items.size(); ++i) {
    auto* item = new QLabel(this);
    item->setFont(SansFont(9.75, true));
    item->setAlignment(Qt::AlignCenter);
    item->setCursor(Qt::PointingHandCursor);
    // Without mouse tracking, MouseMove would reach the filter only while a button is held.
    item->setMouseTracking(true);
    item->setGeometry(PixelRect(layout.items[i]));
    FitItemText(item, ToQString(items[i]));
    item->installEventFilter(this);
    // Keeps the item above the highlight shapes, so their fill never covers its text.
    item->raise();
    itemLabels.push_back(item);
  }
  setFixedSize(Pixels(layout.width), Pixels(layout.height));
  CentreOnScreen(this);
}

void FrmMenu::MoveHighlightTo(int item) {
  // Item numbers are 1-based; an out-of-range number leaves the highlight where it is.
  if (item < 1 || item > static_cast<int>(itemLabels.size())) return;
  highlight->setGeometry(itemLabels[item - 1]->geometry());
  highlightFrame->setGeometry(highlight->geometry());
}

void FrmMenu::Choose(int item) {
  tag_ = item;
  accept();
}

bool FrmMenu::eventFilter(QObject* watched, QEvent* event) {
  for (size_t i = 0; i < itemLabels.size(); ++i) {
    if (watched != itemLabels[i]) continue;
    const int item = static_cast<int>(i) + 1;
    // Only a real move: a window that opens under a resting pointer starts without a selection.
    if (event->type() == QEvent::MouseMove) {
      // The check compares top edges, so further moves within the same item leave the geometry
      // untouched.
      if (highlight->geometry().top() != itemLabels[i]->geometry().top()) MoveHighlightTo(item);
      selection_.Select(item);
    }
    if (event->type() == QEvent::MouseButtonPress) {
      Choose(item);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FrmMenu::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
      selection_.Next();
      break;
    case Qt::Key_Up:
    case Qt::Key_Left:
      selection_.Previous();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (const std::optional<int> item = selection_.Choose()) Choose(*item);
      return;
    // Every other key, Escape included, returns without reaching QDialog::keyPressEvent. So the
    // dialog never rejects on Escape and never presses a default button.
    default:
      return;
  }
  // The highlight moves only after an arrow key; with nothing selected it stays where it is.
  if (const std::optional<int> item = selection_.selected()) MoveHighlightTo(*item);
}

std::optional<int> ShowMenuForm(const MenuRequest& request) {
  FrmMenu form(request);
  form.exec();
  return form.chosen();
}

}  // namespace zelta
