#pragma once

#include <QPixmap>

// A picture drawn from an SVG file (in the resources) at `size`, straight
// through the SVG renderer: no icon engine or image plugin is looked up, which
// is what makes the header's logo cheap at start-up. A null pixmap when the
// file cannot be read.
QPixmap svgPicture(const QString& path, const QSize& size);
