// frmAbout: the about window of ABOUT. Closing it only hides it, so one window serves every ABOUT.
// The site and e-mail labels open their addresses.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "interpreter/core/dialogs/about_details.h"

class QLabel;

namespace zelta {

class FrmAbout : public QDialog {
 public:
  // `open` receives the address of a clicked link ("mailto:..." for the e-mail), UTF-8.
  FrmAbout(const AboutDetails& details, std::function<void(const std::string& address)> open);

  QLabel* titleLabel;   // Label1
  QLabel* titleShadow;  // Label2: the title in red, below and right of it
  QLabel* siteLink;     // lblSite
  QLabel* mailLink;     // lblMail

 protected:
  // Opens the address of a clicked link.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  AboutDetails details_;
  std::function<void(const std::string&)> open_;
};

}  // namespace zelta
