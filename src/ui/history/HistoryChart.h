#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class QWidget;

// A bar chart of the history window, drawn by the charts plugin (Qt Charts),
// which is loaded when the window first opens: the window works out what the
// bars are, the chart draws them.
class HistoryChart
{
public:
    // One set of bars: a bar per category.
    struct Bars {
        QString label;         // the legend's; empty for a set that only keeps a place
        QColor colour;         // transparent for a set that only keeps a place
        bool outlined = false; // the border in the bars' colour
        QVector<double> values;
    };
    // A series of sets side by side per category, on the amount axis of the
    // same index.
    struct Series {
        QString name;
        QList<Bars> sets;
        qreal barWidth = 0.5;
        int legendSet = -1; // the one set the legend shows; -1 for all
    };
    struct AmountAxis {
        double top = 1;
        int ticks = 2;
        int decimals = 0;
        QString title;
        bool titleVisible = true;
        QColor labelsColour; // invalid for the style's
        bool right = false;
    };

    virtual ~HistoryChart() = default;
    virtual QWidget* widget() = 0;

    // No bars, only a title.
    virtual void showEmpty(const QString& title) = 0;
    // Bars over `periods` periods, labelled with setPeriodLabels.
    virtual void showPeriods(const QString& title, int periods, const QList<Series>& series,
                             const QList<AmountAxis>& axes, bool legend) = 0;
    // Bars per category, labelled with setCategories.
    virtual void showCategories(const QString& title, const Series& series,
                                const AmountAxis& axis) = 0;

    // The font and width the category labels have.
    virtual QFont labelsFont() const = 0;
    virtual qreal plotWidth() const = 0;
    // Each label with the position where its span of periods ends.
    virtual void setPeriodLabels(const QList<QPair<QString, qreal>>& labels) = 0;
    virtual void setCategories(const QStringList& labels) = 0;

    // The width of the plot changed.
    std::function<void(qreal width)> plotWidthChanged;
    // The mouse is over a bar of a series (or left it): the set's label and
    // the bar's value.
    std::function<void(int series, int index, bool over, const QString& label, double value)>
        hovered;
};

// What the charts plugin makes.
class HistoryCharts
{
public:
    virtual ~HistoryCharts() = default;
    // A chart with the accessible name, its numbers in the user's region.
    virtual std::unique_ptr<HistoryChart> newChart(QWidget* parent, const QString& name) = 0;
};

#define CorvaloHistoryCharts_iid "example.quellmar.Corvalo.HistoryCharts/1"
Q_DECLARE_INTERFACE(HistoryCharts, CorvaloHistoryCharts_iid)
