#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Gives a window the size it asks for, or what the screen has room for when
// that is less (a laptop at 150 %), and places its frame, caption bar
// included, over the middle of `over` and wholly on that screen's free area.
// For a window that is not shown yet or has just been shown.
void placeOnScreen(QWidget& window, QSize wanted, const QRect& over);

// Places a window that is shown beside another one (whose frame is
// `beside`): to its right, else to its left where the screen has room, else
// at the screen's edge on the side with more room; its top level with the
// other's top, and wholly on that screen's free area.
void placeBeside(QWidget& window, const QRect& beside);

// The size the window system really gives the window's native window, in the
// widget's own pixels, where it can be asked (X11); an invalid size elsewhere.
// A tiling window manager may refuse a resize without a word, and the window
// then believes it has the size it asked for.
QSize windowSystemSize(const QWidget& window);
