#include "WindowSystem.h"

#include <qpa/qwindowsysteminterface.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <optional>

#include <xcb/xcb.h>

namespace zebrovanta {

namespace {

// The centre if the component shows there, else the first point of a coarse grid over it that
// reaches it (a label over part of a picture takes the clicks on that part).
std::optional<QPoint> ReachablePoint(const QWidget& component) {
    const QWidget* window = component.window();
    const auto reaches = [&](QPoint at) {
        const QWidget* hit = window->childAt(component.mapTo(window, at));
        return hit == &component || (hit == nullptr && &component == window);
    };
    const QRect area = component.rect();
    if (reaches(area.center())) return area.center();
    constexpr int kSteps = 8;
    for (int y = 0; y < kSteps; ++y)
        for (int x = 0; x < kSteps; ++x) {
            const QPoint at(area.left() + (2 * x + 1) * area.width() / (2 * kSteps),
                            area.top() + (2 * y + 1) * area.height() / (2 * kSteps));
            if (reaches(at)) return at;
        }
    return std::nullopt;
}

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The name of the game's own message to itself through the X server; the program is the only
// one that sends or reads it. (One round trip; the server keeps the name for the session.)
xcb_atom_t InputMarkAtom(xcb_connection_t* connection) {
    constexpr const char* kName = "_ZEBROVANTA_INPUT_MARK";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(kName)), kName),
        nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply != nullptr) atom = reply->atom;
    std::free(reply);
    return atom;
}

// Watches the program's X events for one mark coming back, and takes it out of Qt's way.
class MarkWatch : public QAbstractNativeEventFilter {
public:
    MarkWatch(xcb_atom_t atom, std::uint32_t number) : atom_(atom), number_(number) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~MarkWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    MarkWatch(const MarkWatch&) = delete;
    MarkWatch& operator=(const MarkWatch&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* mark = static_cast<const xcb_client_message_event_t*>(message);
        if (mark->type != atom_) return false;
        if (mark->data.data32[0] == number_) back_ = true;
        return true;
    }
    bool Back() const { return back_; }

private:
    xcb_atom_t atom_;
    std::uint32_t number_;
    bool back_ = false;
};

}  // namespace

void DeliverInputMadeUntilNow(const QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    const QWindow* handle = window.windowHandle();
    const xcb_atom_t atom = connection != nullptr ? InputMarkAtom(connection) : 0;
    if (atom == XCB_ATOM_NONE || handle == nullptr) {
        QCoreApplication::processEvents();
        return;
    }
    // Told apart from a mark an earlier wait gave up on by the moment it was sent.
    const auto number = static_cast<std::uint32_t>(QDeadlineTimer::current().deadlineNSecs());
    const MarkWatch watch(atom, number);
    // Sent to a window of the program with no event mask, the server gives the mark to the
    // program, behind every event it gave it before: all the input made until now.
    xcb_client_message_event_t mark{};
    mark.response_type = XCB_CLIENT_MESSAGE;
    mark.format = 32;
    mark.window = static_cast<xcb_window_t>(handle->winId());
    mark.type = atom;
    mark.data.data32[0] = number;
    xcb_send_event(connection, 0, mark.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&mark));
    xcb_flush(connection);
    // The loop sleeps until events arrive; a server that never answers ends the wait anyway.
    constexpr int kLongestWaitMs = 2000;
    const QDeadlineTimer end(kLongestWaitMs);
    QTimer wakeUp;
    wakeUp.setSingleShot(true);
    wakeUp.start(kLongestWaitMs);
    while (!watch.Back() && !end.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void SyncWithWindowSystem() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void QueueClick(const QWidget& component) {
    const QWidget* window = component.window();
    QWindow* handle = window->windowHandle();
    if (handle == nullptr) return;
    const std::optional<QPoint> at = ReachablePoint(component);
    if (!at) return;
    const QPointF local = component.mapTo(window, *at);
    const QPointF global = handle->mapToGlobal(local.toPoint());
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Queued>(handle, local, global, Qt::LeftButton,
                                                     Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(handle, local, global, Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
}

}  // namespace zebrovanta
