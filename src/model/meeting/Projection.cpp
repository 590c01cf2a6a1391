#include "meeting/Projection.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

Projection Projection::of(const QVector<MeetingClock::Item>& items, int current,
                          qint64 currentSeconds)
{
    Projection p;
    for (int r = 0; r < int(items.size()); ++r) {
        const MeetingClock::Item& i = items[r];
        const qint64 budget = qint64(std::max(i.budgetMinutes, 0)) * 60;
        qint64 seconds = i.seconds;
        if (r == current) {
            seconds = std::max(budget, currentSeconds);
            p.remainingSeconds += seconds - currentSeconds;
        } else if (r > current && i.seconds == 0) {
            seconds = budget;
            p.remainingSeconds += budget;
        }
        p.seconds += seconds;
    }
    return p;
}

WarningLevel Projection::plannedLevel(qint64 runBeganMs, qint64 endMs, int plannedMinutes)
{
    if (plannedMinutes <= 0 || runBeganMs <= 0)
        return WarningLevel::None;
    // Whole seconds, rounded up: a projected end half a second past the
    // planned one is past it.
    const qint64 ms = std::max<qint64>(endMs - runBeganMs, 0);
    return budgetLevel((ms + 999) / 1000, plannedMinutes);
}

QString Projection::endText(qint64 ms)
{
    // The user's short form, less the seconds some forms carry ("HH:mm:ss"):
    // an end to the second would change at every tick.
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    format.remove(QLatin1String(":ss"));
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms).time(), format);
}
