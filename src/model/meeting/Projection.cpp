#include "meeting/Projection.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <climits>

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
    // The text changes once a minute, and the meter asks at every tick, twice
    // (its label and the live figures): the last one is kept. The minutes of
    // the epoch are whole minutes of every time zone's day.
    struct Last {
        qint64 minute = LLONG_MIN;
        QLocale locale;
        QString text;
    };
    thread_local Last last;
    const qint64 minute = ms >= 0 ? ms / 60'000 : (ms - 59'999) / 60'000;
    const QLocale locale;
    if (minute == last.minute && locale == last.locale)
        return last.text;
    // The user's short form, less the seconds some forms carry ("HH:mm:ss"):
    // an end to the second would change at every tick.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QLatin1String(":ss"));
    last = {minute, locale, locale.toString(QDateTime::fromMSecsSinceEpoch(ms).time(), format)};
    return last.text;
}
