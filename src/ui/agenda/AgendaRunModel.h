#pragma once

#include "agenda/BudgetWarning.h"

#include <QAbstractTableModel>
#include <QVector>

// The agenda meter's run as a table: one row per item, padded with empty rows to
// seven, and the columns item, budgeted minutes, actual time, budgeted cost and
// actual cost. It holds the figures; the texts are the ones the meter has always
// shown. The column colours and an item's budget warning come as the cells'
// colours; the column titles and meanings are what a screen reader reads as the
// headings (the meter shows its own headings beside the table).
class AgendaRunModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        ItemColumn,
        BudgetTimeColumn,
        ActualTimeColumn,
        BudgetCostColumn,
        ActualCostColumn,
        ColumnCount
    };
    // True where a cell shows a warning's own colours rather than its column's.
    static constexpr int WarningRole = Qt::UserRole;
    static constexpr int PaddedRows = 7;

    struct Item {
        QString title;
        int budgetMinutes = 0;
        int actualSeconds = 0;
        double actualCost = 0;
        long double budgetCost = 0;
    };

    explicit AgendaRunModel(QObject* parent = nullptr);

    // A new run; costs are shown with `decimals` places.
    void setItems(const QVector<Item>& items, int decimals);
    int itemCount() const { return int(m_items.size()); }
    // The item of a row; an empty one for a padding row.
    Item item(int row) const { return m_items.value(row); }
    void setActualTime(int row, int seconds);
    void setActualCost(int row, double cost);
    // The warning of a row's actual time against its budget; none when off.
    void showWarning(int row, qint64 actualSeconds, bool enabled);

    // The totals of what the cells show: the times, and the costs as rounded
    // to the places shown.
    qint64 shownSeconds(int row) const;
    qint64 totalShownSeconds() const;
    double totalShownCost() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString text(int row, int column) const;
    void changed(int row, int first, int last);

    QVector<Item> m_items;
    QVector<BudgetWarning::Level> m_warnings; // by row
    int m_decimals = 2;
};
