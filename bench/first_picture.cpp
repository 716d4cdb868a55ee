// Times a windowed program's first picture: it starts the program, watches the display for
// the top-level window the program makes and, through XDamage, for the first time that
// window's content differs from what it showed when it was mapped, that is the first
// frame the program has drawn. scripts/bench.sh runs the game and the reference through it.
//
// usage: taveru_first_picture PROGRAM [ARGUMENTS...]
// prints one line once the program has ended:
//   <first picture ms> <peak resident KiB at the first picture> <exit ms>
// all counted from just before the program starts; "-" for a picture that never came.
// Exit status: the program's, or 1 when the display cannot be watched.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The largest resident size `pid` has had so far, in KiB; -1 when it cannot be read.
long peak_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// The window's pixels, or empty when it cannot be read (unmapped, gone).
std::vector<unsigned long> pixels_of(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return {};
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<unsigned long> pixels;
  pixels.reserve(static_cast<std::size_t>(attributes.width) * attributes.height);
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) pixels.push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return pixels;
}

// A window being watched: its damage and what it showed when it was mapped.
struct Watched {
  Damage damage = 0;
  std::vector<unsigned long> at_map;
  bool mapped = false;
};

int ignore_x_errors(Display*, XErrorEvent*) { return 0; }  // a window may go while we look

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: taveru_first_picture PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  int damage_event = 0, damage_error = 0;
  if (!display || !XDamageQueryExtension(display, &damage_event, &damage_error)) {
    std::fprintf(stderr, "taveru_first_picture: no display with the DAMAGE extension\n");
    return 1;
  }
  XSetErrorHandler(ignore_x_errors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[1], argv + 1);
    std::fprintf(stderr, "taveru_first_picture: cannot start %s: %s\n", argv[1], std::strerror(errno));
    _exit(127);
  }

  std::map<Window, Watched> windows;
  double first_ms = -1;
  long first_peak = -1;
  int status = 0;
  while (true) {
    while (first_ms < 0 && XPending(display) > 0) {
      XEvent e;
      XNextEvent(display, &e);
      const double now = ms_since(start);
      if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
        // Damage is asked for at creation, before the program can draw into it.
        windows[e.xcreatewindow.window].damage = XDamageCreate(display, e.xcreatewindow.window, XDamageReportNonEmpty);
      } else if (e.type == MapNotify && windows.count(e.xmap.window) > 0) {
        Watched& w = windows[e.xmap.window];
        w.at_map = pixels_of(display, e.xmap.window);
        w.mapped = true;
      } else if (e.type == damage_event + XDamageNotify) {
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
        const auto it = windows.find(d.drawable);
        if (it == windows.end()) continue;
        XDamageSubtract(display, d.damage, None, None);
        if (!it->second.mapped) continue;
        const auto pixels = pixels_of(display, d.drawable);
        if (!pixels.empty() && pixels != it->second.at_map) {
          first_ms = now;
          first_peak = peak_kib(child);
        }
      }
    }
    if (first_ms >= 0) {
      waitpid(child, &status, 0);
      break;
    }
    // Wait for the display, looking now and then whether the program has ended.
    if (waitpid(child, &status, WNOHANG) == child) break;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, 5);
  }
  const double exit_ms = ms_since(start);
  if (first_ms < 0)
    std::printf("- - %.1f\n", exit_ms);
  else
    std::printf("%.1f %ld %.1f\n", first_ms, first_peak, exit_ms);
  XCloseDisplay(display);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
