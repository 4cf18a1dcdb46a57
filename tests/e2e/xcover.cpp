// xcover WINDOW
// Covers an X window with another window of its size, as a dialog or another program's window
// would, and takes it away again. It waits until the screen shows the cover (its colour read back
// where the window was): without a compositor or backing store the covered window's pixels are
// then gone, and the window has to paint them again when it is exposed. Exit status 1 when the
// cover did not show, 2 when the window or the display cannot be found.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A colour no lesson paints.
constexpr unsigned long COVER_PIXEL = 0x123456;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: xcover WINDOW\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "xcover: cannot open the display %s\n", XDisplayName(nullptr));
    return 2;
  }
  const Window window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const Window root = DefaultRootWindow(display);
  XWindowAttributes shown{};
  int x = 0, y = 0;
  Window child = 0;
  if (!XGetWindowAttributes(display, window, &shown) ||
      !XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child)) {
    std::fprintf(stderr, "xcover: no window %s\n", argv[1]);
    return 2;
  }
  // Over everything, and out of any window manager's hands.
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = COVER_PIXEL;
  const Window cover =
      XCreateWindow(display, root, x, y, static_cast<unsigned>(shown.width), static_cast<unsigned>(shown.height), 0,
                    CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  XSelectInput(display, cover, ExposureMask);
  XMapRaised(display, cover);
  // The server paints the cover's background before it reports the cover exposed.
  XEvent event;
  XWindowEvent(display, cover, ExposureMask, &event);
  XImage* middle = XGetImage(display, root, x + shown.width / 2, y + shown.height / 2, 1, 1, AllPlanes, ZPixmap);
  const bool covered = middle != nullptr && XGetPixel(middle, 0, 0) == COVER_PIXEL;
  if (middle != nullptr) XDestroyImage(middle);
  XDestroyWindow(display, cover);
  XSync(display, False);
  XCloseDisplay(display);
  if (!covered) std::fprintf(stderr, "xcover: the cover did not show over window %s\n", argv[1]);
  return covered ? 0 : 1;
}
