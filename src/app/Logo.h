#pragma once

#include <QPixmap>

// Corvalo's mark, 30 x 31: a stopwatch whose red sector is the time already
// paid for (the same drawing as art/logo.svg, which the help pages show; change
// both together). Drawn in code: the header shows it at the first paint, and a
// drawing this small costs nothing, where reading a picture file would bring
// in the SVG renderer or the image plugins first.
QPixmap logoPicture(qreal devicePixelRatio = 1.0);
