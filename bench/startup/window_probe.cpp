// window_probe TITLE -- COMMAND [ARGS...]
// Starts COMMAND, waits until the X server maps a window titled TITLE, and
// prints "<milliseconds from spawn to map> <peak resident kB>"; the peak is
// read 0.3 s after the map. The command is then ended with SIGKILL, so a
// program that saves on SIGTERM writes nothing into the next run.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The result is empty when the window has no UTF-8 _NET_WM_NAME or is already gone, so it cannot
// equal a non-empty TITLE.
std::string titleOf(Display *display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    // The length 256 counts 32-bit units, so at most 1024 bytes of the title are read.
    if (XGetWindowProperty(display, window, netName, 0, 256, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    return title;
}

long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel writes a label, padding, a number and kB; stol skips the padding and stops
        // after the number.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// Xlib's default handler ends the process on a protocol error such as BadWindow, which titleOf
// meets when a window vanishes right after its map.
int ignoreErrors(Display *, XErrorEvent *) { return 0; }

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: window_probe TITLE -- COMMAND [ARGS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_probe: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // The selection reaches the server before the fork, so even a very quick window cannot map
    // unnoticed.
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        // _exit keeps a failed exec from running the parent's exit handlers in the child; the loop
        // below then sees the child end.
        _exit(127);
    }
    double mappedAfter = -1;
    while (mappedAfter < 0 && Clock::now() - start < std::chrono::seconds(15)) {
        // XPending comes before poll because Xlib may already hold events in its own queue, for
        // which the socket does not become readable.
        while (mappedAfter < 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && titleOf(display, event.xmap.window) == wanted)
                mappedAfter = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "window_probe: %s ended before showing its window\n", argv[3]);
            return 1;
        }
        // An X event ends this wait at once; otherwise 5 ms pass before the child and the 15 s
        // limit are checked again.
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 5);
    }
    long peak = -1;
    if (mappedAfter >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        peak = peakResidentKiB(pid);
        std::printf("%.1f %ld\n", mappedAfter, peak);
    } else {
        std::fprintf(stderr, "window_probe: no window titled %s\n", wanted.c_str());
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return mappedAfter >= 0 ? 0 : 1;
}
