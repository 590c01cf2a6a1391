// The meeting file set: New, Open, Save, Save As, the title that names the
// file, and the save when the main window closes.
#include "agenda/AgendaTable.h"
#include "app/Unit1.h"
#include "attendees/AttendeeTable.h"
#include "files/MeetingFileSet.h"
#include "files/TotalsFile.h"
#include "platform/Prompts.h"
#include "platform/Table.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

const QString kMeetingExt = QStringLiteral("kq");

Prompts::FileDialog meetingDialog(const TForm1& w, bool save)
{
    Prompts::FileDialog d;
    d.filter = TForm1::tr("Corvalo Files (*.kq)|*.kq");
    d.defaultExt = kMeetingExt;
    d.overwritePrompt = save;
    d.directory = w.dialogFolder();
    return d;
}

// The meeting the user named, not the default meeting kept with the settings.
bool isNamedMeeting(const TForm1& w)
{
    if (w.meeting.CurrentFile.isEmpty())
        return false;
    const QFileInfo file(w.meeting.CurrentFile);
    return QFileInfo(file.absolutePath()) != QFileInfo(w.dataDir());
}

QString loadedTitle(const TForm1& w, const QString& mainFile)
{
    if (!w.ShowFileName1->isChecked())
        return QStringLiteral("Corvalo");
    return QStringLiteral("Corvalo  -  ") + QFileInfo(mainFile).fileName();
}

void dropPendingEdit(Table& table)
{
    if (table.editing())
        table.cancel();
}

// A loaded table takes the rows read from its file.
void takeLoadedRows(Table& table, Table& rows, const QString& fileName)
{
    dropPendingEdit(table);
    if (!table.active())
        table.open();
    table.takeRows(rows);
    table.setFileName(fileName);
}

// A new meeting's table: empty, with the table's own fields only.
void clearForNew(Table& table, DBGrid* grid)
{
    dropPendingEdit(table);
    table.setFileName(QString());
    table.emptyTable();
    table.dropCarriedFields();
    grid->refresh();
}

// Shows the tables as the loader leaves them: the attendee list's present
// column and the current decimals, the agenda total and the columns' alignment.
void showLoadedTables(TForm1& w)
{
    w.DS1AfterPost();
    w.DBGrid1->setColumnAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    if (w.meeting.decimalsShown())
        w.applyDecimals(w.meeting.Decimals);
    w.DS2AfterPost();
    w.DBGrid2->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    w.DBGrid2->setColumnAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    w.DBGrid1->refresh();
    w.DBGrid2->refresh();
}

} // namespace

bool TForm1::SaveMeeting()
{
    if (meeting.CurrentFile.isEmpty()) {
        // Three answers: Cancel reads as "don't go on", so throwing the new
        // meeting away has a button of its own.
        switch (prompts().confirmSave(tr("Save new file?"))) {
        case Prompts::Save:
            SaveAs1Click();
            return true;
        case Prompts::DontSave:
            return true;
        default:
            return false;
        }
    }
    // The write refuses a reserved name (it can come in only from a hand-edited
    // settings file) and a companion that is not a file of its own.
    MeetingTotals totals;
    totals.elapsedSeconds = meeting.ElapsedSeconds;
    totals.elapsedCost = meeting.ElapsedCost;
    totals.itemSeconds = meeting.ItemSeconds;
    totals.itemCost = meeting.ItemCost;
    MeetingFileSet::write(meeting.CurrentFile, *DS1, *DS2, totals);
    return true;
}

void TForm1::LoadMeeting(const QString& fileName)
{
    // Everything is read before anything is taken over: a set that fails to read
    // leaves the open meeting, its file name and its totals as they were, so no
    // later save can write the open meeting over the file that failed.
    try {
        MeetingFileSet::requireUsableName(fileName);
        // Held first: a meeting another window has open is not even read.
        const bool held = m_meetingLock.holds(fileName);
        MeetingLock lock;
        if (!held)
            lock = MeetingLock::take(fileName);
        Table attendees(QStringLiteral("DS1"));
        defineAttendeeTable(attendees);
        Table agenda(QStringLiteral("DS2"));
        defineAgendaTable(agenda);
        MeetingTotals totals;
        bool haveTotals = false;
        MeetingFileSet::read(fileName, attendees, agenda, &totals, &haveTotals);

        // Take over.
        if (!held)
            m_meetingLock = std::move(lock);
        if (haveTotals) {
            meeting.ElapsedSeconds = totals.elapsedSeconds;
            meeting.ElapsedCost = totals.elapsedCost;
            meeting.ItemSeconds = totals.itemSeconds;
            meeting.ItemCost = totals.itemCost;
        } else {
            meeting.ElapsedSeconds = 0;
            meeting.ElapsedCost = 0;
        }
        UpdateTimeLabels();
        UpdateCostLabels();

        takeLoadedRows(*DS1, attendees, fileName);
        takeLoadedRows(*DS2, agenda, MeetingFileSet::agendaFileName(fileName));
    } catch (const CorvaloError&) {
        // The meeting that stays open is shown as a loaded one would be (at
        // start-up these are the empty tables).
        showLoadedTables(*this);
        throw;
    }
    showLoadedTables(*this);
    setWindowTitle(loadedTitle(*this, fileName));
}

void TForm1::New1Click()
{
    if (!SaveMeeting())
        return;
    meeting.CurrentFile.clear();

    m_meetingLock.release();

    clearForNew(*DS1, DBGrid1);
    clearForNew(*DS2, DBGrid2);

    DS1AfterPost();
    DS2AfterPost();

    meeting.ElapsedSeconds = 0;
    meeting.ElapsedCost = 0;
    UpdateTimeLabels();
    UpdateCostLabels();

    setWindowTitle(ShowFileName1->isChecked() ? tr("Corvalo - *New file*")
                                              : QStringLiteral("Corvalo"));
}

void TForm1::Open1Click()
{
    if (!SaveMeeting())
        return;
    const QString fileName = prompts().openFileName(this, meetingDialog(*this, false));
    if (fileName.isEmpty())
        return;
    MeetingFileSet::requireUsableName(fileName);
    // The name becomes the current file only once the set has read.
    LoadMeeting(fileName);
    meeting.CurrentFile = fileName;
}

void TForm1::Save1Click()
{
    SaveMeeting();
}

void TForm1::SaveAs1Click()
{
    saveMeetingAs();
}

bool TForm1::saveMeetingAs()
{
    Prompts::FileDialog dialog = meetingDialog(*this, true);
    if (isNamedMeeting(*this))
        dialog.initialName = QFileInfo(meeting.CurrentFile).fileName();
    const QString fileName = prompts().saveFileName(this, dialog);
    if (fileName.isEmpty())
        return false;
    MeetingFileSet::requireUsableName(fileName);
    // The meeting goes with its new name: a name another window has open is
    // refused before anything is written.
    if (!m_meetingLock.holds(fileName))
        m_meetingLock = MeetingLock::take(fileName);
    meeting.CurrentFile = fileName;
    SaveMeeting();
    setWindowTitle(loadedTitle(*this, meeting.CurrentFile));
    return true;
}

void TForm1::ShowFileName1Click()
{
    setWindowTitle(ShowFileName1->isChecked()
                       ? QStringLiteral("Corvalo - ") + QFileInfo(meeting.CurrentFile).fileName()
                       : QStringLiteral("Corvalo"));
}

QString TForm1::dialogFolder() const
{
    // File dialogs open where the meeting lives; the default meeting, kept
    // with the settings, sends them to the user's documents instead.
    if (isNamedMeeting(*this)) {
        const QString folder = QFileInfo(meeting.CurrentFile).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool TForm1::closeMeeting()
{
    QString failure;
    try {
        return FormCloseQuery();
    } catch (const CorvaloError& e) {
        failure = e.message();
    }
    // The window does not close on a meeting that could not be saved, but it
    // offers the ways out: another name, or closing without the save.
    for (;;) {
        Prompts::Question question;
        question.kind = Prompts::Kind::Warning;
        question.title = tr("Warning");
        if (!failure.endsWith(QLatin1Char('.')))
            failure += QLatin1Char('.');
        question.text = tr("The meeting could not be saved: %1").arg(failure);
        question.buttons = {tr("Save As..."), tr("Close Without Saving"), tr("Cancel")};
        question.defaultButton = 0;
        question.escapeButton = 2;
        switch (prompts().ask(question)) {
        case 0:
            try {
                if (saveMeetingAs())
                    return true;
            } catch (const CorvaloError& e) {
                failure = e.message();
            }
            break;
        case 1:
            return true;
        default:
            return false;
        }
    }
}

bool TForm1::FormCloseQuery()
{
    // A pending attendee edit that cannot be posted is no reason to stop here;
    // the save below reports what it cannot write.
    try {
        DS1->checkBrowseMode();
    } catch (...) {
    }
    return SaveMeeting();
}
