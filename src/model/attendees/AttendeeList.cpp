/*
 * Keeps the meeting's attendee rows in a record table with a name, a float "Rate" and a boolean
 * "Checked" mark, and totals the hourly cost of the rows marked present. Per-row reads go through
 * view positions (valueAt), while stored rows are reached by bookmark, so viewPosition shifts
 * stored indexes past a row being inserted. A row's role lives in a carried text field added on
 * first use. setRole, applyRateCard and prepareToSubmit keep the rate in step with the rate card
 * in m_card. While costs are hidden, shownText, enterText and noteAt show and take the role in the
 * rate cell.
 */
#include "attendees/AttendeeList.h"

#include "platform/NumberFormat.h"
#include "records/BatchWalk.h"
#include "records/RateCard.h"

namespace
{

// Lookups by name (value, fieldIndex, setDisplayFormat) depend on these matching the names
// define() gives; "Role" names the carried field, not a table field.
const QString kRate = QStringLiteral("Rate");
const QString kChecked = QStringLiteral("Checked");
const QString kRole = QStringLiteral("Role");

// An empty mark counts as absent.
bool isTrue(const QVariant& v)
{
    // A null value, as an unset boolean field gives, is never converted and reads as false.
    return v.isValid() && v.toBool();
}

} // namespace

AttendeeList::AttendeeList(QObject* parent) : RecordTable(QStringLiteral("DS1"), parent)
{
    // The table defines itself through the same static define() a file reader uses on a plain
    // table, so both get identical fields and indexes.
    define(*this);
}

void AttendeeList::define(RecordTable& table)
{
    table.setDescription(tr("an attendee list"));
    // The order of these three calls gives NameField 0, HourlyCostField 1 and PresentField 2,
    // which the accessors pass to valueAt and setValue; reordering them would make the accessors
    // read the wrong field.
    table.addField(QStringLiteral("Name"), RecordTable::FieldType::String, 30, true);
    table.addField(QStringLiteral("Rate"), RecordTable::FieldType::Float);
    table.addField(QStringLiteral("Checked"), RecordTable::FieldType::Boolean);
    table.addIndex(QStringLiteral("DS1Name"), QStringLiteral("Name"));
    table.addIndex(QStringLiteral("DS1NameDesc"), QStringLiteral("Name"), true);
    // Each order has an ascending and a descending index; the rate and mark orders add Name as a
    // second key, so equal rates or marks list by name.
    table.addIndex(QStringLiteral("DS1Rate"), QStringLiteral("Rate;Name"));
    table.addIndex(QStringLiteral("DS1RateDesc"), QStringLiteral("Rate;Name"), true);
    table.addIndex(QStringLiteral("DS1Checked"), QStringLiteral("Checked;Name"));
    table.addIndex(QStringLiteral("DS1CheckedDesc"), QStringLiteral("Checked;Name"), true);
    table.setIndexName(QStringLiteral("DS1Name"));
}

QString AttendeeList::attendeeName(int row) const
{
    return valueAt(row, NameField).toString();
}

std::optional<double> AttendeeList::hourlyCost(int row) const
{
    // An invalid value means the rate is empty, which is kept apart from a rate of 0.
    const QVariant cost = valueAt(row, HourlyCostField);
    if (!cost.isValid())
        return std::nullopt;
    return cost.toDouble();
}

bool AttendeeList::isPresent(int row) const
{
    return isTrue(valueAt(row, PresentField));
}

namespace
{

// The view position of each stored row: a row being inserted has a place of
// its own in the view, which the stored rows after it make room for.
int viewPosition(const AttendeeList& list, int stored)
{
    // Only in Insert state does the current row take a view position with no stored row behind it;
    // otherwise -1 turns the shift off. Example: inserting at view position 2, stored rows 0 and 1
    // stay put and stored row 2 is read at view position 3.
    const int insert = list.state() == RecordTable::State::Insert ? list.currentRow() : -1;
    return insert >= 0 && stored >= insert ? stored + 1 : stored;
}

} // namespace

QVector<AttendeeList::Person> AttendeeList::presentPeople() const
{
    QVector<Person> people;
    // Bookmarks come in stored order, so i is a stored index and is turned into a view position
    // before each read.
    const QList<Bookmark> rows = bookmarks();
    for (int i = 0; i < rows.size(); ++i) {
        const int position = viewPosition(*this, i);
        if (isPresent(position))
            people.append({rows[i], attendeeName(position)});
    }
    return people;
}

QHash<RecordTable::Bookmark, QString> AttendeeList::namesByRow() const
{
    QHash<Bookmark, QString> names;
    const QList<Bookmark> rows = bookmarks();
    for (int i = 0; i < rows.size(); ++i)
        names.insert(rows[i], attendeeName(viewPosition(*this, i)));
    return names;
}

void AttendeeList::setAttendeeName(const QString& name)
{
    setValue(NameField, name);
}

void AttendeeList::setHourlyCost(double cost)
{
    setValue(HourlyCostField, cost);
}

void AttendeeList::setPresent(bool present)
{
    setValue(PresentField, present);
}

void AttendeeList::appendAttendee(const QString& name, bool present, const QString& role)
{
    append();
    setAttendeeName(name);
    setPresent(present);
    setRole(role);
    submit();
}

void AttendeeList::initNewRow()
{
    // Whoever is added is in the meeting unless unmarked.
    setValue(kChecked, true);
}

long double AttendeeList::presentCostPerHour()
{
    // A pending edit or insert is settled first, so the walk below reads only stored rows and
    // moving the cursor loses no typed value.
    submitOrRevert();
    double sum = 0;
    m_presentCount = 0;
    // The walk is held for the whole loop, which moves the current row from the first row until
    // atEnd().
    BatchWalk walk(*this);
    first();
    while (!atEnd()) {
        const QVariant rate = value(kRate);
        const bool present = isTrue(value(kChecked));
        // A present row with no rate still counts but adds nothing: present rows with rates 40 and
        // empty give a sum of 40 and a count of 2.
        m_presentCount += present ? 1 : 0;
        if (present && rate.isValid())
            sum += rate.toDouble();
        next();
    }
    return sum;
}

double AttendeeList::shownCostPerHour(int* present) const
{
    const int rate = fieldIndex(kRate);
    const int checked = fieldIndex(kChecked);
    double sum = 0;
    int count = 0;
    // Nothing is settled and the cursor does not move; the row being typed in counts with its
    // typed values. `present` may be null when only the sum is wanted.
    for (int i = 0; i < viewRowCount(); ++i) {
        if (!isTrue(valueAt(i, checked)))
            continue;
        ++count;
        const QVariant r = valueAt(i, rate);
        if (r.isValid())
            sum += r.toDouble();
    }
    if (present)
        *present = count;
    return sum;
}

void AttendeeList::setAllPresent(bool present)
{
    // The pending edit is settled before the rows are walked, as in presentCostPerHour.
    submitOrRevert();
    BatchWalk walk(*this);
    {
        // In an order by the mark each post would move its row: the rows stay
        // where they are until every mark is set, then sort once.
        OrderHold hold(*this);
        const QList<Bookmark> rows = bookmarks();
        for (const Bookmark b : rows) {
            // A bookmark that can no longer be reached is skipped; the loop goes on with the rest.
            if (!gotoBookmark(b))
                continue;
            edit();
            setValue(kChecked, present);
            submit();
        }
    }
    // Once the hold has ended, the current row is put on the last row.
    last();
}

void AttendeeList::setRateDecimals(int decimals)
{
    // 0 decimals gives the pattern "0", 2 gives "0.00".
    setDisplayFormat(kRate, decimals == 0
                                ? QStringLiteral("0")
                                : QStringLiteral("0.") + QString(decimals, QLatin1Char('0')));
}

// ---- Roles --------------------------------------------------------------------------

int AttendeeList::roleField() const
{
    // Negative while the table carries no Role field yet; roleAt, role and setRole test for that.
    return carriedFieldIndex(kRole);
}

QString AttendeeList::roleAt(int position) const
{
    const int field = roleField();
    return field < 0 ? QString() : carriedValueAt(position, field);
}

QString AttendeeList::role() const
{
    const int field = roleField();
    return field < 0 ? QString() : carriedValue(field);
}

void AttendeeList::setRole(const QString& role)
{
    // Surrounding blanks are dropped, so a blank role acts as an empty one: it clears the carried
    // value if the field exists, never adds the field and leaves the rate as it is.
    const QString name = role.trimmed();
    int field = roleField();
    if (name.isEmpty()) {
        if (field >= 0)
            setCarriedValue(field, QString());
        return;
    }
    // The field is added only the first time a non-empty role is given, with the width of the rate
    // card's longest name.
    if (field < 0) {
        // Written as a text field after the table's own fields, the way any
        // other program's field is carried.
        DataPacket::CarriedField definition;
        definition.name = kRole;
        definition.definition = {
            {QStringLiteral("attrname"), kRole},
            {QStringLiteral("fieldtype"), QStringLiteral("string")},
            {QStringLiteral("WIDTH"), QString::number(RateCard::MaxNameLength)}};
        field = addCarriedField(definition);
    }
    // The card's spelling is stored when it has one, else the text as given; without a card the
    // text is stored and the rate is left alone.
    const QString spelled = m_card ? m_card->spelling(name) : QString();
    setCarriedValue(field, spelled.isEmpty() ? name : spelled);
    // The rate changes only when the card prices this role; a role the card does not know keeps
    // the row's rate.
    if (const auto rate = m_card ? m_card->rateOf(name) : std::nullopt)
        setValue(kRate, *rate);
}

void AttendeeList::applyRateCard()
{
    const int field = roleField();
    // Nothing is done without a card, while no row has ever had a role, or on an inactive table.
    if (!m_card || field < 0 || !active())
        return;
    if (editing()) {
        // A pending edit that cannot be submitted is reverted, so the error does not stop the
        // update.
        try {
            submitOrRevert();
        } catch (const CorvaloError&) {
            revert();
        }
    }
    // The current row is remembered by bookmark, since the walk moves it and the order may change
    // when the hold ends.
    const Bookmark here = bookmark();
    const int rate = fieldIndex(kRate);
    {
        BatchWalk walk(*this);
        // The rows keep their places until the walk is done, then sort once.
        OrderHold hold(*this);
        for (first(); !atEnd(); next()) {
            const QString name = carriedValue(field);
            if (name.isEmpty())
                continue;
            const auto cardRate = m_card->rateOf(name);
            const QVariant now = value(rate);
            // A row is written only when the card prices its role and the stored rate differs: a
            // role priced 60 with 60 stored is skipped, with an empty rate it gets 60.
            if (!cardRate || (now.isValid() && now.toDouble() == *cardRate))
                continue;
            edit();
            setValue(rate, *cardRate);
            submit();
        }
    }
    // A bookmark of 0 or one no longer reachable leaves the cursor on the first row.
    if (here == 0 || !gotoBookmark(here))
        first();
}

void AttendeeList::setCostsHidden(bool hidden)
{
    // dataChanged is emitted only on an actual change.
    if (m_costsHidden == hidden)
        return;
    m_costsHidden = hidden;
    emit dataChanged();
}

void AttendeeList::prepareToSubmit()
{
    // A rate typed over a role's (or set by the salary dialog) is the row's
    // own from now on.
    const QString name = role();
    if (name.isEmpty() || !m_card)
        return;
    const auto cardRate = m_card->rateOf(name);
    const QVariant now = value(kRate);
    // Example: a role priced 50 whose rate was edited to 55, or emptied, loses its role, so
    // applyRateCard no longer overwrites that rate; a rate still at 50 keeps the role.
    if (cardRate && (!now.isValid() || now.toDouble() != *cardRate))
        setCarriedValue(roleField(), QString());
}

QString AttendeeList::shownText(int position, int field, bool forEdit) const
{
    // Only the rate cell changes while costs are hidden; every other cell, and the rate cell when
    // shown, takes the base text.
    if (!m_costsHidden || field != fieldIndex(kRate))
        return RecordTable::shownText(position, field, forEdit);
    const QString name = roleAt(position);
    // An editor gets the role or empty text, so a typed cost never reaches the editor while
    // hidden.
    if (!name.isEmpty() || forEdit)
        return name;
    // A typed rate reads as "hidden"; an empty rate stays empty.
    return valueAt(position, field).isValid() ? tr("hidden") : QString();
}

void AttendeeList::enterText(int field, const QString& text)
{
    if (field != fieldIndex(kRate)) {
        RecordTable::enterText(field, text);
        return;
    }
    const QString typed = text.trimmed();
    // While costs are hidden the cell's editor holds the role, or nothing
    // for a typed cost: handing that back changes nothing.
    if (m_costsHidden && typed.compare(role(), Qt::CaseInsensitive) == 0) {
        // The compare ignores case, so "manager" handed back for "Manager" goes through setRole
        // and takes the card's spelling again.
        if (!typed.isEmpty())
            setRole(typed);
        return;
    }
    // Checked in order: empty or a number is a typed rate and clears the role; then a name the
    // card prices becomes the role; else, with a non-empty card, the text is refused.
    double number = 0;
    if (typed.isEmpty() || NumberFormat::textToFloat(typed, &number, QLocale())) {
        setRole(QString());
        RecordTable::enterText(field, text);
        return;
    }
    if (m_card && m_card->rateOf(typed)) {
        setRole(typed);
        return;
    }
    if (m_card && !m_card->isEmpty())
        throw CorvaloError(
            tr("'%1' is neither an hourly cost nor a role of the rate card").arg(text));
    // With no card or an empty one, text that is neither a number nor a priced role goes to the
    // base class's own entry.
    RecordTable::enterText(field, text);
}

QString AttendeeList::noteAt(int position, int field) const
{
    if (field != fieldIndex(kRate))
        return QString();
    const QString name = roleAt(position);
    if (name.isEmpty())
        return QString();
    if (m_costsHidden)
        return tr("Role: %1").arg(name);
    // The rate is shown as the base class shows it, so it follows setRateDecimals.
    return tr("Role: %1, %2 an hour").arg(name, RecordTable::shownText(position, field, false));
}
