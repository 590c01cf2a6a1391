/*
 * Holds an editable copy of the card's roles as two text columns for a table view. The constructor
 * formats each rate in the user's locale, and edits change only this text. roles() parses the text
 * back into RateCard::Role values and reports the first cost that is not a number. namesChanged
 * fires when an edit changes a role name and on every removal; an appended row is empty and does
 * not fire it.
 */
#include "records/RateCardModel.h"

#include "platform/NumberFormat.h"

#include <QCoreApplication>
#include <QLocale>

RateCardModel::RateCardModel(const RateCard& card, QObject* parent) : QAbstractTableModel(parent)
{
    for (const RateCard::Role& r : card.roles())
        m_rows.append({r.name, NumberFormat::formatGeneral(r.rate, QLocale())});
}

int RateCardModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RateCardModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RateCardModel::data(const QModelIndex& index, int role) const
{
    // checkIndex also refuses indexes that belong to another model or lie out of range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const Row& r = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Display and edit return the same text, so editing starts from the cost as shown.
        return index.column() == RoleColumn ? r.name : r.cost;
    case Qt::TextAlignmentRole:
        if (index.column() == CostColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant RateCardModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case RoleColumn:
        return QCoreApplication::translate("RateCardDialog", "Role");
    case CostColumn:
        return QCoreApplication::translate("RateCardDialog", "Hourly Cost");
    default:
        return QVariant();
    }
}

Qt::ItemFlags RateCardModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The flags the card's cells have always had.
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
           Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

bool RateCardModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    Row& r = m_rows[index.row()];
    // Any column other than RoleColumn edits the cost.
    QString& cell = index.column() == RoleColumn ? r.name : r.cost;
    const QString text = value.toString();
    // An unchanged value returns true without emitting anything, so views and namesChanged
    // listeners are not woken.
    if (cell == text)
        return true;
    cell = text;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    if (index.column() == RoleColumn)
        emit namesChanged();
    return true;
}

bool RateCardModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Refuses empty or out-of-range spans, so remove never goes past the end of the list.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_rows.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    emit namesChanged();
    return true;
}

int RateCardModel::appendRole()
{
    // Returns the new row so the caller can start editing it.
    const int row = int(m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(Row{});
    endInsertRows();
    return row;
}

QStringList RateCardModel::names() const
{
    QStringList out;
    for (const Row& r : m_rows) {
        const QString name = r.name.trimmed();
        // Duplicates are dropped only when they match exactly after trimming, so "Engineer" and
        // "engineer" both appear.
        if (!name.isEmpty() && !out.contains(name))
            out.append(name);
    }
    return out;
}

bool RateCardModel::roles(QVector<RateCard::Role>* roles, QString* error, int* badRow) const
{
    roles->clear();
    for (int row = 0; row < m_rows.size(); ++row) {
        const QString name = m_rows[row].name.trimmed();
        const QString costText = m_rows[row].cost.trimmed();
        if (name.isEmpty() && costText.isEmpty())
            continue; // a row added and left empty
        // A named row with a blank cost gets 0. A cost without a name is passed on with an empty
        // name, which RateCard::checkRole refuses.
        RateCard::Role role{name, 0};
        // Only whether the cost is a number is checked here; its range and duplicate names are
        // not.
        if (!costText.isEmpty() && !NumberFormat::textToFloat(costText, &role.rate, QLocale())) {
            *error = QCoreApplication::translate("RateCardDialog",
                                                 "The hourly cost of \"%1\" is not a number.")
                         .arg(name);
            *badRow = row;
            return false;
        }
        roles->append(role);
    }
    return true;
}
