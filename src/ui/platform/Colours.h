#pragma once

#include <QColor>

// The program's colours: navy for figures of time and captions, red for costs.
namespace Colours {

inline const QColor navy(0, 0, 128);

// The contrast ratio of two colours (1 to 21), by their relative luminance.
double contrast(const QColor& a, const QColor& b);

// A fixed text colour on the background actually behind it. On a light
// background (the one the colours were chosen for) the colour itself; on a
// dark one (a dark desktop) the same hue, lightened until it reads at 4.5:1.
QColor readableOn(const QColor& text, const QColor& background);

} // namespace Colours
