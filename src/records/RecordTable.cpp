/*
 * Keeps a table's rows in memory, sorted by the active index's fields or left in storing order,
 * with a cursor over them and a separate buffer row that holds an edit or a new row until it is
 * posted or dropped. Rows come in from a data packet (a file, a byte array or another table)
 * through installRows, which gives each a fresh bookmark id and sorts them, and toPacket writes
 * them back out. An edit follows a fixed path: edit or startInsert fills the buffer and sets the
 * state, setValue converts values into it, and submit checks required fields and stores the row at
 * its sorted place, or where it stands while an order hold is on. While updates are suspended,
 * data and state changes are only flagged, and they are emitted once when the outermost resume
 * comes.
 */
#include "records/RecordTable.h"

#include "platform/InputFile.h"
#include "platform/NumberFormat.h"
#include "platform/WholeFile.h"
#include "records/RecordValues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

using namespace RecordValues;

namespace
{

// The error that requireActive throws for every operation on an inactive table.
CorvaloError closedError()
{
    return CorvaloError(QCoreApplication::translate(
        "RecordTable", "Cannot perform this operation on a closed dataset"));
}

// Null sorts before every value, so an ascending index lists empty cells first.
int compareValues(RecordTable::FieldType type, const QVariant& a, const QVariant& b)
{
    // An invalid QVariant counts as null. For a descending index compareRows negates this result,
    // so there the empty cells come last.
    const bool aNull = !a.isValid();
    const bool bNull = !b.isValid();
    if (aNull || bNull)
        return aNull == bNull ? 0 : (aNull ? -1 : 1);
    switch (type) {
    case RecordTable::FieldType::String: {
        const QString* x = static_cast<const QString*>(a.constData());
        const QString* y = static_cast<const QString*>(b.constData());
        const int c = QString::compare(*x, *y, Qt::CaseSensitive);
        // Folded to -1, 0 or 1 so that compareRows can negate it for a descending index.
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case RecordTable::FieldType::Float: {
        const double x = a.value<double>();
        const double y = b.value<double>();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case RecordTable::FieldType::Boolean: {
        const bool x = a.value<bool>();
        const bool y = b.value<bool>();
        // false minus true gives -1, so false sorts before true.
        return int(x) - int(y);
    }
    case RecordTable::FieldType::Integer: {
        const int x = a.value<int>();
        const int y = b.value<int>();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
    return 0;
}

// Takes one UTF-16 unit. Below 0x20 only tab, line feed and carriage return pass; above, only
// 0xFFFE and 0xFFFF are refused. Surrogates are sorted out by the caller.
bool isXmlChar(char32_t c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    return c != 0xFFFE && c != 0xFFFF;
}

// Text as a text field stores it: characters that an XML data packet cannot
// carry (control characters, unpaired surrogates) are dropped so that a saved
// table always reads back, and the text is cut to the field's size without
// splitting a surrogate pair.
QString fieldText(const QString& text, int size)
{
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A high surrogate is kept only together with the low surrogate after it, and i skips that
        // partner. A lone high surrogate is dropped.
        if (c.isHighSurrogate()) {
            if (i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                t += c;
                t += text[i + 1];
                ++i;
            }
            continue;
        }
        if (c.isLowSurrogate() || !isXmlChar(c.unicode()))
            continue;
        t += c;
    }
    // The size counts UTF-16 units, and a size of zero or less means no limit. Example: size 3 and
    // "ab" plus a surrogate pair (4 units): t[2] is the high half, so n drops to 2 and the result
    // is "ab", one unit short rather than a split pair.
    if (size > 0 && t.size() > size) {
        qsizetype n = size;
        if (t[n - 1].isHighSurrogate())
            --n;
        t.truncate(n);
    }
    return t;
}

} // namespace

RecordTable::RecordTable(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

RecordTable::~RecordTable() = default;

// ---- Schema -------------------------------------------------------------------

void RecordTable::addField(const QString& name, FieldType type, int size, bool required)
{
    // Stored rows get one more null cell. An empty buffer (no edit under way) is left alone, since
    // edit and startInsert size it when they fill it.
    m_fields.append({{name, type, size, required}, QString()});
    for (Row& r : m_rows)
        r.values.resize(m_fields.size());
    if (m_buffer.values.size() > 0)
        m_buffer.values.resize(m_fields.size());
}

void RecordTable::addIndex(const QString& name, const QString& fields, bool descending)
{
    Index ix;
    ix.name = name;
    // Example: "Name; ;Age" gives the fields Name and Age. The names are checked only when
    // setIndexName resolves them.
    for (const QString& part : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString f = part.trimmed();
        if (!f.isEmpty())
            ix.fields.append(f);
    }
    ix.descending = descending;
    m_indexes.append(ix);
}

int RecordTable::fieldIndex(const QString& name) const
{
    return indexByName(m_fields, name);
}

int RecordTable::fieldOrThrow(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw CorvaloError(tr("Field '%1' not found").arg(name));
    return i;
}

void RecordTable::setDisplayFormat(const QString& field, const QString& format)
{
    m_fields[fieldOrThrow(field)].displayFormat = format;
    notifyData();
}

// ---- Index and order ------------------------------------------------------------

void RecordTable::setIndexName(const QString& name)
{
    // An empty name clears the index. The name and its fields are resolved before anything
    // changes, so a throw leaves the old order in place.
    const int found = name.isEmpty() ? -1 : indexByName(m_indexes, name);
    if (!name.isEmpty() && found < 0)
        throw CorvaloError(tr("Index '%1' not found").arg(name));
    QVector<int> keys;
    if (found >= 0)
        for (const QString& f : m_indexes[found].fields)
            keys.append(fieldOrThrow(f));

    // An inactive table only records the choice, and installRows sorts by it when rows arrive.
    if (!active()) {
        m_activeIndex = found;
        m_sortKeys = keys;
        return;
    }
    // The pending edit is posted first so that its row sorts with the rest. The bookmark is taken
    // after that post, so the cursor follows its row to the row's new place.
    submitPending();
    const Bookmark current = bookmark();
    m_activeIndex = found;
    m_sortKeys = keys;
    sortAll();
    // A bookmark of 0 means there was no current row, and the cursor position is then left as it
    // is.
    if (current != 0)
        m_cur = findBookmark(current);
    notifyRows();
}

QString RecordTable::indexName() const
{
    return m_activeIndex >= 0 ? m_indexes[m_activeIndex].name : QString();
}

// Equal keys fall back to the order of storing (the bookmark), in both
// directions, so rows that tie keep their order through every re-sort and
// through a save and load.
int RecordTable::compareRows(const Row& a, const Row& b) const
{
    // Only the key comparisons are negated for a descending index, not the bookmark tie-break.
    const bool desc = m_activeIndex >= 0 && m_indexes[m_activeIndex].descending;
    for (int k : m_sortKeys) {
        const int c = compareValues(m_fields[k].type, a.values[k], b.values[k]);
        if (c != 0)
            return desc ? -c : c;
    }
    return a.id < b.id ? -1 : (a.id > b.id ? 1 : 0);
}

void RecordTable::sortAll()
{
    m_orderStale = false;
    // Without an index the rows keep the order in which they were stored.
    if (m_sortKeys.isEmpty())
        return;
    // std::sort is not stable, but the bookmark tie-break makes every pair of rows compare
    // unequal, so the result is the same on every sort.
    std::sort(m_rows.begin(), m_rows.end(),
              [this](const Row& a, const Row& b) { return compareRows(a, b) < 0; });
}

// Where `row` belongs among the stored rows when the row at `excluding` (the
// row being re-placed, or -1) is left out; a binary search, so one post costs
// a logarithmic number of comparisons.
int RecordTable::placeFor(const Row& row, int excluding) const
{
    // The row at `excluding` is still in m_rows, so the range is one shorter and positions from
    // `excluding` on read one further. Example: keys [1,3,5,7], the 3 at index 1 edited to 6: mid
    // 1 reads index 2 (5 < 6), lo becomes 2; mid 2 reads index 3 (7), hi becomes 2; the answer is
    // 2.
    int lo = 0;
    int hi = int(m_rows.size()) - (excluding >= 0 ? 1 : 0);
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const int at = (excluding >= 0 && mid >= excluding) ? mid + 1 : mid;
        if (compareRows(m_rows[at], row) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// Whether the row at `position` stands in order with its neighbours.
bool RecordTable::inOrderAt(int position) const
{
    // Only the two neighbours are checked, which is enough to tell whether one row stored in place
    // broke an order that held before.
    if (position > 0 && compareRows(m_rows[position - 1], m_rows[position]) > 0)
        return false;
    if (position + 1 < m_rows.size() && compareRows(m_rows[position], m_rows[position + 1]) > 0)
        return false;
    return true;
}

void RecordTable::releaseOrder()
{
    // Extra releases are ignored. Only the last release sorts, and only if a post left a row out
    // of order.
    if (m_orderHolds == 0)
        return;
    if (--m_orderHolds > 0)
        return;
    if (m_orderStale)
        restoreOrder();
}

// Sorts the rows that posts under a hold left out of order. The cursor follows
// its row; a row being edited is followed by its stored place, and a row being
// inserted keeps its place in the view until it is posted.
void RecordTable::restoreOrder()
{
    // While inserting, keep stays 0, so the cursor keeps the new row's view position.
    Bookmark keep = 0;
    if (m_state == State::Edit)
        keep = m_buffer.id;
    else if (m_state == State::Browse)
        keep = bookmark();
    sortAll();
    if (keep != 0) {
        // If the row is not found, the cursor stays where it was.
        const int i = findBookmark(keep);
        if (i >= 0) {
            m_cur = i;
            m_bof = m_eof = false;
        }
    }
    notifyRows();
}

// ---- Open, close, files -----------------------------------------------------------

void RecordTable::open()
{
    if (active())
        return;
    DataPacket packet;
    // With no file name, or no file there yet, the table opens with no rows.
    if (!m_fileName.isEmpty() && QFileInfo::exists(m_fileName))
        packet = readPacketFile(m_fileName);
    installPacket(std::move(packet));
}

void RecordTable::close()
{
    if (!active())
        return;
    // A pending edit is dropped, not posted.
    discardPending();
    m_rows.clear();
    m_carried.clear();
    m_cur = -1;
    m_eof = m_bof = true;
    setStateTo(State::Inactive);
    notifyRows();
}

void RecordTable::saveToFile(const QString& path)
{
    requireActive();
    // The row being typed is posted first, so the file holds it.
    submitPending();
    WholeFile::write(path, toPacket());
}

QByteArray RecordTable::toPacket() const
{
    // Rows go out in their present order. The buffer is not in m_rows, so an unposted edit is not
    // in the packet.
    return DataPacket{packetFields(), m_carried, {m_rows.cbegin(), m_rows.cend()}}.write();
}

void RecordTable::loadPacket(const QByteArray& packet, const QString& sourceName)
{
    installPacket(parsePacket(packet, sourceName));
}

// The packet is checked against the table's fields as it is read, so that a
// packet of another table is refused as such before anything else about it.
DataPacket RecordTable::parsePacket(const QByteArray& packet, const QString& sourceName) const
{
    // Passes the table's fields, and its description or, when that is empty, its name.
    return DataPacket::read(packet, sourceName, packetFields(),
                            m_description.isEmpty() ? m_name : m_description);
}

QString RecordTable::carriedValueAt(int position, int carriedField) const
{
    // Goes through rowAtView, so a row being edited or inserted shows its buffer's value. A
    // carried index out of range gives a null string.
    const Row* row = rowAtView(position);
    if (!row || carriedField < 0 || carriedField >= row->carried.size())
        return QString();
    return row->carried[carriedField];
}

void RecordTable::dropCarriedFields()
{
    m_carried.clear();
    for (Row& r : m_rows)
        r.carried.clear();
    m_buffer.carried.clear();
}

int RecordTable::carriedFieldIndex(const QString& name) const
{
    return RecordValues::indexByName(m_carried, name);
}

int RecordTable::addCarriedField(const DataPacket::CarriedField& field)
{
    // A name that is already there returns its index and keeps the field as it was.
    const int at = carriedFieldIndex(field.name);
    if (at >= 0)
        return at;
    m_carried.append(field);
    return int(m_carried.size()) - 1;
}

QString RecordTable::carriedValue(int carriedField) const
{
    const Row* row = rowUnderCursor();
    if (!row || carriedField < 0 || carriedField >= row->carried.size())
        return QString();
    return row->carried[carriedField];
}

void RecordTable::setCarriedValue(int carriedField, const QString& value)
{
    requireEditing();
    if (carriedField < 0 || carriedField >= m_carried.size())
        throw CorvaloError(tr("Field index out of range"));
    // The buffer's carried list can be shorter than the table's, for instance when a field was
    // added after the row was loaded, so it grows here.
    if (m_buffer.carried.size() < m_carried.size())
        m_buffer.carried.resize(m_carried.size());
    // QString equality treats null and empty as equal, so nullness is compared too: putting ""
    // over a null value counts as a change, while setting the same value again neither marks the
    // row modified nor notifies.
    if (m_buffer.carried[carriedField] == value &&
        m_buffer.carried[carriedField].isNull() == value.isNull())
        return;
    m_buffer.carried[carriedField] = value;
    m_modified = true;
    notifyData();
}

void RecordTable::takeRows(RecordTable& from)
{
    // Name, type and size are compared field by field in order; the required flag is not compared.
    bool same = from.m_fields.size() == m_fields.size();
    for (int i = 0; same && i < m_fields.size(); ++i)
        same = from.m_fields[i].name == m_fields[i].name &&
               from.m_fields[i].type == m_fields[i].type &&
               from.m_fields[i].size == m_fields[i].size;
    if (!same)
        throw CorvaloError(tr("Cannot take the rows of %1: its fields differ from "
                              "those of %2")
                               .arg(from.name(), name()));
    // Only stored rows go over, as only they go into a packet; the fields the
    // other table carried go with them.
    QVector<Row> rows = std::exchange(from.m_rows, {});
    // The other table is left with no rows and no carried fields. If it is open, installRows
    // leaves it open and empty and drops its pending edit. The rows get fresh bookmarks in this
    // table.
    QList<DataPacket::CarriedField> carried = std::exchange(from.m_carried, {});
    if (from.active())
        from.installRows({});
    m_carried = std::move(carried);
    installRows(std::move(rows));
}

DataPacket RecordTable::readPacketFile(const QString& path) const
{
    // The read is bounded by MaxPacketBytes.
    return parsePacket(InputFile::read(path, MaxPacketBytes), path);
}

void RecordTable::installPacket(DataPacket&& packet)
{
    // The carried field list is replaced as a whole, not merged.
    m_carried = std::move(packet.carried);
    QVector<Row> rows;
    rows.reserve(packet.rows.size());
    for (DataPacket::Row& r : packet.rows)
        rows.append({std::move(r)});
    installRows(std::move(rows));
}

void RecordTable::installRows(QVector<Row>&& rows)
{
    // Every installed row gets a new bookmark from m_nextId, which this file only increments, so
    // bookmarks taken before a reload find nothing after it. The cursor goes to the first row,
    // with eof set only when there are no rows.
    discardPending();
    for (Row& r : rows)
        r.id = m_nextId++;
    m_rows = std::move(rows);
    sortAll();
    m_cur = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    setStateTo(State::Browse);
    notifyRows();
}

// ---- Cursor ---------------------------------------------------------------------------

void RecordTable::first()
{
    requireActive();
    submitPending();
    const int old = m_cur;
    // Posts any pending edit before moving. An empty table gives -1 with bof and eof both set, and
    // cursorMoved is emitted only when the position changed.
    m_cur = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    if (m_cur != old)
        notifyCursor();
}

void RecordTable::last()
{
    requireActive();
    submitPending();
    const int old = m_cur;
    // An empty table gives -1 with bof and eof both set.
    m_cur = int(m_rows.size()) - 1;
    m_eof = true;
    m_bof = m_rows.isEmpty();
    if (m_cur != old)
        notifyCursor();
}

void RecordTable::next()
{
    requireActive();
    submitPending();
    // At the last row only eof is set and no notification goes out.
    if (m_cur + 1 < m_rows.size()) {
        ++m_cur;
        m_bof = m_eof = false;
        notifyCursor();
    } else {
        m_eof = true;
    }
}

void RecordTable::previous()
{
    requireActive();
    submitPending();
    // At the first row only bof is set and no notification goes out.
    if (m_cur > 0) {
        --m_cur;
        m_bof = m_eof = false;
        notifyCursor();
    } else {
        m_bof = true;
    }
}

void RecordTable::setCurrentRow(int position)
{
    requireActive();
    // Example: rows A, B, C sorted by key and A edited to sort after C, then a click on C at
    // position 2: b is C's bookmark, the post makes the order B, C, A, and gotoBookmark finds C at
    // 1. A click on the cursor's own row or on the insert row only posts. If submit throws, the
    // cursor stays.
    if (editing()) {
        // The target is named by the row it shows now, since the post may move rows.
        const bool self = position == m_cur;
        const Row* target = self ? nullptr : rowAtView(position);
        const Bookmark b = target ? target->id : 0;
        submit();
        if (b != 0)
            gotoBookmark(b);
        return;
    }
    if (m_rows.isEmpty())
        return;
    // Example: position 10 among 3 rows goes to 2. Bof and eof are cleared even when the cursor
    // does not move.
    const int p = std::clamp(position, 0, int(m_rows.size()) - 1);
    m_bof = m_eof = false;
    if (p != m_cur) {
        m_cur = p;
        notifyCursor();
    }
}

RecordTable::Bookmark RecordTable::bookmark() const
{
    // 0 stands for no row: the cursor is outside the rows, or on a new row, which gets its
    // bookmark only when posted.
    if (m_state == State::Insert || m_cur < 0 || m_cur >= m_rows.size())
        return 0;
    return m_rows[m_cur].id;
}

// Searches near the place the last post moved a row away from, then outward
// from the cursor: a walk by bookmarks finds its next row close by, even after
// a post has moved the row before it to the other end of the order.
int RecordTable::findBookmark(Bookmark b) const
{
    const int n = int(m_rows.size());
    // The first search covers m_vacated-2 to m_vacated+2, for example 3 to 7 when m_vacated is 5.
    // The second checks start, start-1, start+1, start-2 and so on, and stops once both ends are
    // passed.
    for (int i = std::max(m_vacated - 2, 0); i < std::min(m_vacated + 3, n); ++i)
        if (m_rows[i].id == b)
            return i;
    const int start = std::clamp(m_cur, 0, std::max(n - 1, 0));
    for (int d = 0; d < n; ++d) {
        const int up = start + d;
        const int down = start - d - 1;
        if (up >= n && down < 0)
            break;
        if (up < n && m_rows[up].id == b)
            return up;
        if (down >= 0 && m_rows[down].id == b)
            return down;
    }
    return -1;
}

bool RecordTable::gotoBookmark(Bookmark b)
{
    requireActive();
    submitPending();
    // A pending edit is posted even when the bookmark is 0 or is not found; the call then returns
    // false and the cursor stays.
    const int i = b != 0 ? findBookmark(b) : -1;
    if (i < 0)
        return false;
    m_bof = m_eof = false;
    if (i != m_cur) {
        m_cur = i;
        notifyCursor();
    }
    return true;
}

QList<RecordTable::Bookmark> RecordTable::bookmarks() const
{
    QList<Bookmark> out;
    out.reserve(m_rows.size());
    for (const Row& r : m_rows)
        out.append(r.id);
    return out;
}

// ---- Values --------------------------------------------------------------------------

const RecordTable::Row* RecordTable::rowUnderCursor() const
{
    // While a row is edited or inserted, the cursor's row is the buffer.
    if (editing())
        return &m_buffer;
    if (m_cur >= 0 && m_cur < m_rows.size())
        return &m_rows[m_cur];
    return nullptr;
}

const RecordTable::Row* RecordTable::rowAtView(int position) const
{
    // Example: insert position 1 over stored rows A, B: view 0 is A, view 1 is the buffer, view 2
    // is B. During an edit the buffer stands in for the stored row under the cursor.
    if (m_state == State::Insert) {
        if (position == m_insertPos)
            return &m_buffer;
        if (position > m_insertPos)
            --position;
    } else if (m_state == State::Edit && position == m_cur) {
        return &m_buffer;
    }
    if (position < 0 || position >= m_rows.size())
        return nullptr;
    return &m_rows[position];
}

QVariant RecordTable::value(int field) const
{
    const Row* r = rowUnderCursor();
    if (!r || field < 0 || field >= r->values.size())
        return QVariant();
    return r->values[field];
}

QVariant RecordTable::valueAt(int position, int field) const
{
    const Row* r = rowAtView(position);
    if (!r || field < 0 || field >= r->values.size())
        return QVariant();
    return r->values[field];
}

bool RecordTable::isInsertRow(int position) const
{
    return m_state == State::Insert && position == m_insertPos;
}

void RecordTable::setValue(int field, const QVariant& v)
{
    requireEditing();
    if (field < 0 || field >= m_fields.size())
        throw CorvaloError(tr("Field index out of range"));
    // convertValue throws on bad input before the buffer changes. The row is marked modified even
    // when the value is the same.
    m_buffer.values[field] = convertValue(m_fields[field], v);
    m_modified = true;
    notifyData();
}

QVariant RecordTable::convertText(const Field& f, const QString& text) const
{
    // Empty text is null for every type, and for a text field so is text that is empty after
    // fieldText filters it.
    if (text.isEmpty())
        return QVariant();
    switch (f.type) {
    case FieldType::String: {
        const QString t = fieldText(text, f.size);
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case FieldType::Float: {
        double d = 0;
        // Parsed with the current locale by NumberFormat. A failure throws with a message naming
        // the text.
        if (!NumberFormat::textToFloat(text, &d, QLocale()))
            throw CorvaloError(floatError(text));
        return QVariant(d);
    }
    case FieldType::Integer: {
        int x = 0;
        if (!NumberFormat::textToInt(text, &x, QLocale()))
            throw CorvaloError(intError(text));
        return QVariant(x);
    }
    case FieldType::Boolean: {
        const QString t = text.trimmed();
        // Only "true" or "false" in any case, or "1" or "0", after trimming; "yes" throws.
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1"))
            return QVariant(true);
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
            return QVariant(false);
        throw CorvaloError(boolError(text));
    }
    }
    return QVariant();
}

// Program code hands over values of its own types; text goes the way typed text goes.
QVariant RecordTable::convertValue(const Field& f, const QVariant& v) const
{
    if (!v.isValid())
        return QVariant();
    // A QString takes the typed-text path even for a number field, so it is parsed by locale.
    if (v.metaType() == QMetaType::fromType<QString>())
        return convertText(f, *static_cast<const QString*>(v.constData()));
    switch (f.type) {
    case FieldType::String:
        return convertText(f, v.toString());
    case FieldType::Float: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // NaN and infinities are refused as well as values that do not convert.
        if (!ok || !std::isfinite(d))
            throw CorvaloError(floatError(v.toString()));
        return QVariant(d);
    }
    case FieldType::Integer: {
        const int id = v.metaType().id();
        // Within half a unit of the int range, d is rounded half to even: 2.5 gives 2, 3.5 gives
        // 4. INT_MAX + 0.5 passes the first check but rounds to the even 2147483648, which the
        // second check refuses.
        if (id == QMetaType::Double || id == QMetaType::Float) {
            const double d = v.toDouble();
            if (!std::isfinite(d) || d < double(INT_MIN) - 0.5 || d > double(INT_MAX) + 0.5)
                throw CorvaloError(intError(v.toString()));
            const auto r = static_cast<long long>(NumberFormat::roundHalfEven(d));
            if (r < INT_MIN || r > INT_MAX)
                throw CorvaloError(intError(v.toString()));
            return QVariant(int(r));
        }
        bool ok = false;
        // Other types go through toLongLong, so a qlonglong of 5000000000 throws.
        const qlonglong x = v.toLongLong(&ok);
        if (!ok || x < INT_MIN || x > INT_MAX)
            throw CorvaloError(intError(v.toString()));
        return QVariant(int(x));
    }
    case FieldType::Boolean:
        // A bool is kept as it is. A number gives true when it is not zero (0.0 false, 2 true);
        // anything else throws.
        if (v.metaType().id() == QMetaType::Bool)
            return v;
        if (v.canConvert<double>()) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (ok)
                return QVariant(d != 0);
        }
        throw CorvaloError(boolError(v.toString()));
    }
    return QVariant();
}

QString RecordTable::formatValue(int field, const QVariant& v, bool forEdit) const
{
    if (!v.isValid() || field < 0 || field >= m_fields.size())
        return QString();
    const Field& f = m_fields[field];
    switch (f.type) {
    case FieldType::String:
        return v.value<QString>();
    case FieldType::Float: {
        const double d = v.value<double>();
        // Editing shows the general format, so the user edits the full number whatever the display
        // format is.
        if (forEdit || f.displayFormat.isEmpty())
            return NumberFormat::formatGeneral(d, QLocale());
        return NumberFormat::formatFloat(f.displayFormat, d, QLocale());
    }
    case FieldType::Boolean:
        // Not translated, so convertText reads these words back as they are, in any case.
        return v.value<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Integer:
        return QString::number(v.value<int>());
    }
    return QString();
}

QString RecordTable::shownText(int position, int field, bool forEdit) const
{
    return formatValue(field, valueAt(position, field), forEdit);
}

// Every cell has an empty note.
QString RecordTable::noteAt(int, int) const
{
    return QString();
}

// ---- Row states ----------------------------------------------------------------------

void RecordTable::edit()
{
    requireActive();
    // While a row is already being edited or inserted, nothing happens. The buffer is a copy of
    // the stored row, so revert only has to drop it.
    if (editing())
        return;
    // Typing into an empty table starts its first row.
    if (m_rows.isEmpty()) {
        startInsert(true);
        return;
    }
    if (m_cur < 0)
        m_cur = 0;
    m_buffer = m_rows[m_cur];
    m_modified = false;
    setStateTo(State::Edit);
}

void RecordTable::startInsert(bool toEnd)
{
    requireActive();
    submitPending();
    // Any pending edit is posted first. The new row stands in front of the cursor's row, or after
    // the last row when toEnd is set, and the cursor moves onto it.
    const int pos = toEnd ? int(m_rows.size()) : std::max(m_cur, 0);
    m_buffer = Row{};
    m_buffer.values.resize(m_fields.size());
    m_insertPos = pos;
    m_cur = pos;
    m_modified = false;
    // The state is set before the handlers run, so they can set values, which requires an edit or
    // insert state. If they throw, the new row is dropped, the state returns to Browse and the
    // exception goes on to the caller.
    setStateTo(State::Insert);
    try {
        initNewRow();
        emit rowStarted();
    } catch (...) {
        discardPending();
        setStateTo(State::Browse);
        notifyRows();
        throw;
    }
    // What the new-row handler put in is the row's start, not a change by the user.
    m_modified = false;
    m_bof = m_eof = false;
    notifyRows();
    emit rowInserted();
}

void RecordTable::submit()
{
    requireActive();
    if (!editing())
        return;
    // A grid may still hold text the user typed into a cell: it goes into the
    // row before the row is stored, whoever asked for the post.
    emit aboutToSubmit();
    // Handlers of aboutToSubmit may post or drop the row themselves, so the state is checked
    // again, as it is after prepareToSubmit.
    if (!editing())
        return;
    try {
        prepareToSubmit();
        if (!editing())
            return;
        // An invalid QVariant is a null value. On failure submitFailed is emitted and the error
        // rethrown, and the row stays in the buffer in its state, so the user can correct it.
        for (int i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].required && !m_buffer.values[i].isValid())
                throw CorvaloError(tr("Field '%1' must have a value").arg(m_fields[i].name));
    } catch (const CorvaloError& e) {
        emit submitFailed(e.message());
        throw;
    }

    Row row = std::move(m_buffer);
    m_buffer = Row{};
    // Under a hold the row is stored where it stands (see holdOrder).
    const bool inPlace = m_sortKeys.isEmpty() || m_orderHolds > 0;
    if (m_state == State::Insert) {
        // A new row gets its bookmark only here, when it is posted.
        row.id = m_nextId++;
        const int q = inPlace ? m_insertPos : placeFor(row, -1);
        m_rows.insert(q, std::move(row));
        m_cur = q;
        if (!m_sortKeys.isEmpty() && !inOrderAt(q))
            m_orderStale = true;
    } else {
        const int p = m_cur;
        const int q = inPlace ? p : placeFor(row, p);
        m_rows[p] = std::move(row);
        // Recorded so that findBookmark looks near the place this row left.
        m_vacated = p;
        auto base = m_rows.begin();
        // Example: p 1 and q 2 in [1,6,5,7]: rotate(base+1, base+2, base+3) gives [1,5,6,7]. With
        // q below p the row moves up and the rows in between move down by one.
        if (q > p)
            std::rotate(base + p, base + p + 1, base + q + 1);
        else if (q < p)
            std::rotate(base + q, base + p, base + p + 1);
        m_cur = q;
        if (!m_sortKeys.isEmpty() && !inOrderAt(q))
            m_orderStale = true;
    }
    m_insertPos = -1;
    m_modified = false;
    m_bof = m_eof = false;
    setStateTo(State::Browse);
    notifyRows();
    emit rowSubmitted();
}

void RecordTable::revert()
{
    if (!editing())
        return;
    discardPending();
    setStateTo(State::Browse);
    notifyRows();
    emit rowReverted();
}

// Drops a pending edit or new row without events; the cursor goes back to the
// row that was under it.
void RecordTable::discardPending()
{
    if (m_state == State::Insert) {
        // The cursor goes back to the row the new row stood in front of, or to the last row when
        // it was inserted at the end: for 3 rows and insert position 3 it becomes 2. The state is
        // left for the caller to change.
        m_cur = m_rows.isEmpty() ? -1 : std::min(m_insertPos, int(m_rows.size()) - 1);
        if (m_rows.isEmpty())
            m_bof = m_eof = true;
    }
    m_buffer = Row{};
    m_insertPos = -1;
    m_modified = false;
}

void RecordTable::removeCurrentRow()
{
    requireActive();
    // Deleting the row being inserted only drops it. Deleting a row under edit drops the edit and
    // removes the stored row.
    if (m_state == State::Insert) {
        revert();
        return;
    }
    if (m_rows.isEmpty() || m_cur < 0)
        throw CorvaloError(tr("Cannot perform this operation on an empty dataset"));
    if (m_state == State::Edit) {
        discardPending();
        setStateTo(State::Browse);
    }
    m_rows.remove(m_cur);
    // The cursor keeps its position, which now holds the next row.
    if (m_rows.isEmpty()) {
        m_cur = -1;
        m_bof = m_eof = true;
    } else if (m_cur >= m_rows.size()) {
        // The last row went: a walk that deletes as it goes is at its end.
        m_cur = int(m_rows.size()) - 1;
        m_eof = true;
        m_bof = false;
    } else {
        m_bof = m_eof = false;
    }
    notifyRows();
    emit rowRemoved();
}

void RecordTable::removeAllRows()
{
    // Carried fields are kept, and no rowRemoved is emitted.
    requireActive();
    discardPending();
    m_rows.clear();
    m_cur = -1;
    m_bof = m_eof = true;
    setStateTo(State::Browse);
    notifyRows();
}

void RecordTable::submitOrRevert()
{
    if (!editing())
        return;
    // Text still in a grid's cell editor counts as a change.
    emit aboutToSubmit();
    if (!editing())
        return;
    // An edit that changed nothing is dropped, so it is not checked for required fields.
    if (m_modified)
        submit();
    else
        revert();
}

void RecordTable::submitPending()
{
    if (editing())
        submit();
}

void RecordTable::requireActive() const
{
    if (m_state == State::Inactive)
        throw closedError();
}

void RecordTable::requireEditing() const
{
    requireActive();
    if (!editing())
        throw CorvaloError(tr("Dataset not in edit or insert mode"));
}

void RecordTable::setStateTo(State s)
{
    // Only a real change of state notifies.
    if (m_state == s)
        return;
    m_state = s;
    notifyState();
}

// ---- Notifications ---------------------------------------------------------------------

void RecordTable::suspendUpdates()
{
    // Suspends nest, and only the outermost emits batchStarting.
    if (++m_disabled == 1)
        emit batchStarting();
}

void RecordTable::resumeUpdates()
{
    // An extra resume is ignored. The outermost resume emits batchEnding, then any flagged data
    // and state changes, in that order, then cursorMoved, which it always emits.
    if (m_disabled == 0)
        return;
    if (m_disabled == 1)
        emit batchEnding();
    if (--m_disabled > 0)
        return;
    const bool data = m_pendingData;
    const bool state = m_pendingState;
    m_pendingData = m_pendingState = false;
    if (data)
        emit dataChanged();
    if (state)
        emit stateChanged();
    emit cursorMoved();
}

void RecordTable::notifyRows()
{
    notifyData();
    notifyCursor();
}

void RecordTable::notifyData()
{
    // While suspended, the change is only flagged for resumeUpdates to emit.
    if (m_disabled > 0)
        m_pendingData = true;
    else
        emit dataChanged();
}

// Resuming the notifications always tells the views where the cursor is.
void RecordTable::notifyCursor()
{
    // Cursor moves while suspended are not flagged, since resumeUpdates always emits cursorMoved.
    if (m_disabled == 0)
        emit cursorMoved();
}

void RecordTable::notifyState()
{
    if (m_disabled > 0)
        m_pendingState = true;
    else
        emit stateChanged();
}
