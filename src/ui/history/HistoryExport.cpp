#include "history/HistoryExport.h"

#include "files/AgendaText.h"
#include "history/HistoryRunsModel.h"
#include "history/HistoryWindow.h"
#include "meeting/CostFormat.h"

#include <QFileInfo>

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

QString HistoryExport::text(const QVector<HistoryRun>& runs, const CostFormat& format,
                            QChar separator)
{
    using Runs = HistoryRunsModel;
    // The words of the window's grid.
    QString text = AgendaText::line(
        {HistoryWindow::tr("Start"), HistoryWindow::tr("End"), HistoryWindow::tr("Meeting"),
         HistoryWindow::tr("Time"), HistoryWindow::tr("Cost"), HistoryWindow::tr("Currency"),
         HistoryWindow::tr("Cost per Hour"), HistoryWindow::tr("Attendees"),
         HistoryWindow::tr("Agenda Items")},
        separator);
    const QString stamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    for (const HistoryRun& r : runs) {
        // A listed run counts its items; a run not yet stored carries them.
        const qsizetype items = std::max<qsizetype>(r.itemCount, r.items.size());
        // The texts a run carries are guarded as the agenda export guards its
        // titles; the dates and figures are the program's own and stay numbers.
        text += AgendaText::line(
            {Runs::localTime(r.startMs).toString(stamp), Runs::localTime(r.endMs).toString(stamp),
             AgendaText::inertText(r.meetingFile), Runs::timeText(r.elapsedSeconds),
             format.number(r.cost), AgendaText::inertText(r.currency), format.number(r.costPerHour),
             QString::number(r.attendees), r.agenda ? QString::number(items) : QString()},
            separator);
    }
    return text;
}
