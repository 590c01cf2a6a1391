#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

// The speaker strip of a meter's full display: one cell per present attendee,
// in the list's order, with the name, the time spoken and a bar of their share
// of the time spoken so far; the current speaker's cell stands out in navy.
// The cells take as many columns as the width holds and as many rows as they
// need; the type is large enough to read from the back of a room. A click on
// a cell marks that attendee as the speaker.
class SpeakerStrip : public QWidget
{
    Q_OBJECT
public:
    explicit SpeakerStrip(QWidget* parent = nullptr);

    void setNames(const QStringList& names);
    // The speaker (-1: nobody) and every attendee's seconds, as a tick counts them.
    void setFigures(int speaker, const QVector<qint64>& seconds);
    // The type's pixel height: the design's 22, grown with a large screen.
    void setZoom(double zoom);
    // The height the cells take at this width, at most `most` (the type gets
    // smaller first, then the rows that do not fit are left out).
    int heightFor(int width, int most);
    // The cell under a point of the strip, or -1.
    int cellAt(const QPoint& point) const;
    int columns() const { return m_columns; }
    int shownCells() const;

signals:
    void clicked(int attendee);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect cellRect(int index) const;
    void fit(int width, int most);
    void describe();

    QStringList m_names;
    QVector<qint64> m_seconds;
    int m_speaker = -1;
    double m_zoom = 1;
    int m_pixels = 18; // the type's pixel height as fitted
    int m_columns = 1;
    int m_rows = 0;
    int m_most = 0;
};
