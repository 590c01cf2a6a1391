// The installed program: `cmake --install` into a temporary prefix puts the
// program and its desktop files in their standard places, and the desktop's
// own validators accept them.
#include "files/InvitationReader.h"
#include "history/HistoryChart.h"
#include "history/MeetingHistory.h"
#include "live/LiveServing.h"
#include "platform/CueSounds.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPluginLoader>
#include <QProcess>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

#ifndef CORVALO_BUILD_DIR
#error "CORVALO_BUILD_DIR names the build tree to install from"
#endif
#ifndef CORVALO_SOURCE_DIR
#error "CORVALO_SOURCE_DIR names the source tree, whose scripts/run is tested"
#endif

namespace
{

// Paths here are relative to the install prefix and are resolved through installed(); the
// application id doubles as the stem of the desktop, metainfo, MIME and icon file names.
const QString kAppId = QStringLiteral("example.quellmar.Corvalo");
const QString kDesktopFile = QStringLiteral("share/applications/example.quellmar.Corvalo.desktop");
const QString kMetainfoFile =
    QStringLiteral("share/metainfo/example.quellmar.Corvalo.metainfo.xml");
const QString kMimeFile = QStringLiteral("share/mime/packages/example.quellmar.Corvalo.xml");
const QString kMeetingType = QStringLiteral("application/x-corvalo-meeting");

// Result of run(): exitCode stays -1 when the process times out, fails to start or crashes, so a
// check for exitCode == 0 fails in all those cases.
struct Run {
    int exitCode = -1;
    QString output;
};

// Runs a program to the end and returns its status with standard output and error output merged
// into one string, which tests print whole when a check fails.
Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DESTDIR")); // the prefix alone decides where files go
    process.setProcessEnvironment(env);
    // Merged channels mean the output holds whatever the program printed to either stream, so an
    // exact comparison of the output also requires an empty error output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    // Waits at most 180000 ms (three minutes); on timeout the output is the process error string
    // and exitCode stays -1.
    if (!process.waitForFinished(180000)) {
        result.output = process.errorString();
        return result;
    }
    // A crash is reported as -1 rather than whatever exit code QProcess holds, so a crashed run
    // never counts as success.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

// The keys of the [Desktop Entry] group.
QHash<QString, QString> desktopEntry(const QString& path)
{
    // Returns an empty hash when the file cannot be opened, so every key lookup gives an empty
    // string and the comparisons in the tests fail instead of crashing.
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each group header switches the state, so only keys between "[Desktop Entry]" and the
        // next header are collected; localized keys such as "Comment[de]" are stored under their
        // full name.
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    // The key is the text before the first '=' and the value everything after it, e.g.
    // "Exec=corvalo %f" gives "Exec" and "corvalo %f"; a repeated key keeps its last value.
    return keys;
}

// Calls `take` at the start of every element with the given name.
void eachElement(const QString& path, const QString& name,
                 const std::function<void(QXmlStreamReader&)>& take)
{
    // An unreadable file yields no calls, so callers see an empty list.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    // The loop ends at the end of the document or at the first parse error, leaving whatever the
    // callback had already collected; names are compared as local names without a namespace
    // prefix.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
            take(xml);
}

// Text of every element with the given name (and attribute value, if given).
QStringList elementTexts(const QString& path, const QString& name, const QString& attribute = {},
                         const QString& value = {})
{
    // readElementText with IncludeChildElements joins the text of nested children too and moves
    // the reader to the element's end, so a same-named element nested inside is not reported
    // separately.
    QStringList found;
    eachElement(path, name, [&](QXmlStreamReader& xml) {
        // An empty attribute name means no filter: every element with the name contributes its
        // text.
        if (attribute.isEmpty() || xml.attributes().value(attribute) == value)
            found << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    });
    return found;
}

// Collects one value per element in document order; an element without the attribute contributes
// an empty string, which is how an untranslated summary shows up as the first entry.
QStringList attributeValues(const QString& path, const QString& element, const QString& attribute)
{
    QStringList found;
    eachElement(path, element, [&](QXmlStreamReader& xml) {
        // The value is converted to a QString here because the attribute view does not outlive the
        // reader's next step.
        found << xml.attributes().value(attribute).toString();
    });
    return found;
}

// A run with the output and the error output apart, in an environment of its own.
struct SplitRun {
    // Result of runApart(): exitCode stays -1 on timeout or crash, and errors then holds the
    // process error string.
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

SplitRun runApart(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& env, int timeoutMs)
{
    // Unlike run(), the caller supplies the whole environment and the timeout, DESTDIR is left as
    // given, and the two output streams are kept apart so a test can require one of them to be
    // empty.
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    SplitRun result;
    if (!process.waitForFinished(timeoutMs)) {
        // A process still running at the timeout is killed and reaped, so it does not outlive the
        // test.
        process.kill();
        process.waitForFinished();
        result.errors = process.errorString().toUtf8();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

} // namespace

// Tests the installed tree: initTestCase installs the build once into m_prefix, and every other
// slot reads from that prefix; slots that need an outside tool skip through requireTool when it is
// not on PATH.
class InstallTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void installsEveryFile_data();
    void installsEveryFile();
    void desktopFileValidates();
    void metainfoValidates();
    void desktopEntryOpensMeetingFiles();
    void metainfoDescribesThisProgram();
    void mimeDatabaseKnowsMeetingFiles();
    void installedProgramAnswersOnTheCommandLine();
    void pluginsLoadFromTheProgramsLibraryFolder_data();
    void pluginsLoadFromTheProgramsLibraryFolder();
    void programStartsWithoutThePluginsLibraries();
    void manualPageNamesTheProgramsFiles_data();
    void manualPageNamesTheProgramsFiles();
    void unknownOptionShowsTheUsage_data();
    void unknownOptionShowsTheUsage();
    void runScriptKeepsTheFilesWhereAnInstalledProgramDoes();
    void debianPackageInstallsAndRemoves();

private:
    // Maps a prefix-relative path such as "bin/corvalo" to its absolute place inside the temporary
    // prefix.
    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }
    // Skips the current test when findExecutable cannot find the named tool on PATH.
    void requireTool(const QString& name);

    // Temporary prefix that initTestCase fills; it is removed with the test object.
    QTemporaryDir m_prefix;
};

// A failing check in initTestCase stops the whole test run, so no test reports on a prefix that
// was not fully installed.
void InstallTest::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    // Uses the same cmake that configured the build, with --prefix pointing at the temporary
    // directory.
    const Run install = run(QStringLiteral(CORVALO_CMAKE_COMMAND),
                            {QStringLiteral("--install"), QStringLiteral(CORVALO_BUILD_DIR),
                             QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void InstallTest::installsEveryFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << "bin/corvalo";
    QTest::newRow("desktop entry") << kDesktopFile;
    QTest::newRow("AppStream metainfo") << kMetainfoFile;
    QTest::newRow("MIME type") << kMimeFile;
    QTest::newRow("scalable icon")
        << "share/icons/hicolor/scalable/apps/example.quellmar.Corvalo.svg";
    // Seven fixed PNG sizes, each in a folder named "<size>x<size>", e.g.
    // "share/icons/hicolor/48x48/apps/example.quellmar.Corvalo.png".
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dpx icon", size)
            << QStringLiteral("share/icons/hicolor/%1x%1/apps/example.quellmar.Corvalo.png")
                   .arg(size);
    QTest::newRow("meeting file icon")
        << "share/icons/hicolor/scalable/mimetypes/application-x-corvalo-meeting.svg";
    QTest::newRow("manual page") << "share/man/man1/corvalo.1.gz";
    QTest::newRow("licence") << "share/doc/corvalo/LICENSE";
    QTest::newRow("copyright") << "share/doc/corvalo/copyright";
    QTest::newRow("release notes") << "share/doc/corvalo/NEWS.gz";
    QTest::newRow("changelog") << "share/doc/corvalo/changelog.gz";
    QTest::newRow("first screenshot") << "share/corvalo/screenshots/attendees.png";
    QTest::newRow("second screenshot") << "share/corvalo/screenshots/agenda-meter.png";
    // Plugin files live under CORVALO_PLUGIN_DIR relative to the prefix, one per plugin name, e.g.
    // "libcorvalo_ical.so".
    for (const char* plugin : {"ical", "live", "charts", "sound"})
        QTest::addRow("%s plugin", plugin)
            << QStringLiteral(CORVALO_PLUGIN_DIR "/libcorvalo_%1.so").arg(QLatin1String(plugin));
}

void InstallTest::installsEveryFile()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    // A zero-length file counts as missing: an empty file in the right place does not pass.
    QVERIFY(file.size() > 0);
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(file.isExecutable());
    // Every icon under share/icons and every PNG, screenshots included, must decode as an image,
    // not just exist.
    if (path.startsWith(QLatin1String("share/icons/")) || path.endsWith(QLatin1String(".png"))) {
        QImageReader icon(file.filePath());
        const QImage image = icon.read();
        QVERIFY2(!image.isNull(), qPrintable(icon.errorString()));
        // A PNG of the hicolor theme has exactly the size its folder names.
        if (path.startsWith(QLatin1String("share/icons/")) && path.endsWith(QLatin1String(".png")))
            QCOMPARE(QStringLiteral("%1x%2").arg(image.width()).arg(image.height()),
                     path.section(QLatin1Char('/'), 3, 3));
    }
}

void InstallTest::requireTool(const QString& name)
{
    if (QStandardPaths::findExecutable(name).isEmpty())
        QSKIP(qPrintable(name + QStringLiteral(" is not installed")));
}

// desktop-file-validate reports through its exit code and its printed output, and both are
// checked.
void InstallTest::desktopFileValidates()
{
    requireTool(QStringLiteral("desktop-file-validate"));
    const Run check = run(QStringLiteral("desktop-file-validate"), {installed(kDesktopFile)});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    // It reports mistakes it does not count as errors too; there should be none.
    QVERIFY2(check.output.trimmed().isEmpty(), qPrintable(check.output));
}

// --no-net keeps the AppStream validation from reaching out to the network, so the result depends
// only on the file.
void InstallTest::metainfoValidates()
{
    requireTool(QStringLiteral("appstreamcli"));
    const Run check =
        run(QStringLiteral("appstreamcli"),
            {QStringLiteral("validate"), QStringLiteral("--no-net"), installed(kMetainfoFile)});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
}

// Reads the installed desktop entry's keys and checks them against the installed MIME definition
// and icon theme.
void InstallTest::desktopEntryOpensMeetingFiles()
{
    const QHash<QString, QString> entry = desktopEntry(installed(kDesktopFile));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Corvalo"));
    // The file manager hands a double-clicked meeting file to the program.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("corvalo %f"));
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/corvalo"))).isFile());
    // MimeType is a ';'-separated list, and the meeting type must be one of its items.
    QVERIFY(entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';')).contains(kMeetingType));
    // The type the entry opens is the one the MIME definition declares, for *.kq.
    // The companion files have types of their own, which the program does not open.
    QCOMPARE(
        attributeValues(installed(kMimeFile), QStringLiteral("mime-type"), QStringLiteral("type")),
        (QStringList{kMeetingType, QStringLiteral("application/x-corvalo-agenda"),
                     QStringLiteral("application/x-corvalo-totals")}));
    // Like the types above, the glob patterns must appear in exactly this order across the whole
    // file: *.kq, then *.k1, then *.k2.
    QCOMPARE(
        attributeValues(installed(kMimeFile), QStringLiteral("glob"), QStringLiteral("pattern")),
        (QStringList{QStringLiteral("*.kq"), QStringLiteral("*.k1"), QStringLiteral("*.k2")}));
    // The menu entry speaks German and French too.
    for (const char* key : {"Comment[de]", "Comment[fr]", "GenericName[de]", "GenericName[fr]"})
        QVERIFY2(!entry.value(QString::fromLatin1(key)).isEmpty(), key);
    // The icon it names is installed in the theme.
    const QString icon = entry.value(QStringLiteral("Icon"));
    // The Icon key names the theme icon by the application id, without path or extension.
    QCOMPARE(icon, kAppId);
    QVERIFY(QFile::exists(installed(QStringLiteral("share/icons/hicolor/scalable/apps/") + icon +
                                    QStringLiteral(".svg"))));
}

// Checks the installed AppStream file against the desktop entry, the MIME type, the binary name
// and the program's version.
void InstallTest::metainfoDescribesThisProgram()
{
    const QString metainfo = installed(kMetainfoFile);
    // Software centres find the file by its component id.
    const QStringList ids = elementTexts(metainfo, QStringLiteral("id"));
    // Exactly one element named "id" may appear anywhere in the file, or the file-name check below
    // would be ambiguous.
    QCOMPARE(ids.size(), 1);
    // For an id "example.quellmar.Corvalo" the file must be named
    // "example.quellmar.Corvalo.metainfo.xml".
    QCOMPARE(QFileInfo(metainfo).fileName(), ids.first() + QStringLiteral(".metainfo.xml"));
    // The launchable must name the installed desktop file by its bare file name.
    QCOMPARE(elementTexts(metainfo, QStringLiteral("launchable"), QStringLiteral("type"),
                          QStringLiteral("desktop-id")),
             QStringList{QFileInfo(kDesktopFile).fileName()});
    QCOMPARE(elementTexts(metainfo, QStringLiteral("mediatype")), QStringList{kMeetingType});
    QCOMPARE(elementTexts(metainfo, QStringLiteral("binary")),
             QStringList{QStringLiteral("corvalo")});
    // The newest release listed is the version the program reports.
    const QStringList releases =
        attributeValues(metainfo, QStringLiteral("release"), QStringLiteral("version"));
    // The first release element in document order is the one compared with the version macro.
    QVERIFY(!releases.isEmpty());
    QCOMPARE(releases.first(), QStringLiteral(CORVALO_VERSION));
    QCOMPARE(elementTexts(metainfo, QStringLiteral("project_license")),
             QStringList{QStringLiteral("MIT")});
    // Exactly one bugtracker link, not merely at least one.
    QCOMPARE(elementTexts(metainfo, QStringLiteral("url"), QStringLiteral("type"),
                          QStringLiteral("bugtracker"))
                 .size(),
             1);
    // Two screenshot elements, matching the two screenshot files installed under
    // share/corvalo/screenshots.
    QCOMPARE(elementTexts(metainfo, QStringLiteral("screenshot")).size(), 2);
    // The summary in German and French as well.
    QCOMPARE(attributeValues(metainfo, QStringLiteral("summary"), QStringLiteral("xml:lang")),
             (QStringList{QString(), QStringLiteral("de"), QStringLiteral("fr")}));
}

// Compiles the installed MIME definition into the prefix's own share/mime, then reads the
// generated globs2 table.
void InstallTest::mimeDatabaseKnowsMeetingFiles()
{
    requireTool(QStringLiteral("update-mime-database"));
    const QString mimeDir = installed(QStringLiteral("share/mime"));
    const Run update = run(QStringLiteral("update-mime-database"), {mimeDir});
    QVERIFY2(update.exitCode == 0, qPrintable(update.output));
    QFile globs(QDir(mimeDir).filePath(QStringLiteral("globs2")));
    QVERIFY(globs.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString table = QString::fromUtf8(globs.readAll());
    // Each globs2 line ends in "type:pattern", so this substring shows that the *.kq pattern maps
    // to the meeting type.
    QVERIFY2(table.contains(kMeetingType + QStringLiteral(":*.kq")), qPrintable(table));
    QVERIFY2(table.contains(QStringLiteral("application/x-corvalo-agenda:*.k1")),
             qPrintable(table));
    QVERIFY2(table.contains(QStringLiteral("application/x-corvalo-totals:*.k2")),
             qPrintable(table));
}

// Runs the installed binary itself, not the one in the build tree.
void InstallTest::installedProgramAnswersOnTheCommandLine()
{
    const QString program = installed(QStringLiteral("bin/corvalo"));
    const Run version = run(program, {QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    // The comparison is exact, so --version must print nothing else on either stream and end with
    // one newline.
    QCOMPARE(version.output, QStringLiteral("Corvalo " CORVALO_VERSION "\n"));
    const Run help = run(program, {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.output.startsWith(QLatin1String("Usage: corvalo")), qPrintable(help.output));
}

// The plugins sit where the installed program looks for them, and each loads
// with what it needs and answers to its interface.
void InstallTest::pluginsLoadFromTheProgramsLibraryFolder_data()
{
    // Each row pairs a plugin file with the interface id from the header the test includes.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("iid");
    QTest::newRow("invitation reader") << "libcorvalo_ical.so" << CorvaloInvitationReader_iid;
    QTest::newRow("live view") << "libcorvalo_live.so" << CorvaloLiveServing_iid;
    QTest::newRow("history charts") << "libcorvalo_charts.so" << CorvaloHistoryCharts_iid;
    QTest::newRow("sound cues") << "libcorvalo_sound.so" << CorvaloCueSounds_iid;
}

// Checks that the path the program computes from its bin folder leads to the installed plugin,
// then loads it and casts it to its interface.
void InstallTest::pluginsLoadFromTheProgramsLibraryFolder()
{
    QFETCH(QString, file);
    QFETCH(QString, iid);
    const QDir bin(installed(QStringLiteral("bin")));
    // cleanPath folds ".." segments, so the path built from the bin folder and
    // CORVALO_PLUGIN_RELATIVE_DIR can be compared as text with the path under CORVALO_PLUGIN_DIR.
    const QString path =
        QDir::cleanPath(bin.filePath(QStringLiteral(CORVALO_PLUGIN_RELATIVE_DIR "/") + file));
    QCOMPARE(path, installed(QStringLiteral(CORVALO_PLUGIN_DIR "/") + file));
    QPluginLoader loader(path);
    // The IID is read from the plugin's metadata, which QPluginLoader reads without creating an
    // instance.
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), iid);
    // instance() loads the library with everything it links against; a missing library or symbol
    // leaves it null and errorString says why.
    QObject* plugin = loader.instance();
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    // Dispatches on the IID so each plugin is cast to its own interface; the last branch covers
    // the one remaining IID, the charts plugin.
    if (iid == QLatin1String(CorvaloInvitationReader_iid))
        QVERIFY(qobject_cast<InvitationReader*>(plugin));
    else if (iid == QLatin1String(CorvaloLiveServing_iid))
        QVERIFY(qobject_cast<LiveServing*>(plugin));
    else if (iid == QLatin1String(CorvaloCueSounds_iid)) {
        auto* sounds = qobject_cast<CueSounds*>(plugin);
        QVERIFY(sounds);
        // The plugin brings its own two sounds, WAV files a sound effect plays.
        for (const char* name :
             {":/corvalo/sounds/cue-item.wav", ":/corvalo/sounds/cue-meeting.wav"}) {
            // The sound files are read from the Qt resource system by their ":/" paths.
            QFile wav{QString::fromLatin1(name)};
            QVERIFY2(wav.open(QIODevice::ReadOnly), name);
            // A canonical WAV header is 44 bytes: bytes 0-3 hold "RIFF" and bytes 8-15 "WAVEfmt ".
            const QByteArray head = wav.read(44);
            QVERIFY2(head.startsWith("RIFF") && head.mid(8, 8) == "WAVEfmt ", name);
            // Qt Multimedia reads it as a sound, with or without an audio device.
            QSoundEffect effect;
            // "qrc" plus ":/corvalo/sounds/cue-item.wav" gives the URL
            // "qrc:/corvalo/sounds/cue-item.wav", the form QSoundEffect takes for resources.
            effect.setSource(QUrl(QStringLiteral("qrc") + QLatin1String(name)));
            // Loading is asynchronous: polls for up to 10000 ms until the status leaves Loading,
            // then requires Ready and not Error.
            QTRY_VERIFY2_WITH_TIMEOUT(effect.status() != QSoundEffect::Loading, name, 10000);
            QCOMPARE(effect.status(), QSoundEffect::Ready);
        }
        // Made and played without an audio device, it stays silent.
        const std::unique_ptr<CuePlayer> player = sounds->newPlayer();
        player->prepare();
        player->play(Cue::ItemOver);
        player->play(Cue::MeetingOver);
    } else {
        QVERIFY(qobject_cast<HistoryCharts*>(plugin));
    }
}

// Starting the program maps what its first window needs: the calendar, QR,
// network and chart libraries come with their plugins.
void InstallTest::programStartsWithoutThePluginsLibraries()
{
    // readelf -d prints the program's dynamic section, whose NEEDED entries list the libraries
    // loaded at start.
    requireTool(QStringLiteral("readelf"));
    const Run elf = run(QStringLiteral("readelf"),
                        {QStringLiteral("-d"), installed(QStringLiteral("bin/corvalo"))});
    QCOMPARE(elf.exitCode, 0);
    // Requires at least one NEEDED entry, so the absence checks below read a real dynamic section
    // and not an error message.
    QVERIFY2(elf.output.contains(QLatin1String("(NEEDED)")), qPrintable(elf.output));
    // Matching is by substring, so any version of each named library among the entries fails the
    // test.
    for (const char* library :
         {"libical", "libqrencode", "libQt6Charts", "libQt6Network", "libQt6Multimedia"})
        QVERIFY2(!elf.output.contains(QLatin1String(library)), library);
}

// Paths are written as the manual page shows them, with "~"; the two history file names come from
// MeetingHistory so page and code cannot drift apart.
void InstallTest::manualPageNamesTheProgramsFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("settings") << QStringLiteral("~/.config/Corvalo/Corvalo.ini");
    QTest::newRow("first meeting") << QStringLiteral("~/.config/Corvalo/default.kq");
    QTest::newRow("meeting history")
        << QStringLiteral("~/.local/share/Corvalo/") + MeetingHistory::fileName();
    QTest::newRow("runs the history could not take")
        << QStringLiteral("~/.config/Corvalo/") + MeetingHistory::keptFileName();
}

// The FILES section of the installed manual page names every file the
// program keeps of its own, where an installed program keeps it.
void InstallTest::manualPageNamesTheProgramsFiles()
{
    // Decompresses the installed page with gzip -dc and inspects its roff source.
    QFETCH(QString, path);
    requireTool(QStringLiteral("gzip"));
    const Run page =
        run(QStringLiteral("gzip"),
            {QStringLiteral("-dc"), installed(QStringLiteral("share/man/man1/corvalo.1.gz"))});
    QCOMPARE(page.exitCode, 0);
    // Takes the text after "\n.SH FILES\n" up to the next "\n.SH ", e.g. "...\n.SH FILES\n.I
    // ~/a\n.SH SEE ALSO" gives ".I ~/a", and turns roff's escaped hyphens "\-" back into "-".
    const QString files = page.output.section(QStringLiteral("\n.SH FILES\n"), 1)
                              .section(QStringLiteral("\n.SH "), 0, 0)
                              .replace(QStringLiteral("\\-"), QStringLiteral("-"));
    // A page without a FILES section leaves this empty and fails here.
    QVERIFY(!files.isEmpty());
    // Each path must sit alone on its own ".I" line, so a prefix or a longer path does not match.
    QVERIFY2(files.contains(QStringLiteral("\n.I ") + path + QLatin1Char('\n')), qPrintable(files));
}

// An option the program does not know stops it before any window, as
// command-line programs do: the usage on the error output, status 2.
void InstallTest::unknownOptionShowsTheUsage_data()
{
    // Each row ends with the offending argument, which the expected message quotes.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("long") << QStringList{"--foo"};
    QTest::newRow("short") << QStringList{"-x"};
    // An unknown option is still caught when a meeting file comes before it.
    QTest::newRow("after a meeting") << QStringList{"Weekly.kq", "--verbose"};
    // A known option given a value counts as unknown, and the message quotes it whole:
    // "--help=yes".
    QTest::newRow("with a value") << QStringList{"--help=yes"};
}

void InstallTest::unknownOptionShowsTheUsage()
{
    QFETCH(QStringList, arguments);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start without a display in case it got as far as its
    // window.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A program that opened its window instead would never end by itself.
    const SplitRun r = runApart(installed(QStringLiteral("bin/corvalo")), arguments, env, 30000);
    // Status 2 with nothing on standard output; the error output must start with, for "-x",
    // "corvalo: unknown option '-x'\nUsage: corvalo".
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.output.isEmpty());
    QVERIFY2(r.errors.startsWith("corvalo: unknown option '" + arguments.last().toUtf8() +
                                 "'\nUsage: corvalo"),
             r.errors.constData());
}

// scripts/run starts the program the way an installed one runs: its settings
// and meetings in the user's configuration folder, not in the build tree.
void InstallTest::runScriptKeepsTheFilesWhereAnInstalledProgramDoes()
{
    // A scratch home, so the run neither reads nor writes the real user's files, and the files it
    // writes can be checked.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME and both XDG folders point into the scratch home, so the configuration folder becomes
    // <home>/config.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The script is told which build tree to run, the same one this test installs from.
    env.insert(QStringLiteral("CORVALO_BUILD_DIR"), QStringLiteral(CORVALO_BUILD_DIR));
    // --quit-after-first-paint ends the program on its own; the run may take up to 300000 ms (five
    // minutes).
    const SplitRun r = runApart(QStringLiteral(CORVALO_SOURCE_DIR "/scripts/run"),
                                {QStringLiteral("--quit-after-first-paint")}, env, 300000);
    QVERIFY2(r.exitCode == 0, r.errors.constData());
    // The exit wrote the settings and the default meeting.
    const QDir config(home.filePath(QStringLiteral("config/Corvalo")));
    for (const char* name : {"Corvalo.ini", "default.kq"})
        QVERIFY2(config.exists(QLatin1String(name)), name);
    QFile settings(config.filePath(QStringLiteral("Corvalo.ini")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // The settings must point CurrentFile at the default meeting's absolute path inside that same
    // folder.
    QVERIFY(settings.readAll().contains("CurrentFile=" +
                                        config.filePath(QStringLiteral("default.kq")).toUtf8()));
}

// `cpack -G DEB` on this build: the package names the Qt libraries it needs,
// installs into a root of its own, runs, and leaves no file behind when removed.
void InstallTest::debianPackageInstallsAndRemoves()
{
    // Builds a Debian package with cpack, checks its Depends field, then installs and purges it in
    // a scratch root with its own dpkg database.
    requireTool(QStringLiteral("dpkg-deb"));
    requireTool(QStringLiteral("dpkg"));
    // cpack is looked up next to the cmake used for the build, not on PATH.
    const QString cpack =
        QFileInfo(QStringLiteral(CORVALO_CMAKE_COMMAND)).dir().filePath(QStringLiteral("cpack"));
    // QSKIP ends this test here when cpack is absent.
    if (!QFileInfo(cpack).isExecutable())
        QSKIP("cpack is not installed");
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const Run pack = run(
        cpack, {QStringLiteral("--config"), QStringLiteral(CORVALO_BUILD_DIR "/CPackConfig.cmake"),
                QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), work.path()});
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.output));
    // The scratch output folder must hold exactly one package.
    const QStringList debs = QDir(work.path()).entryList({QStringLiteral("*.deb")});
    QCOMPARE(debs.size(), 1);
    const QString deb = work.filePath(debs.first());

    // dpkg-deb -f prints only the named control field, here Depends.
    const Run depends =
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
    QCOMPARE(depends.exitCode, 0);
    // Substring matches, so a version constraint after a package name does not matter.
    for (const char* package :
         {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libqt6svg6", "libqt6sql6-sqlite",
          "libqt6charts6", "libqt6network6", "libical3", "libqrencode4", "libqt6multimedia6"})
        QVERIFY2(depends.output.contains(QLatin1String(package)), qPrintable(depends.output));

    // A dpkg database of its own: the package goes in and out of a scratch root.
    const QString root = work.filePath(QStringLiteral("root"));
    // dpkg needs an admin folder with updates and info subfolders and a status file; an empty
    // status file is an empty package database.
    const QString admin = root + QStringLiteral("/var/lib/dpkg");
    QVERIFY(QDir().mkpath(admin + QStringLiteral("/updates")));
    QVERIFY(QDir().mkpath(admin + QStringLiteral("/info")));
    QFile status(admin + QStringLiteral("/status"));
    QVERIFY(status.open(QIODevice::WriteOnly));
    status.close();
    // --root and --log keep dpkg inside the scratch folder, --force-not-root lets an ordinary user
    // run it, --force-depends accepts dependencies the empty database does not list, and
    // --force-script-chrootless runs package scripts without chroot.
    const QStringList dpkg{QStringLiteral("--root=") + root,
                           QStringLiteral("--log=") + work.filePath(QStringLiteral("dpkg.log")),
                           QStringLiteral("--force-not-root"), QStringLiteral("--force-depends"),
                           QStringLiteral("--force-script-chrootless")};
    const Run install = run(QStringLiteral("dpkg"), dpkg + QStringList{QStringLiteral("-i"), deb});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    // The package installs under /usr inside the root, with the plugins under /usr plus
    // CORVALO_PLUGIN_DIR.
    for (const char* file : {"/usr/bin/corvalo", "/usr/share/man/man1/corvalo.1.gz",
                             "/usr/share/doc/corvalo/copyright",
                             "/usr/share/applications/example.quellmar.Corvalo.desktop",
                             "/usr/" CORVALO_PLUGIN_DIR "/libcorvalo_ical.so",
                             "/usr/" CORVALO_PLUGIN_DIR "/libcorvalo_live.so",
                             "/usr/" CORVALO_PLUGIN_DIR "/libcorvalo_charts.so",
                             "/usr/" CORVALO_PLUGIN_DIR "/libcorvalo_sound.so"})
        QVERIFY2(QFileInfo::exists(root + QLatin1String(file)), file);
    // Runs the binary the package installed and compares its version line exactly.
    const Run version =
        run(root + QStringLiteral("/usr/bin/corvalo"), {QStringLiteral("--version")});
    QCOMPARE(version.output, QStringLiteral("Corvalo " CORVALO_VERSION "\n"));

    // --purge removes the package along with its configuration files.
    const Run remove = run(QStringLiteral("dpkg"), dpkg + QStringList{QStringLiteral("--purge"),
                                                                      QStringLiteral("corvalo")});
    QVERIFY2(remove.exitCode == 0, qPrintable(remove.output));
    QStringList left;
    // Only files are counted, hidden and system ones included; empty folders left behind do not
    // fail the test.
    QDirIterator it(root + QStringLiteral("/usr"), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        left << it.next();
    // Any file left under /usr is listed in the failure message.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

QTEST_MAIN(InstallTest)
#include "tst_install.moc"
