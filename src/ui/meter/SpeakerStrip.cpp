/*
 * Draws a grid of attendee cells, each with a name, a time and a bar of that attendee's share of
 * all counted seconds, and turns a left click into the index of the cell under it. heightFor
 * records a height limit and runs fit, which chooses the type size, columns and rows. resizeEvent
 * and setNames rerun fit with that stored limit, and cellRect, cellAt and paintEvent all read the
 * fitted layout. setNames resets the seconds and the speaker. setFigures only repaints, and
 * rebuilds the accessible description only when the speaker changes.
 */
#include "meter/SpeakerStrip.h"

#include "meeting/CostFormat.h"
#include "platform/Colours.h"
#include "platform/Fonts.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace
{

// The type height at zoom 1; fit multiplies it by m_zoom before shrinking.
constexpr int kDesignPixels = 22;
// Below this the names no longer read across a room; rows are left out instead.
constexpr int kSmallestPixels = 12;
// cellRect insets each cell by half of this on every side, so neighbouring cells are a whole
// margin apart.
constexpr int kMargin = 4;

int cellHeight(int pixels)
{
    // Two text lines of 1.4 times the type each, plus a margin above and below: at 22 pixels,
    // int(61.6) + 8 = 69.
    return int(pixels * 2.8) + 2 * kMargin;
}

int cellWidth(int pixels)
{
    // Only decides how many columns fit; at 22 pixels a cell needs 198.
    return pixels * 9;
}

} // namespace

SpeakerStrip::SpeakerStrip(QWidget* parent) : QWidget(parent)
{
    // A key pressed in the meter belongs to the meter: the strip takes no focus.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Speaking time"));
    setCursor(Qt::PointingHandCursor);
}

void SpeakerStrip::setNames(const QStringList& names)
{
    m_names = names;
    // One zero per name, so the bars and times match the new list until the next setFigures.
    m_seconds.fill(0, names.size());
    m_speaker = -1;
    // The number of names changes the columns and rows, so this refits with the limit last given
    // to heightFor.
    fit(width(), m_most);
    describe();
    update();
}

void SpeakerStrip::setFigures(int speaker, const QVector<qint64>& seconds)
{
    // The description holds no times, so only a change of speaker needs it rebuilt.
    const bool changed = speaker != m_speaker;
    m_speaker = speaker;
    m_seconds = seconds;
    if (changed)
        describe();
    update();
}

void SpeakerStrip::setZoom(double zoom)
{
    // A zoom below 1 counts as 1. Nothing is refitted here; the new size applies at the next fit.
    m_zoom = std::max(zoom, 1.0);
}

void SpeakerStrip::fit(int width, int most)
{
    const int n = int(m_names.size());
    // Starts at the zoomed size and shrinks one pixel at a time. With 7 names, width 500 and most
    // 100: at 14 pixels, 3 columns make 3 rows of 47, which is 141; at 13 pixels, 4 columns make 2
    // rows of 44, which is 88, so the loop stops at 13.
    m_pixels = int(kDesignPixels * m_zoom);
    for (;;) {
        // At least one column even at zero width, and never more columns than names, so a few
        // names share the whole width.
        m_columns = std::clamp(std::max(width, 1) / cellWidth(m_pixels), 1, std::max(n, 1));
        // Ceiling division: 7 names in 4 columns need 2 rows.
        m_rows = (n + m_columns - 1) / m_columns;
        if (most <= 0 || m_rows * cellHeight(m_pixels) <= most || m_pixels <= kSmallestPixels)
            break;
        --m_pixels;
    }
    // At the smallest type the rows may still overflow. They are cut to as many as fit, always at
    // least one, and shownCells then leaves the later names out.
    if (most > 0)
        m_rows = std::min(m_rows, std::max(most / cellHeight(m_pixels), 1));
}

int SpeakerStrip::heightFor(int width, int most)
{
    // Stored so that resizeEvent and setNames refit against the same limit.
    m_most = most;
    fit(width, most);
    // With no names the strip asks for no height at all.
    return m_names.isEmpty() ? 0 : m_rows * cellHeight(m_pixels);
}

void SpeakerStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit(width(), m_most);
}

int SpeakerStrip::shownCells() const
{
    // Names beyond the fitted rows are neither drawn nor clickable.
    return std::min(int(m_names.size()), m_rows * m_columns);
}

QRect SpeakerStrip::cellRect(int index) const
{
    // The widget's width is split evenly among the columns, so the cells stretch to fill the row.
    const int w = width() / std::max(m_columns, 1);
    const int h = cellHeight(m_pixels);
    // Cells run row by row, left to right: index 5 in 4 columns is row 1, column 1.
    return QRect((index % m_columns) * w, (index / m_columns) * h, w, h)
        .adjusted(kMargin / 2, kMargin / 2, -kMargin / 2, -kMargin / 2);
}

int SpeakerStrip::cellAt(const QPoint& point) const
{
    // A point in a gap between cells, or below the last shown cell, gives -1.
    for (int i = 0; i < shownCells(); ++i)
        if (cellRect(i).contains(point))
            return i;
    return -1;
}

void SpeakerStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int cell = cellAt(event->position().toPoint());
        if (cell >= 0)
            emit clicked(cell);
    }
    // Accepted for every button, so the press never passes on to the parent, even when it misses a
    // cell.
    event->accept();
}

// A speaker index outside the list reads as nobody speaking.
void SpeakerStrip::describe()
{
    // What the eye reads: the attendees, the one speaking named.
    QString text = m_speaker >= 0 && m_speaker < m_names.size()
                       ? tr("%1 is speaking.").arg(m_names.at(m_speaker))
                       : tr("Nobody is speaking.");
    // For Ana and Ben with speaker 1 this gives "Ben is speaking. Attendees: Ana, Ben".
    text += QLatin1Char(' ') + tr("Attendees: %1").arg(m_names.join(QStringLiteral(", ")));
    setAccessibleDescription(text);
}

void SpeakerStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The bars' denominator: every entry given to setFigures, including those of attendees whose
    // cells are left out.
    const qint64 total = std::accumulate(m_seconds.cbegin(), m_seconds.cend(), qint64(0));
    const QFont nameFont = Fonts::sans(m_pixels, true);
    const QFont timeFont = Fonts::sans(m_pixels);
    // The meter's background is white on every desktop: the colours are fixed
    // for it (navy on a pale blue, white on navy for the speaker).
    const QColor pale(232, 234, 246);
    // The unfilled part of the bar in a cell whose attendee is not speaking.
    const QColor track(200, 204, 228);
    for (int i = 0; i < shownCells(); ++i) {
        const QRect cell = cellRect(i);
        const bool speaking = i == m_speaker;
        p.fillRect(cell, speaking ? Colours::navy : pale);
        const QColor ink = speaking ? QColor(Qt::white) : Colours::navy;
        // value() gives 0 when fewer seconds than names were given.
        const qint64 seconds = m_seconds.value(i);
        const QRect line = cell.adjusted(kMargin * 2, kMargin, -kMargin * 2, 0);
        // Each of the two text lines is 1.4 times the type, matching cellHeight's 2.8.
        const int lineHeight = int(m_pixels * 1.4);
        // The name on a line of its own; under it the bar and the time.
        p.setFont(nameFont);
        p.setPen(ink);
        p.drawText(QRect(line.x(), line.y(), line.width(), lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(m_names.value(i), Qt::ElideRight, line.width()));
        // durationText takes an int, so very large counts are capped at INT_MAX.
        const QString time = CostFormat::durationText(int(std::min<qint64>(seconds, INT_MAX)));
        p.setFont(timeFont);
        const int timeWidth = p.fontMetrics().horizontalAdvance(time);
        // The time is measured so that it sits right-aligned on the second line, and the bar takes
        // the room left of it.
        const QRect timeRect(line.right() - timeWidth, line.y() + lineHeight, timeWidth + 1,
                             lineHeight);
        p.drawText(timeRect, Qt::AlignRight | Qt::AlignVCenter, time);
        // The share of the time spoken so far.
        const int barHeight = std::max(m_pixels * 2 / 3, 4);
        // Centred on the time's line; at least 1 pixel wide when a long time leaves no room.
        const QRect bar(line.x(), timeRect.center().y() - barHeight / 2,
                        std::max(timeRect.x() - line.x() - kMargin * 2, 1), barHeight);
        p.fillRect(bar, speaking ? QColor(80, 80, 170) : track);
        // Skipped at a zero total to avoid dividing by zero; 90 of 360 seconds fill 30 pixels of a
        // 120-pixel bar.
        if (total > 0 && seconds > 0)
            p.fillRect(QRect(bar.topLeft(), QSize(int(bar.width() * double(seconds) / total),
                                                  bar.height())),
                       speaking ? QColor(Qt::white) : Colours::navy);
    }
}
