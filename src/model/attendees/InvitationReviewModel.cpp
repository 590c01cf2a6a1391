/*
 * Holds one row per attendee of an imported invitation, with the user's present choice and role
 * beside the file's data, and shows them as six columns of a Qt table model. setAttendees fills
 * the rows and seeds each role from the rate card; takeCardRoles refills roles the card does not
 * know. setPresent and setRole go through setData, so edits from code and from a view emit the
 * same signals. costs() totals the present rows' rates on whatever card it is given.
 */
#include "attendees/InvitationReviewModel.h"

#include "records/RateCard.h"

#include <QCoreApplication>

InvitationReviewModel::InvitationReviewModel(QObject* parent) : QAbstractTableModel(parent) {}

QString InvitationReviewModel::cardRole(const RateCard& card, const QString& address)
{
    // The role remembered for the address in the card's spelling; an empty spelling falls back to
    // the card's default role.
    const QString role = card.spelling(card.roleForAddress(address));
    return role.isEmpty() ? card.defaultRole() : role;
}

void InvitationReviewModel::setAttendees(const QVector<Invitation::Attendee>& attendees,
                                         const RateCard& card)
{
    // The reset brackets the whole replacement, so views drop the old rows at once.
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(attendees.size());
    for (const Invitation::Attendee& a : attendees)
        m_rows.append({a, a.present, cardRole(card, a.email)});
    endResetModel();
}

void InvitationReviewModel::takeCardRoles(const RateCard& card)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        Row& r = m_rows[row];
        // A role the card spells is kept, so a choice the card knows is never replaced.
        if (!card.spelling(r.role).isEmpty())
            continue;
        const QString role = cardRole(card, r.attendee.email);
        // Only cells whose role changes emit dataChanged, each on its own; choicesChanged is not
        // emitted here.
        if (role == r.role)
            continue;
        r.role = role;
        const QModelIndex cell = index(row, RoleColumn);
        emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    }
}

void InvitationReviewModel::setPresent(int row, bool present)
{
    // Going through setData gives a change from code the same signals as a click in the view.
    setData(index(row, PresentColumn), present ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void InvitationReviewModel::setRole(int row, const QString& role)
{
    setData(index(row, RoleColumn), role, Qt::EditRole);
}

InvitationReviewModel::Costs InvitationReviewModel::costs(const RateCard& card) const
{
    Costs c;
    for (const Row& r : m_rows) {
        if (!r.present)
            continue;
        ++c.present;
        // A role without a cost adds 0 but still counts as present: three present with rates 40,
        // 60 and none give perHour 100, present 3, priced 2.
        const std::optional<double> rate = card.rateOf(r.role);
        c.perHour += rate.value_or(0);
        c.priced += rate ? 1 : 0;
    }
    return c;
}

int InvitationReviewModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int InvitationReviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString InvitationReviewModel::replyText(const QString& status)
{
    if (status == QLatin1String("ACCEPTED"))
        return QCoreApplication::translate("InvitationDialog", "Accepted");
    if (status == QLatin1String("DECLINED"))
        return QCoreApplication::translate("InvitationDialog", "Declined");
    if (status == QLatin1String("TENTATIVE"))
        return QCoreApplication::translate("InvitationDialog", "Tentative");
    if (status == QLatin1String("DELEGATED"))
        return QCoreApplication::translate("InvitationDialog", "Delegated");
    // An empty status and NEEDS-ACTION both read as no reply; any other unknown status is returned
    // unchanged.
    if (status.isEmpty() || status == QLatin1String("NEEDS-ACTION"))
        return QCoreApplication::translate("InvitationDialog", "No reply yet");
    return status;
}

QVariant InvitationReviewModel::data(const QModelIndex& index, int role) const
{
    // checkIndex with IndexIsValid rejects invalid indexes, those of other models and those out of
    // range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const Row& r = m_rows[index.row()];
    if (index.column() == PresentColumn)
        return role == Qt::CheckStateRole ? QVariant(int(r.present ? Qt::Checked : Qt::Unchecked))
                                          : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    switch (index.column()) {
    case NameColumn:
        return r.attendee.name;
    case EmailColumn:
        return r.attendee.email;
    case InvitedColumn:
        // The organizer shows as "Organizer" whatever role the file gives.
        return r.attendee.organizer ? QCoreApplication::translate("InvitationDialog", "Organizer")
                                    : Invitation::roleText(r.attendee.role);
    case ReplyColumn:
        return replyText(r.attendee.status);
    case RoleColumn:
        return r.role;
    default:
        return QVariant();
    }
}

QVariant InvitationReviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case PresentColumn:
        return QCoreApplication::translate("InvitationDialog", "Present");
    case NameColumn:
        return QCoreApplication::translate("InvitationDialog", "Attendee");
    case EmailColumn:
        return QCoreApplication::translate("InvitationDialog", "E-mail");
    case InvitedColumn:
        return QCoreApplication::translate("InvitationDialog", "Invited as");
    case ReplyColumn:
        return QCoreApplication::translate("InvitationDialog", "Reply");
    case RoleColumn:
        return QCoreApplication::translate("InvitationDialog", "Role");
    default:
        return QVariant();
    }
}

Qt::ItemFlags InvitationReviewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    switch (index.column()) {
    case PresentColumn:
        // A check box alone, never selected.
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    case RoleColumn:
        // The flags the role cells have always had.
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled |
               Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    default:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
}

bool InvitationReviewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    Row& r = m_rows[index.row()];
    if (index.column() == PresentColumn && role == Qt::CheckStateRole) {
        // Only Qt::Checked counts as present; a partial check reads as absent.
        const bool present = value.toInt() == Qt::Checked;
        // An unchanged value returns true with no signal, so listeners see no edit; the role text
        // below does the same.
        if (present == r.present)
            return true;
        r.present = present;
    } else if (index.column() == RoleColumn && (role == Qt::EditRole || role == Qt::DisplayRole)) {
        const QString text = value.toString();
        if (text == r.role)
            return true;
        r.role = text;
    } else {
        // Any other column or role is refused.
        return false;
    }
    emit dataChanged(index, index);
    emit choicesChanged();
    return true;
}
