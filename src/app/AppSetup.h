#pragma once

// The application-wide settings of the program: its name, version and icon,
// the desktop entry it belongs to, its typeface, and hints that show after
// 200 ms. The entry
// calls this once, right after the application object exists.
void setUpApplication();

#include <QByteArray>

// The window system plugin the program asks Qt for, given the environment as
// it was at start: on a Wayland session that also runs XWayland (DISPLAY set),
// "xcb", since a native Wayland window can neither place the compact meter at
// its corner nor keep it on top; empty where Qt's own choice stands (any other
// session, or a QT_QPA_PLATFORM the user chose).
QByteArray preferredPlatform(const QByteArray& sessionType, const QByteArray& display,
                             const QByteArray& chosenPlatform);
