// The main window's side of the meeting history: where it lives, the runs the
// meters hand in, and File > Meeting History.
#include "agenda/AgendaRunModel.h"
#include "agenda/Unit2b.h"
#include "app/Unit1.h"
#include "history/HistoryStore.h"
#include "history/HistoryWindow.h"
#include "history/MeetingHistory.h"
#include "meter/Unit2.h"
#include "platform/Clock.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>

// Created on the first call and parented to the form, so Qt deletes it with the form; every later
// call returns the same object.
MeetingHistory& TForm1::history()
{
    if (!m_history)
        m_history = new MeetingHistory(prompts(), this);
    return *m_history;
}

// Beside the program in a portable copy (where the settings are kept too),
// otherwise in the user's data folder.
QString TForm1::historyPath() const
{
    const QString data = m_dataDir.isEmpty() ? QString() : QDir(m_dataDir).absolutePath();
    QString folder;
    // The program's own folder is used only when the data folder resolves to exactly that path; an
    // empty or different data folder falls through to the per-user location.
    if (!data.isEmpty() && data == QDir(m_env.programDir).absolutePath()) {
        folder = data;
    } else {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // writableLocation can return an empty string when no location is known, so a fixed folder
        // under the home directory is used instead.
        if (folder.isEmpty())
            folder = QDir::home().filePath(QStringLiteral(".local/share/Corvalo"));
    }
    return QDir(folder).filePath(MeetingHistory::fileName());
}

void TForm1::recordRun(HistoryRun run)
{
    // With the option missing or unchecked the run is dropped, not queued for later.
    if (!KeepMeetingHistory1 || !KeepMeetingHistory1->isChecked())
        return;
    // Attendees, meeting file and currency come from the main form at the moment of recording, not
    // from when the run began.
    run.attendees = meeting.PresentCount;
    run.meetingFile = meeting.CurrentFile;
    run.currency = currencyText();
    history().record(run);
    // A history window left open shows the new run.
    if (m_historyWindow && m_historyWindow->isVisible())
        this->run([this] { m_historyWindow->reload(); });
}

void TForm1::MeetingHistory1Click()
{
    // Built on first use and then reused, so filters and window size survive closing and
    // reopening.
    if (!m_historyWindow)
        m_historyWindow = new HistoryWindow(*this);
    m_historyWindow->showHistory();
}

// ---- The meters' runs ---------------------------------------------------------

void TDispForm::markRunBegan()
{
    // Snapshots the running totals so recordRun reports only what was counted after this point,
    // e.g. BaseSeconds 600 and ElapsedSeconds 900 at the end give a run of 300 seconds.
    RunBegan = StartTime;
    CountedSeconds = BaseSeconds;
    CountedCost = BaseCost;
}

void TDispForm::recordRun()
{
    // RunBegan of 0 means no run is open; it is cleared again before recording, so a second call
    // cannot record the same run twice.
    if (RunBegan == 0)
        return; // closed before its run began: nothing was counted
    HistoryRun run;
    run.startMs = RunBegan;
    run.endMs = Form1.clock().nowMs();
    run.elapsedSeconds = qint64(Form1.meeting.ElapsedSeconds) - CountedSeconds;
    run.cost = double(static_cast<long double>(Form1.meeting.ElapsedCost) - CountedCost);
    run.costPerHour = double(RateSum);
    RunBegan = 0;
    Form1.recordRun(run);
}

void TDispFormB::markRunBegan()
{
    RunBegan = StartTime;
    CountedSeconds = 0;
    CountedCost = 0;
    // Bounded by both ItemCount and SlotCount so the loop never indexes past the per-slot arrays.
    for (int i = 0; i < ItemCount && i < SlotCount; ++i) {
        CountedSeconds += ActualSeconds[size_t(i)];
        CountedCost += ActualCost[size_t(i)];
    }
}

void TDispFormB::recordRun()
{
    if (RunBegan == 0)
        return;
    HistoryRun run;
    run.startMs = RunBegan;
    run.endMs = Form1.clock().nowMs();
    run.agenda = true;
    run.costPerHour = double(RateSum);
    qint64 seconds = 0;
    long double cost = 0;
    for (int i = 0; i < ItemCount && i < SlotCount; ++i) {
        HistoryItem item;
        item.title = agendaRun->item(i).title;
        item.budgetMinutes = Warning.budgetOf(i);
        // Budget minutes times the hourly rate divided by 60, e.g. 15 minutes at 240 per hour
        // gives 60.
        item.budgetCost = double(item.budgetMinutes * RateSum / 60);
        // Each item keeps its whole total, including time counted before this run began; only the
        // run's totals below subtract the baseline.
        item.actualSeconds = ActualSeconds[size_t(i)];
        item.actualCost = double(ActualCost[size_t(i)]);
        run.items.append(item);
        seconds += ActualSeconds[size_t(i)];
        cost += ActualCost[size_t(i)];
    }
    // The run's figures are the item sums minus the baseline taken in markRunBegan.
    run.elapsedSeconds = seconds - CountedSeconds;
    run.cost = double(cost - CountedCost);
    RunBegan = 0;
    Form1.recordRun(run);
}
