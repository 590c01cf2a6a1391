// The program's entry: start-up, the event loop, and the command line.
#include "app/AppSetup.h"
#include "app/CorvaloApp.h"
#include "app/MainWindow.h"
#include "settings/Translations.h"
#include "platform/Clock.h"
#include "platform/QtPrompts.h"
#include "platform/DesktopShell.h"
#include "platform/SoundCuePlayer.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTextStream>

namespace
{

// Ends the program once the main window has painted for the first time, for
// timing the start-up.
class QuitAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

const char kUsage[] = "Usage: corvalo [MEETING.kq]\n"
                      "Shows what a meeting costs while it runs.\n\n"
                      "  MEETING.kq     the meeting file to open (default: the last one used)\n"
                      "  -h, --help     show this help and exit\n"
                      "  -v, --version  show the version and exit\n";

// The options the window toolkit takes itself (with one dash or two), and
// those of them that take the next argument as their value.
bool isToolkitOption(const QByteArray& name, bool* takesValue)
{
    static const QList<QByteArray> withValue = {
        "platform",        "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
        "display",         "geometry",           "name",          "title",
        "style",           "stylesheet"};
    static const QList<QByteArray> alone = {"reverse", "widgetcount", "qmljsdebugger",
                                            "nograb",  "dograb",      "sync"};
    *takesValue = withValue.contains(name);
    return *takesValue || alone.contains(name);
}

// Answers --help and --version, and refuses an option it does not know the
// way command-line programs do: the usage on the error output and status 2.
// -1 when the program goes on to open its window.
int commandLineOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--")
            break; // what follows are file names
        if (arg == "--help" || arg == "-h") {
            QTextStream(stdout) << kUsage;
            return 0;
        }
        if (arg == "--version" || arg == "-v") {
            QTextStream(stdout) << "Corvalo " << CORVALO_VERSION << "\n";
            return 0;
        }
        if (!arg.startsWith('-') || arg == "-" || arg == "--quit-after-first-paint")
            continue;
        const QByteArray name = arg.mid(arg.startsWith("--") ? 2 : 1).split('=').first();
        bool takesValue = false;
        if (isToolkitOption(name, &takesValue)) {
            if (takesValue && !arg.contains('='))
                ++i;
            continue;
        }
        QTextStream(stderr) << "corvalo: unknown option '" << QString::fromLocal8Bit(arg) << "'\n"
                            << kUsage;
        return 2;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const int early = commandLineOnly(argc, argv);
    if (early >= 0)
        return early;

    // The directory the user started the program from, taken before anything
    // can change the working directory.
    const QString startDir = QDir::currentPath();
    const QByteArray platform =
        preferredPlatform(qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY"),
                          qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    setUpApplication();
    Translations::install(QLocale::system().uiLanguages());

    QtPrompts prompts;
    SystemClock clock;
    DesktopShell shell;
    SoundCuePlayer cues;
    AppEnv env;
    env.programDir = QCoreApplication::applicationDirPath();
    env.startDir = startDir;
    env.arguments = QCoreApplication::arguments().mid(1);
    if (!env.arguments.isEmpty() && env.arguments.first() == QLatin1String("--"))
        env.arguments.removeFirst();
    // Not a meeting file: left out of the arguments the application reads.
    const bool quitAfterFirstPaint =
        env.arguments.removeAll(QStringLiteral("--quit-after-first-paint")) > 0;
    env.prompts = &prompts;
    env.clock = &clock;
    env.shell = &shell;
    env.cues = &cues;

    CorvaloApp corvalo(env);
    MainWindow* form = &corvalo.mainWindow();
    prompts.setParent(form);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        form->adjustSize();
        form->move(area.center() - form->rect().center());
    }
    QuitAfterFirstPaint quitter;
    if (quitAfterFirstPaint)
        form->installEventFilter(&quitter);
    form->show();
    return app.exec();
}
