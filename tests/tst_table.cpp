/*
 * Exercises RecordTable, an in-memory table with typed fields, named indexes, an edit cursor and
 * an XML data packet format, through Qt Test slots grouped by ordering, row states, notifications,
 * display and packets. The helpers in the anonymous namespace build the two field layouts, seed
 * five attendee rows, read rows back as a view sees them, and turn a thrown error into its message
 * so a test can compare it. HookedTable overrides the two protected hooks so tests can record when
 * new-row defaults and pre-post changes run. init resets the default locale before each test, and
 * the packet tests pin the writer's exact bytes.
 */
#include "agenda/Agenda.h"
#include "attendees/AttendeeList.h"
#include "platform/Error.h"
#include "records/DataPacket.h"
#include "records/RecordTable.h"

#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

using FT = RecordTable::FieldType;

// Builds the attendee layout: Name, Rate and Checked, then six indexes in ascending and descending
// pairs. Each index other than the name index ends in Name, so rows that tie on Rate or Checked
// are ordered by name. The later tests depend on Name being required and 30 wide: posts without a
// name are refused and longer text is cut. DS1Name is left active, so the default view order is by
// name.
void defineAttendees(RecordTable& t)
{
    // The fourth argument marks the field required; the packet writer emits it as required="true"
    // along with WIDTH="30".
    t.addField(QStringLiteral("Name"), FT::String, 30, true);
    t.addField(QStringLiteral("Rate"), FT::Float);
    t.addField(QStringLiteral("Checked"), FT::Boolean);
    t.addIndex(QStringLiteral("DS1Name"), QStringLiteral("Name"));
    t.addIndex(QStringLiteral("DS1NameDesc"), QStringLiteral("Name"), true);
    // Key fields are joined by a semicolon: "Rate;Name" sorts by Rate first, then by Name among
    // equal rates.
    t.addIndex(QStringLiteral("DS1Rate"), QStringLiteral("Rate;Name"));
    t.addIndex(QStringLiteral("DS1RateDesc"), QStringLiteral("Rate;Name"), true);
    t.addIndex(QStringLiteral("DS1Checked"), QStringLiteral("Checked;Name"));
    t.addIndex(QStringLiteral("DS1CheckedDesc"), QStringLiteral("Checked;Name"), true);
    // The active index can be chosen before open; indexOrder relies on this for its second table.
    t.setIndexName(QStringLiteral("DS1Name"));
}

// Builds the agenda layout: five fields and one ascending index on No. No field is required, so
// any appended row posts, and No is column 0, which names() reads.
void defineAgenda(RecordTable& t)
{
    t.addField(QStringLiteral("No"), FT::Integer);
    t.addField(QStringLiteral("Item"), FT::String, 50);
    t.addField(QStringLiteral("Time"), FT::Integer);
    t.addField(QStringLiteral("BaseTime"), FT::Integer);
    t.addField(QStringLiteral("BaseCost"), FT::Float);
    t.addIndex(QStringLiteral("DS2No"), QStringLiteral("No"));
    t.setIndexName(QStringLiteral("DS2No"));
}

// Appends one row, sets its three fields and posts it. The values are QVariants, so passing an
// invalid QVariant leaves that field empty, as for Carl's rate. The submit throws when the name is
// empty, so each caller passes a name.
void addAttendee(RecordTable& t, const QVariant& name, const QVariant& rate,
                 const QVariant& checked)
{
    t.append();
    t.setValue(QStringLiteral("Name"), name);
    t.setValue(QStringLiteral("Rate"), rate);
    t.setValue(QStringLiteral("Checked"), checked);
    t.submit();
}

// The five attendees of the ordering tests, stored in this order: two "Bob"s
// tie on the name, "alice" is lower case, Carl has no rate, Anna no mark.
void addFive(RecordTable& t)
{
    // Under DS1Name these five rows show as Anna, Bob(20), Bob(30), Carl, alice. The two Bobs keep
    // their posting order, and the lower-case "alice" sorts after every capitalised name.
    addAttendee(t, QStringLiteral("Bob"), 20.0, true);
    addAttendee(t, QStringLiteral("alice"), 20.0, false);
    addAttendee(t, QStringLiteral("Carl"), QVariant(), true);
    addAttendee(t, QStringLiteral("Anna"), 10.0, QVariant());
    addAttendee(t, QStringLiteral("Bob"), 30.0, false);
}

// The rows as the views see them, "Name/Rate/Checked", without moving the cursor.
QStringList viewRows(const RecordTable& t)
{
    QStringList out;
    // Walks viewRowCount rather than rowCount, so a pending insert row is listed too. An empty
    // field renders as empty text, which gives rows such as "Carl//True".
    for (int p = 0; p < t.viewRowCount(); ++p) {
        QStringList cells;
        for (int f = 0; f < t.fieldCount(); ++f)
            cells << t.displayTextAt(p, f);
        out << cells.join(QLatin1Char('/'));
    }
    return out;
}

// Lists column 0 only, for tests that check order alone; for the agenda this column is No.
QStringList names(const RecordTable& t)
{
    QStringList out;
    for (int p = 0; p < t.viewRowCount(); ++p)
        out << t.displayTextAt(p, 0);
    return out;
}

// QVERIFY here only returns from this helper when the open fails; it marks the test failed, and
// the caller goes on.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// An unreadable or missing file gives an empty array, so a test can compare contents without first
// checking that the file exists.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Returns the message of the error that f throws, or a null QString when f returns normally.
// Comparing the result with an expected message therefore fails clearly when nothing was thrown,
// and isEmpty() tests that something was. Exceptions of any other type still propagate.
QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const CorvaloError& e) {
        return e.message();
    }
    return QString();
}

// A table whose two synchronous hooks are set by the test: the new row's
// defaults and the last changes before a post.
class HookedTable : public RecordTable
{
public:
    using RecordTable::RecordTable;
    // Set by the test; when empty, the hook does nothing.
    std::function<void(RecordTable&)> onNewRecord;
    std::function<void(RecordTable&)> beforePost;

protected:
    // Runs as a new row is started, before rowInserted is emitted (eventOrder). Values set here do
    // not mark the row modified (newRecordValuesAreNotUserChanges).
    void initNewRow() override
    {
        if (onNewRecord)
            onNewRecord(*this);
    }
    // Runs before the required-field check. In the failed-post scenario BeforePost is recorded
    // before PostError, and an error thrown here is reported through submitFailed like a refused
    // post.
    void prepareToSubmit() override
    {
        if (beforePost)
            beforePost(*this);
    }
};

} // namespace

// Each slot with a _data twin is run once per row that the twin adds, and QFETCH reads the columns
// by name.
class TestTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function. Resetting to the C locale undoes the German
    // locale that some tests set, so "20" and "1.5" parse and display the same way in every test.
    void init() { QLocale::setDefault(QLocale::c()); }

    void indexOrder_data();
    void indexOrder();
    void emptyNumbersSortFirst();
    void switchingIndexKeepsCurrentRow();
    void unknownIndexIsRefused();

    void editAndCancel();
    void insertAtCursorAndCancel();
    void settlePostsChangesAndDropsTheRest();
    void requiredFieldRefusesPost();
    void conversionErrorKeepsEdit_data();
    void conversionErrorKeepsEdit();
    void textEntryUsesLocale();
    void textIsCutToFieldSize();
    void setValueOutsideEditIsRefused();
    void editOnEmptyTableStartsRow();
    void newRecordValuesAreNotUserChanges();

    void eventOrder_data();
    void eventOrder();
    void postMovesOnlyThePostedRow();
    void movingWhileEditingPostsFirst();
    void failedPostOnMoveKeepsCursorAndInput();
    void deleteWalkEmptiesTable();
    void bookmarkWalkVisitsEachRowOnce_data();
    void bookmarkWalkVisitsEachRowOnce();
    void heldOrderWalkVisitsEachRowOnce_data();
    void heldOrderWalkVisitsEachRowOnce();
    void heldOrderKeepsPostedRowsInPlace();
    void heldOrderReleasedWhileEditing();

    void signalsOnChanges();
    void suspendedNotifications();

    void displayAndEditText();

    void packetLayout();
    void packetRoundTrip();
    void packetAloneKeepsEveryFieldType();
    void takeRowsAsFromPacket();
    void foreignPacketIsRead();
    void fieldNamesMatchInAnyCase();
    void packetOfAnotherTableIsRefused_data();
    void packetOfAnotherTableIsRefused();
    void unknownFieldsAreCarriedThrough();
    void brokenPacketIsRefused_data();
    void brokenPacketIsRefused();
    void controlCharactersCannotBreakTheFile();
    void openBoundFile();
    void openBrokenFileStaysClosed();
    void saveFailureNamesFile();
    void saveThenLoadKeepsPendingEdit();
};

// ---- Order -----------------------------------------------------------------------------

void TestTable::indexOrder_data()
{
    // Each expected row reads "Name/Rate/Checked". An empty Rate sorts before every number, and an
    // empty Checked sorts before False, which sorts before True.
    QTest::addColumn<QString>("index");
    QTest::addColumn<QStringList>("rows");
    // Bob/20 comes before Bob/30 in every index where the two Bobs tie, including the descending
    // ones. Equal keys keep their posting order instead of being reversed.
    QTest::newRow("DS1Name") << "DS1Name"
                             << QStringList{"Anna/10/", "Bob/20/True", "Bob/30/False", "Carl//True",
                                            "alice/20/False"};
    QTest::newRow("DS1NameDesc") << "DS1NameDesc"
                                 << QStringList{"alice/20/False", "Carl//True", "Bob/20/True",
                                                "Bob/30/False", "Anna/10/"};
    QTest::newRow("DS1Rate") << "DS1Rate"
                             << QStringList{"Carl//True", "Anna/10/", "Bob/20/True",
                                            "alice/20/False", "Bob/30/False"};
    // A descending index reverses every key field. With Rate tied at 20, "alice" comes before
    // "Bob" because the names are descending too.
    QTest::newRow("DS1RateDesc") << "DS1RateDesc"
                                 << QStringList{"Bob/30/False", "alice/20/False", "Bob/20/True",
                                                "Anna/10/", "Carl//True"};
    QTest::newRow("DS1Checked") << "DS1Checked"
                                << QStringList{"Anna/10/", "Bob/30/False", "alice/20/False",
                                               "Bob/20/True", "Carl//True"};
    QTest::newRow("DS1CheckedDesc")
        << "DS1CheckedDesc"
        << QStringList{"Carl//True", "Bob/20/True", "alice/20/False", "Bob/30/False", "Anna/10/"};
}

// Checks two routes to the same order. t posts its rows under DS1Name and then sorts again by
// switching the index; u posts each row under the target index from the start. The two results
// must match, so placing a row on post and a full sort have to compare rows the same way.
void TestTable::indexOrder()
{
    QFETCH(QString, index);
    QFETCH(QStringList, rows);
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);
    t.setIndexName(index);
    QCOMPARE(viewRows(t), rows);

    // The same order when the rows are posted under the index itself.
    RecordTable u(QStringLiteral("DS1"));
    defineAttendees(u);
    u.setIndexName(index);
    u.open();
    addFive(u);
    QCOMPARE(viewRows(u), rows);
}

void TestTable::emptyNumbersSortFirst()
{
    RecordTable t(QStringLiteral("DS2"));
    defineAgenda(t);
    t.open();
    // An invalid QVariant leaves No empty; the list mixes an empty value, a negative number and a
    // posting order that is not sorted.
    for (const QVariant& no : {QVariant(3), QVariant(1), QVariant(), QVariant(-2), QVariant(2)}) {
        t.append();
        t.setValue(QStringLiteral("No"), no);
        t.submit();
    }
    // The empty No comes first and -2 sorts before 1, so empty numbers lead the ascending order.
    QCOMPARE(names(t), (QStringList{"", "-2", "1", "2", "3"}));
}

void TestTable::switchingIndexKeepsCurrentRow()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);
    t.first();
    // Finds Carl by walking from the first row, because the test needs the cursor on a known row
    // and not on a known position.
    while (t.value(QStringLiteral("Name")).toString() != QLatin1String("Carl"))
        t.next();
    // Each switch re-sorts, and the cursor follows Carl to his new position, so both value() and
    // the view cell at currentRow() must still read Carl.
    for (const char* ix : {"DS1Rate", "DS1CheckedDesc", "DS1NameDesc", "DS1Name"}) {
        t.setIndexName(QString::fromLatin1(ix));
        QCOMPARE(t.value(QStringLiteral("Name")).toString(), QStringLiteral("Carl"));
        QCOMPARE(t.displayTextAt(t.currentRow(), 0), QStringLiteral("Carl"));
    }
    // An edit in progress is posted by the switch and the row stays current.
    t.edit();
    t.setValue(QStringLiteral("Name"), QStringLiteral("Aaron"));
    // Switching the index posts the edit before sorting. Under DS1NameDesc the order becomes
    // alice, Bob, Bob, Anna, Aaron, and "Aaron" sorts after "Anna" because 'a' is less than 'n'.
    // That puts the renamed row at position 4.
    t.setIndexName(QStringLiteral("DS1NameDesc"));
    QCOMPARE(t.state(), RecordTable::State::Browse);
    QCOMPARE(t.value(QStringLiteral("Name")).toString(), QStringLiteral("Aaron"));
    QCOMPARE(t.currentRow(), 4);
}

void TestTable::unknownIndexIsRefused()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    // A failed switch throws with the index name in its message and leaves the active index as it
    // was.
    QCOMPARE(errorOf([&] { t.setIndexName(QStringLiteral("Nope")); }),
             QStringLiteral("Index 'Nope' not found"));
    QCOMPARE(t.indexName(), QStringLiteral("DS1Name"));
}

// ---- Row states ------------------------------------------------------------------------

void TestTable::editAndCancel()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);
    t.first();
    // Under DS1Name the first row is Anna, with a Rate of 10.
    t.edit();
    QCOMPARE(t.state(), RecordTable::State::Edit);
    t.setText(1, QStringLiteral("99"));
    QVERIFY(t.modified());
    QCOMPARE(t.value(1).toDouble(), 99.0);
    // valueAt reads the pending edit for the current row, so a view shows typed values before they
    // are posted.
    QCOMPARE(t.valueAt(0, 1).toDouble(), 99.0);
    t.revert();
    QCOMPARE(t.state(), RecordTable::State::Browse);
    // revert brings back the stored rate of 10 and clears modified.
    QCOMPARE(t.value(1).toDouble(), 10.0);
    QVERIFY(!t.modified());
}

void TestTable::settlePostsChangesAndDropsTheRest()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);

    t.append(); // a new row nobody typed into is dropped, not refused for its name
    // The new row has no name, so a post would be refused; submitOrRevert drops the row instead.
    t.submitOrRevert();
    QCOMPARE(t.state(), RecordTable::State::Browse);
    QCOMPARE(t.rowCount(), 5);

    t.first();
    t.edit(); // an edit that changed nothing is dropped
    // A post would succeed here too, but the unchanged edit is reverted, and the table returns to
    // Browse in either case.
    t.submitOrRevert();
    QCOMPARE(t.state(), RecordTable::State::Browse);

    t.append();
    t.setText(1, QStringLiteral("7")); // a changed row is posted, and fails like any post
    QVERIFY(!errorOf([&] { t.submitOrRevert(); }).isEmpty());
    // After the failed post the row stays in Insert with its typed rate, so the user can add the
    // name and try again.
    QCOMPARE(t.state(), RecordTable::State::Insert);
    t.setValue(QStringLiteral("Name"), QStringLiteral("Zed"));
    t.submitOrRevert();
    QCOMPARE(t.rowCount(), 6);
}

void TestTable::insertAtCursorAndCancel()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);
    // Position 2 under DS1Name is Bob(30); its name is saved to check where the row goes.
    t.setCurrentRow(2);
    const QString before = t.value(0).toString();
    // insert opens the new row at the cursor. The new row takes position 2 and the old row moves
    // down to position 3 in the view. rowCount counts posted rows only (5), while viewRowCount
    // also counts the insert row (6).
    t.insert();
    QCOMPARE(t.state(), RecordTable::State::Insert);
    QCOMPARE(t.rowCount(), 5);
    QCOMPARE(t.viewRowCount(), 6);
    QCOMPARE(t.currentRow(), 2);
    QVERIFY(t.isInsertRow(2));
    QVERIFY(!t.isInsertRow(3));
    QCOMPARE(t.displayTextAt(3, 0), before);
    QVERIFY(!t.valueAt(2, 0).isValid());
    // The insert row's bookmark is 0, so it has no stored row yet.
    QCOMPARE(t.bookmark(), RecordTable::Bookmark(0));
    t.revert();
    QCOMPARE(t.viewRowCount(), 5);
    // Cancelling the insert leaves the cursor at position 2, which again holds the row it held
    // before.
    QCOMPARE(t.currentRow(), 2);
    QCOMPARE(t.value(0).toString(), before);

    t.append();
    // append opens the new row after the last one, at position 5 of the 6 view rows.
    QCOMPARE(t.currentRow(), 5);
    QVERIFY(t.isInsertRow(5));
    t.revert();
    // With the appended row gone there is no position 5, so the cursor falls back to the last row,
    // at position 4.
    QCOMPARE(t.currentRow(), 4);
}

void TestTable::requiredFieldRefusesPost()
{
    HookedTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    QStringList errors;
    QList<RecordTable::State> states;
    // The handler records the state at the moment submitFailed is emitted; the states list at the
    // end shows the row is still in Insert or Edit when listeners hear of the failure.
    QObject::connect(&t, &RecordTable::submitFailed, &t, [&](const QString& message) {
        states << t.state();
        errors << message;
    });
    t.open();
    t.append();
    t.setText(1, QStringLiteral("12.5"));
    // The thrown message and the emitted message are the same text.
    QCOMPARE(errorOf([&] { t.submit(); }), QStringLiteral("Field 'Name' must have a value"));
    QCOMPARE(errors, QStringList{"Field 'Name' must have a value"});
    QCOMPARE(t.state(), RecordTable::State::Insert);
    QCOMPARE(t.value(1).toDouble(), 12.5);
    // Nothing is stored by a refused post: the rate typed into the insert row stays in the edit
    // buffer only.
    QCOMPARE(t.rowCount(), 0);

    // Empty text empties the field, so it is refused the same way.
    t.setText(0, QStringLiteral("Ann"));
    // Empty text clears the field instead of storing an empty string, so the required check
    // refuses it again.
    t.setText(0, QString());
    QVERIFY_THROWS_EXCEPTION(CorvaloError, t.submit());
    QCOMPARE(errors.size(), 2);

    t.setText(0, QStringLiteral("Ann"));
    t.submit();
    QCOMPARE(t.rowCount(), 1);
    QCOMPARE(t.state(), RecordTable::State::Browse);

    // An error thrown before the post is reported the same way.
    t.beforePost = [](RecordTable&) { throw CorvaloError(QStringLiteral("not now")); };
    t.edit();
    QCOMPARE(errorOf([&] { t.submit(); }), QStringLiteral("not now"));
    QCOMPARE(errors.last(), QStringLiteral("not now"));
    QCOMPARE(t.state(), RecordTable::State::Edit);
    // Three failures were seen: two in Insert (missing name, cleared name) and one in Edit (the
    // hook's error).
    QCOMPARE(states,
             (QList<RecordTable::State>{RecordTable::State::Insert, RecordTable::State::Insert,
                                        RecordTable::State::Edit}));
}

void TestTable::conversionErrorKeepsEdit_data()
{
    // agenda chooses the layout; typed is a valid value entered first, text is the invalid entry
    // that must be refused with message.
    QTest::addColumn<bool>("agenda");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters as rate") << false << "Rate"
                                     << "5"
                                     << "abc"
                                     << "'abc' is not a valid floating point value";
    // Under the C locale that init sets, a comma in the wrong place for grouping is refused
    // instead of being dropped.
    QTest::newRow("misplaced grouping") << false << "Rate"
                                        << "5"
                                        << "1,00.5"
                                        << "'1,00.5' is not a valid floating point value";
    // A lone space is refused as a number, while empty text would clear the field.
    QTest::newRow("blank rate") << false << "Rate"
                                << "5"
                                << " "
                                << "' ' is not a valid floating point value";
    QTest::newRow("letters as minutes") << true << "Time"
                                        << "5"
                                        << "abc"
                                        << "'abc' is not a valid integer value";
    QTest::newRow("fraction as number") << true << "No"
                                        << "5"
                                        << "1.5"
                                        << "'1.5' is not a valid integer value";
    // 2147483648 is one more than the largest 32-bit signed integer, so an Integer field refuses
    // it.
    QTest::newRow("beyond 32 bits") << true << "No"
                                    << "5"
                                    << "2147483648"
                                    << "'2147483648' is not a valid integer value";
    // Words other than the boolean forms that textEntryUsesLocale accepts are refused.
    QTest::newRow("word as mark") << false << "Checked"
                                  << "True"
                                  << "yes"
                                  << "'yes' is not a valid boolean value";
}

void TestTable::conversionErrorKeepsEdit()
{
    QFETCH(bool, agenda);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, message);
    RecordTable t(QStringLiteral("T"));
    agenda ? defineAgenda(t) : defineAttendees(t);
    t.open();
    t.append();
    const int f = t.fieldIndex(field);
    // Picks a second field to show that a refused entry leaves the other fields alone. For Rate
    // (field 1) that field is Name (0); for Time, No and Checked it is field 1 (Item, Item and
    // Rate). A "7" suits all of these, because Item and Name are text and Rate is a number.
    const int other = f == 1 ? 0 : 1;
    t.setText(other, QStringLiteral("7"));
    t.setText(f, typed);
    QCOMPARE(errorOf([&] { t.setText(f, text); }), message);
    QCOMPARE(t.state(), RecordTable::State::Insert);
    // The refused text leaves the earlier value in place, and the row stays in Insert.
    QCOMPARE(t.displayText(f), typed);
    QCOMPARE(t.displayText(other), QStringLiteral("7"));
}

void TestTable::textEntryUsesLocale()
{
    // Under the German locale the decimal separator is a comma, so "2,5" is read as 2.5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    t.append();
    t.setText(1, QStringLiteral("2,5"));
    QCOMPARE(t.value(1).toDouble(), 2.5);
    QCOMPARE(t.editText(1), QStringLiteral("2,5"));
    // Once the locale is German, a dot is refused as the decimal separator.
    QCOMPARE(errorOf([&] { t.setText(1, QStringLiteral("2.5")); }),
             QStringLiteral("'2.5' is not a valid floating point value"));
    QCOMPARE(t.value(1).toDouble(), 2.5);
    // Any letter case of True, as well as "1", reads as true; each pass first sets False, so each
    // word is seen to change the value.
    for (const char* yes : {"True", "TRUE", "true", "1"}) {
        t.setText(2, QStringLiteral("False"));
        t.setText(2, QString::fromLatin1(yes));
        QCOMPARE(t.value(2), QVariant(true));
    }
    t.setText(2, QStringLiteral("0"));
    QCOMPARE(t.value(2), QVariant(false));
    // Empty text clears the boolean to no value rather than false.
    t.setText(2, QString());
    QVERIFY(!t.value(2).isValid());
}

void TestTable::textIsCutToFieldSize()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    t.append();
    // 40 characters go into a field 30 wide, and the last 10 are dropped.
    t.setText(0, QString(40, QLatin1Char('x')));
    QCOMPARE(t.value(0).toString(), QString(30, QLatin1Char('x')));
    // A character outside the basic plane is not cut in half.
    t.setText(0, QString(29, QLatin1Char('y')) + QString::fromUtf8("\xF0\x9F\x98\x80"));
    QCOMPARE(t.value(0).toString(), QString(29, QLatin1Char('y')));
}

void TestTable::setValueOutsideEditIsRefused()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    // Before open, even a move throws.
    QCOMPARE(errorOf([&] { t.first(); }),
             QStringLiteral("Cannot perform this operation on a closed dataset"));
    t.open();
    addFive(t);
    // In Browse, both setValue and setText are refused; an edit or insert must be started first.
    QCOMPARE(errorOf([&] { t.setValue(QStringLiteral("Rate"), 1.0); }),
             QStringLiteral("Dataset not in edit or insert mode"));
    QCOMPARE(errorOf([&] { t.setText(1, QStringLiteral("1")); }),
             QStringLiteral("Dataset not in edit or insert mode"));
    // An unknown field name throws even for a read, with the name given in the message.
    QCOMPARE(errorOf([&] { t.value(QStringLiteral("Cost")); }),
             QStringLiteral("Field 'Cost' not found"));
}

void TestTable::editOnEmptyTableStartsRow()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    // An empty table reports atEnd right away.
    QVERIFY(t.atEnd());
    // Editing an empty table starts an insert instead of failing, and the new row becomes view row
    // 0.
    t.edit();
    QCOMPARE(t.state(), RecordTable::State::Insert);
    QCOMPARE(t.viewRowCount(), 1);
    QCOMPARE(t.currentRow(), 0);
    t.removeCurrentRow(); // a delete while inserting drops the new row
    QCOMPARE(t.state(), RecordTable::State::Browse);
    QCOMPARE(t.viewRowCount(), 0);
    // An empty view has no current row, so currentRow is -1.
    QCOMPARE(t.currentRow(), -1);
    QCOMPARE(errorOf([&] { t.removeCurrentRow(); }),
             QStringLiteral("Cannot perform this operation on an empty dataset"));
}

void TestTable::newRecordValuesAreNotUserChanges()
{
    HookedTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    // The hook marks each new row as Checked before the user sees it.
    t.onNewRecord = [](RecordTable& table) { table.setValue(QStringLiteral("Checked"), true); };
    t.open();
    t.append();
    QCOMPARE(t.value(QStringLiteral("Checked")), QVariant(true));
    // The default is visible in the view at once, because the insert row is view row 0.
    QCOMPARE(t.displayTextAt(0, 2), QStringLiteral("True"));
    // Values set by the hook are not user changes, so the row is still unmodified.
    QVERIFY(!t.modified());
    // An untouched new row is still posted when asked, and still validated.
    QVERIFY_THROWS_EXCEPTION(CorvaloError, t.submit());
    t.setValue(QStringLiteral("Name"), QStringLiteral("Eve"));
    QVERIFY(t.modified());
    t.submit();
    QCOMPARE(viewRows(t), QStringList{"Eve//True"});
}

void TestTable::eventOrder_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("events");
    // Labels join hook calls (NewRecord, BeforePost) with signals (AfterInsert, AfterPost,
    // AfterDelete, AfterCancel) and submitFailed (PostError), in the order eventOrder records
    // them.
    QTest::newRow("insert, post") << "insert-post"
                                  << QStringList{"NewRecord", "AfterInsert", "BeforePost",
                                                 "AfterPost"};
    QTest::newRow("edit, post") << "edit-post" << QStringList{"BeforePost", "AfterPost"};
    // Cancelling an edit has no NewRecord or BeforePost, only AfterCancel.
    QTest::newRow("edit, cancel") << "edit-cancel" << QStringList{"AfterCancel"};
    QTest::newRow("insert, cancel")
        << "insert-cancel" << QStringList{"NewRecord", "AfterInsert", "AfterCancel"};
    // Deleting an unposted insert row counts as a cancel: AfterCancel is recorded, not
    // AfterDelete.
    QTest::newRow("insert, delete")
        << "insert-delete" << QStringList{"NewRecord", "AfterInsert", "AfterCancel"};
    QTest::newRow("delete") << "delete" << QStringList{"AfterDelete"};
    // Deleting a row that is being edited drops the edit without AfterCancel; only AfterDelete is
    // recorded.
    QTest::newRow("edit, delete") << "edit-delete" << QStringList{"AfterDelete"};
    QTest::newRow("edit, next") << "edit-next" << QStringList{"BeforePost", "AfterPost"};
    // Inserting during an edit posts the edit first, even though nothing was changed, before the
    // new row starts.
    QTest::newRow("edit, insert") << "edit-insert"
                                  << QStringList{"BeforePost", "AfterPost", "NewRecord",
                                                 "AfterInsert"};
    QTest::newRow("failed post") << "failed-post"
                                 << QStringList{"NewRecord", "AfterInsert", "BeforePost",
                                                "PostError"};
    // submit and revert in Browse do nothing and raise no events.
    QTest::newRow("post in browse") << "browse-post" << QStringList{};
}

void TestTable::eventOrder()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, events);
    HookedTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);
    // The hooks and connections come after the seeding, so the five addAttendee posts are not
    // recorded.
    t.first();
    QStringList seen;
    t.onNewRecord = [&](RecordTable&) { seen << "NewRecord"; };
    t.beforePost = [&](RecordTable&) { seen << "BeforePost"; };
    // Maps each parameterless signal to the label it records, using pointer-to-member signal
    // connections.
    const std::pair<void (RecordTable::*)(), const char*> signalNames[] = {
        {&RecordTable::rowInserted, "AfterInsert"},
        {&RecordTable::rowSubmitted, "AfterPost"},
        {&RecordTable::rowRemoved, "AfterDelete"},
        {&RecordTable::rowReverted, "AfterCancel"}};
    for (const auto& signalName : signalNames) {
        const QString name = QString::fromLatin1(signalName.second);
        // seen is captured by reference and name by value, because each loop pass has its own name
        // and it must outlive the pass.
        QObject::connect(&t, signalName.first, &t, [&seen, name] { seen << name; });
    }
    QObject::connect(&t, &RecordTable::submitFailed, &t, [&] { seen << "PostError"; });

    const QString name = QStringLiteral("Name");
    if (scenario == "insert-post") {
        t.insert();
        t.setValue(name, QStringLiteral("Dora"));
        t.submit();
    } else if (scenario == "edit-post") {
        t.edit();
        t.setValue(name, QStringLiteral("Dora"));
        t.submit();
    } else if (scenario == "edit-cancel") {
        t.edit();
        t.revert();
    } else if (scenario == "insert-cancel") {
        t.insert();
        t.revert();
    } else if (scenario == "insert-delete") {
        t.insert();
        t.removeCurrentRow();
        // The insert row was never stored, so deleting it leaves 5 stored rows.
        QCOMPARE(t.rowCount(), 5);
    } else if (scenario == "delete") {
        t.removeCurrentRow();
        QCOMPARE(t.rowCount(), 4);
    } else if (scenario == "edit-delete") {
        t.edit();
        t.setValue(name, QStringLiteral("Dora"));
        t.removeCurrentRow();
        QCOMPARE(t.rowCount(), 4);
        // The pending rename is lost with the deleted row.
        QVERIFY(!names(t).contains(QStringLiteral("Dora")));
    } else if (scenario == "edit-next") {
        t.edit();
        t.setValue(name, QStringLiteral("Dora"));
        t.next();
    } else if (scenario == "edit-insert") {
        t.edit();
        t.insert();
    } else if (scenario == "failed-post") {
        t.append();
        QVERIFY_THROWS_EXCEPTION(CorvaloError, t.submit());
    } else if (scenario == "browse-post") {
        t.submit();
        t.revert();
    }
    QCOMPARE(seen, events);
}

void TestTable::postMovesOnlyThePostedRow()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);
    // bookmarks() lists the stored rows' bookmarks in view order; it is a snapshot taken before
    // any change.
    const QList<RecordTable::Bookmark> before = t.bookmarks();
    t.first(); // Anna
    t.edit();
    t.setValue(QStringLiteral("Name"), QStringLiteral("Zed"));
    t.submit();
    // Only the posted row moves; the others keep their relative order. Before: [Anna, Bob, Bob,
    // Carl, alice]. After: [Bob, Bob, Carl, Zed, alice], which are bookmarks 1, 2, 3, 0, 4 of the
    // snapshot, and the cursor follows Zed to position 3.
    QCOMPARE(names(t), (QStringList{"Bob", "Bob", "Carl", "Zed", "alice"}));
    QCOMPARE(t.value(QStringLiteral("Name")).toString(), QStringLiteral("Zed"));
    QCOMPARE(t.currentRow(), 3);
    QCOMPARE(t.bookmarks(),
             (QList<RecordTable::Bookmark>{before[1], before[2], before[3], before[0], before[4]}));

    // From the end of the list: the posted row moves up past the others.
    t.last(); // alice
    t.edit();
    t.setValue(QStringLiteral("Name"), QStringLiteral("Ben"));
    t.submit();
    // The last row, alice, renamed Ben, moves up to position 0, and the cursor goes with it.
    QCOMPARE(names(t), (QStringList{"Ben", "Bob", "Bob", "Carl", "Zed"}));
    QCOMPARE(t.currentRow(), 0);

    // A new row inserted in the middle goes to its place when posted.
    t.setCurrentRow(2);
    t.insert();
    t.setValue(QStringLiteral("Name"), QStringLiteral("Abe"));
    t.submit();
    QCOMPARE(names(t), (QStringList{"Abe", "Ben", "Bob", "Bob", "Carl", "Zed"}));
    // The row inserted at position 2 sorts to position 0 when posted, and the cursor follows it.
    QCOMPARE(t.currentRow(), 0);
    QCOMPARE(t.value(0).toString(), QStringLiteral("Abe"));

    // A name equal to others goes after them, as the newest of its kind.
    t.append();
    t.setValue(QStringLiteral("Name"), QStringLiteral("Bob"));
    t.setValue(QStringLiteral("Rate"), 1.0);
    t.submit();
    // Rows then read Abe, Ben, Bob, Bob, and the new Bob is placed after the two existing Bobs at
    // position 4. Its rate of 1 tells it apart from them.
    QCOMPARE(t.currentRow(), 4);
    QCOMPARE(t.displayTextAt(4, 1), QStringLiteral("1"));
}

void TestTable::movingWhileEditingPostsFirst()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t); // Anna, Bob, Bob, Carl, alice
    // Position 1 under DS1Name is the first Bob.
    t.setCurrentRow(1);
    t.edit();
    t.setValue(QStringLiteral("Name"), QStringLiteral("Zoe"));
    // The grid asks for the row it shows at 3 (Carl); the post moves rows under it.
    t.setCurrentRow(3);
    QCOMPARE(t.state(), RecordTable::State::Browse);
    QCOMPARE(t.value(0).toString(), QStringLiteral("Carl"));
    QCOMPARE(names(t), (QStringList{"Anna", "Bob", "Carl", "Zoe", "alice"}));

    t.insert();
    t.setValue(QStringLiteral("Name"), QStringLiteral("Aaron"));
    // first() posts the insert, and Aaron, which sorts before Anna, is then the first row.
    t.first();
    QCOMPARE(t.state(), RecordTable::State::Browse);
    QCOMPARE(t.value(0).toString(), QStringLiteral("Aaron"));
    QCOMPARE(t.rowCount(), 6);
}

void TestTable::failedPostOnMoveKeepsCursorAndInput()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);
    t.setCurrentRow(2);
    t.insert();
    t.setText(1, QStringLiteral("42"));
    // Every move posts first. The post fails on the missing name, so the move is abandoned and the
    // cursor, the Insert state and the typed rate stay.
    for (auto move :
         {&RecordTable::next, &RecordTable::first, &RecordTable::last, &RecordTable::previous}) {
        QCOMPARE(errorOf([&] { (t.*move)(); }), QStringLiteral("Field 'Name' must have a value"));
        QCOMPARE(t.state(), RecordTable::State::Insert);
        QCOMPARE(t.currentRow(), 2);
        QCOMPARE(t.value(1).toDouble(), 42.0);
    }
    // Moving to a position or a bookmark also posts first and fails the same way.
    QVERIFY_THROWS_EXCEPTION(CorvaloError, t.setCurrentRow(0));
    QVERIFY_THROWS_EXCEPTION(CorvaloError, t.gotoBookmark(t.bookmarks().first()));
    QCOMPARE(t.currentRow(), 2);
    // The insert row is still shown, so 6 rows are in the view.
    QCOMPARE(t.viewRowCount(), 6);
}

void TestTable::deleteWalkEmptiesTable()
{
    RecordTable t(QStringLiteral("DS2"));
    defineAgenda(t);
    t.open();
    for (int no = 1; no <= 4; ++no) {
        t.append();
        t.setValue(QStringLiteral("No"), no);
        t.submit();
    }
    int deleted = 0;
    t.first();
    // Each removal moves the cursor to the following row, and removing the last row sets atEnd.
    // That makes a remove-until-atEnd loop delete each row once.
    while (!t.atEnd()) {
        t.removeCurrentRow();
        ++deleted;
    }
    QCOMPARE(deleted, 4);
    QVERIFY(t.isEmpty());

    // Deleting the last row leaves a deleting walk at its end.
    for (int no = 1; no <= 3; ++no) {
        t.append();
        t.setValue(QStringLiteral("No"), no);
        t.submit();
    }
    // last() followed by previous() and next() lands on No 3 with atEnd cleared, so the end state
    // comes from the removal and not from the moves.
    t.last();
    t.previous();
    t.next();
    QVERIFY(!t.atEnd());
    t.removeCurrentRow();
    QVERIFY(t.atEnd());
    // After the last row goes, the cursor rests on the new last row, No 2, and atEnd is set.
    QCOMPARE(t.value(0).toInt(), 2);
}

void TestTable::bookmarkWalkVisitsEachRowOnce_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<bool>("mark");
    QTest::newRow("by mark, select") << "DS1Checked" << true;
    QTest::newRow("by mark desc, select") << "DS1CheckedDesc" << true;
    QTest::newRow("by mark, clear") << "DS1Checked" << false;
    QTest::newRow("by mark desc, clear") << "DS1CheckedDesc" << false;
    // Under DS1Name the walk changes Checked only, which is not a key of that index, as a control.
    QTest::newRow("by name") << "DS1Name" << true;
}

void TestTable::bookmarkWalkVisitsEachRowOnce()
{
    QFETCH(QString, index);
    QFETCH(bool, mark);
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    // 40 rows named P00 to P39, each with a Rate of i. Checked is empty when i is a multiple of 3;
    // otherwise it is true for even i and false for odd i. Each post changes a key under the
    // Checked indexes.
    for (int i = 0; i < 40; ++i)
        addAttendee(t, QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), double(i),
                    i % 3 == 0 ? QVariant() : QVariant(i % 2 == 0));
    t.setIndexName(index);
    QMap<QString, int> visits;
    int afterPosts = 0;
    QObject::connect(&t, &RecordTable::rowSubmitted, &t, [&] { ++afterPosts; });
    // The bookmark snapshot is taken once, before the walk. Rows move as each post changes their
    // key, but each bookmark still leads to the same row.
    for (RecordTable::Bookmark b : t.bookmarks()) {
        QVERIFY(t.gotoBookmark(b));
        visits[t.value(0).toString()] += 1;
        t.edit();
        t.setValue(QStringLiteral("Checked"), mark);
        t.submit();
    }
    QCOMPARE(visits.size(), 40);
    for (int n : visits)
        QCOMPARE(n, 1);
    QCOMPARE(afterPosts, 40);
    for (int p = 0; p < t.rowCount(); ++p)
        QCOMPARE(t.valueAt(p, 2), QVariant(mark));
    // gotoBookmark returns false for a bookmark that matches no row, instead of throwing.
    QVERIFY(!t.gotoBookmark(RecordTable::Bookmark(999999)));
}

void TestTable::heldOrderWalkVisitsEachRowOnce_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<bool>("byBookmarks");
    QTest::newRow("by mark, select, first/next") << "DS1Checked" << true << false;
    QTest::newRow("by mark desc, clear, first/next") << "DS1CheckedDesc" << false << false;
    QTest::newRow("by mark, select, bookmarks") << "DS1Checked" << true << true;
    QTest::newRow("by mark desc, select, bookmarks") << "DS1CheckedDesc" << true << true;
    // Under DS1Name the walk does not change the key, as a control.
    QTest::newRow("by name, first/next") << "DS1Name" << true << false;
}

// While the order is held a walk that changes the key of every row sees each
// row once, in the order it found, whether it walks by first/next or by
// bookmarks; releasing the hold gives the order a fresh sort would give.
void TestTable::heldOrderWalkVisitsEachRowOnce()
{
    QFETCH(QString, index);
    QFETCH(bool, mark);
    QFETCH(bool, byBookmarks);
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    // (i*17)%40 gives each of the 40 names once, because 17 and 40 share no factor. Names are
    // posted out of order: i=1 gives P17, i=2 gives P34, i=3 gives P11.
    for (int i = 0; i < 40; ++i)
        addAttendee(t, QStringLiteral("P%1").arg((i * 17) % 40, 2, 10, QLatin1Char('0')), double(i),
                    i % 3 == 0 ? QVariant() : QVariant(i % 2 == 0));
    t.setIndexName(index);
    const QList<RecordTable::Bookmark> before = t.bookmarks();

    QList<RecordTable::Bookmark> visited;
    {
        // OrderHold holds the order while it is in scope and releases it when the block ends;
        // orderHeld reports the hold.
        RecordTable::OrderHold hold(t);
        QVERIFY(t.orderHeld());
        auto mark1 = [&] {
            visited << t.bookmark();
            const int at = t.currentRow();
            t.edit();
            t.setValue(QStringLiteral("Checked"), mark);
            t.submit();
            QCOMPARE(t.currentRow(), at); // the posted row stays where it was
        };
        if (byBookmarks) {
            for (RecordTable::Bookmark b : before) {
                QVERIFY(t.gotoBookmark(b));
                mark1();
            }
        } else {
            t.first();
            while (!t.atEnd()) {
                mark1();
                t.next();
            }
        }
        // Under the hold, posts moved no rows, so the view order still matches the snapshot.
        QCOMPARE(t.bookmarks(), before);
    }
    QVERIFY(!t.orderHeld());
    QCOMPARE(visited, before);
    for (int p = 0; p < t.rowCount(); ++p)
        QCOMPARE(t.valueAt(p, 2), QVariant(mark));
    // The cursor stays on the row the walk ended on.
    QCOMPARE(t.bookmark(), before.last());

    const QList<RecordTable::Bookmark> released = t.bookmarks();
    t.setIndexName(index); // a fresh sort
    // The order after release is the same as a full sort under the same index.
    QCOMPARE(t.bookmarks(), released);
}

void TestTable::heldOrderKeepsPostedRowsInPlace()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t); // Anna, Bob, Bob, Carl, alice
    QSignalSpy data(&t, &RecordTable::dataChanged);

    t.holdOrder();
    // Holds nest: each holdOrder needs its own releaseOrder before the order is released.
    t.holdOrder(); // nested
    t.setCurrentRow(1);
    t.edit();
    t.setValue(QStringLiteral("Name"), QStringLiteral("Zed"));
    t.submit();
    t.setCurrentRow(2);
    t.insert();
    t.setValue(QStringLiteral("Name"), QStringLiteral("Aaron"));
    t.submit();
    t.append();
    t.setValue(QStringLiteral("Name"), QStringLiteral("Abe"));
    t.submit();
    // Under the hold, the edited Zed stays at position 1, the inserted Aaron stays at 2, and the
    // appended Abe stays last.
    QCOMPARE(names(t), (QStringList{"Anna", "Zed", "Aaron", "Bob", "Carl", "alice", "Abe"}));
    QCOMPARE(t.value(0).toString(), QStringLiteral("Abe"));

    t.releaseOrder();
    // The inner release only drops the count; the order is still held and unchanged.
    QVERIFY(t.orderHeld());
    QCOMPARE(names(t), (QStringList{"Anna", "Zed", "Aaron", "Bob", "Carl", "alice", "Abe"}));
    data.clear();
    t.releaseOrder();
    QVERIFY(!t.orderHeld());
    // The final release sorts once and sends a single dataChanged. The cursor stays on Abe, now at
    // position 1, with rows on both sides of it.
    QCOMPARE(names(t), (QStringList{"Aaron", "Abe", "Anna", "Bob", "Carl", "Zed", "alice"}));
    QCOMPARE(data.size(), 1);
    QCOMPARE(t.value(0).toString(), QStringLiteral("Abe"));
    QCOMPARE(t.currentRow(), 1);
    QVERIFY(!t.atEnd() && !t.atStart());
    t.releaseOrder(); // one release too many changes nothing
    QVERIFY(!t.orderHeld());

    // Out of a hold, posts place their rows again; switching the index under
    // a hold sorts at once.
    t.first();
    t.edit();
    t.setValue(QStringLiteral("Name"), QStringLiteral("Zoe"));
    t.submit();
    // Outside a hold, the post places Zoe between Zed and alice.
    QCOMPARE(names(t), (QStringList{"Abe", "Anna", "Bob", "Carl", "Zed", "Zoe", "alice"}));
    t.holdOrder();
    // Switching the index sorts at once even under a hold, so the descending order takes effect
    // right away.
    t.setIndexName(QStringLiteral("DS1NameDesc"));
    QCOMPARE(names(t).first(), QStringLiteral("alice"));
    QCOMPARE(names(t).last(), QStringLiteral("Abe"));
    t.releaseOrder();
    QCOMPARE(names(t).first(), QStringLiteral("alice"));
}

// A hold that ends while a row is being edited sorts the other rows; the row
// goes to its place when it is posted.
void TestTable::heldOrderReleasedWhileEditing()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t); // Anna, Bob, Bob, Carl, alice
    {
        RecordTable::OrderHold hold(t);
        t.first();
        t.edit();
        t.setValue(QStringLiteral("Name"), QStringLiteral("Zed"));
        // The first row, renamed Zed, keeps position 0 under the hold.
        t.submit();    // Zed stays first
        t.setCurrentRow(3); // Carl
        t.edit();
        t.setValue(QStringLiteral("Name"), QStringLiteral("Al"));
    }
    QCOMPARE(t.state(), RecordTable::State::Edit);
    QCOMPARE(t.value(0).toString(), QStringLiteral("Al"));
    // The other rows are sorted, and the row under edit sits at position 2. That is where its
    // stored name Carl sorts (Bob, Bob, Carl, Zed, alice), while it shows Al.
    QCOMPARE(names(t), (QStringList{"Bob", "Bob", "Al", "Zed", "alice"}));
    t.submit();
    // The post places Al by its new name at position 0, and the cursor follows it.
    QCOMPARE(names(t), (QStringList{"Al", "Bob", "Bob", "Zed", "alice"}));
    QCOMPARE(t.currentRow(), 0);
    QCOMPARE(t.value(0).toString(), QStringLiteral("Al"));
}

// ---- Notifications --------------------------------------------------------------------

void TestTable::signalsOnChanges()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);
    t.first();
    QSignalSpy data(&t, &RecordTable::dataChanged);
    QSignalSpy cursor(&t, &RecordTable::cursorMoved);
    QSignalSpy state(&t, &RecordTable::stateChanged);
    t.edit();
    // Starting an edit changes the state once.
    QCOMPARE(state.size(), 1);
    t.setText(1, QStringLiteral("3"));
    // Each field change sends one dataChanged.
    QCOMPARE(data.size(), 1);
    t.submit();
    QCOMPARE(state.size(), 2);
    QCOMPARE(data.size(), 2);
    // The cursor signals sent before this point are not fixed by the test, so only the count of
    // one more after next() is checked.
    const int moves = int(cursor.size());
    t.next();
    QCOMPARE(cursor.size(), moves + 1);
    t.setIndexName(QStringLiteral("DS1Rate"));
    // Switching the index, removing a row and removing all rows each send one dataChanged.
    QCOMPARE(data.size(), 3);
    t.removeCurrentRow();
    QCOMPARE(data.size(), 4);
    t.removeAllRows();
    QCOMPARE(data.size(), 5);
    QVERIFY(t.isEmpty());
    // removeAllRows leaves an empty table in Browse.
    QCOMPARE(t.state(), RecordTable::State::Browse);
}

void TestTable::suspendedNotifications()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);
    QSignalSpy data(&t, &RecordTable::dataChanged);
    QSignalSpy cursor(&t, &RecordTable::cursorMoved);
    QSignalSpy state(&t, &RecordTable::stateChanged);
    t.suspendUpdates();
    // Suspensions nest: updatesSuspended stays true until each suspendUpdates has a matching
    // resumeUpdates.
    t.suspendUpdates();
    QVERIFY(t.updatesSuspended());
    t.first();
    while (!t.atEnd()) {
        t.edit();
        t.setValue(QStringLiteral("Checked"), true);
        t.submit();
        t.next();
    }
    t.resumeUpdates();
    QVERIFY(t.updatesSuspended());
    QCOMPARE(data.size(), 0);
    QCOMPARE(cursor.size(), 0);
    // The inner resume sends nothing; every change during the walk is held back.
    QCOMPARE(state.size(), 0);
    t.resumeUpdates();
    QVERIFY(!t.updatesSuspended());
    QCOMPARE(data.size(), 1);
    QCOMPARE(cursor.size(), 1);
    // The final resume sends one signal of each kind in place of the many held back.
    QCOMPARE(state.size(), 1);

    // A walk that only reads sends no data refresh at its end.
    t.suspendUpdates();
    t.first();
    while (!t.atEnd())
        t.next();
    t.resumeUpdates();
    QCOMPARE(data.size(), 1);
    // A read-only walk sends only a cursor signal on resume, with no dataChanged.
    QCOMPARE(cursor.size(), 2);
}

// ---- Display ----------------------------------------------------------------------------

void TestTable::displayAndEditText()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addAttendee(t, QStringLiteral("Ann"), 1234.5, true);
    t.first();
    // With no display format, a Float shows in the locale's form: the German comma and no
    // grouping.
    QCOMPARE(t.displayText(1), QStringLiteral("1234,5"));
    t.setDisplayFormat(QStringLiteral("Rate"), QStringLiteral("###,##0.00"));
    // The format adds grouping and two decimals in the locale's separators: 1234.5 becomes
    // "1.234,50".
    QCOMPARE(t.displayText(1), QStringLiteral("1.234,50"));
    // Edit text ignores the display format, so the user edits the plain value.
    QCOMPARE(t.editText(1), QStringLiteral("1234,5"));
    t.setDisplayFormat(QStringLiteral("Rate"), QStringLiteral("0.0000"));
    // displayTextAt uses the same format as displayText.
    QCOMPARE(t.displayTextAt(0, 1), QStringLiteral("1234,5000"));
    QCOMPARE(t.displayText(2), QStringLiteral("True"));
    QCOMPARE(t.editText(2), QStringLiteral("True"));
    QCOMPARE(t.displayText(0), QStringLiteral("Ann"));
    // An empty format brings back the plain locale form.
    t.setDisplayFormat(QStringLiteral("Rate"), QString());
    QCOMPARE(t.displayText(1), QStringLiteral("1234,5"));

    RecordTable a(QStringLiteral("DS2"));
    defineAgenda(a);
    a.open();
    a.append();
    a.setValue(QStringLiteral("Time"), -45);
    QCOMPARE(a.displayText(2), QStringLiteral("-45"));
    // BaseTime was never set, so it displays as empty text instead of "0".
    QCOMPARE(a.displayText(3), QString());
}

// ---- Data packets -------------------------------------------------------------------------

void TestTable::packetLayout()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    // The name holds quotes and XML special characters, which must be escaped in the attribute
    // value.
    addAttendee(t, QStringLiteral("Bo \"B\" <&>"), 0.1, true);
    addAttendee(t, QStringLiteral("Al"), QVariant(), false);
    addAttendee(t, QStringLiteral("Cy"), -3.0, QVariant());
    // Rows follow DS1Name, so Al comes before the escaped Bo and before Cy. Empty fields are left
    // out of a ROW, booleans are written TRUE or FALSE, and r8 values are written as short
    // C-locale text such as "0.1" and "-3". Metadata gives required and WIDTH only where set.
    const QByteArray expected =
        "<?xml version=\"1.0\" standalone=\"yes\"?>"
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"Name\" fieldtype=\"string\" required=\"true\" WIDTH=\"30\"/>"
        "<FIELD attrname=\"Rate\" fieldtype=\"r8\"/>"
        "<FIELD attrname=\"Checked\" fieldtype=\"boolean\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW Name=\"Al\" Checked=\"FALSE\"/>"
        "<ROW Name=\"Bo &quot;B&quot; &lt;&amp;&gt;\" Rate=\"0.1\" Checked=\"TRUE\"/>"
        "<ROW Name=\"Cy\" Rate=\"-3\"/>"
        "</ROWDATA></DATAPACKET>";
    QCOMPARE(t.toPacket(), expected);

    // Written in the active order.
    t.setIndexName(QStringLiteral("DS1NameDesc"));
    const QByteArray desc = t.toPacket();
    // Under DS1NameDesc the rows are written in descending order, so Cy comes before Al.
    QVERIFY(desc.indexOf("Name=\"Cy\"") < desc.indexOf("Name=\"Al\""));

    RecordTable a(QStringLiteral("DS2"));
    defineAgenda(a);
    a.open();
    // An empty table still writes its full field list and an empty ROWDATA.
    QCOMPARE(a.toPacket(),
             QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?>"
                        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                        "<FIELD attrname=\"No\" fieldtype=\"i4\"/>"
                        "<FIELD attrname=\"Item\" fieldtype=\"string\" WIDTH=\"50\"/>"
                        "<FIELD attrname=\"Time\" fieldtype=\"i4\"/>"
                        "<FIELD attrname=\"BaseTime\" fieldtype=\"i4\"/>"
                        "<FIELD attrname=\"BaseCost\" fieldtype=\"r8\"/>"
                        "</FIELDS><PARAMS/></METADATA><ROWDATA></ROWDATA></DATAPACKET>"));
}

void TestTable::packetRoundTrip()
{
    QTemporaryDir dir;
    // The user's decimal comma must not reach the file.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RecordTable t(QStringLiteral("DS2"));
    defineAgenda(t);
    t.open();
    struct Item {
        QVariant no, item, time, baseTime, baseCost;
    };
    // The items cover XML specials, non-ASCII text including a character outside the basic plane,
    // tabs and line ends, the 32-bit limits, spaces at both ends, very small and very large reals,
    // and rows with empty fields. The lowest integer is written as -2147483647 - 1 because
    // 2147483648 does not fit in an int literal.
    const QList<Item> items = {
        {1, QStringLiteral("Welcome & <intro>"), 10, 600, 0.1},
        {2, QString::fromUtf8("Budget \"Q3\" – Zürich ✓ 😀"), 45, 0, 1234.5678},
        {3, QStringLiteral("it's\ta\nline\r"), QVariant(), -7, 1e-7},
        {-2147483647 - 1, QVariant(), 2147483647, QVariant(), -3.0},
        {QVariant(), QStringLiteral("  spaced  "), 0, 1, 1e300},
        {4, QVariant(), QVariant(), QVariant(), QVariant()},
    };
    for (const Item& it : items) {
        t.append();
        t.setValue(0, it.no);
        t.setValue(1, it.item);
        t.setValue(2, it.time);
        t.setValue(3, it.baseTime);
        t.setValue(4, it.baseCost);
        t.submit();
    }
    const QString first = dir.filePath(QStringLiteral("a.k1"));
    const QString second = dir.filePath(QStringLiteral("b.k1"));
    t.saveToFile(first);
    const QByteArray bytes = readFile(first);
    QVERIFY(bytes.contains("BaseCost=\"1234.5678\""));
    // 1e-7 is written in exponent form, as "1e-07".
    QVERIFY(bytes.contains("BaseCost=\"1e-07\""));
    QVERIFY(bytes.contains("BaseCost=\"0.1\""));
    QVERIFY(bytes.contains(QString::fromUtf8("Zürich ✓ 😀").toUtf8()));

    RecordTable u(QStringLiteral("DS2"));
    defineAgenda(u);
    u.setFileName(first);
    u.open();
    QCOMPARE(u.rowCount(), items.size());
    // A reload of the saved file shows the same rows and values, field by field.
    QCOMPARE(viewRows(u), viewRows(t));
    for (int p = 0; p < t.rowCount(); ++p)
        for (int f = 0; f < t.fieldCount(); ++f)
            QCOMPARE(u.valueAt(p, f), t.valueAt(p, f));
    u.saveToFile(second);
    // Saving the reloaded table gives the same bytes as the first save.
    QCOMPARE(readFile(second), bytes);

    // Attendees with every kind of mark.
    RecordTable a(QStringLiteral("DS1"));
    defineAttendees(a);
    a.open();
    addAttendee(a, QStringLiteral("Ann"), 25.0, true);
    addAttendee(a, QStringLiteral("Ben"), QVariant(), false);
    addAttendee(a, QStringLiteral("Cid"), 0.0, QVariant());
    RecordTable b(QStringLiteral("DS1"));
    defineAttendees(b);
    // loadPacket opens a table that was never opened; "memory" is the name given for the source.
    b.loadPacket(a.toPacket(), QStringLiteral("memory"));
    QCOMPARE(viewRows(b), viewRows(a));
    QVERIFY(!b.valueAt(1, 1).isValid());
    // Empty Rate and Checked values stay empty through the packet instead of turning into 0 or
    // false.
    QVERIFY(!b.valueAt(2, 2).isValid());
    QCOMPARE(b.toPacket(), a.toPacket());
}

// The packet without a table: read with its fields asked for in another order
// and spelling, every type comes back under the field it was asked as, the
// other field is carried, and the packet writes back the same.
void TestTable::packetAloneKeepsEveryFieldType()
{
    using PT = DataPacket::FieldType;
    DataPacket packet;
    // Each Field is given name, type, then optionally width and required, in the same order as
    // RecordTable::addField.
    packet.fields = {{QStringLiteral("Text"), PT::String, 8, true},
                     {QStringLiteral("Real"), PT::Float},
                     {QStringLiteral("Flag"), PT::Boolean},
                     {QStringLiteral("Whole"), PT::Integer}};
    // A carried field keeps its definition as attribute pairs; the rows give its values as strings
    // in carried order.
    packet.carried = {{QStringLiteral("Note"),
                       {{QStringLiteral("attrname"), QStringLiteral("Note")},
                        {QStringLiteral("fieldtype"), QStringLiteral("bin")}}}};
    // Each row gives its values in field order, then its carried values. An empty carried list
    // means the row has none, and QString() gives a null value.
    packet.rows = {
        {{QStringLiteral("a\"<&>𝄞"), -0.1, true, -2147483647 - 1}, {QStringLiteral("x")}},
        {{QVariant(), 1e300, false, 2147483647}, {}},
        {{QStringLiteral(" "), QVariant(), QVariant(), 0}, {QString()}}};
    const QByteArray bytes = packet.write();

    const QList<DataPacket::Field> asked = {
        packet.fields[3], packet.fields[2], {QStringLiteral("REAL"), PT::Float}, packet.fields[0]};
    const DataPacket read =
        DataPacket::read(bytes, QStringLiteral("memory"), asked, QStringLiteral("a test"));
    QCOMPARE(read.rows.size(), packet.rows.size());
    // The fields were asked for in the reverse order of the packet's.
    for (int r = 0; r < packet.rows.size(); ++r)
        for (int f = 0; f < asked.size(); ++f)
            QCOMPARE(read.rows[r].values[f], packet.rows[r].values[3 - f]);
    QCOMPARE(read.carried.size(), 1);
    QCOMPARE(read.carried[0].definition, packet.carried[0].definition);
    // The second row had no carried value, so it reads back with none.
    QCOMPARE(read.rows[0].carried, QVector<QString>{QStringLiteral("x")});
    QVERIFY(read.rows[1].carried.isEmpty());

    DataPacket again = read;
    again.fields = packet.fields;
    for (DataPacket::Row& row : again.rows)
        row.values = {row.values[3], row.values[2], row.values[1], row.values[0]};
    QCOMPARE(again.write(), bytes);
}

// Taking the rows of a table read on the side gives what loading its packet
// gives: the same rows, values and order in the taker's index, ties included.
void TestTable::takeRowsAsFromPacket()
{
    RecordTable side(QStringLiteral("side"));
    defineAttendees(side);
    side.open();
    addFive(side);
    // A sixth row ties with the two Bobs on name, so the ties are tested as the rows move over.
    addAttendee(side, QStringLiteral("Bob"), 5.0, true);
    side.setCurrentRow(2);
    side.edit();
    // The side table is left with a pending rename. The two routes must treat it alike for the
    // tables to match.
    side.setValue(QStringLiteral("Name"), QStringLiteral("Unposted"));

    RecordTable viaPacket(QStringLiteral("DS1"));
    defineAttendees(viaPacket);
    viaPacket.setIndexName(QStringLiteral("DS1RateDesc"));
    viaPacket.open();
    viaPacket.loadPacket(side.toPacket(), QStringLiteral("memory"));

    RecordTable taker(QStringLiteral("DS1"));
    defineAttendees(taker);
    taker.setIndexName(QStringLiteral("DS1RateDesc"));
    taker.open();
    addAttendee(taker, QStringLiteral("Old"), 1.0, true);
    QSignalSpy data(&taker, &RecordTable::dataChanged);
    // The taker's own row, Old, is replaced rather than kept: the result has the side table's 6
    // rows.
    taker.takeRows(side);

    QCOMPARE(viewRows(taker), viewRows(viaPacket));
    QCOMPARE(taker.rowCount(), 6);
    QCOMPARE(taker.currentRow(), 0);
    QCOMPARE(taker.state(), RecordTable::State::Browse);
    QVERIFY(!data.isEmpty());
    // Taking empties the side table and leaves it in Browse.
    QVERIFY(side.isEmpty());
    QCOMPARE(side.state(), RecordTable::State::Browse);
    // The taken rows are the taker's own: a post places them, a save writes them.
    taker.last();
    taker.edit();
    taker.setValue(QStringLiteral("Rate"), 99.0);
    // Under DS1RateDesc the last row, raised to 99, moves to position 0.
    taker.submit();
    QCOMPARE(taker.currentRow(), 0);

    RecordTable agenda(QStringLiteral("DS2"));
    defineAgenda(agenda);
    agenda.open();
    // Tables whose fields differ are refused, with both table names in the message, and the taker
    // keeps its rows.
    QCOMPARE(errorOf([&] { taker.takeRows(agenda); }),
             QStringLiteral("Cannot take the rows of DS2: its fields differ from those of DS1"));
    QCOMPARE(taker.rowCount(), 6);
}

void TestTable::foreignPacketIsRead()
{
    // The packet uses a different field order, an unknown Extra field, a different width and
    // subtype, PARAMS content, CRLF and indentation, a numeric character entity, lower-case
    // "true", an exponent real and RowState attributes.
    const QByteArray packet =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<DATAPACKET Version=\"2.0\">\r\n"
        "  <METADATA>\r\n"
        "    <FIELDS>\r\n"
        "      <FIELD attrname=\"Checked\" fieldtype=\"boolean\"/>\r\n"
        "      <FIELD attrname=\"Extra\" fieldtype=\"string\" WIDTH=\"10\"/>\r\n"
        "      <FIELD attrname=\"Name\" fieldtype=\"string\" WIDTH=\"40\" required=\"true\"/>\r\n"
        "      <FIELD attrname=\"Rate\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>\r\n"
        "    </FIELDS>\r\n"
        "    <PARAMS CHANGE_LOG=\"1 0 4\" LCID=\"1033\" PRIMARY_KEY=\"1\"/>\r\n"
        "  </METADATA>\r\n"
        "  <ROWDATA>\r\n"
        "    <ROW RowState=\"4\" Checked=\"true\" Extra=\"x\" Name=\"Zoe\" Rate=\"1.5E2\"/>\r\n"
        "    <ROW RowState=\"2\" Name=\"Al\" Checked=\"FALSE\"></ROW>\r\n"
        "    <ROW Name=\"M&#252;ller\" Rate=\"-0.25\"/>\r\n"
        "  </ROWDATA>\r\n"
        "</DATAPACKET>\r\n";
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    // loadPacket opens the table and puts the cursor on the first row.
    t.loadPacket(packet, QStringLiteral("other.kq"));
    QVERIFY(t.active());
    QCOMPARE(t.state(), RecordTable::State::Browse);
    // Rows are read by name whatever their field order. "1.5E2" becomes 150, and rows follow
    // DS1Name.
    QCOMPARE(viewRows(t),
             (QStringList{"Al//False", QString::fromUtf8("Müller/-0.25/"), "Zoe/150/True"}));
    QCOMPARE(t.currentRow(), 0);

    // The field the table does not know is carried, definition and values;
    // the row states are not fields and stay behind.
    const QByteArray written = t.toPacket();
    // The carried field is written after the table's own fields, keeping its width.
    QVERIFY2(written.contains("<FIELD attrname=\"Checked\" fieldtype=\"boolean\"/>"
                              "<FIELD attrname=\"Extra\" fieldtype=\"string\" WIDTH=\"10\"/>"
                              "</FIELDS>"),
             written.constData());
    // Each row writes the table's fields first, then its carried values.
    QVERIFY2(written.contains("<ROW Name=\"Zoe\" Rate=\"150\" Checked=\"TRUE\" Extra=\"x\"/>"),
             written.constData());
    QVERIFY(!written.contains("RowState"));
}

// Another writer's spelling of a field name finds the field, and its rows'
// values under that spelling come with it.
void TestTable::fieldNamesMatchInAnyCase()
{
    const QByteArray packet =
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"NAME\" fieldtype=\"string\" WIDTH=\"30\"/>"
        "<FIELD attrname=\"rate\" fieldtype=\"r8\"/>"
        "<FIELD attrname=\"Checked\" fieldtype=\"boolean\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW NAME=\"Ann\" rate=\"12.5\" Checked=\"TRUE\"/>"
        "</ROWDATA></DATAPACKET>";
    // The table keeps its own spelling of each field name, whatever spelling the file used.
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.loadPacket(packet, QStringLiteral("other.kq"));
    QCOMPARE(viewRows(t), QStringList{"Ann/12.5/True"});
    // Writing back uses the table's spelling, as "Name" and "Rate".
    QVERIFY2(t.toPacket().contains("<ROW Name=\"Ann\" Rate=\"12.5\" Checked=\"TRUE\"/>"),
             t.toPacket().constData());
}

// A packet of another table, or with a field of another type, would load as
// empty rows and be saved over: it is refused, and the table keeps its rows.
void TestTable::packetOfAnotherTableIsRefused_data()
{
    // Each row gives the fields and rows of a packet and the message that loading it must throw.
    QTest::addColumn<bool>("attendees"); // loaded into the attendee table, else the agenda
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("message"); // %1: the file's name

    const QByteArray attendeeFields = "<FIELD attrname=\"Name\" fieldtype=\"string\" WIDTH=\"30\"/>"
                                      "<FIELD attrname=\"Rate\" fieldtype=\"r8\"/>"
                                      "<FIELD attrname=\"Checked\" fieldtype=\"boolean\"/>";
    const QByteArray agendaFields = "<FIELD attrname=\"No\" fieldtype=\"i4\"/>"
                                    "<FIELD attrname=\"Item\" fieldtype=\"string\" WIDTH=\"50\"/>"
                                    "<FIELD attrname=\"Time\" fieldtype=\"i4\"/>"
                                    "<FIELD attrname=\"BaseTime\" fieldtype=\"i4\"/>"
                                    "<FIELD attrname=\"BaseCost\" fieldtype=\"r8\"/>";
    QTest::newRow("an agenda opened as the attendee list")
        << true << agendaFields << QByteArray("<ROW No=\"1\" Item=\"Opening\"/>")
        << "\"%1\" is not an attendee list: it has no field 'Name'.";
    QTest::newRow("an attendee list opened as the agenda")
        << false << attendeeFields << QByteArray("<ROW Name=\"Ann\"/>")
        << "\"%1\" is not an agenda: it has no field 'No'.";
    QTest::newRow("a field missing")
        << true
        << QByteArray("<FIELD attrname=\"Name\" fieldtype=\"string\" WIDTH=\"30\"/>"
                      "<FIELD attrname=\"Rate\" fieldtype=\"r8\"/>")
        << QByteArray("<ROW Name=\"Ann\"/>")
        << "\"%1\" is not an attendee list: it has no field 'Checked'.";
    QTest::newRow("a field of another type")
        << true << QByteArray(attendeeFields).replace("\"r8\"", "\"string\"")
        << QByteArray("<ROW Name=\"Ann\" Rate=\"lots\"/>")
        << "\"%1\" is not an attendee list: its field 'Rate' is of the type 'string', not 'r8'.";
    QTest::newRow("a narrower number")
        << false
        << QByteArray(agendaFields)
               .replace("\"Time\" fieldtype=\"i4\"", "\"Time\" fieldtype=\"i2\"")
        << QByteArray("<ROW No=\"1\" Time=\"5\"/>")
        << "\"%1\" is not an agenda: its field 'Time' is of the type 'i2', not 'i4'.";
    QTest::newRow("a field twice")
        << true << attendeeFields + "<FIELD attrname=\"Rate\" fieldtype=\"string\"/>"
        << QByteArray("<ROW Name=\"Ann\"/>")
        << "Cannot load \"%1\": the field list holds the field 'Rate' twice.";
    QTest::newRow("a field without a name")
        << true << attendeeFields + "<FIELD fieldtype=\"string\"/>" << QByteArray()
        << "Cannot load \"%1\": the field list has a field without a name.";
    QTest::newRow("a field of nested rows")
        << true
        << attendeeFields + "<FIELD attrname=\"Notes\" fieldtype=\"nested\"><FIELDS>"
                            "<FIELD attrname=\"Text\" fieldtype=\"string\"/></FIELDS></FIELD>"
        << QByteArray("<ROW Name=\"Ann\"><Notes><ROWNotes Text=\"a\"/></Notes></ROW>")
        << "Cannot load \"%1\": the field 'Notes' holds nested data, which this program cannot "
           "keep.";
    QTest::newRow("a row with nested data")
        << true << attendeeFields << QByteArray("<ROW Name=\"Ann\"><Notes/></ROW>")
        << "Cannot load \"%1\": row 1 holds nested data, which this program cannot keep.";
}

void TestTable::packetOfAnotherTableIsRefused()
{
    QFETCH(bool, attendees);
    QFETCH(QByteArray, fields);
    QFETCH(QByteArray, rows);
    QFETCH(QString, message);

    RecordTable t(attendees ? QStringLiteral("DS1") : QStringLiteral("DS2"));
    (attendees ? AttendeeList::define : Agenda::define)(t);
    t.open();
    if (attendees)
        addAttendee(t, QStringLiteral("Kept"), 1.0, true);
    const QStringList before = viewRows(t);
    const QByteArray packet =
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">"
        "<METADATA><FIELDS>" +
        fields + "</FIELDS><PARAMS/></METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
    QCOMPARE(errorOf([&] { t.loadPacket(packet, QStringLiteral("Weekly.kq")); }),
             message.arg(QStringLiteral("Weekly.kq")));
    // The refused load leaves the rows as they were: the Kept row for attendees, none for the
    // agenda.
    QCOMPARE(viewRows(t), before);
}

// Fields another program added to the file go through a load, edits and a
// save unchanged: their definitions, and their values on the rows they were
// on, in whatever order the table shows them. Rows added here have none.
void TestTable::unknownFieldsAreCarriedThrough()
{
    // Email and Since are not table fields. Zoe has a Since value, Al has an Email of "" and no
    // Since, and Bo's Email needs XML unescaping.
    const QByteArray packet = QByteArray(
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"Email\" fieldtype=\"string\" WIDTH=\"80\" xsubtype=\"mail\"/>"
        "<FIELD attrname=\"Name\" fieldtype=\"string\" required=\"true\" WIDTH=\"30\"/>"
        "<FIELD attrname=\"Rate\" fieldtype=\"r8\"/>"
        "<FIELD attrname=\"Checked\" fieldtype=\"boolean\"/>"
        "<FIELD attrname=\"Since\" fieldtype=\"date\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW Email=\"zoe@example.org\" Name=\"Zoe\" Rate=\"10\" Since=\"20240131\"/>"
        "<ROW Email=\"\" Name=\"Al\" Checked=\"TRUE\"/>"
        "<ROW Name=\"Bo\" Email=\"b &amp; &quot;o&quot; &lt;x&gt;\"/>"
        "</ROWDATA></DATAPACKET>");
    RecordTable t(QStringLiteral("DS1"));
    AttendeeList::define(t);
    t.loadPacket(packet, QStringLiteral("Weekly.kq"));
    // Carried fields are numbered in the file's order, after the table's own fields.
    QCOMPARE(t.carriedFieldCount(), 2);
    QCOMPARE(t.carriedFieldName(0), QStringLiteral("Email"));
    QCOMPARE(t.carriedFieldName(1), QStringLiteral("Since"));
    QCOMPARE(names(t), (QStringList{"Al", "Bo", "Zoe"}));
    // carriedValueAt takes the view position, then the carried field. Under DS1Name the rows read
    // Al, Bo, Zoe, so row 1 is Bo, with the entities decoded.
    QCOMPARE(t.carriedValueAt(1, 0), QStringLiteral("b & \"o\" <x>"));
    // A value present but empty (Al's Email="") is an empty, non-null string.
    QVERIFY(!t.carriedValueAt(0, 0).isNull() && t.carriedValueAt(0, 0).isEmpty());
    // A value missing from its row (Al's Since) is null, so the writer can leave it out again.
    QVERIFY(t.carriedValueAt(0, 1).isNull());

    // Zoe becomes the first row by her new name; a new row has no carried values.
    t.last();
    t.edit();
    t.setValue(QStringLiteral("Name"), QStringLiteral("Abe"));
    t.setValue(QStringLiteral("Rate"), 12.5);
    // The carried values move with the renamed row to its new first position.
    t.submit();
    addAttendee(t, QStringLiteral("Cy"), 1.0, false);

    // Expected: the table's fields first, then the carried ones. Abe keeps Zoe's carried values.
    // Al writes Email="" but no Since, and the new Cy has no carried values.
    const QByteArray once = t.toPacket();
    QCOMPARE(
        once,
        QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">"
                   "<METADATA><FIELDS>"
                   "<FIELD attrname=\"Name\" fieldtype=\"string\" required=\"true\" WIDTH=\"30\"/>"
                   "<FIELD attrname=\"Rate\" fieldtype=\"r8\"/>"
                   "<FIELD attrname=\"Checked\" fieldtype=\"boolean\"/>"
                   "<FIELD attrname=\"Email\" fieldtype=\"string\" WIDTH=\"80\" "
                   "xsubtype=\"mail\"/>"
                   "<FIELD attrname=\"Since\" fieldtype=\"date\"/>"
                   "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                   "<ROW Name=\"Abe\" Rate=\"12.5\" Email=\"zoe@example.org\" "
                   "Since=\"20240131\"/>"
                   "<ROW Name=\"Al\" Checked=\"TRUE\" Email=\"\"/>"
                   "<ROW Name=\"Bo\" Email=\"b &amp; &quot;o&quot; &lt;x&gt;\"/>"
                   "<ROW Name=\"Cy\" Rate=\"1\" Checked=\"FALSE\"/>"
                   "</ROWDATA></DATAPACKET>"));

    // Read back, and taken over by another table as a load does, the same.
    RecordTable side(QStringLiteral("DS1"));
    AttendeeList::define(side);
    side.loadPacket(once, QStringLiteral("again.kq"));
    RecordTable taker(QStringLiteral("DS1"));
    AttendeeList::define(taker);
    taker.open();
    taker.takeRows(side);
    QCOMPARE(taker.toPacket(), once);
    // The carried fields went with the rows, so the side table has none left.
    QCOMPARE(side.carriedFieldCount(), 0);

    // A new meeting starts with the table's own fields.
    taker.removeAllRows();
    // Removing rows does not remove carried field definitions; they need their own call.
    taker.dropCarriedFields();
    QVERIFY(!taker.toPacket().contains("Email"));
}

void TestTable::brokenPacketIsRefused_data()
{
    QTest::addColumn<QByteArray>("packet");
    const QByteArray head = "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">"
                            "<METADATA><FIELDS>"
                            "<FIELD attrname=\"Name\" fieldtype=\"string\" WIDTH=\"30\"/>"
                            "<FIELD attrname=\"Rate\" fieldtype=\"r8\"/>"
                            "<FIELD attrname=\"Checked\" fieldtype=\"boolean\"/>"
                            "</FIELDS><PARAMS/></METADATA>";
    const QByteArray tail = "</DATAPACKET>";
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("blank file") << QByteArray("\r\n  \r\n");
    QTest::newRow("garbage") << QByteArray("\x01\x02 this is not xml \xff\xfe");
    QTest::newRow("truncated") << (head + "<ROWDATA><ROW Name=\"Ann\" Ra");
    // The root element is never closed after the rows.
    QTest::newRow("truncated after rows") << (head + "<ROWDATA><ROW Name=\"Ann\"/></ROWDATA>");
    QTest::newRow("another shape") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>");
    QTest::newRow("no row data") << (head + tail);
    QTest::newRow("no field list")
        << QByteArray("<DATAPACKET><ROWDATA><ROW Name=\"A\"/></ROWDATA></DATAPACKET>");
    // A second element after the closed root is refused.
    QTest::newRow("trailing garbage") << (head + "<ROWDATA></ROWDATA>" + tail + "<DATAPACKET/>");
    QTest::newRow("r8 not a number")
        << (head + "<ROWDATA><ROW Name=\"A\" Rate=\"abc\"/></ROWDATA>" + tail);
    // Packets always use a dot, so a comma in an r8 is refused whatever the locale.
    QTest::newRow("r8 with comma")
        << (head + "<ROWDATA><ROW Name=\"A\" Rate=\"2,5\"/></ROWDATA>" + tail);
    QTest::newRow("r8 infinite") << (head + "<ROWDATA><ROW Name=\"A\" Rate=\"inf\"/></ROWDATA>" +
                                     tail);
    // 1e999 is out of the double range and is refused instead of being read as infinity.
    QTest::newRow("r8 overflow") << (head + "<ROWDATA><ROW Name=\"A\" Rate=\"1e999\"/></ROWDATA>" +
                                     tail);
    // 31 characters exceed the width of 30: a load refuses them, while setText cuts them.
    QTest::newRow("string too long")
        << (head + "<ROWDATA><ROW Name=\"" + QByteArray(31, 'n') + "\"/></ROWDATA>" + tail);
    QTest::newRow("bool not a mark")
        << (head + "<ROWDATA><ROW Name=\"A\" Checked=\"yes\"/></ROWDATA>" + tail);
    // The second spelling of Name matches the same field ignoring case, so it counts as a
    // duplicate.
    QTest::newRow("a field in two spellings")
        << (QByteArray(head).replace("</FIELDS>", "<FIELD attrname=\"NAME\" fieldtype=\"string\" "
                                                  "WIDTH=\"30\"/></FIELDS>") +
            "<ROWDATA></ROWDATA>" + tail);
    // A bad value in a later row refuses the whole load, and no rows are loaded.
    QTest::newRow("bad value in a later row")
        << (head + "<ROWDATA><ROW Name=\"A\"/><ROW Name=\"B\" Checked=\"2\"/></ROWDATA>" + tail);
}

void TestTable::brokenPacketIsRefused()
{
    QFETCH(QByteArray, packet);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.kq"));
    writeFile(path, packet);

    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);
    // The cursor is put on a position other than the first, so a reset caused by the failed load
    // would show.
    t.setCurrentRow(3);
    const QStringList rows = viewRows(t);
    const QString message = errorOf([&] { t.loadFromFile(path); });
    // The message names the file by its native path.
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QCOMPARE(viewRows(t), rows);
    QCOMPARE(t.currentRow(), 3);
    // The rows, the cursor and the state are all unchanged by the failed load.
    QCOMPARE(t.state(), RecordTable::State::Browse);
}

void TestTable::controlCharactersCannotBreakTheFile()
{
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    // Control characters and a lone surrogate are removed as the value is set.
    addAttendee(t,
                QString::fromUtf8("A\x01"
                                  "b\x1f"
                                  "c") +
                    QChar(0xD800) + QStringLiteral("d"),
                1.0, true);
    // Only the four letters remain.
    QCOMPARE(t.valueAt(0, 0).toString(), QStringLiteral("Abcd"));
    RecordTable u(QStringLiteral("DS1"));
    defineAttendees(u);
    // The written packet loads back into a table with the same rows.
    u.loadPacket(t.toPacket(), QStringLiteral("memory"));
    QCOMPARE(viewRows(u), viewRows(t));
}

void TestTable::openBoundFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.kq"));
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.setFileName(path);
    // Opening with a bound file that does not exist gives an empty, active table and does not
    // create the file.
    t.open(); // no file yet: an empty table
    QVERIFY(t.active());
    QVERIFY(t.isEmpty());
    QVERIFY(!QFile::exists(path));
    addFive(t);
    t.saveToFile(path);
    t.close();
    QVERIFY(!t.active());
    QCOMPARE(t.state(), RecordTable::State::Inactive);
    // close() leaves the table Inactive, with its rows gone.
    QCOMPARE(t.rowCount(), 0);
    // Reopening reads the saved file and puts the cursor on the first row, Anna.
    t.open();
    QCOMPARE(t.rowCount(), 5);
    QCOMPARE(t.value(0).toString(), QStringLiteral("Anna"));
    QVERIFY(t.atStart());
    QVERIFY(!t.atEnd());
}

void TestTable::openBrokenFileStaysClosed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.kq"));
    writeFile(path, "<DATAPACKET>");
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.setFileName(path);
    // The error names the bound file by its native path.
    QVERIFY(errorOf([&] { t.open(); }).contains(QDir::toNativeSeparators(path)));
    QVERIFY(!t.active());
    // A closed table cannot be saved over the file it could not read.
    QVERIFY_THROWS_EXCEPTION(CorvaloError, t.saveToFile(path));
    QCOMPARE(readFile(path), QByteArray("<DATAPACKET>"));
}

void TestTable::saveFailureNamesFile()
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("m.kq"));
    const QString bad = dir.filePath(QStringLiteral("missing/m.kq"));
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);
    t.saveToFile(good);
    const QByteArray before = readFile(good);
    // A missing directory fails the save, the message names the path, and no file is made.
    const QString message = errorOf([&] { t.saveToFile(bad); });
    QVERIFY2(message.contains(QDir::toNativeSeparators(bad)), qPrintable(message));
    QVERIFY(!QFile::exists(bad));
    // Saving over a folder fails and leaves it alone.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // A directory in place of a file fails the save, and the earlier file is left unchanged.
    QVERIFY_THROWS_EXCEPTION(CorvaloError, t.saveToFile(dir.filePath(QStringLiteral("sub"))));
    QCOMPARE(readFile(good), before);
}

void TestTable::saveThenLoadKeepsPendingEdit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.kq"));
    RecordTable t(QStringLiteral("DS1"));
    defineAttendees(t);
    t.open();
    addFive(t);
    t.first();
    t.edit();
    t.setValue(QStringLiteral("Rate"), 77.0);
    t.saveToFile(path); // posts the pending edit first
    QCOMPARE(t.state(), RecordTable::State::Browse);
    RecordTable u(QStringLiteral("DS1"));
    defineAttendees(u);
    u.loadFromFile(path);
    // The reloaded first row is Anna, with the posted rate of 77.
    QCOMPARE(u.displayTextAt(0, 1), QStringLiteral("77"));

    // A pending edit that cannot be posted stops the save.
    t.append();
    // The new row has no name, so the post fails and the save is abandoned; the row stays in
    // Insert.
    QVERIFY_THROWS_EXCEPTION(CorvaloError, t.saveToFile(path));
    QCOMPARE(t.state(), RecordTable::State::Insert);
}

// Runs the tests without a GUI application. The moc include that follows is needed because
// TestTable uses Q_OBJECT in this source file.
QTEST_GUILESS_MAIN(TestTable)
#include "tst_table.moc"
