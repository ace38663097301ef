#include "WindowSystem.h"

#include <qpa/qwindowsysteminterface.h>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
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

}  // namespace

void SyncWithWindowSystem() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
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
