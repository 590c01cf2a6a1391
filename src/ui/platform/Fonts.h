#pragma once

#include <QFont>

// The program's typefaces: Liberation Sans and Liberation Serif. The windows'
// places and sizes are laid out for their metrics, so labels that size
// themselves to their text fit where they stand.
namespace Fonts
{

inline QFont sans(int pixelHeight, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

inline QFont serif(int pixelHeight)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(pixelHeight);
    return f;
}

// A size in points, as the meter windows set and shrink their labels.
inline QFont sansPoints(int points)
{
    QFont f = sans(points);
    f.setPointSize(points);
    return f;
}

} // namespace Fonts
