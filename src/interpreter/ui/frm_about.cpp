/*
 * Builds the about window from AboutDetails: an emblem, a title with a red shadow, and three rows
 * of labels. Positions are given in twips and turned into pixels through form_style.h. Mouse
 * presses on the site and e-mail labels pass through the dialog's eventFilter to the open_
 * callback. closeEvent turns a close into a hide, so the same object can be shown again.
 */
#include "interpreter/ui/frm_about.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

#include "interpreter/ui/form_style.h"

namespace zelta {
namespace {

// No size is given, so adjustSize fits the label to its text. The transparent background keeps a
// lower label visible when another lies over it, as the title lies over its shadow.
QLabel* Text(QWidget* form, const QString& text, int left, int top, const QFont& font, const QColor& colour) {
  auto* label = new QLabel(text, form);
  label->setFont(font);
  label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour.name()));
  label->adjustSize();
  label->move(Pixels(left), Pixels(top));
  return label;
}

// The emblem of the window: a "Z" on a blue tile.
QPixmap Emblem(int size) {
  QPixmap emblem(size, size);
  emblem.fill(Qt::transparent);
  QPainter painter(&emblem);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0x1F, 0x4E, 0xA8));
  painter.setPen(Qt::NoPen);
  // The corner radius is a sixth of the side, about 5.3 pixels for the 32-pixel icon. The letter's
  // font is fixed at 32 pixels (24 points × 96 / 72), whatever the tile's size.
  painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
  painter.setPen(Qt::white);
  painter.setFont(SerifFont(24, true));
  painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, "Z");
  return emblem;
}

}  // namespace

FrmAbout::FrmAbout(const AboutDetails& details, std::function<void(const std::string& address)> open)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      details_(details),
      open_(std::move(open)) {
  setFixedSize(Pixels(4110), Pixels(1905));
  setAutoFillBackground(true);
  setPalette(QPalette(Qt::white));
  setWindowTitle(QString::fromStdString(AboutCaption(details)));
  setWindowIcon(Emblem(32));
  CentreOnScreen(this);

  auto* image = new QLabel(this);
  image->setGeometry(PixelRect(105, 105, 720, 720));
  image->setPixmap(Emblem(Pixels(720)));

  // The shadow is made first and sits 10 twips right of and below the title. Widgets made later
  // stack above earlier siblings, so the black title covers the shadow except for that offset.
  titleShadow = Text(this, "Zelta Interpreter", 955, 220, SerifFont(20.25, true), Qt::red);
  titleLabel = Text(this, "Zelta Interpreter", 945, 210, SerifFont(20.25, true), Qt::black);

  const QFont bold = MonoFont(12, true);
  const QFont plain = MonoFont(12);
  Text(this, QString::fromUtf8("Автор:"), 105, 945, bold, Qt::black);
  Text(this, QString::fromStdString(details.makerName), 1365, 945, plain, Qt::black);
  Text(this, QString::fromUtf8("Сайт:"), 105, 1260, bold, Qt::black);
  siteLink = Text(this, QString::fromStdString(details.makerSite), 1365, 1260, plain, Qt::blue);
  Text(this, "E-mail:", 105, 1575, bold, Qt::black);
  mailLink = Text(this, QString::fromStdString(details.makerMail), 1365, 1575, plain, Qt::blue);
  for (QLabel* link : {siteLink, mailLink}) {
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
  }
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && (watched == siteLink || watched == mailLink)) {
    // The e-mail address is handed over with "mailto:" in front. Returning true consumes the
    // press, so the label sees no click.
    open_(watched == siteLink ? details_.makerSite : "mailto:" + details_.makerMail);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FrmAbout::closeEvent(QCloseEvent* event) {
  // Hiding ends the modal exec in ShowAbout, and the dialog object survives for the next ABOUT.
  event->ignore();
  hide();
}

}  // namespace zelta
