#pragma once

#include "records/RecordTable.h"

#include <QHash>

#include <optional>

class RateCard;

// The meeting's attendees: a name, an hourly cost and a present mark per row.
// New attendees start present. A row may name a role of the rate card instead
// of a typed hourly cost: the packet field "Role", which the table carries
// like any field of another program, so that a program that does not know it
// still reads the rate the row was given. The rate of such a row is the
// card's, and follows the card.
class AttendeeList : public RecordTable
{
    Q_OBJECT
public:
    explicit AttendeeList(QObject* parent = nullptr);
    // The attendee table's fields and sort indexes on any table (a file's
    // reader fills a plain one before the meeting takes its rows).
    static void define(RecordTable& table);

    // The table's fields, in the order define() gives them.
    enum Field { NameField, HourlyCostField, PresentField };

    // A row at a view position (the row being typed in as typed).
    QString attendeeName(int row) const;
    // None when the row has no hourly cost.
    std::optional<double> hourlyCost(int row) const;
    // An empty mark counts as absent.
    bool isPresent(int row) const;
    // The row being edited or inserted.
    void setAttendeeName(const QString& name);
    void setHourlyCost(double cost);
    void setPresent(bool present);
    // A new attendee at the end of the list, stored at once; an empty role
    // leaves the hourly cost empty.
    void appendAttendee(const QString& name, bool present, const QString& role);

    // What the present attendees cost per hour together; the row being typed
    // in is settled first. Also counts them (presentCount()).
    long double presentCostPerHour();
    // The same from the rows as they stand, the row being typed in as typed,
    // without settling it; `present` counts the present attendees.
    double shownCostPerHour(int* present) const;
    // Present attendees at the last presentCostPerHour().
    int presentCount() const { return m_presentCount; }
    // The present attendees in the list's order, each by its row's bookmark
    // and name (the rows as stored: a row being typed in is not one yet).
    struct Person {
        Bookmark row = 0;
        QString name;
    };
    QVector<Person> presentPeople() const;
    // The stored rows' names by bookmark; a row that is gone is not there.
    QHash<Bookmark, QString> namesByRow() const;
    // Marks everybody present or absent; the list sorts once at the end.
    void setAllPresent(bool present);
    // Hourly costs show with the meeting's decimals (0 to 4).
    void setRateDecimals(int decimals);

    // ---- Roles --------------------------------------------------------------
    // The card roles are read from; none: roles are only carried.
    void setRateCard(const RateCard* card) { m_card = card; }
    // The role of the row at a view position, or of the current row; empty
    // for a typed hourly cost.
    QString roleAt(int position) const;
    QString role() const;
    // Gives the row being edited a role and the card's rate for it; an empty
    // role leaves the rate as it is and makes it a typed one.
    void setRole(const QString& role);
    // Sets the card's rate on every row whose role the card holds (rows of a
    // role the card does not hold keep the rate they have).
    void applyRateCard();
    // Hourly costs read as the rows' roles in views (a shared screen); a
    // typed cost reads as hidden.
    void setCostsHidden(bool hidden);
    bool costsHidden() const { return m_costsHidden; }

protected:
    void initNewRow() override;
    void prepareToSubmit() override;
    QString shownText(int position, int field, bool forEdit) const override;
    void enterText(int field, const QString& text) override;
    QString noteAt(int position, int field) const override;

private:
    int roleField() const;

    const RateCard* m_card = nullptr;
    bool m_costsHidden = false;
    int m_presentCount = 0;
};
