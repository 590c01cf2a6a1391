/*
 * Table model behind the agenda meter's grid, with columns for the item, budget time, actual time,
 * budget cost and actual cost. setItems loads the items and pads them with blank rows up to
 * PaddedRows. setActualTime and setActualCost change one item's actuals. showWarning stores a
 * per-row warning level that recolours only the two actual columns. m_warnings holds one entry per
 * shown row, so it sets rowCount, while m_items may be shorter. Rows past itemCount show empty
 * text. Header and cell texts come from translatable tables in the AgendaMeterWindow context.
 */
#include "agenda/AgendaRunModel.h"

#include "meeting/CostFormat.h"
#include "platform/Colours.h"
#include "platform/NumberFormat.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace
{

// These are the cell backgrounds when no warning applies: pale blue for the budget columns and
// pale pink for the actual columns.
const QColor kPaleBlue(232, 244, 255);
const QColor kPalePink(255, 236, 236);

// The meter's own texts, translated where it shows them.
const char* const kTitles[] = {QT_TRANSLATE_NOOP("AgendaMeterWindow", "Item"),
                               QT_TRANSLATE_NOOP("AgendaMeterWindow", "Budget"),
                               QT_TRANSLATE_NOOP("AgendaMeterWindow", "Actual"),
                               QT_TRANSLATE_NOOP("AgendaMeterWindow", "Budget"),
                               QT_TRANSLATE_NOOP("AgendaMeterWindow", "Actual")};
const char* const kMeanings[] = {QT_TRANSLATE_NOOP("AgendaMeterWindow", "Agenda item"),
                                 QT_TRANSLATE_NOOP("AgendaMeterWindow", "Budgeted time"),
                                 QT_TRANSLATE_NOOP("AgendaMeterWindow", "Actual time"),
                                 QT_TRANSLATE_NOOP("AgendaMeterWindow", "Budgeted cost"),
                                 QT_TRANSLATE_NOOP("AgendaMeterWindow", "Actual cost")};

bool isActual(int column)
{
    return column == AgendaRunModel::ActualTimeColumn || column == AgendaRunModel::ActualCostColumn;
}

} // namespace

AgendaRunModel::AgendaRunModel(QObject* parent) : QAbstractTableModel(parent)
{
    // The model starts with PaddedRows blank rows before any items are set.
    m_warnings.fill(BudgetWarning::Level::None, PaddedRows);
}

void AgendaRunModel::setItems(const QVector<Item>& items, int decimals)
{
    // Rows come and go rather than the model being reset, which would give the
    // view's columns their default widths again.
    const int rows = std::max(PaddedRows, int(items.size()));
    if (rows > rowCount()) {
        // m_warnings is resized between the begin and end calls, because rowCount reads its size
        // and must change inside that notification.
        beginInsertRows({}, rowCount(), rows - 1);
        m_warnings.resize(rows);
        endInsertRows();
    } else if (rows < rowCount()) {
        beginRemoveRows({}, rows, rowCount() - 1);
        m_warnings.resize(rows);
        endRemoveRows();
    }
    m_items = items;
    m_decimals = decimals;
    // Every row's warning is cleared for the new items. The dataChanged that follows repaints all
    // rows, including the padding.
    m_warnings.fill(BudgetWarning::Level::None);
    emit dataChanged(index(0, 0), index(rows - 1, ColumnCount - 1));
}

void AgendaRunModel::changed(int row, int first, int last)
{
    emit dataChanged(index(row, first), index(row, last));
}

void AgendaRunModel::setActualTime(int row, int seconds)
{
    // Rows outside the items, padding rows included, are ignored.
    if (row < 0 || row >= itemCount())
        return;
    m_items[row].actualSeconds = seconds;
    changed(row, ActualTimeColumn, ActualTimeColumn);
}

void AgendaRunModel::setActualCost(int row, double cost)
{
    if (row < 0 || row >= itemCount())
        return;
    m_items[row].actualCost = cost;
    changed(row, ActualCostColumn, ActualCostColumn);
}

void AgendaRunModel::showWarning(int row, qint64 actualSeconds, bool enabled)
{
    // With enabled false the level is None, so the call clears any earlier cue on that row.
    const BudgetWarning::Level level =
        enabled ? BudgetWarning::level(actualSeconds, item(row).budgetMinutes)
                : BudgetWarning::Level::None;
    // An unchanged level emits nothing, so repeated calls at the same level cause no repaint.
    if (row < 0 || row >= rowCount() || m_warnings[row] == level)
        return;
    m_warnings[row] = level;
    // Both actual columns repaint, because the warning colours each of them.
    changed(row, ActualTimeColumn, ActualCostColumn);
}

qint64 AgendaRunModel::shownSeconds(int row) const
{
    // The time text writes INT_MIN seconds as INT_MAX with a sign.
    return row >= 0 && row < itemCount() ? std::max(m_items[row].actualSeconds, -INT_MAX) : 0;
}

qint64 AgendaRunModel::totalShownSeconds() const
{
    // The total adds the same clamped seconds the cells show, so the totals agree with the rows.
    qint64 total = 0;
    for (int r = 0; r < itemCount(); ++r)
        total += shownSeconds(r);
    return total;
}

double AgendaRunModel::totalShownCost() const
{
    // Each cost is added as shownFloat reads it through the pattern the cells are formatted with,
    // so the sum follows the displayed figures.
    const QString pattern = CostFormat::pattern(m_decimals);
    double total = 0;
    for (const Item& item : m_items)
        total += NumberFormat::shownFloat(pattern, item.actualCost);
    return total;
}

int AgendaRunModel::rowCount(const QModelIndex& parent) const
{
    // The count follows m_warnings, not m_items, so padding rows are included. A valid parent has
    // no children in this flat table.
    return parent.isValid() ? 0 : int(m_warnings.size());
}

int AgendaRunModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString AgendaRunModel::text(int row, int column) const
{
    // Padding rows give empty text in every column.
    if (row >= itemCount())
        return QString();
    const Item& item = m_items[row];
    switch (column) {
    case ItemColumn:
        return item.title;
    case BudgetTimeColumn:
        return QString::number(item.budgetMinutes);
    case ActualTimeColumn:
        return CostFormat::durationText(item.actualSeconds);
    case BudgetCostColumn:
        return NumberFormat::formatWhole(item.budgetCost);
    default:
        // This default branch serves the actual cost column.
        return NumberFormat::formatFloat(CostFormat::pattern(m_decimals), item.actualCost);
    }
}

QVariant AgendaRunModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const int column = index.column();
    const BudgetWarning::Level warning =
        isActual(column) ? m_warnings[index.row()] : BudgetWarning::Level::None;
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), column);
    case Qt::TextAlignmentRole:
        return column == ItemColumn ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        if (warning == BudgetWarning::Level::Near)
            return BudgetWarning::nearBackground();
        if (warning == BudgetWarning::Level::Over)
            return BudgetWarning::overBackground();
        // The item column has no background of its own; actual cells are pink and budget cells are
        // blue.
        return column == ItemColumn ? QVariant() : isActual(column) ? kPalePink : kPaleBlue;
    case Qt::ForegroundRole:
        if (warning == BudgetWarning::Level::Near)
            return BudgetWarning::nearText();
        if (warning == BudgetWarning::Level::Over)
            return BudgetWarning::overText();
        return isActual(column) ? QColor(Qt::red) : Colours::navy;
    case Qt::AccessibleDescriptionRole:
        return QCoreApplication::translate("AgendaMeterWindow", kMeanings[column]);
    case WarningRole:
        // True while the cell shows a near or over cue.
        return warning != BudgetWarning::Level::None;
    default:
        return QVariant();
    }
}

QVariant AgendaRunModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers exist; vertical sections return nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QVariant();
    if (role == Qt::DisplayRole)
        return QCoreApplication::translate("AgendaMeterWindow", kTitles[section]);
    if (role == Qt::AccessibleDescriptionRole)
        return QCoreApplication::translate("AgendaMeterWindow", kMeanings[section]);
    return QVariant();
}

Qt::ItemFlags AgendaRunModel::flags(const QModelIndex& index) const
{
    // Cells can be enabled and selected but not edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
