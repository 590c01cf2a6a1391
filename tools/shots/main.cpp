// tools/screenshots: builds every window with sample data under the offscreen
// platform and writes one PNG per window and display.
#include "Shots.h"

#include "app/CorvaloApp.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "meeting/Meeting.h"
#include "records/RecordTable.h"

#include <QApplication>
#include <QDir>
#include <QList>
#include <QPair>
#include <QPalette>
#include <QStyleFactory>
#include <QTextStream>
#include <QWidget>

namespace
{

QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    return p;
}

QList<QPair<const char*, std::function<void(ShotContext&)>>>& registry()
{
    static QList<QPair<const char*, std::function<void(ShotContext&)>>> shots;
    return shots;
}

} // namespace

ShotRegistration::ShotRegistration(const char* area, std::function<void(ShotContext&)> shoot)
{
    registry().append({area, std::move(shoot)});
}

ShotContext::ShotContext()
{
    bind(programDir.path());
}

MainWindow* ShotContext::startProgram()
{
    app.reset();
    app = std::make_unique<CorvaloApp>(env);
    MainWindow* form = &app->mainWindow();
    form->show();
    return form;
}

void ShotContext::sampleMeeting(MainWindow& form, int agendaItems)
{
    struct Person {
        const char* name;
        double rate;
        bool present;
    };
    const Person people[] = {{"Ada Lovelace", 95, true},    {"Grace Hopper", 120, true},
                             {"Alan Turing", 110, false},   {"Edsger Dijkstra", 85.5, true},
                             {"Barbara Liskov", 130, true}, {"Ken Thompson", 75, false}};
    for (const Person& p : people) {
        form.meeting().attendees().append();
        form.meeting().attendees().setValue(QStringLiteral("Name"), QString::fromUtf8(p.name));
        form.meeting().attendees().setValue(QStringLiteral("Rate"), p.rate);
        form.meeting().attendees().setValue(QStringLiteral("Checked"), p.present);
        form.meeting().attendees().submit();
    }
    const char* titles[] = {"Welcome and minutes", "Quarterly figures",
                            "Product roadmap",     "Hiring plan",
                            "Office move",         "Customer feedback",
                            "Budget review",       "Security audit",
                            "Any other business",  "Wrap-up"};
    const int budgets[] = {10, 25, 30, 15, 10, 20, 15, 10, 5, 5};
    for (int i = 0; i < agendaItems; ++i) {
        form.meeting().agenda().append();
        form.meeting().agenda().setValue(QStringLiteral("No"), i + 1);
        form.meeting().agenda().setValue(QStringLiteral("Item"), QString::fromUtf8(titles[i % 10]));
        form.meeting().agenda().setValue(QStringLiteral("Time"), budgets[i % 10]);
        form.meeting().agenda().submit();
    }
    form.meeting().attendees().first();
    form.meeting().agenda().first();
}

void ShotContext::save(QWidget* widget, const QString& name)
{
    const QString file = QDir(outDir).filePath(name + nameSuffix + QStringLiteral(".png"));
    widget->grab().save(file);
    QTextStream(stdout) << file << "\n";
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    // "--dark": the windows as a dark desktop shows them.
    if (argc > 2 && qstrcmp(argv[2], "--dark") == 0) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    QDir().mkpath(out);
    // Every window in English, then in each language it is translated into
    // (OUTDIR/<name>-de.png, ...), to look for texts that do not fit.
    QStringList languages{QString()};
    languages << Translations::available();
    for (const QString& language : languages) {
        Translations::install({language.isEmpty() ? QStringLiteral("en") : language});
        // CORVALO_SHOTS_ONLY=meter: only the areas whose name holds the word.
        const QString only = qEnvironmentVariable("CORVALO_SHOTS_ONLY");
        for (const auto& shot : registry()) {
            if (!only.isEmpty() && !QString::fromLatin1(shot.first).contains(only))
                continue;
            ShotContext context;
            context.outDir = out;
            if (!language.isEmpty())
                context.nameSuffix = QLatin1Char('-') + language;
            shot.second(context);
        }
    }
    return 0;
}
