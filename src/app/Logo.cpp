#include "app/Logo.h"

#include "platform/Colours.h"

#include <QPainter>
#include <QPainterPath>

namespace
{

const QColor kRed(0xd7, 0x19, 0x20);

void drawLogo(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // The crown and the stem.
    p.setBrush(Colours::navy);
    p.drawRoundedRect(QRectF(11.5, 0.5, 7, 3), 1.2, 1.2);
    p.drawRect(QRectF(13.5, 3, 3, 3.5));
    // The side button, turned 45 degrees about its middle.
    p.save();
    p.translate(25.5, 6);
    p.rotate(45);
    p.translate(-25.5, -6);
    p.drawRoundedRect(QRectF(23.2, 4.6, 4.6, 2.8), 1, 1);
    p.restore();

    // The case and the face.
    const QPointF centre(15, 18);
    p.drawEllipse(centre, 12.5, 12.5);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 9.8, 9.8);

    // The red sector: from twelve o'clock clockwise to the hand, 120 degrees.
    p.setBrush(kRed);
    p.drawPie(QRectF(centre.x() - 8.6, centre.y() - 8.6, 17.2, 17.2), 90 * 16, -120 * 16);

    // The quarter marks (twelve o'clock is the sector's edge), the hand, the hub.
    QPen marks(Colours::navy, 1.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(marks);
    p.drawLine(QPointF(23.4, 18), QPointF(25, 18));
    p.drawLine(QPointF(15, 26.4), QPointF(15, 28));
    p.drawLine(QPointF(6.6, 18), QPointF(5, 18));
    QPen hand(Colours::navy, 1.8, Qt::SolidLine, Qt::RoundCap);
    p.setPen(hand);
    p.drawLine(centre, QPointF(22.448, 22.3));
    p.setPen(Qt::NoPen);
    p.setBrush(Colours::navy);
    p.drawEllipse(centre, 1.9, 1.9);
}

} // namespace

QPixmap logoPicture(qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(qRound(30 * dpr), qRound(31 * dpr));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    drawLogo(p);
    return pixmap;
}
