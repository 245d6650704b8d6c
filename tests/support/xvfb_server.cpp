/*
 * Launches Xvfb with -displayfd, so that it picks a free display and reports the number through a
 * pipe, then opens an Xlib connection to that display. GrabWindow polls the window tree for a
 * viewable window whose _NET_WM_NAME equals the title, waits for it to paint, and copies its
 * pixels into a QImage. The class keeps the connection as void*, and AsDisplay turns it back into
 * Display*. running() is true only when the connection opened.
 */
#include "support/xvfb_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

namespace zelta::test {
namespace {

Display* AsDisplay(void* display) { return static_cast<Display*>(display); }

// The display number that Xvfb writes to the descriptor once it accepts connections.
std::string ReadDisplayNumber(int fd) {
  // One byte is read at a time up to the newline, so nothing past the number is consumed; end of
  // file or an error ends the read with what came so far, which is empty when Xvfb never wrote.
  std::string number;
  char c;
  while (read(fd, &c, 1) == 1 && c != '\n') number += c;
  return number;
}

std::string WindowTitle(Display* display, Window window) {
  const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    // A window without the property leaves data null, and its title stays empty.
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return title;
}

// Depth-first over the window tree: the first viewable window with the title.
std::optional<Window> FindWindow(Display* display, Window parent, const std::string& title) {
  Window root, parentOfParent;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count)) return std::nullopt;
  std::optional<Window> found;
  // The loop stops at the first match in depth-first order; a child that does not match is
  // searched below before its next sibling is tried.
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        WindowTitle(display, children[i]) == title)
      found = children[i];
    else
      found = FindWindow(display, children[i], title);
  }
  // XQueryTree allocates the child list, which is freed only after the search below it is done.
  if (children) XFree(children);
  return found;
}

QImage Grab(Display* display, Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  // ZPixmap makes XGetPixel return one value per pixel; the top byte set below makes each pixel
  // opaque in the RGB32 image.
  XImage* picture = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  QImage image(attributes.width, attributes.height, QImage::Format_RGB32);
  for (int y = 0; y < attributes.height; ++y)
    for (int x = 0; x < attributes.width; ++x)
      image.setPixel(x, y, static_cast<QRgb>(XGetPixel(picture, x, y)) | 0xFF000000u);
  XDestroyImage(picture);
  return image;
}

}  // namespace

XvfbServer::XvfbServer(QSize screen) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
  // Clearing close-on-exec on the write end lets Xvfb inherit the descriptor whose number goes
  // with -displayfd, while the read end stays closed in Xvfb.
  fcntl(pipeFds[1], F_SETFD, 0);  // the server writes its display number here
  const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
  server_ = std::make_unique<BackgroundProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", size, "-nolisten",
                               "tcp"},
      std::map<std::string, std::string>{}, ProgramOutput::Silent);
  // The parent closes its write end so that the read below sees end of file, rather than blocking,
  // if Xvfb exits without writing.
  close(pipeFds[1]);
  const std::string number = server_->started() ? ReadDisplayNumber(pipeFds[0]) : "";
  close(pipeFds[0]);
  // Without a number, display_ stays null and running() stays false.
  if (number.empty()) return;
  displayName_ = ":" + number;
  display_ = XOpenDisplay(displayName_.c_str());
}

XvfbServer::~XvfbServer() {
  if (display_) XCloseDisplay(AsDisplay(display_));
}

std::optional<QImage> XvfbServer::GrabWindow(const std::string& title) {
  Display* display = AsDisplay(display_);
  // 600 attempts, each of at least 100 ms, make up the minute.
  for (int attempt = 0; attempt < 600; ++attempt) {
    if (const std::optional<Window> window = FindWindow(display, DefaultRootWindow(display), title)) {
      // Let the window finish painting its first frame.
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      // XSync waits until the server has handled all earlier requests before the pixels are read.
      XSync(display, False);
      return Grab(display, *window);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return std::nullopt;
}

}  // namespace zelta::test
