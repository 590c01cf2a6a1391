// The program's entry: start-up, the event loop, and the command line.
#include "app/AppSetup.h"
#include "app/CorvaloApp.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTextStream>

#include <cstring>

namespace
{

// Ends the program once the main window has painted for the first time, for
// timing the start-up.
class QuitAfterFirstPaint : public QObject
{
protected:
    // Returning the base result lets the paint go ahead; the queued quit only runs once the event
    // loop is free again, after the paint is done.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

// Answers --help and --version before any QApplication exists, so they print without opening the
// window system. The first such option wins: "corvalo x.kq -v" prints the version. Returns the
// exit code, or -1 when start-up should go on.
int commandLineOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            QTextStream(stdout)
                << "Usage: corvalo [MEETING.kq]\n"
                   "Shows what a meeting costs while it runs.\n\n"
                   "  MEETING.kq     the meeting file to open (default: the last one used)\n"
                   "  -h, --help     show this help and exit\n"
                   "  -v, --version  show the version and exit\n";
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            QTextStream(stdout) << "Corvalo " << CORVALO_VERSION << "\n";
            return 0;
        }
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
    // Must run before the QApplication is made, because Qt picks its platform plugin from
    // QT_QPA_PLATFORM when that object is constructed.
    const QByteArray platform = preferredPlatform(qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY"),
                                                  qgetenv("QT_QPA_PLATFORM"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    setUpApplication();
    Translations::install(QLocale::system().uiLanguages());

    QtPrompts prompts;
    SystemClock clock;
    DesktopShell shell;
    AppEnv env;
    env.programDir = QCoreApplication::applicationDirPath();
    env.startDir = startDir;
    // mid(1) drops the program name, so only the user's arguments remain.
    env.arguments = QCoreApplication::arguments().mid(1);
    // Not a meeting file: left out of the arguments the main window reads.
    const bool quitAfterFirstPaint =
        env.arguments.removeAll(QStringLiteral("--quit-after-first-paint")) > 0;
    env.prompts = &prompts;
    env.clock = &clock;
    env.shell = &shell;

    CorvaloApp corvalo(env);
    MainWindow* form = &corvalo.mainWindow();
    prompts.setParent(form);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // adjustSize gives the window its final size first, so rect() is right. With an available
        // area of 1920 x 1040 at the origin (centre 959,519) and an 800 x 600 window (centre
        // 399,299), the window moves to (560,220).
        form->adjustSize();
        form->move(area.center() - form->rect().center());
    }
    QuitAfterFirstPaint quitter;
    // Installed before show(), so the very first paint is caught.
    if (quitAfterFirstPaint)
        form->installEventFilter(&quitter);
    form->show();
    return app.exec();
}
