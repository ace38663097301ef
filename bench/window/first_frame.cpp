// The start-up as a player meets it: from the exec of a program to its first frame on the X
// server, loading and linking before main included. Run on a display whose root is black (Xvfb
// -br): it starts the program, waits for its top-level window to be mapped, then reads the pixel
// at the window's middle until it is no longer black (the program's first frame; Qt leaves a new
// window unpainted), and prints the milliseconds and the program's resident memory then.
// Usage: first_frame PROGRAM [ARGUMENT...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

double NowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long ResidentKb(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(x);

    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    // The program's top-level window mapped on the root.
    xcb_window_t window = 0;
    while (window == 0) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(x),
                                                                         &std::free);
        if (!event) return 1;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            window = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
    }
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
    const std::int16_t middleX = geometry->x + geometry->width / 2;
    const std::int16_t middleY = geometry->y + geometry->height / 2;
    double frame = 0;
    std::uint32_t pixel = 0;
    while (frame == 0) {
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(x,
                                xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, middleX, middleY,
                                              1, 1, 0xffffffff),
                                nullptr),
            &std::free);
        if (image) pixel = *reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
        if ((pixel & 0xffffff) != 0)
            frame = NowMs();
        else
            usleep(200);
    }
    std::printf("exec to first frame %.1f ms, resident %ld KB (peak %ld KB), pixel %06x\n",
                frame - start, ResidentKb(child, "VmRSS:"), ResidentKb(child, "VmHWM:"),
                pixel & 0xffffff);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    return 0;
}
