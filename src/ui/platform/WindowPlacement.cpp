/*
 * Sizes and positions top-level windows within a screen's available area, counting the window
 * system's frame. Both placement functions choose the screen under a reference rectangle's centre,
 * then fall back to the window's own screen and then the primary one. When there is no screen at
 * all, they leave the window alone. frameOf is called by both to learn the frame. windowSystemSize
 * asks X11 directly when built with XCB.
 */
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#ifdef CORVALO_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace
{

// The frame the window system puts around the window. Some tell it only once
// the window is on the screen; until then, a caption bar and borders of the
// usual size are assumed.
QMargins frameOf(QWidget& window)
{
    // Called for its effect: it creates the native window if there is none yet.
    window.winId(); // the native window, which knows its frame where it can
    const QMargins margins =
        window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    if (!margins.isNull())
        return margins;
    // The assumed frame: 4-pixel borders and a 32-pixel caption bar.
    return {4, 32, 4, 4};
}

} // namespace

void placeOnScreen(QWidget& window, QSize wanted, const QRect& over)
{
    QScreen* screen = QGuiApplication::screenAt(over.center());
    if (!screen)
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    // The client area may use what is left once the frame is taken off the available area.
    const QSize room(avail.width() - frame.left() - frame.right(),
                     avail.height() - frame.top() - frame.bottom());
    // The minimum size wins over the room. On a 1280×720 area with the assumed frame, a wanted
    // 1400×800 becomes 1272×684.
    const QSize size = wanted.boundedTo(room).expandedTo(window.minimumSize());
    window.resize(size);
    QRect outer(QPoint(0, 0), window.size().grownBy(frame));
    // An invalid `over` centres the window on the screen's free area instead.
    outer.moveCenter(over.isValid() ? over.center() : avail.center());
    // The frame is pulled back inside the free area. std::max keeps the upper bound from falling
    // below the lower one, so a frame wider than the screen sits at its left edge.
    outer.moveLeft(std::clamp(outer.left(), avail.left(),
                              std::max(avail.left(), avail.right() + 1 - outer.width())));
    outer.moveTop(std::clamp(outer.top(), avail.top(),
                             std::max(avail.top(), avail.bottom() + 1 - outer.height())));
    window.move(outer.topLeft());
}

void placeBeside(QWidget& window, const QRect& beside)
{
    QScreen* screen = QGuiApplication::screenAt(beside.center());
    if (!screen)
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    // A window larger than the free area is treated as that area's size.
    const QSize outer = window.size().grownBy(frame).boundedTo(avail.size());
    int left;
    // With the other's right edge at 999, a free area of 0 to 1919 and a 500-wide frame, 1000 +
    // 500 fits within 1920, so left is 1000.
    if (beside.right() + 1 + outer.width() <= avail.right() + 1)
        left = beside.right() + 1;
    else if (beside.left() - outer.width() >= avail.left())
        left = beside.left() - outer.width();
    else if (avail.right() - beside.right() >= beside.left() - avail.left())
        left = avail.right() + 1 - outer.width();
    else
        left = avail.left();
    const int top = std::clamp(beside.top(), avail.top(),
                               std::max(avail.top(), avail.bottom() + 1 - outer.height()));
    // For a top-level widget, move sets the position of its frame, which matches the
    // frame-inclusive sizes used above.
    window.move(left, top);
}

QSize windowSystemSize(const QWidget& window)
{
#ifdef CORVALO_HAVE_XCB
    const QWindow* handle = window.windowHandle();
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // With no native window, no X11 connection or no running application, the result is an invalid
    // size.
    if (!handle || !x11 || !x11->connection())
        return {};
    xcb_connection_t* connection = x11->connection();
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, xcb_window_t(handle->winId())), nullptr);
    if (!reply)
        return {};
    const double ratio = handle->devicePixelRatio();
    // X reports device pixels; at a ratio of 1.5, a width of 1500 becomes 1000 widget pixels.
    const QSize size(qRound(reply->width / ratio), qRound(reply->height / ratio));
    // xcb allocates the reply with malloc, so it is released with free.
    std::free(reply);
    return size;
#else
    Q_UNUSED(window);
    return {};
#endif
}
