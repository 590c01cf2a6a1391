#pragma once

#include "records/RecordGrid.h"

#include <QColor>
#include <QList>
#include <QString>

class RecordNavigator;
class Prompts;
class QLabel;
class QPushButton;
class QWidget;
class RecordTable;

// The parts the main window's pages are built from, placed at their design
// positions.
namespace PageBuilder
{

// A label sized to its text, its top left corner at x, y.
QLabel* label(QWidget* parent, const QString& text, int x, int y);
// A fixed text colour, kept readable on the window behind the label when that
// is dark (a dark desktop); on a light one the colour is the design's own.
void setTextColour(QLabel* label, const QColor& colour);
QPushButton* button(QWidget* parent, const QString& text, int x, int y, int w, int h);
// A page's navigator: insert, delete, post and cancel, under its grid.
RecordNavigator* navigator(Prompts& prompts, QWidget* page, RecordTable* table);
// A grid column with its title in the page's type.
RecordGrid::Column column(const QString& field, const QString& title, int width,
                          bool boldTitle = false,
                          Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter);
// Tab goes through the widgets in this order; a navigator's place is taken by
// its buttons.
void setTabChain(const QList<QWidget*>& widgets);

} // namespace PageBuilder
