/*
 * Draws the history's bar charts with Qt Charts, for the program to load as a plugin. Each Chart
 * owns a QChartView placed in the caller's window and rebuilds its QChart on every show call:
 * clear() deletes the old series and axes, then bar series and value axes are built from the given
 * Series and AmountAxis. The set… methods relabel the horizontal axis of the chart already shown.
 * Changes of the plot width and hovers over bars reach the caller through the callbacks it set,
 * wired through the m_context object.
 */
#include "history/HistoryChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QObject>
#include <QValueAxis>

namespace
{

// A chart view that writes its numbers in the user's region.
class Chart : public HistoryChart
{
public:
    Chart(QWidget* parent, const QString& name)
    {
        auto* chart = new QChart;
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->setMargins(QMargins(4, 4, 4, 4));
        chart->setLocalizeNumbers(true);
        chart->setLocale(QLocale());
        m_view = new QChartView(chart, parent);
        m_view->setRenderHint(QPainter::Antialiasing);
        m_view->setAccessibleName(name);
        m_view->setMinimumSize(240, 150);
        // The lambda is tied to m_context, so it is disconnected once this Chart is destroyed,
        // even though the view lives on as the window's child.
        QObject::connect(chart, &QChart::plotAreaChanged, &m_context, [this](const QRectF& area) {
            if (plotWidthChanged)
                plotWidthChanged(area.width());
        });
    }

    QWidget* widget() override { return m_view; }

    void showEmpty(const QString& title) override
    {
        clear();
        chart()->setTitle(title);
        chart()->legend()->hide();
    }

    void showPeriods(const QString& title, int periods, const QList<Series>& series,
                     const QList<AmountAxis>& axes, bool legend) override
    {
        clear();
        QChart* c = chart();
        c->setTitle(title);
        auto* x = new QCategoryAxis;
        x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        x->setGridLineVisible(false);
        // Period k is centred on k: three periods span -0.5 to 2.5, so each bar group stands in
        // the middle of its slot.
        x->setRange(-0.5, periods - 0.5);
        c->addAxis(x, Qt::AlignBottom);
        for (qsizetype s = 0; s < series.size(); ++s) {
            QBarSeries* bars = add(int(s), series[s]);
            // Each series gets its own value axis; axes.value() gives a default AmountAxis when
            // fewer axes than series are passed.
            QValueAxis* y = amountAxis(axes.value(s));
            c->addAxis(y, axes.value(s).right ? Qt::AlignRight : Qt::AlignLeft);
            bars->attachAxis(x);
            bars->attachAxis(y);
            const QList<QLegendMarker*> markers = c->legend()->markers(bars);
            // With a chosen legendSet only that set's marker shows in the legend; a negative value
            // keeps all of them.
            if (series[s].legendSet >= 0)
                for (qsizetype k = 0; k < markers.size(); ++k)
                    markers[k]->setVisible(k == series[s].legendSet);
        }
        c->legend()->setVisible(legend);
    }

    void showCategories(const QString& title, const Series& series, const AmountAxis& axis) override
    {
        clear();
        QChart* c = chart();
        c->setTitle(title);
        QBarSeries* bars = add(0, series);
        auto* x = new QBarCategoryAxis;
        c->addAxis(x, Qt::AlignBottom);
        QValueAxis* y = amountAxis(axis);
        c->addAxis(y, Qt::AlignLeft);
        bars->attachAxis(x);
        bars->attachAxis(y);
        c->legend()->show();
    }

    QFont labelsFont() const override
    {
        const QList<QAbstractAxis*> axes = chart()->axes(Qt::Horizontal);
        // With no horizontal axis yet (an empty chart), the view's font stands in.
        return axes.isEmpty() ? m_view->font() : axes.first()->labelsFont();
    }

    qreal plotWidth() const override { return chart()->plotArea().width(); }

    void setPeriodLabels(const QList<QPair<QString, qreal>>& labels) override
    {
        const QList<QAbstractAxis*> axes = chart()->axes(Qt::Horizontal);
        // Only a chart shown by showPeriods has a QCategoryAxis; after showEmpty or showCategories
        // the call does nothing.
        auto* x = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.first());
        if (!x)
            return;
        for (const QString& label : x->categoriesLabels())
            x->remove(label);
        x->setStartValue(-0.5);
        for (const auto& [label, end] : labels)
            x->append(label, end);
    }

    void setCategories(const QStringList& labels) override
    {
        const QList<QAbstractAxis*> axes = chart()->axes(Qt::Horizontal);
        auto* x = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first());
        // The axis is set again only when the labels differ from those it already has.
        if (x && labels != x->categories())
            x->setCategories(labels);
    }

private:
    QChart* chart() const { return m_view->chart(); }

    // Empties the chart of its series and axes before it is filled again.
    void clear()
    {
        // removeAllSeries() deletes the series, but removeAxis() only detaches an axis, so each
        // axis is deleted here by hand.
        chart()->removeAllSeries();
        for (QAbstractAxis* axis : chart()->axes())
            chart()->removeAxis(axis), delete axis;
    }

    QBarSeries* add(int index, const Series& series)
    {
        auto* bars = new QBarSeries;
        if (!series.name.isEmpty())
            bars->setName(series.name);
        for (const Bars& b : series.sets) {
            auto* set = new QBarSet(b.label);
            set->append(QList<qreal>(b.values.cbegin(), b.values.cend()));
            set->setColor(b.colour);
            // An outlined set gets a border in its own fill colour.
            if (b.outlined)
                set->setBorderColor(b.colour);
            bars->append(set);
        }
        // A bar width of zero or less keeps the default of Qt Charts.
        if (series.barWidth > 0)
            bars->setBarWidth(series.barWidth);
        chart()->addSeries(bars);
        QObject::connect(bars, &QBarSeries::hovered, &m_context,
                         [this, index](bool over, int at, QBarSet* set) {
                             if (hovered)
                                 hovered(index, at, over, set->label(),
                                         at >= 0 && at < set->count() ? set->at(at) : 0.0);
                         });
        return bars;
    }

    static QValueAxis* amountAxis(const AmountAxis& a)
    {
        auto* axis = new QValueAxis;
        axis->setRange(0, a.top);
        axis->setTickCount(a.ticks);
        // Builds a printf format from the decimals: 2 gives "%.2f".
        axis->setLabelFormat(QStringLiteral("%.%1f").arg(a.decimals));
        axis->setTitleText(a.title);
        if (a.labelsColour.isValid())
            axis->setLabelsColor(a.labelsColour);
        if (!a.titleVisible)
            axis->setTitleVisible(false);
        return axis;
    }

    QChartView* m_view = nullptr; // the window's child
    // The context of the view's connections, which end with this chart.
    QObject m_context;
};

} // namespace

// The history's charts as the program loads them.
class ChartsPlugin : public QObject, public HistoryCharts
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CorvaloHistoryCharts_iid)
    Q_INTERFACES(HistoryCharts)

public:
    std::unique_ptr<HistoryChart> newChart(QWidget* parent, const QString& name) override
    {
        // The caller owns the Chart; its view is a child of `parent`.
        return std::make_unique<Chart>(parent, name);
    }
};

#include "ChartsPlugin.moc"
