// The installed program: `cmake --install` into a temporary prefix puts the
// program and its desktop files in their standard places, and the desktop's
// own validators accept them.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

#ifndef CORVALO_BUILD_DIR
#error "CORVALO_BUILD_DIR names the build tree to install from"
#endif

namespace
{

const QString kDesktopFile = QStringLiteral("share/applications/corvalo.desktop");
const QString kMetainfoFile =
    QStringLiteral("share/metainfo/example.quellmar.Corvalo.metainfo.xml");
const QString kMimeFile = QStringLiteral("share/mime/packages/corvalo.xml");
const QString kMeetingType = QStringLiteral("application/x-corvalo-meeting");

struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DESTDIR")); // the prefix alone decides where files go
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(180000)) {
        result.output = process.errorString();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

// The keys of the [Desktop Entry] group.
QHash<QString, QString> desktopEntry(const QString& path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

// Calls `take` at the start of every element with the given name.
void eachElement(const QString& path, const QString& name,
                 const std::function<void(QXmlStreamReader&)>& take)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
            take(xml);
}

// Text of every element with the given name (and attribute value, if given).
QStringList elementTexts(const QString& path, const QString& name, const QString& attribute = {},
                         const QString& value = {})
{
    QStringList found;
    eachElement(path, name, [&](QXmlStreamReader& xml) {
        if (attribute.isEmpty() || xml.attributes().value(attribute) == value)
            found << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    });
    return found;
}

QStringList attributeValues(const QString& path, const QString& element, const QString& attribute)
{
    QStringList found;
    eachElement(path, element, [&](QXmlStreamReader& xml) {
        found << xml.attributes().value(attribute).toString();
    });
    return found;
}

} // namespace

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

private:
    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }
    void requireTool(const QString& name);

    QTemporaryDir m_prefix;
};

void InstallTest::initTestCase()
{
    QVERIFY(m_prefix.isValid());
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
    QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/corvalo.svg";
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dpx icon", size)
            << QStringLiteral("share/icons/hicolor/%1x%1/apps/corvalo.png").arg(size);
    QTest::newRow("meeting file icon")
        << "share/icons/hicolor/scalable/mimetypes/application-x-corvalo-meeting.svg";
}

void InstallTest::installsEveryFile()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    QVERIFY(file.size() > 0);
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(file.isExecutable());
    if (path.startsWith(QLatin1String("share/icons/"))) {
        QImageReader icon(file.filePath());
        const QImage image = icon.read();
        QVERIFY2(!image.isNull(), qPrintable(icon.errorString()));
        // A PNG of the hicolor theme has exactly the size its folder names.
        if (path.endsWith(QLatin1String(".png")))
            QCOMPARE(QStringLiteral("%1x%2").arg(image.width()).arg(image.height()),
                     path.section(QLatin1Char('/'), 3, 3));
    }
}

void InstallTest::requireTool(const QString& name)
{
    if (QStandardPaths::findExecutable(name).isEmpty())
        QSKIP(qPrintable(name + QStringLiteral(" is not installed")));
}

void InstallTest::desktopFileValidates()
{
    requireTool(QStringLiteral("desktop-file-validate"));
    const Run check = run(QStringLiteral("desktop-file-validate"), {installed(kDesktopFile)});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    // It reports mistakes it does not count as errors too; there should be none.
    QVERIFY2(check.output.trimmed().isEmpty(), qPrintable(check.output));
}

void InstallTest::metainfoValidates()
{
    requireTool(QStringLiteral("appstreamcli"));
    const Run check =
        run(QStringLiteral("appstreamcli"),
            {QStringLiteral("validate"), QStringLiteral("--no-net"), installed(kMetainfoFile)});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
}

void InstallTest::desktopEntryOpensMeetingFiles()
{
    const QHash<QString, QString> entry = desktopEntry(installed(kDesktopFile));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Corvalo"));
    // The file manager hands a double-clicked meeting file to the program.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("corvalo %f"));
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/corvalo"))).isFile());
    QVERIFY(entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';')).contains(kMeetingType));
    // The type the entry opens is the one the MIME definition declares, for *.kq.
    QCOMPARE(
        attributeValues(installed(kMimeFile), QStringLiteral("mime-type"), QStringLiteral("type")),
        QStringList{kMeetingType});
    QCOMPARE(
        attributeValues(installed(kMimeFile), QStringLiteral("glob"), QStringLiteral("pattern")),
        QStringList{QStringLiteral("*.kq")});
    // The icon it names is installed in the theme.
    const QString icon = entry.value(QStringLiteral("Icon"));
    QCOMPARE(icon, QStringLiteral("corvalo"));
    QVERIFY(QFile::exists(installed(QStringLiteral("share/icons/hicolor/scalable/apps/") + icon +
                                    QStringLiteral(".svg"))));
}

void InstallTest::metainfoDescribesThisProgram()
{
    const QString metainfo = installed(kMetainfoFile);
    // Software centres find the file by its component id.
    const QStringList ids = elementTexts(metainfo, QStringLiteral("id"));
    QCOMPARE(ids.size(), 1);
    QCOMPARE(QFileInfo(metainfo).fileName(), ids.first() + QStringLiteral(".metainfo.xml"));
    QCOMPARE(elementTexts(metainfo, QStringLiteral("launchable"), QStringLiteral("type"),
                          QStringLiteral("desktop-id")),
             QStringList{QFileInfo(kDesktopFile).fileName()});
    QCOMPARE(elementTexts(metainfo, QStringLiteral("mediatype")), QStringList{kMeetingType});
    QCOMPARE(elementTexts(metainfo, QStringLiteral("binary")),
             QStringList{QStringLiteral("corvalo")});
    // The newest release listed is the version the program reports.
    const QStringList releases =
        attributeValues(metainfo, QStringLiteral("release"), QStringLiteral("version"));
    QVERIFY(!releases.isEmpty());
    QCOMPARE(releases.first(), QStringLiteral(CORVALO_VERSION));
}

void InstallTest::mimeDatabaseKnowsMeetingFiles()
{
    requireTool(QStringLiteral("update-mime-database"));
    const QString mimeDir = installed(QStringLiteral("share/mime"));
    const Run update = run(QStringLiteral("update-mime-database"), {mimeDir});
    QVERIFY2(update.exitCode == 0, qPrintable(update.output));
    QFile globs(QDir(mimeDir).filePath(QStringLiteral("globs2")));
    QVERIFY(globs.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString table = QString::fromUtf8(globs.readAll());
    QVERIFY2(table.contains(kMeetingType + QStringLiteral(":*.kq")), qPrintable(table));
}

void InstallTest::installedProgramAnswersOnTheCommandLine()
{
    const QString program = installed(QStringLiteral("bin/corvalo"));
    const Run version = run(program, {QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.output, QStringLiteral("Corvalo " CORVALO_VERSION "\n"));
    const Run help = run(program, {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.output.startsWith(QLatin1String("Usage: corvalo")), qPrintable(help.output));
}

QTEST_MAIN(InstallTest)
#include "tst_install.moc"
