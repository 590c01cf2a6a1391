// The conventions of a Linux desktop beside the program's own shortcuts:
// Ctrl+Q quits, Ctrl+Shift+S saves under a new name, and the file dialogs
// start where the meeting lives.
#include "support/TestSupport.h"

#include "app/AppSetup.h"

#include "records/RecordTable.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void shortcuts_data();
    void shortcuts();
    void ctrlQQuitsLikeExit();
    void ctrlShiftSSavesAs();
    void waylandSessionRunsThroughXWayland_data();
    void waylandSessionRunsThroughXWayland();
    void deadXDisplayFallsThrough();
    void dialogsStartWhereTheMeetingIs_data();
    void dialogsStartWhereTheMeetingIs();
};

void TestDesktop::shortcuts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("Save As") << "Save As" << QStringList{"Ctrl+A", "Ctrl+Shift+S"};
    QTest::newRow("Exit") << "Exit" << QStringList{"Ctrl+Q"};
    QTest::newRow("Save") << "Save" << QStringList{"Ctrl+S"};
}

void TestDesktop::shortcuts()
{
    QFETCH(QString, item);
    QFETCH(QStringList, keys);
    AppFixture f;
    MainWindow& w = f.start();
    QAction* action = item == QLatin1String("Save As") ? Find::action(w, "saveAsAction")
                      : item == QLatin1String("Exit")  ? Find::action(w, "exitAction")
                                                       : Find::action(w, "saveAction");
    QStringList have;
    for (const QKeySequence& k : action->shortcuts())
        have << k.toString(QKeySequence::PortableText);
    QCOMPARE(have, keys);
}

void TestDesktop::ctrlQQuitsLikeExit()
{
    AppFixture f;
    MainWindow& w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    addRow(w.meeting().attendees(), {QStringLiteral("Ada"), 60.0, true});
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w.isVisible());
    // The same path as Exit: the meeting and the settings are written.
    QVERIFY(f.readFile(QStringLiteral("default.kq")).contains("Ada"));
    QVERIFY(f.readFile(QStringLiteral("Corvalo.ini")).contains("CurrentFile="));
}

void TestDesktop::ctrlShiftSSavesAs()
{
    AppFixture f;
    MainWindow& w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    f.prompts.fileNames = {f.path(QStringLiteral("Weekly.kq"))};
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.prompts.dialogs.size(), 1);
    QVERIFY(f.prompts.dialogs.first().save);
    QCOMPARE(w.meeting().fileName(), f.path(QStringLiteral("Weekly.kq")));
    QVERIFY(QFileInfo::exists(f.path(QStringLiteral("Weekly.kq"))));
}

// On a Wayland session with XWayland the program asks for X11, where the
// compact meter keeps its corner and stays on top, and for Wayland after it,
// should the X display not answer; a platform the user chose comes first with
// the other one after it, a list the user wrote stands, and sessions without
// Wayland keep Qt's own choice.
void TestDesktop::waylandSessionRunsThroughXWayland_data()
{
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("platform");
    const QByteArray none;
    QTest::newRow("wayland with XWayland")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << none
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland, as some set it")
        << QByteArray("Wayland") << QByteArray(":1") << none << none << QByteArray("xcb;wayland");
    QTest::newRow("wayland without XWayland")
        << QByteArray("wayland") << none << QByteArray("wayland-0") << none
        << QByteArray("wayland");
    QTest::newRow("a Wayland display, no session type")
        << none << QByteArray(":0") << QByteArray("wayland-1") << none << QByteArray("xcb;wayland");
    QTest::newRow("the user chose wayland")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
        << QByteArray("wayland") << QByteArray("wayland;xcb");
    QTest::newRow("the user chose wayland, no X display")
        << QByteArray("wayland") << none << QByteArray("wayland-0") << QByteArray("wayland")
        << none;
    QTest::newRow("the user chose xcb on Wayland")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("xcb")
        << QByteArray("xcb;wayland");
    QTest::newRow("the user chose xcb with options")
        << QByteArray("wayland") << QByteArray(":0") << none << QByteArray("xcb:nograb")
        << QByteArray("xcb:nograb;wayland");
    QTest::newRow("the user chose xcb on X11")
        << QByteArray("x11") << QByteArray(":0") << none << QByteArray("xcb") << none;
    QTest::newRow("the user's own list")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
        << QByteArray("wayland;xcb") << none;
    QTest::newRow("the user chose offscreen")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
        << QByteArray("offscreen") << none;
    QTest::newRow("x11 session") << QByteArray("x11") << QByteArray(":0") << none << none << none;
    QTest::newRow("no session type") << none << QByteArray(":0") << none << none << none;
}

void TestDesktop::waylandSessionRunsThroughXWayland()
{
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, platform);
    QCOMPARE(preferredPlatform(session, display, waylandDisplay, chosen), platform);
}

// The program started with an X display that does not answer goes on with
// the next platform of the list instead of ending: here the offscreen one,
// which needs no display, stands in for Wayland.
void TestDesktop::deadXDisplayFallsThrough()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A copy of its own: the program keeps its settings beside itself.
    const QString program = folder.filePath(QStringLiteral("corvalo"));
    QVERIFY(QFile::copy(QStringLiteral(CORVALO_PROGRAM), program));
    int number = 90;
    while (number < 200 && QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(number));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb;offscreen"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {QStringLiteral("--quit-after-first-paint")});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray output = process.readAll();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit, output.constData());
    QVERIFY2(process.exitCode() == 0, output.constData());
}

void TestDesktop::dialogsStartWhereTheMeetingIs_data()
{
    QTest::addColumn<bool>("namedMeeting");
    QTest::addColumn<QString>("command");
    QTest::newRow("default meeting, Open") << false << "open";
    QTest::newRow("default meeting, Save As") << false << "save as";
    QTest::newRow("default meeting, Export") << false << "export";
    QTest::newRow("named meeting, Open") << true << "open";
    QTest::newRow("named meeting, Save As") << true << "save as";
    QTest::newRow("named meeting, Export") << true << "export";
}

void TestDesktop::dialogsStartWhereTheMeetingIs()
{
    QFETCH(bool, namedMeeting);
    QFETCH(QString, command);
    AppFixture f;
    QTemporaryDir meetings;
    QVERIFY(meetings.isValid());
    const QString folder = QDir(meetings.path()).filePath(QStringLiteral("Team"));
    QVERIFY(QDir().mkpath(folder));
    const QString weekly = QDir(folder).filePath(QStringLiteral("Weekly.kq"));
    if (namedMeeting) {
        // Saved once, then opened from the command line.
        AppFixture first;
        first.start();
        first.prompts.fileNames = {weekly};
        first.app->files().saveMeetingAs();
        first.exit();
        QVERIFY(QFileInfo::exists(weekly));
    }
    MainWindow& w = f.start(namedMeeting ? QStringList{weekly} : QStringList{});
    if (command == QLatin1String("open"))
        Find::action(w, "openAction")->trigger();
    else if (command == QLatin1String("save as"))
        Find::action(w, "saveAsAction")->trigger();
    else
        Find::action(w, "exportAgendaAction")->trigger();
    QCOMPARE(f.prompts.dialogs.size(), 1);
    const Prompts::FileDialog& dialog = f.prompts.dialogs.first().dialog;
    QCOMPARE(QFileInfo(dialog.directory).canonicalFilePath(),
             QFileInfo(namedMeeting ? folder : documentsFolder()).canonicalFilePath());
    // Save As offers the meeting's own name; the default meeting has none to offer.
    const bool offersName = namedMeeting && command == QLatin1String("save as");
    QCOMPARE(dialog.initialName, offersName ? QStringLiteral("Weekly.kq") : QString());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
