#pragma once

// The application-wide settings of the program: its name, version and icon,
// the desktop entry it belongs to, its typeface, and hints that show after
// 200 ms. The entry
// calls this once, right after the application object exists.
void setUpApplication();

#include <QByteArray>

// The window system plugins the program asks Qt for, in order, given the
// environment as it was at start; Qt takes the first that starts. On a Wayland
// session that also runs XWayland (DISPLAY set), X11 first, since a native
// Wayland window can neither place the compact meter at its corner nor keep it
// on top, and Wayland after it should the X display not answer. A platform the
// user chose comes first, followed by the other of the two where its display
// is named; a list the user wrote stands. Empty where Qt's own choice stands
// (a session without Wayland).
QByteArray preferredPlatform(const QByteArray& sessionType, const QByteArray& display,
                             const QByteArray& waylandDisplay, const QByteArray& chosenPlatform);
