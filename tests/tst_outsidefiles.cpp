// Meeting files that come from anywhere: links beside the main file, special
// files, packets of another table, two programs on one meeting, long lines,
// huge figures, names the settings cannot hold, a disk that fills up. Every
// case checks that no file outside the meeting changed, and that the
// meeting's own files are either as they were or the new save.
#include "agenda/Agenda.h"
#include "attendees/AttendeeList.h"
#include "kit/FileSizeLimit.h"
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "files/MeetingFileSet.h"
#include "files/MeetingLock.h"
#include "meter/SimpleMeterWindow.h"
#include "platform/IniFile.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

const QByteArray kVictim = "[Desktop Entry]\nExec=keep-me\n";

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every entry of a folder with a checksum of what it holds, links as links.
QMap<QString, QByteArray> snapshot(const QString& dir)
{
    QMap<QString, QByteArray> out;
    const QFileInfoList entries = QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                          QDir::Hidden | QDir::System);
    for (const QFileInfo& fi : entries) {
        QByteArray what;
        if (fi.isSymLink())
            what = "link to " + fi.symLinkTarget().toUtf8();
        else if (fi.isDir())
            what = "folder";
        else if (fi.isFile() && fi.size() < 1024 * 1024)
            what = QCryptographicHash::hash(readBytes(fi.filePath()), QCryptographicHash::Sha256)
                       .toHex();
        else
            what = "special or large, " + QByteArray::number(fi.size());
        out.insert(fi.fileName(), what);
    }
    return out;
}

// The same, without the settings file, which every exit writes.
QMap<QString, QByteArray> snapshotBesidesSettings(const QString& dir)
{
    auto out = snapshot(dir);
    out.remove(QStringLiteral("Corvalo.ini"));
    return out;
}

QByteArray attendeePacket(const QStringList& names)
{
    RecordTable a(QStringLiteral("DS1"));
    AttendeeList::define(a);
    a.open();
    for (const QString& n : names)
        addRow(a, {n, 100.0, true});
    return a.toPacket();
}

QByteArray agendaPacket(const QList<QVariantList>& rows)
{
    RecordTable g(QStringLiteral("DS2"));
    Agenda::define(g);
    g.open();
    for (const QVariantList& r : rows)
        addRow(g, r);
    return g.toPacket();
}

QStringList names(RecordTable& t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.valueAt(r, t.fieldIndex(QStringLiteral("Name"))).toString();
    return out;
}

// Writes a file of this size without writing its bytes (a hole).
void sparseFile(const QString& path, qint64 size)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(size));
}

// The program's folder holds the meeting Weekly.kq (Ann, 100, present);
// another folder stands for everything outside the meeting.
struct World : AppFixture {
    QTemporaryDir outside;
    QString weekly;

    World()
    {
        weekly = path(QStringLiteral("Weekly.kq"));
        writeBytes(weekly, attendeePacket({QStringLiteral("Ann")}));
        writeBytes(outsidePath(QStringLiteral("victim")), kVictim);
    }
    QString outsidePath(const QString& name) const { return QDir(outside.path()).filePath(name); }
    // Starts with the settings naming this meeting.
    MainWindow& startOn(const QString& currentFile)
    {
        writeFile(QStringLiteral("Corvalo.ini"),
                  "[Corvalo]\r\nCurrentFile=" + currentFile.toUtf8() + "\r\n");
        return start();
    }
    // Exits, declining to save a meeting that has no name.
    void exitWithoutName()
    {
        prompts.answers = {Prompts::DontSave};
        exit();
    }
};

} // namespace

class OutsideFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void companionLinkIsRefused_data();
    void companionLinkIsRefused();
    void mainFileLinkIsWrittenThrough();
    void packetOfAnotherTableIsRefused();
    void unknownFieldIsKept();
    void specialOrHugeFileIsRefused_data();
    void specialOrHugeFileIsRefused();
    void twoProgramsOnOneMeeting();
    void lockOfACrashedProgramIsTakenOver();
    void lockCutShortIsTakenOver();
    void longLinesAndManyKeysRead();
    void largeFigures();
    void uncountableRatesAreRefusedAtStart();
    void crashOrFullDiskLeavesNoTornSet();
    void exportWritesFormulasAsText_data();
    void exportWritesFormulasAsText();
    void companionNamesKeepWholeCharacters();
    void namesWithLineBreaksAreRefused_data();
    void namesWithLineBreaksAreRefused();
    void failedSaveAtCloseAsks_data();
    void failedSaveAtCloseAsks();
};

void OutsideFilesTest::companionLinkIsRefused_data()
{
    QTest::addColumn<QString>("companion");
    QTest::addColumn<QString>("target"); // in the outside folder
    QTest::newRow("agenda to a file") << "Weekly.k1"
                                      << "victim";
    QTest::newRow("totals to a file") << "Weekly.k2"
                                      << "victim";
    QTest::newRow("totals to no file yet") << "Weekly.k2"
                                           << "autostart.desktop";
    QTest::newRow("agenda to a device") << "Weekly.k1"
                                        << "/dev/zero";
}

// A companion that is a link would have the exit write the totals into the
// file it points to (or create it): the load stops with a message naming
// it, and nothing is written.
void OutsideFilesTest::companionLinkIsRefused()
{
    QFETCH(QString, companion);
    QFETCH(QString, target);
    World w;
    const QString to = target.startsWith(QLatin1Char('/')) ? target : w.outsidePath(target);
    QVERIFY(QFile::link(to, w.path(companion)));
    const auto inside = snapshotBesidesSettings(w.dir.path());
    const auto outside = snapshot(w.outside.path());

    MainWindow& form = w.startOn(w.weekly);
    QCOMPARE(w.prompts.errors(),
             QStringList{QStringLiteral("Cannot open file \"%1\". It is a link; the agenda and "
                                        "totals files of a meeting must be files of their own in "
                                        "the folder of its main file.")
                             .arg(w.path(companion))});
    QVERIFY(form.meeting().fileName().isEmpty());
    QCOMPARE(form.meeting().attendees().rowCount(), 0);
    w.exitWithoutName();
    QVERIFY(!form.isVisible());

    QCOMPARE(snapshot(w.outside.path()), outside);
    QCOMPARE(snapshotBesidesSettings(w.dir.path()), inside);
}

// The main file may be a link the user made: the save goes to its target and
// the link stays.
void OutsideFilesTest::mainFileLinkIsWrittenThrough()
{
    World w;
    const QString own = w.outsidePath(QStringLiteral("own.kq"));
    QVERIFY(QFile::rename(w.weekly, own));
    QVERIFY(QFile::link(own, w.weekly));
    MainWindow& form = w.startOn(w.weekly);
    QVERIFY(w.prompts.errors().isEmpty());
    QCOMPARE(names(form.meeting().attendees()), QStringList{QStringLiteral("Ann")});
    addRow(form.meeting().attendees(), {QStringLiteral("Bea"), 50.0, true});
    w.exit();
    QVERIFY(w.prompts.errors().isEmpty());
    QVERIFY(QFileInfo(w.weekly).isSymLink());
    QVERIFY(readBytes(own).contains("Bea"));
    QCOMPARE(readBytes(w.outsidePath(QStringLiteral("victim"))), kVictim);
    QVERIFY(QFileInfo(w.path(QStringLiteral("Weekly.k1"))).isFile());
}

// An agenda opened as the meeting file used to load as one blank attendee
// and be saved over with an empty row.
void OutsideFilesTest::packetOfAnotherTableIsRefused()
{
    World w;
    const QByteArray agenda = agendaPacket({{1, QStringLiteral("Opening"), 30, 0, 0.0}});
    writeBytes(w.weekly, agenda);
    MainWindow& form = w.startOn(w.weekly);
    QCOMPARE(w.prompts.errors(),
             QStringList{QStringLiteral("\"%1\" is not an attendee list: it has no field 'Name'.")
                             .arg(w.weekly)});
    QVERIFY(form.meeting().fileName().isEmpty());
    w.exitWithoutName();
    QCOMPARE(readBytes(w.weekly), agenda);
}

void OutsideFilesTest::unknownFieldIsKept()
{
    World w;
    QByteArray packet = attendeePacket({QStringLiteral("Ann")});
    packet.replace("</FIELDS>", "<FIELD attrname=\"Email\" fieldtype=\"string\" WIDTH=\"60\"/>"
                                "</FIELDS>");
    packet.replace("<ROW Name=\"Ann\"", "<ROW Email=\"ann@example.org\" Name=\"Ann\"");
    writeBytes(w.weekly, packet);
    MainWindow& form = w.startOn(w.weekly);
    QVERIFY(w.prompts.errors().isEmpty());
    addRow(form.meeting().attendees(), {QStringLiteral("Bea"), 50.0, true});
    w.exit();
    const QByteArray saved = readBytes(w.weekly);
    QVERIFY2(saved.contains("<FIELD attrname=\"Email\" fieldtype=\"string\" WIDTH=\"60\"/>"),
             saved.constData());
    QVERIFY2(saved.contains("<ROW Name=\"Ann\" Rate=\"100\" Checked=\"TRUE\" "
                            "Email=\"ann@example.org\"/>"),
             saved.constData());
    QVERIFY(saved.contains("<ROW Name=\"Bea\" Rate=\"50\" Checked=\"TRUE\"/>"));
}

void OutsideFilesTest::specialOrHugeFileIsRefused_data()
{
    QTest::addColumn<QString>("make");    // what stands in the way
    QTest::addColumn<QString>("message"); // %1 the meeting folder
    QTest::newRow("a named pipe as the meeting")
        << "fifo main"
        << "Cannot open file \"%1/Weekly.kq\". It is a named pipe, not a file.";
    QTest::newRow("a device as the meeting")
        << "device main"
        << "Cannot open file \"/dev/zero\". It is a device, not a file.";
    QTest::newRow("a named pipe as the totals")
        << "fifo totals"
        << "Cannot open file \"%1/Weekly.k2\". It is a named pipe, not a file.";
    // The sizes follow, in the user's units.
    QTest::newRow("a packet over 64 MB")
        << "huge main"
        << "Cannot open file \"%1/Weekly.kq\". The file is too large (";
    QTest::newRow("a totals file over 1 MB")
        << "huge totals"
        << "Cannot open file \"%1/Weekly.k2\". The file is too large (";
}

// A named pipe used to keep the window from ever showing, a device to eat
// memory; a huge file took gigabytes. Each is refused before it is read, and
// the program opens an empty meeting without a name.
void OutsideFilesTest::specialOrHugeFileIsRefused()
{
    QFETCH(QString, make);
    QFETCH(QString, message);
    World w;
    QString current = w.weekly;
    const QString totals = w.path(QStringLiteral("Weekly.k2"));
    if (make == QLatin1String("fifo main")) {
        QVERIFY(QFile::remove(w.weekly));
        QCOMPARE(::mkfifo(QFile::encodeName(w.weekly).constData(), 0600), 0);
    } else if (make == QLatin1String("device main")) {
        current = QStringLiteral("/dev/zero");
    } else if (make == QLatin1String("fifo totals")) {
        QCOMPARE(::mkfifo(QFile::encodeName(totals).constData(), 0600), 0);
    } else if (make == QLatin1String("huge main")) {
        sparseFile(w.weekly, RecordTable::MaxPacketBytes + 1);
    } else if (make == QLatin1String("huge totals")) {
        sparseFile(totals, TotalsFile::MaxBytes + 1);
    }
    const auto inside = snapshotBesidesSettings(w.dir.path());

    MainWindow& form = w.startOn(current);
    const QStringList errors = w.prompts.errors();
    QCOMPARE(errors.size(), 1);
    if (message.endsWith(QLatin1Char('(')))
        QVERIFY2(errors[0].startsWith(message.arg(w.dir.path())), qPrintable(errors[0]));
    else
        QCOMPARE(errors[0], message.arg(w.dir.path()));
    QVERIFY(form.meeting().fileName().isEmpty());
    QVERIFY(form.isVisible());
    w.exitWithoutName();
    QCOMPARE(snapshotBesidesSettings(w.dir.path()), inside);
}

// Two programs on the default meeting: the second is told and opens an empty
// meeting without a name, so its exit cannot write the first one's run away.
void OutsideFilesTest::twoProgramsOnOneMeeting()
{
    AppFixture f;
    MainWindow& first = f.start();
    const QString meeting = f.path(QStringLiteral("default.kq"));
    QCOMPARE(first.meeting().fileName(), meeting);

    ScriptedEnv other;
    other.bind(f.dir.path());
    CorvaloApp secondApp(other.env);
    MainWindow* second = &secondApp.mainWindow();
    QCOMPARE(other.prompts.errors(), QStringList{MeetingLock::heldMessage(meeting)});
    QVERIFY(other.prompts.errors()[0].startsWith(
        QStringLiteral("The meeting \"%1\" is open in another Corvalo window.").arg(meeting)));
    QVERIFY(second->meeting().fileName().isEmpty());

    // Opening it by hand is refused the same way.
    other.prompts.clear();
    other.prompts.answers = {Prompts::DontSave}; // "Save new file?" before the dialog
    other.prompts.fileNames = {meeting};
    Find::action(second, "openAction")->trigger();
    QCOMPARE(other.prompts.errors(), QStringList{MeetingLock::heldMessage(meeting)});
    QVERIFY(second->meeting().fileName().isEmpty());

    first.meeting().setElapsedSeconds(754);
    f.exit();
    QVERIFY(!first.isVisible());
    QVERIFY(readBytes(f.path(QStringLiteral("default.k2"))).startsWith("754\r\n"));
    QVERIFY(!QFileInfo::exists(MeetingLock::lockFileFor(meeting)));

    other.prompts.clear();
    other.prompts.answers = {Prompts::DontSave};
    second->show();
    second->close();
    QVERIFY(readBytes(f.path(QStringLiteral("default.k2"))).startsWith("754\r\n"));

    // Once the first has closed, the meeting opens again; nothing is left in
    // the folder but the meeting and the settings.
    AppFixture& g = f;
    MainWindow& third = g.start();
    QCOMPARE(third.meeting().fileName(), meeting);
    QCOMPARE(third.meeting().elapsedSeconds(), 754);
    g.exit();
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{"Corvalo.ini", "default.k1", "default.k2", "default.kq"}));
    QVERIFY(!QFileInfo::exists(MeetingLock::lockFileFor(meeting)));
}

// A program that crashed leaves its lock behind: the process it names is gone,
// so the next program takes the meeting over.
void OutsideFilesTest::lockOfACrashedProgramIsTakenOver()
{
    World w;
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    const QString lock = MeetingLock::lockFileFor(w.weekly);
    QDir().mkpath(QFileInfo(lock).absolutePath());
    writeBytes(lock, QByteArray::number(child) + "\ntst_outsidefiles\n" +
                         QSysInfo::machineHostName().toUtf8() + "\n");

    MainWindow& form = w.startOn(w.weekly);
    QVERIFY2(w.prompts.errors().isEmpty(), qPrintable(w.prompts.errors().join('\n')));
    QCOMPARE(form.meeting().fileName(), w.weekly);
    w.exit();
    QVERIFY(!QFileInfo::exists(lock));
}

// A program killed while it made the lock leaves an empty lock file, which
// names no process: it no longer keeps the meeting from opening.
void OutsideFilesTest::lockCutShortIsTakenOver()
{
    World w;
    const QString lock = MeetingLock::lockFileFor(w.weekly);
    QDir().mkpath(QFileInfo(lock).absolutePath());
    writeBytes(lock, QByteArray());
    QFile made(lock);
    QVERIFY(made.open(QIODevice::ReadWrite));
    QVERIFY(made.setFileTime(QDateTime::fromMSecsSinceEpoch(w.clock.nowMs()).addSecs(-60),
                             QFileDevice::FileModificationTime));
    made.close();

    MainWindow& form = w.startOn(w.weekly);
    QVERIFY2(w.prompts.errors().isEmpty(), qPrintable(w.prompts.errors().join('\n')));
    QCOMPARE(form.meeting().fileName(), w.weekly);
    w.exit();
    QVERIFY(!QFileInfo::exists(lock));
}

// A totals file of one long line and a settings file of many keys read in one
// pass each; what they say is read as before.
void OutsideFilesTest::longLinesAndManyKeysRead()
{
    World w;
    QByteArray totals = QByteArray(TotalsFile::MaxBytes - 16, '7') + "\r\n12\r\n";
    writeBytes(w.path(QStringLiteral("Weekly.k2")), totals);
    QByteArray ini = "[Corvalo]\r\nCurrentFile=" + w.weekly.toUtf8() + "\r\n";
    for (int i = 0; i < 80000; ++i)
        ini += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    ini += "currentfile=elsewhere.kq\r\nDecimals=3\r\n";
    w.writeFile(QStringLiteral("Corvalo.ini"), ini);

    MainWindow& form = w.start();
    QVERIFY(w.prompts.errors().isEmpty());
    QCOMPARE(form.meeting().fileName(), w.weekly); // the first of two spellings wins
    QCOMPARE(form.meeting().elapsedSeconds(), 0);  // not a whole number of 32 bits
    QCOMPARE(form.meeting().elapsedCost(), 12.0);
    QCOMPARE(form.meeting().decimals(), 3);
    w.exit();

    const IniFile back(w.path(QStringLiteral("Corvalo.ini")));
    QCOMPARE(back.readString(QStringLiteral("corvalo"), QStringLiteral("KEY79999"), QString()),
             QStringLiteral("79999"));
    QCOMPARE(back.readInteger(QStringLiteral("Corvalo"), QStringLiteral("Decimals"), 0), 3);
    QCOMPARE(back.readString(QStringLiteral("Corvalo"), QStringLiteral("CurrentFile"), QString()),
             w.weekly);
}

// Figures no person types: a rate of 1e19 and budgets of the largest minutes.
// They show and export as they are, never wrapped round (the sanitizer build
// runs this clean).
void OutsideFilesTest::largeFigures()
{
    World w;
    RecordTable a(QStringLiteral("DS1"));
    AttendeeList::define(a);
    a.open();
    addRow(a, {QStringLiteral("Ann"), 1e19, true});
    writeBytes(w.weekly, a.toPacket());
    writeBytes(w.path(QStringLiteral("Weekly.k1")),
               agendaPacket({{1, QStringLiteral("Opening"), 60, 0, 0.0},
                             {2, QStringLiteral("Long"), 2147483647, 0, 0.0},
                             {3, QStringLiteral("Longer"), 2147483647, 0, 0.0}}));
    MainWindow& form = w.startOn(w.weekly);
    QVERIFY(w.prompts.errors().isEmpty());
    QCOMPARE(Find::widget<QLabel>(form, "agendaPage/totalBudget")->text(),
             QStringLiteral("Total: 4294967354  (71582789:14)"));

    const QString csv = w.outsidePath(QStringLiteral("agenda.csv"));
    w.prompts.fileNames = {csv};
    Find::action(form, "exportAgendaAction")->trigger();
    QVERIFY2(w.prompts.errors().isEmpty(), qPrintable(w.prompts.errors().join('\n')));
    const QList<QByteArray> lines = readBytes(csv).split('\n');
    QCOMPARE(lines.value(1), QByteArray("Opening,60,00:00:00,10000000000000000000,0.00\r"));
    // 2147483647 minutes at 1e19 an hour: 27 digits, as far as a long double
    // holds them.
    const QList<QByteArray> long2 = lines.value(2).split(',');
    QCOMPARE(long2.value(1), QByteArray("2147483647"));
    QVERIFY2(long2.value(3).startsWith("3579139411666666") && long2.value(3).size() == 27,
             long2.value(3).constData());

    // The agenda meter shows the budget too.
    Find::widget<QCheckBox>(form, "attendeesPage/useAgendaBox")->setChecked(true);
    Find::widget<QPushButton>(form, "attendeesPage/startButton")->click();
    QVERIFY(w.prompts.errors().isEmpty());
    QCOMPARE(meterPart<QLabel>(form.agendaMeter(), "budgetTimeTotal")->text(),
             QStringLiteral("71582789:14"));
    form.agendaMeter()->close();
}

// Rates that add up to more than a number can hold used to show and save a
// cost of 0: Start refuses them, and the meeting stays as it was.
void OutsideFilesTest::uncountableRatesAreRefusedAtStart()
{
    World w;
    RecordTable a(QStringLiteral("DS1"));
    AttendeeList::define(a);
    a.open();
    addRow(a, {QStringLiteral("Ann"), 1.5e308, true});
    addRow(a, {QStringLiteral("Bea"), 1.5e308, true});
    writeBytes(w.weekly, a.toPacket());
    writeBytes(w.path(QStringLiteral("Weekly.k1")),
               agendaPacket({{1, QStringLiteral("Opening"), 30, 0, 0.0}}));
    MainWindow& form = w.startOn(w.weekly);
    form.meeting().setElapsedSeconds(60);
    form.meeting().setElapsedCost(5);
    for (bool agenda : {false, true}) {
        w.prompts.clear();
        Find::widget<QCheckBox>(form, "attendeesPage/useAgendaBox")->setChecked(agenda);
        Find::widget<QPushButton>(form, "attendeesPage/startButton")->click();
        QCOMPARE(w.prompts.errors(), QStringList{Meeting::uncountableMessage()});
        QVERIFY(form.isVisible());
        QVERIFY(!form.simpleMeter()->isVisible());
        QVERIFY(!form.agendaMeter()->isVisible());
    }
    // The export cannot give budget costs either.
    w.prompts.clear();
    w.prompts.fileNames = {w.outsidePath(QStringLiteral("agenda.csv"))};
    Find::action(form, "exportAgendaAction")->trigger();
    QCOMPARE(w.prompts.errors(), QStringList{Meeting::uncountableMessage()});
    QVERIFY(!QFileInfo::exists(w.outsidePath(QStringLiteral("agenda.csv"))));
    w.exit();
    QVERIFY(readBytes(w.path(QStringLiteral("Weekly.k2"))).startsWith("60\r\n5\r\n"));
}

// The save writes all three files before it puts any in place: when the
// agenda cannot be written, the main file is not replaced either, and the
// message is the system's own.
void OutsideFilesTest::crashOrFullDiskLeavesNoTornSet()
{
    World w;
    MainWindow& form = w.startOn(w.weekly);
    for (int i = 1; i <= 60; ++i)
        addRow(form.meeting().agenda(),
               {i, QStringLiteral("Agenda item number %1").arg(i), 5, 0, 0.0});
    Find::action(form, "saveAction")->trigger();
    QVERIFY(w.prompts.errors().isEmpty());
    const auto before = snapshot(w.dir.path());
    const qint64 mainSize = QFileInfo(w.weekly).size();
    const qint64 agendaSize = QFileInfo(w.path(QStringLiteral("Weekly.k1"))).size();
    QVERIFY(agendaSize > 2 * mainSize);

    addRow(form.meeting().attendees(), {QStringLiteral("Bea"), 50.0, true});
    addRow(form.meeting().agenda(), {61, QStringLiteral("One more"), 5, 0, 0.0});
    form.meeting().setElapsedSeconds(99);
    {
        const FileSizeLimit limit(rlim_t(agendaSize / 2));
        Find::action(form, "saveAction")->trigger();
    }
    QCOMPARE(w.prompts.errors(),
             QStringList{QStringLiteral("Cannot write file \"%1\". %2")
                             .arg(w.path(QStringLiteral("Weekly.k1")), qt_error_string(EFBIG))});
    QVERIFY(!w.prompts.errors()[0].contains(QStringLiteral("Unknown error")));
    QCOMPARE(snapshot(w.dir.path()), before);
    QCOMPARE(snapshot(w.outside.path()).value(QStringLiteral("victim")),
             QCryptographicHash::hash(kVictim, QCryptographicHash::Sha256).toHex());

    w.prompts.clear();
    w.exit();
    QVERIFY(w.prompts.errors().isEmpty());
    QVERIFY(readBytes(w.weekly).contains("Bea"));
    QVERIFY(readBytes(w.path(QStringLiteral("Weekly.k1"))).contains("One more"));
    QVERIFY(readBytes(w.path(QStringLiteral("Weekly.k2"))).startsWith("99\r\n"));
}

void OutsideFilesTest::exportWritesFormulasAsText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("formula") << "a.csv"
                             << "=HYPERLINK(\"http://x.example/\")"
                             << QByteArray("\"'=HYPERLINK(\"\"http://x.example/\"\")\",30,"
                                           "00:00:00,50,-2.50\r\n");
    QTest::newRow("plus") << "a.csv"
                          << "+1" << QByteArray("'+1,30,00:00:00,50,-2.50\r\n");
    QTest::newRow("minus") << "a.csv"
                           << "-1" << QByteArray("'-1,30,00:00:00,50,-2.50\r\n");
    QTest::newRow("at") << "a.csv"
                        << "@SUM(A1)" << QByteArray("'@SUM(A1),30,00:00:00,50,-2.50\r\n");
    QTest::newRow("tab, tab-delimited")
        << "a.txt"
        << "\tx" << QByteArray("\"'\tx\"\t30\t00:00:00\t50\t-2.50\r\n");
    QTest::newRow("carriage return") << "a.csv"
                                     << "\rx" << QByteArray("\"'\rx\",30,00:00:00,50,-2.50\r\n");
    QTest::newRow("plain title") << "a.csv"
                                 << "a=b" << QByteArray("a=b,30,00:00:00,50,-2.50\r\n");
}

// A title that a spreadsheet would run as a formula is written as text; the
// numbers, a negative cost among them, are written as they are.
void OutsideFilesTest::exportWritesFormulasAsText()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QByteArray, line);
    World w;
    writeBytes(w.path(QStringLiteral("Weekly.k1")), agendaPacket({{1, title, 30, 0, -2.5}}));
    MainWindow& form = w.startOn(w.weekly);
    QVERIFY(w.prompts.errors().isEmpty());
    const QString out = w.outsidePath(file);
    w.prompts.fileNames = {out};
    Find::action(form, "exportAgendaAction")->trigger();
    const QByteArray bytes = readBytes(out);
    QCOMPARE(bytes.mid(bytes.indexOf("\r\n") + 2), line);
}

// "Replace the last character" replaces a whole character: a name ending in a
// character outside the basic plane gets companions whose names are text.
void OutsideFilesTest::companionNamesKeepWholeCharacters()
{
    const QString smile = QString::fromUtf8("Team.Plan\xF0\x9F\x98\x80");
    QCOMPARE(MeetingFileSet::agendaFileName(smile), QStringLiteral("Team.Plan1"));
    QCOMPARE(MeetingFileSet::totalsFileName(smile), QStringLiteral("Team.Plan2"));
    QCOMPARE(MeetingFileSet::agendaFileName(QStringLiteral("x")), QStringLiteral("1"));

    World w;
    MainWindow& form = w.startOn(w.weekly);
    addRow(form.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 0, 0.0});
    w.prompts.fileNames = {w.path(smile)};
    Find::action(form, "saveAsAction")->trigger();
    QVERIFY(w.prompts.errors().isEmpty());
    QCOMPARE(form.meeting().fileName(), w.path(smile));
    QVERIFY(QFileInfo(w.path(QStringLiteral("Team.Plan1"))).isFile());
    QVERIFY(QFileInfo(w.path(QStringLiteral("Team.Plan2"))).isFile());
    for (const QString& n : QDir(w.dir.path()).entryList(QDir::Files))
        QVERIFY2(!n.contains(QChar(QChar::ReplacementCharacter)), qPrintable(n));
}

void OutsideFilesTest::namesWithLineBreaksAreRefused_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("name");
    QTest::newRow("open, line feed") << true << "Week\nly.kq";
    QTest::newRow("save as, carriage return") << false << "Week\rly.kq";
}

// A name with a line break would come back from the settings as another
// name: Open and Save As refuse it, and nothing is written.
void OutsideFilesTest::namesWithLineBreaksAreRefused()
{
    QFETCH(bool, open);
    QFETCH(QString, name);
    World w;
    MainWindow& form = w.startOn(w.weekly);
    if (open)
        writeBytes(w.path(name), attendeePacket({QStringLiteral("Bea")}));
    Find::action(form, "saveAction")->trigger();
    const auto before = snapshot(w.dir.path());
    w.prompts.fileNames = {w.path(name)};
    (open ? Find::action(form, "openAction") : Find::action(form, "saveAsAction"))->trigger();
    QString shown = w.path(name);
    shown.replace(QLatin1Char('\n'), QChar(0x23CE)).replace(QLatin1Char('\r'), QChar(0x23CE));
    QCOMPARE(w.prompts.errors(),
             QStringList{QStringLiteral("The file name \"%1\" cannot hold a meeting: a meeting's "
                                        "name must not contain a line break.")
                             .arg(shown)});
    QCOMPARE(form.meeting().fileName(), w.weekly);
    QCOMPARE(names(form.meeting().attendees()), QStringList{QStringLiteral("Ann")});
    QCOMPARE(snapshot(w.dir.path()), before);
}

void OutsideFilesTest::failedSaveAtCloseAsks_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("savedElsewhere");
    QTest::newRow("cancel") << "Cancel" << false << false;
    QTest::newRow("close without saving") << "Close Without Saving" << true << false;
    QTest::newRow("save as") << "Save As..." << true << true;
}

// The save at close fails (here a folder in the agenda's place; a read-only
// attachment for a user): the window asks instead of refusing to close with
// no way out.
void OutsideFilesTest::failedSaveAtCloseAsks()
{
    QFETCH(QString, choice);
    QFETCH(bool, closed);
    QFETCH(bool, savedElsewhere);
    World w;
    MainWindow& form = w.startOn(w.weekly);
    for (int i = 0; i < 40; ++i)
        addRow(form.meeting().attendees(), {QStringLiteral("Attendee %1").arg(i), 10.0, true});
    const QByteArray before = readBytes(w.weekly);
    const QString agenda = w.path(QStringLiteral("Weekly.k1"));
    QVERIFY(QDir().mkdir(agenda));
    const QString elsewhere = w.outsidePath(QStringLiteral("Rescued.kq"));
    w.prompts.choices = {choice};
    w.prompts.fileNames = {elsewhere};
    w.exit();
    QCOMPARE(w.prompts.asked.size(), 1);
    const auto& q = w.prompts.asked[0];
    QVERIFY(q.kind == Prompts::Kind::Warning);
    QCOMPARE(q.text, QStringLiteral("The meeting could not be saved: Cannot write file \"%1\". It "
                                    "is a folder, not a file.")
                         .arg(agenda));
    QCOMPARE(q.choices,
             (QStringList{QStringLiteral("Save As..."), QStringLiteral("Close Without Saving"),
                          QStringLiteral("Cancel")}));
    QCOMPARE(!form.isVisible(), closed);
    QCOMPARE(readBytes(w.weekly), before);
    QCOMPARE(QFileInfo::exists(elsewhere), savedElsewhere);
    if (savedElsewhere)
        QVERIFY(readBytes(elsewhere).contains("Attendee 39"));
    QCOMPARE(readBytes(w.outsidePath(QStringLiteral("victim"))), kVictim);
    if (closed)
        QVERIFY(readBytes(w.path(QStringLiteral("Corvalo.ini")))
                    .contains("CurrentFile=" + (savedElsewhere ? elsewhere : w.weekly).toUtf8()));
}

QTEST_MAIN(OutsideFilesTest)
#include "tst_outsidefiles.moc"
