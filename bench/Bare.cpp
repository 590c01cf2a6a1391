// The reference of the start-up figures: a bare Qt window with one label,
// which quits after its first paint as `corvalo --quit-after-first-paint` does.
//
// `corvalo_bare --run PROGRAM ARGS...` runs a program to its exit and prints
// the milliseconds from fork to exit and its peak resident memory in KB. The
// benchmark starts the programs through this small process: a child inherits
// the peak memory of the process it was forked from, and the benchmark's own
// is large.
#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct QuitAfterPaint : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--run") == 0) {
        timespec t0{}, t1{};
        clock_gettime(CLOCK_MONOTONIC, &t0);
        const pid_t pid = fork();
        if (pid == 0) {
            execv(argv[2], argv + 2);
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            return 1;
        clock_gettime(CLOCK_MONOTONIC, &t1);
        std::printf("%.3f %ld\n", (t1.tv_sec - t0.tv_sec) * 1e3 + (t1.tv_nsec - t0.tv_nsec) / 1e6,
                    usage.ru_maxrss);
        return 0;
    }
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Corvalo"));
    QuitAfterPaint quit;
    label.installEventFilter(&quit);
    label.show();
    return app.exec();
}
