#include "history/HistoryExport.h"

#include "files/AgendaText.h"
#include "history/HistoryRunsModel.h"
#include "history/HistoryWindow.h"
#include "meeting/CostFormat.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

Prompts::FileDialog HistoryExport::dialog()
{
    Prompts::FileDialog dialog;
    dialog.filter =
        HistoryWindow::tr("Comma-separated (*.csv)|*.csv|Tab-delimited text (*.txt)|*.txt");
    dialog.defaultExt = QStringLiteral("csv");
    dialog.overwritePrompt = true;
    return dialog;
}

QChar HistoryExport::separator(const QString& fileName)
{
    return QFileInfo(fileName).fileName().endsWith(QLatin1String(".csv")) ? QLatin1Char(',')
                                                                          : QLatin1Char('\t');
}

QStringList HistoryExport::speakerColumns(const QVector<HistoryRun>& runs)
{
    QStringList names;
    QSet<QString> seen;
    for (const HistoryRun& r : runs) {
        const QStringList own = speakerKeys(r);
        for (const QString& key : own) {
            if (!seen.contains(key)) {
                seen.insert(key);
                names << key;
            }
        }
    }
    return names;
}

QStringList HistoryExport::speakerKeys(const HistoryRun& run)
{
    // Two attendees of one name keep a column each: the second is "Name (2)".
    QStringList keys;
    QHash<QString, int> seen;
    for (const HistorySpeaker& s : run.speakers) {
        const int n = ++seen[s.name];
        keys << (n == 1 ? s.name : HistoryWindow::tr("%1 (%2)").arg(s.name).arg(n));
    }
    return keys;
}

QString HistoryExport::text(const QVector<HistoryRun>& runs, const CostFormat& format,
                            QChar separator)
{
    using Runs = HistoryRunsModel;
    // The words of the window's grid; the speaking time of each attendee
    // (by name) in two columns more, when any run counted it.
    const QStringList speakers = speakerColumns(runs);
    QStringList heading{HistoryWindow::tr("Start"),         HistoryWindow::tr("End"),
                        HistoryWindow::tr("Meeting"),       HistoryWindow::tr("Time"),
                        HistoryWindow::tr("Cost"),          HistoryWindow::tr("Currency"),
                        HistoryWindow::tr("Cost per Hour"), HistoryWindow::tr("Attendees"),
                        HistoryWindow::tr("Agenda Items")};
    for (const QString& name : speakers)
        heading << AgendaText::inertText(HistoryWindow::tr("Speaking Time: %1").arg(name))
                << AgendaText::inertText(HistoryWindow::tr("Turns: %1").arg(name));
    QString text = AgendaText::line(heading, separator);
    const QString stamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    for (const HistoryRun& r : runs) {
        // A listed run counts its items; a run not yet stored carries them.
        const qsizetype items = std::max<qsizetype>(r.itemCount, r.items.size());
        // The texts a run carries are guarded as the agenda export guards its
        // titles; the dates and figures are the program's own and stay numbers.
        QStringList cells{Runs::localTime(r.startMs).toString(stamp),
                          Runs::localTime(r.endMs).toString(stamp),
                          AgendaText::inertText(r.meetingFile),
                          Runs::timeText(r.elapsedSeconds),
                          format.number(r.cost),
                          AgendaText::inertText(r.currency),
                          format.number(r.costPerHour),
                          QString::number(r.attendees),
                          r.agenda ? QString::number(items) : QString()};
        // An attendee who was not in this run (or a run that did not count
        // speaking time) leaves the cells empty.
        if (!speakers.isEmpty()) {
            const QStringList keys = speakerKeys(r);
            QHash<QString, qsizetype> column;
            for (qsizetype k = 0; k < keys.size(); ++k)
                column.insert(keys[k], k);
            for (const QString& name : speakers) {
                const qsizetype at = column.value(name, -1);
                cells << (at >= 0 ? Runs::timeText(r.speakers[at].seconds) : QString())
                      << (at >= 0 ? QString::number(r.speakers[at].turns) : QString());
            }
        }
        text += AgendaText::line(cells, separator);
    }
    return text;
}
