/*
 * Computes relative luminance and contrast ratios by the WCAG formulas, and uses them to lighten a
 * text colour in even steps towards white until it reaches 4.5:1 on a dark background.
 */
#include "platform/Colours.h"

#include <algorithm>
#include <cmath>

namespace Colours {

namespace {

double channel(double c)
{
    // Linearises one sRGB channel in the range 0 to 1.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

} // namespace

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& text, const QColor& background)
{
    // Light backgrounds keep the design's colours exactly.
    if (luminance(background) >= 0.18)
        return text;
    QColor c = text.toRgb();
    // Towards white in small steps, keeping the hue.
    for (int step = 0; step <= 20 && contrast(c, background) < 4.5; ++step) {
        const double t = step / 20.0;
        c = QColor::fromRgbF(float(text.redF() + (1 - text.redF()) * t),
                             float(text.greenF() + (1 - text.greenF()) * t),
                             float(text.blueF() + (1 - text.blueF()) * t));
    }
    return c;
}

} // namespace Colours
