#include "app/MeetingFiles.h"

#include "settings/Settings.h"
#include "files/MeetingFileSet.h"
#include "files/TotalsFile.h"
#include "meeting/Meeting.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

const QString kMeetingExt = QStringLiteral("kq");

Prompts::FileDialog meetingDialog(const QString& folder, bool save)
{
    Prompts::FileDialog d;
    d.filter = MeetingFiles::tr("Corvalo Files (*.kq)|*.kq");
    d.defaultExt = kMeetingExt;
    d.overwritePrompt = save;
    d.directory = folder;
    return d;
}

// The meeting the user named, not the default meeting kept with the settings.
bool isNamedMeeting(const QString& fileName, const QString& dataDir)
{
    if (fileName.isEmpty())
        return false;
    return QFileInfo(QFileInfo(fileName).absolutePath()) != QFileInfo(dataDir);
}

QString loadedTitle(bool showFileName, const QString& mainFile)
{
    if (!showFileName)
        return QStringLiteral("Corvalo");
    return QStringLiteral("Corvalo  -  ") + QFileInfo(mainFile).fileName();
}

void dropPendingEdit(RecordTable& table)
{
    if (table.editing())
        table.revert();
}

// A loaded table takes the rows read from its file.
void takeLoadedRows(RecordTable& table, RecordTable& rows, const QString& fileName)
{
    dropPendingEdit(table);
    if (!table.active())
        table.open();
    table.takeRows(rows);
    table.setFileName(fileName);
}

// A new meeting's table: empty, with the table's own fields only.
void clearForNew(RecordTable& table)
{
    dropPendingEdit(table);
    table.setFileName(QString());
    table.removeAllRows();
    table.dropCarriedFields();
}

} // namespace

MeetingFiles::MeetingFiles(Meeting& meeting, Settings& settings, const AppEnv& env, QObject* parent)
    : QObject(parent), m_meeting(meeting), m_settings(settings), m_env(env)
{
}

void MeetingFiles::showLoadedTables()
{
    // The loaded rate field takes the current decimals.
    if (m_meeting.costFormat().shown())
        m_meeting.setDecimals(m_meeting.decimals());
    m_meeting.notifyLoaded();
}

// The first argument names the meeting when it is an existing file that can
// hold one; a relative path means what it meant in the shell the program
// started from. A name of no file at all is passed over without a word. A
// name that is there but cannot be opened is refused, with the reason, and
// the settings' meeting opens instead (and stays the last meeting).
QString MeetingFiles::commandLineMeeting() const
{
    if (m_env.arguments.isEmpty() || m_env.arguments.first().isEmpty())
        return QString();
    const QString given = m_env.arguments.first();
    const QFileInfo arg(QDir(m_env.startDir).absoluteFilePath(given));
    QString reason;
    if (arg.isFile()) {
        try {
            MeetingFileSet::requireUsableName(arg.absoluteFilePath());
            return arg.absoluteFilePath();
        } catch (const CorvaloError& e) {
            reason = e.message();
        }
    } else if (arg.isDir()) {
        reason = tr("\"%1\" is a folder, not a meeting file.")
                     .arg(QDir::toNativeSeparators(arg.absoluteFilePath()));
    } else if (given.contains(QChar::ReplacementCharacter)) {
        // The system hands the program names as bytes; one that is not UTF-8
        // arrives with its stray bytes replaced and names no file.
        reason = tr("The name \"%1\" is not valid UTF-8, so Corvalo cannot open the file it "
                    "stands for. Give the file a new name and open it again.")
                     .arg(QDir::toNativeSeparators(given));
    } else {
        return QString();
    }
    m_env.prompts->error(
        tr("The file named on the command line was not opened. %1 Corvalo opens the last "
           "meeting instead.")
            .arg(reason));
    return QString();
}

bool MeetingFiles::saveMeeting()
{
    if (m_meeting.fileName().isEmpty()) {
        // Three answers: Cancel reads as "don't go on", so throwing the new
        // meeting away has a button of its own.
        switch (m_env.prompts->confirmSave(tr("Save new file?"))) {
        case Prompts::Save:
            saveMeetingAs();
            return true;
        case Prompts::DontSave:
            return true;
        default:
            return false;
        }
    }
    // The write refuses a reserved name (it can come in only from a hand-edited
    // settings file) and a companion that is not a file of its own.
    MeetingFileSet::write(m_meeting.fileName(), m_meeting.attendees(), m_meeting.agenda(),
                          m_meeting.totals());
    return true;
}

void MeetingFiles::loadMeeting(const QString& fileName)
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
            lock = MeetingLock::take(fileName, *m_env.clock);
        AttendeeList attendees;
        ::Agenda agenda;
        MeetingTotals totals;
        bool haveTotals = false;
        MeetingFileSet::read(fileName, attendees, agenda, &totals, &haveTotals);

        // Take over.
        if (!held)
            m_meetingLock = std::move(lock);
        if (haveTotals) {
            m_meeting.setTotals(totals);
        } else {
            // Without a totals file the carried item figures stay as they were.
            MeetingTotals kept = m_meeting.totals();
            kept.elapsedSeconds = 0;
            kept.elapsedCost = 0;
            m_meeting.setTotals(kept);
        }

        takeLoadedRows(m_meeting.attendees(), attendees, fileName);
        takeLoadedRows(m_meeting.agenda(), agenda, MeetingFileSet::agendaFileName(fileName));
        // Another meeting: no invitation's plan, and roles at the card's rates.
        m_meeting.clearPlan();
        m_meeting.attendees().applyRateCard();
    } catch (const CorvaloError&) {
        // The meeting that stays open is shown as a loaded one would be (at
        // start-up these are the empty tables).
        showLoadedTables();
        throw;
    }
    showLoadedTables();
    emit titleChanged(loadedTitle(m_settings.showFileName, fileName));
}

void MeetingFiles::newMeeting()
{
    if (!saveMeeting())
        return;
    m_meeting.setFileName(QString());

    m_meetingLock.release();

    clearForNew(m_meeting.attendees());
    clearForNew(m_meeting.agenda());
    m_meeting.notifyLoaded();

    m_meeting.resetElapsed();
    m_meeting.clearPlan();

    emit titleChanged(m_settings.showFileName ? tr("Corvalo - *New file*")
                                              : QStringLiteral("Corvalo"));
}

void MeetingFiles::openMeeting()
{
    if (!saveMeeting())
        return;
    const QString fileName =
        m_env.prompts->openFileName(m_window, meetingDialog(dialogFolder(), false));
    if (fileName.isEmpty())
        return;
    MeetingFileSet::requireUsableName(fileName);
    // The name becomes the current file only once the set has read.
    loadMeeting(fileName);
    m_meeting.setFileName(fileName);
}

bool MeetingFiles::saveMeetingAs()
{
    Prompts::FileDialog dialog = meetingDialog(dialogFolder(), true);
    if (isNamedMeeting(m_meeting.fileName(), m_dataDir))
        dialog.initialName = QFileInfo(m_meeting.fileName()).fileName();
    else if (m_meeting.hasPlan())
        dialog.initialName = invitationFileName(m_meeting.plan().title);
    const QString fileName = m_env.prompts->saveFileName(m_window, dialog);
    if (fileName.isEmpty())
        return false;
    MeetingFileSet::requireUsableName(fileName);
    // The meeting goes with its new name: a name another window has open is
    // refused before anything is written.
    if (!m_meetingLock.holds(fileName))
        m_meetingLock = MeetingLock::take(fileName, *m_env.clock);
    m_meeting.setFileName(fileName);
    saveMeeting();
    emit titleChanged(loadedTitle(m_settings.showFileName, m_meeting.fileName()));
    return true;
}

void MeetingFiles::showFileName()
{
    emit titleChanged(m_settings.showFileName ? QStringLiteral("Corvalo - ") +
                                                    QFileInfo(m_meeting.fileName()).fileName()
                                              : QStringLiteral("Corvalo"));
}

QString MeetingFiles::dialogFolder() const
{
    // File dialogs open where the meeting lives; the default meeting, kept
    // with the settings, sends them to the user's documents instead.
    if (isNamedMeeting(m_meeting.fileName(), m_dataDir)) {
        const QString folder = QFileInfo(m_meeting.fileName()).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool MeetingFiles::closeMeeting()
{
    QString failure;
    try {
        return saveBeforeClose();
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
        switch (m_env.prompts->ask(question)) {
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

bool MeetingFiles::saveBeforeClose()
{
    // A pending attendee edit that cannot be posted is no reason to stop here;
    // the save below reports what it cannot write.
    try {
        m_meeting.attendees().submitPending();
    } catch (...) {
    }
    return saveMeeting();
}

void MeetingFiles::release()
{
    m_meetingLock.release();
}

QString MeetingFiles::invitationFileName(const QString& title)
{
    QString name;
    for (const QChar c : title)
        if (!QStringLiteral("/\\:*?\"<>|").contains(c) && c.isPrint())
            name += c;
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? QString() : name.left(100) + QStringLiteral(".kq");
}
