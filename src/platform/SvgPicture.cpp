/*
 * Draws an SVG file onto a transparent pixmap of the given size; an invalid file or empty size
 * gives a null pixmap.
 */
#include "platform/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap svgPicture(const QString& path, const QSize& size)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || size.isEmpty())
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}
