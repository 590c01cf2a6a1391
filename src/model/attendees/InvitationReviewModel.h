#pragma once

#include "files/InvitationImport.h"

#include <QAbstractTableModel>
#include <QVector>

class RateCard;

// The attendees of an imported invitation under review: who is invited, as
// what, their reply, and what the user chooses for each, whether they come
// and their role. The choices start from the file (who declined does not
// come) and from the rate card (the role chosen before for the address, else
// the card's default role).
class InvitationReviewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        PresentColumn,
        NameColumn,
        EmailColumn,
        InvitedColumn,
        ReplyColumn,
        RoleColumn,
        ColumnCount
    };

    // What the rows add up to on a card.
    struct Costs {
        double perHour = 0; // the present attendees' hourly costs together
        int present = 0;
        int priced = 0; // present attendees whose role has a cost on the card
    };

    explicit InvitationReviewModel(QObject* parent = nullptr);

    // The attendees of an event, with the choices they start with.
    void setAttendees(const QVector<Invitation::Attendee>& attendees, const RateCard& card);
    // Rows without a role of the card take the one the card now gives them.
    void takeCardRoles(const RateCard& card);

    const Invitation::Attendee& attendee(int row) const { return m_rows[row].attendee; }
    bool isPresent(int row) const { return m_rows[row].present; }
    void setPresent(int row, bool present);
    // The role as chosen (the card's spelling is the reader's to find).
    QString role(int row) const { return m_rows[row].role; }
    void setRole(int row, const QString& role);
    Costs costs(const RateCard& card) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // An attendee's reply in the user's language; a reply this program does
    // not know stays as the file wrote it.
    static QString replyText(const QString& status);

signals:
    // Whether someone comes or their role changed.
    void choicesChanged();

private:
    struct Row {
        Invitation::Attendee attendee;
        bool present = true;
        QString role;
    };
    static QString cardRole(const RateCard& card, const QString& address);
    QVector<Row> m_rows;
};
