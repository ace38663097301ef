#pragma once
// The test's own connection to the X server, doing what a window manager and other programs do
// to the game's window: ping it, pass a window over it, read back what the server shows.

#include <QRect>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <xcb/xcb.h>

namespace zebrovanta::testing {

class XClient {
public:
    // On the display named (DISPLAY's by default).
    explicit XClient(const char* display = nullptr) : connection_(xcb_connect(display, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        protocols_ = Atom("WM_PROTOCOLS");
        ping_ = Atom("_NET_WM_PING");
        // A client answers a ping by sending it back to the root window, to whoever listens
        // there for the root's own structure events (or redirects its children: the window
        // manager).
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~XClient() { xcb_disconnect(connection_); }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // Sends the window manager's _NET_WM_PING to the window and waits for its answer: the
    // milliseconds it took, or -1 if none came within the limit.
    int Ping(xcb_window_t window, std::uint32_t stamp, int limitMs) {
        xcb_client_message_event_t ping{};
        ping.response_type = XCB_CLIENT_MESSAGE;
        ping.format = 32;
        ping.window = window;
        ping.type = protocols_;
        ping.data.data32[0] = ping_;
        ping.data.data32[1] = stamp;
        ping.data.data32[2] = window;
        const auto start = std::chrono::steady_clock::now();
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&ping));
        xcb_flush(connection_);
        for (;;) {
            const int waited = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - start)
                    .count());
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool answer = IsPingAnswer(*event, stamp);
                std::free(event);
                if (answer) return waited;
            }
            if (waited >= limitMs) return -1;
            pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&readable, 1, limitMs - waited);
        }
    }

    // The window manager's close request (the close box, Alt+F4) for the window; returns once
    // the server has passed it on to the window's program.
    void RequestClose(xcb_window_t window) {
        xcb_client_message_event_t close{};
        close.response_type = XCB_CLIENT_MESSAGE;
        close.format = 32;
        close.window = window;
        close.type = protocols_;
        close.data.data32[0] = Atom("WM_DELETE_WINDOW");
        close.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&close));
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    // The shown top-level window of the program with the process id given (as it tells in
    // _NET_WM_PID), or 0 while it has none.
    xcb_window_t ShownWindowOf(long pid) {
        const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
        xcb_window_t found = 0;
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
        if (tree == nullptr) return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && found == 0; ++i) {
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                connection_,
                xcb_get_property(connection_, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                nullptr);
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, children[i]), nullptr);
            if (property != nullptr && xcb_get_property_value_length(property) == 4 &&
                *static_cast<const std::uint32_t*>(xcb_get_property_value(property)) == pid &&
                attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                found = children[i];
            std::free(property);
            std::free(attributes);
        }
        std::free(tree);
        return found;
    }

    // The pixels the server shows for a part of the window (window coordinates).
    std::vector<std::uint8_t> Pixels(xcb_window_t window, QRect part) {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, part.x(), part.y(),
                          part.width(), part.height(), ~0u),
            nullptr);
        if (image == nullptr) return {};
        const std::uint8_t* data = xcb_get_image_data(image);
        std::vector<std::uint8_t> pixels(data, data + xcb_get_image_data_length(image));
        std::free(image);
        return pixels;
    }

    // Another program's window over part of the screen (root coordinates) for a moment, in a
    // colour the game never draws; once it goes, the server asks the window under it to draw
    // that part again.
    void PassOver(QRect area, int milliseconds) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const xcb_window_t cover = xcb_generate_id(connection_);
        const std::uint32_t values[] = {0xff00ffu, 1u};  // magenta, override-redirect
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, cover, root_,
                          static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                          static_cast<std::uint16_t>(area.width()),
                          static_cast<std::uint16_t>(area.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(connection_, cover);
        xcb_flush(connection_);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        xcb_destroy_window(connection_, cover);
        xcb_flush(connection_);
    }

private:
    xcb_atom_t Atom(const std::string& name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()),
                            name.c_str()),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }

    bool IsPingAnswer(const xcb_generic_event_t& event, std::uint32_t stamp) const {
        if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        return message.window == root_ && message.data.data32[0] == ping_ &&
               message.data.data32[1] == stamp;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t ping_ = XCB_ATOM_NONE;
};

}  // namespace zebrovanta::testing
