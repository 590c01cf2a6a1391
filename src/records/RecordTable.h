#pragma once

#include "platform/Error.h"
#include "records/DataPacket.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class QIODevice;

// An in-memory table with typed fields, named sort indexes, a cursor and row
// states, bound to a file in the XML data-packet layout of the meeting files.
// The attendee table and the agenda table are instances of it.
class RecordTable : public QObject
{
    Q_OBJECT
public:
    using FieldType = DataPacket::FieldType;
    enum class State { Inactive, Browse, Edit, Insert };
    using Bookmark = quint64;

    // A field as a packet defines it, and how the table shows its values.
    struct Field : DataPacket::Field {
        QString displayFormat; // picture pattern for reals ("0.00"); empty = general
    };
    struct Index {
        QString name;
        QStringList fields;
        bool descending = false;
    };

    // The largest packet file read: far beyond any meeting, small enough that a
    // stray huge file is refused before it is read.
    static constexpr qint64 MaxPacketBytes = 64 * 1024 * 1024;

    explicit RecordTable(const QString& name, QObject* parent = nullptr);
    ~RecordTable() override;
    const QString& name() const { return m_name; }

    // Schema (defined before the table is opened).
    void addField(const QString& name, FieldType type, int size = 0, bool required = false);
    void addIndex(const QString& name, const QString& fields, bool descending = false);
    int fieldCount() const { return m_fields.size(); }
    const Field& field(int i) const { return m_fields[i]; }
    int fieldIndex(const QString& name) const; // -1 when there is no such field
    void setDisplayFormat(const QString& field, const QString& format);

    // What the table holds, as a user would call it ("an attendee list"): a
    // packet that lacks one of the table's fields, or holds it with another
    // type, is refused as "... is not an attendee list: it has no field 'Name'".
    void setDescription(const QString& description) { m_description = description; }
    const QString& description() const { return m_description; }

    // Fields of a loaded packet that the table does not know (another
    // program's additions). Their definitions and values are carried through
    // unchanged to every packet the table writes, after the table's own fields;
    // rows added here leave them empty.
    int carriedFieldCount() const { return int(m_carried.size()); }
    QString carriedFieldName(int i) const { return m_carried[i].name; }
    // The value of a carried field in the row at a view position, as the
    // packet wrote it; a null text when the row does not have it.
    QString carriedValueAt(int position, int carriedField) const;
    // Forgets the carried fields and their values (a new meeting).
    void dropCarriedFields();
    // A carried field by its name (the exact spelling first, then in any
    // case); -1 when the table carries none of that name.
    int carriedFieldIndex(const QString& name) const;
    // Carries a field of this definition from now on (rows so far leave it
    // empty), unless one of that name is carried already; its index.
    int addCarriedField(const DataPacket::CarriedField& field);
    // The carried value of the current row (the edit buffer while editing),
    // and setting it in a row being edited; a null text is no value.
    QString carriedValue(int carriedField) const;
    void setCarriedValue(int carriedField, const QString& value);

    // The active index, switched by name; the rows stay, only their order changes.
    void setIndexName(const QString& name);
    QString indexName() const;

    // File binding: opening a bound table loads its file (a file that does not
    // exist opens as an empty table). Throws CorvaloError on a bad file and
    // keeps the rows it held.
    void setFileName(const QString& path) { m_fileName = path; }
    const QString& fileName() const { return m_fileName; }
    void open();
    void close();
    bool active() const { return m_state != State::Inactive; }

    // Writes the table (a pending edit is posted first) as an XML data packet,
    // whole or not at all. Throws CorvaloError with the system's message.
    void saveToFile(const QString& path);
    // Replaces the rows by those of the file. On any error the table keeps what
    // it held and a CorvaloError names the file and the reason. Only a regular
    // file of at most MaxPacketBytes is read.
    void loadFromFile(const QString& path) { installPacket(readPacketFile(path)); }
    QByteArray toPacket() const;
    // Parses a packet into rows for this table's fields; throws on a bad packet.
    void loadPacket(const QByteArray& packet, const QString& sourceName);
    // Replaces the rows by the stored rows of a table with the same fields
    // (one read on the side), as loading that table's packet would, without
    // writing and parsing the packet; the other table is left empty. Throws
    // when the fields differ.
    void takeRows(RecordTable& from);

    // Cursor over the rows in the active order. While a row is being inserted
    // it has a place of its own in that order (where it was inserted).
    int rowCount() const { return m_rows.size(); }
    // Rows plus a row being inserted.
    int viewRowCount() const { return int(m_rows.size()) + (m_state == State::Insert ? 1 : 0); }
    int currentRow() const { return m_cur; } // position in the view, -1 when empty
    bool isEmpty() const { return m_rows.isEmpty(); }
    bool atEnd() const { return m_eof; }
    bool atStart() const { return m_bof; }
    void first();
    void last();
    void next();
    void previous();
    void setCurrentRow(int position); // posts a pending edit first, like any move

    Bookmark bookmark() const;
    bool gotoBookmark(Bookmark b);
    QList<Bookmark> bookmarks() const; // every stored row, in the active order

    // Values of the current row (the edit buffer while editing or inserting).
    QVariant value(const QString& field) const { return value(fieldOrThrow(field)); }
    QVariant value(int field) const;
    bool isNull(const QString& field) const { return !value(field).isValid(); }
    // Sets a value; the table must be in edit or insert. An invalid QVariant empties it.
    void setValue(const QString& field, const QVariant& v) { setValue(fieldOrThrow(field), v); }
    void setValue(int field, const QVariant& v);
    // Text entry as a user types it: converted with the user's locale; text
    // that does not convert throws "'abc' is not a valid floating point value".
    // A table of its own may take some text its own way (enterText).
    void setText(int field, const QString& text) { enterText(field, text); }
    // The current row, shown by the display format or as it is edited.
    QString displayText(int field) const { return formatValue(field, value(field), false); }
    QString editText(int field) const { return formatValue(field, value(field), true); }
    // Values at any view position, for grids (does not move the cursor).
    QVariant valueAt(int position, int field) const;
    QString displayTextAt(int position, int field) const
    {
        return shownText(position, field, false);
    }
    QString editTextAt(int position, int field) const { return shownText(position, field, true); }
    // A note on a cell for views (a tool tip); empty for none.
    virtual QString noteAt(int position, int field) const;
    bool isInsertRow(int position) const;

    State state() const { return m_state; }
    // A row is being edited or inserted.
    bool editing() const { return m_state == State::Edit || m_state == State::Insert; }
    bool modified() const { return m_modified; }
    void edit();
    void insert() { startInsert(false); } // a new row at the cursor
    void append() { startInsert(true); }  // a new row at the end
    void submit();
    void revert();
    void removeCurrentRow();
    void removeAllRows();
    void submitPending(); // posts a pending edit
    // Ends a pending row the way leaving it in a grid does: a row with changes
    // is posted (a failing post throws and the row stays), a row nobody changed
    // (a new row never typed into, an edit that changed nothing) is dropped.
    void submitOrRevert();

    // Suspends the notifications to views (nestable). Resuming the last level
    // sends one refresh. Views bound to the table let go of it for the batch
    // (batchStarting) and take it again before the refresh (batchEnding).
    void suspendUpdates();
    void resumeUpdates();
    bool updatesSuspended() const { return m_disabled > 0; }

    // Holds the row order (nestable). While it is held a posted row stays
    // where it stands, also when its key changed, and a new row stays where it
    // was inserted, so a walk that changes the key of every row neither skips
    // nor revisits rows and costs one sort instead of a shift of the rows per
    // post. Releasing the last hold sorts once; the cursor stays on its row.
    // Switching the index or loading rows sorts at once, held or not.
    void holdOrder() { ++m_orderHolds; }
    void releaseOrder();
    bool orderHeld() const { return m_orderHolds > 0; }

    // Holds a table's order for the lifetime of the guard.
    class OrderHold
    {
    public:
        explicit OrderHold(RecordTable& table) : m_table(table) { m_table.holdOrder(); }
        ~OrderHold() { m_table.releaseOrder(); }
        OrderHold(const OrderHold&) = delete;
        OrderHold& operator=(const OrderHold&) = delete;

    private:
        RecordTable& m_table;
    };

    // Views hand over pending input (text typed into a grid's cell) before a
    // command acts on the row; false when the table refused some of it (the
    // view has shown why). A post does the same by itself, through aboutToSubmit.
    bool takeInput()
    {
        bool taken = true;
        emit inputWanted(&taken);
        return taken;
    }

signals:
    void dataChanged();            // rows, order or values changed: views refresh
    void cursorMoved();            // the current row changed
    void stateChanged();           // browse/edit/insert changed
    void aboutToSubmit();            // a row is about to be posted: views hand over pending input
    void inputWanted(bool* taken); // as takeInput asks; a view that fails sets *taken false
    void batchStarting();          // the first level of suspendUpdates
    void batchEnding();            // the last level of resumeUpdates, before its refresh
    // The row events, after the table has done its part.
    void rowStarted(); // a new row was started and filled with its defaults
    void rowInserted();
    void rowSubmitted();
    void rowRemoved();
    void rowReverted();
    // A post failed, before the error goes on to the caller.
    void submitFailed(const QString& message);

protected:
    // A new row's defaults; an error drops the new row.
    virtual void initNewRow() {}
    // Last changes to a row before it is stored; an error stops the post.
    virtual void prepareToSubmit() {}
    // How a field of the row at a view position reads in a view and in its
    // cell editor: by default its value in the field's format.
    virtual QString shownText(int position, int field, bool forEdit) const;
    // Typed text for a field of the row being edited: by default converted
    // to the field's type in the user's locale.
    virtual void enterText(int field, const QString& text) { setValue(field, QVariant(text)); }

private:
    // A row as a packet holds it, and the bookmark it is stored under.
    struct Row : DataPacket::Row {
        Bookmark id = 0;
    };
    int compareRows(const Row& a, const Row& b) const;
    void sortAll();
    int placeFor(const Row& row, int excluding) const;
    bool inOrderAt(int position) const;
    void restoreOrder();
    void notifyRows(); // the rows and the cursor changed
    void notifyData();
    void notifyCursor();
    void notifyState();
    void requireActive() const;
    void requireEditing() const;
    const Row* rowUnderCursor() const;
    QVariant convertText(const Field& f, const QString& text) const;
    QVariant convertValue(const Field& f, const QVariant& v) const;
    void setStateTo(State s);
    int fieldOrThrow(const QString& name) const;
    const Row* rowAtView(int position) const;
    int findBookmark(Bookmark b) const;
    void discardPending();
    void startInsert(bool toEnd);
    QList<DataPacket::Field> packetFields() const { return {m_fields.cbegin(), m_fields.cend()}; }
    DataPacket parsePacket(const QByteArray& packet, const QString& sourceName) const;
    DataPacket readPacketFile(const QString& path) const;
    void installRows(QVector<Row>&& rows);
    void installPacket(DataPacket&& packet);
    QString formatValue(int field, const QVariant& v, bool forEdit) const;

    QString m_name;
    QString m_description;
    QList<Field> m_fields;
    QList<DataPacket::CarriedField> m_carried;
    QList<Index> m_indexes;
    int m_activeIndex = -1;
    QVector<Row> m_rows; // in the active order
    Row m_buffer;        // edit or insert buffer
    int m_insertPos = -1;
    int m_cur = -1;
    int m_vacated = -1; // where the last post moved a row away from
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
    bool m_modified = false;
    Bookmark m_nextId = 1;
    QString m_fileName;
    int m_disabled = 0;
    bool m_pendingData = false;
    bool m_pendingState = false;
    QVector<int> m_sortKeys; // field indexes of the active index
    int m_orderHolds = 0;
    bool m_orderStale = false; // a post under a hold left a row out of order
};
