#include "files/MeetingFileSet.h"

#include "platform/Error.h"
#include "platform/InputFile.h"
#include "platform/WholeFile.h"
#include "records/RecordTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{

QString tr(const char* text)
{
    return QCoreApplication::translate("MeetingFileSet", text);
}

// The first companion that is no file of its own, with what it is instead.
bool badCompanion(const QString& mainFile, QString* path, InputFile::Kind* kind)
{
    for (const QString& side :
         {MeetingFileSet::agendaFileName(mainFile), MeetingFileSet::totalsFileName(mainFile)}) {
        const InputFile::Kind k = InputFile::kindOf(side, false);
        if (k != InputFile::Kind::Missing && k != InputFile::Kind::Regular) {
            *path = side;
            *kind = k;
            return true;
        }
    }
    return false;
}

QString companionReason(InputFile::Kind kind)
{
    if (kind == InputFile::Kind::Link)
        return tr("It is a link; the agenda and totals files of a meeting must be files of "
                  "their own in the folder of its main file.");
    return InputFile::kindText(kind);
}

// The agenda and totals files are files of their own beside the main file, or
// absent: a link there would have the set read from, or written over, a file
// elsewhere. Throws CorvaloError naming the first companion that is a link or
// not a regular file ("Cannot open file" for a load, "Cannot write file" for a
// save). A save also refuses a main file that is not a regular file (the main
// file may be a link the user made: the save goes to its target).
void requireReadableSet(const QString& mainFile)
{
    QString path;
    InputFile::Kind kind;
    if (badCompanion(mainFile, &path, &kind))
        throw CorvaloError(tr("Cannot open file \"%1\". %2")
                               .arg(QDir::toNativeSeparators(path), companionReason(kind)));
}

void requireWritableSet(const QString& mainFile)
{
    QString path;
    InputFile::Kind kind = InputFile::kindOf(mainFile, true);
    if (kind != InputFile::Kind::Missing && kind != InputFile::Kind::Regular)
        path = mainFile;
    else if (!badCompanion(mainFile, &path, &kind))
        return;
    throw CorvaloError(tr("Cannot write file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(path), companionReason(kind)));
}

// Finishes what an interrupted save of the set left.
void recover(const QString& mainFile)
{
    WholeFile::recover(MeetingFileSet::journalFileName(mainFile),
                       {{mainFile, WholeFile::Links::Follow},
                        {MeetingFileSet::agendaFileName(mainFile), WholeFile::Links::Replace},
                        {MeetingFileSet::totalsFileName(mainFile), WholeFile::Links::Replace}});
}

} // namespace

namespace MeetingFileSet
{

QString journalFileName(const QString& mainFile)
{
    return WholeFile::sideName(mainFile, QStringLiteral("journal"));
}

QString sideFileName(const QString& mainFile, QChar last)
{
    if (mainFile.isEmpty())
        return QString();
    qsizetype keep = mainFile.size() - 1;
    if (keep > 0 && mainFile[keep].isLowSurrogate() && mainFile[keep - 1].isHighSurrogate())
        --keep;
    return mainFile.left(keep) + last;
}

bool isReservedName(const QString& mainFile)
{
    return mainFile.endsWith(QLatin1Char('1')) || mainFile.endsWith(QLatin1Char('2'));
}

void requireUsableName(const QString& mainFile)
{
    if (isReservedName(mainFile))
        throw CorvaloError(tr("The file name \"%1\" cannot hold a meeting: a meeting's name must "
                              "not end in \"1\" or \"2\", which name its agenda and totals files.")
                               .arg(QFileInfo(mainFile).fileName()));
    if (mainFile.contains(QLatin1Char('\n')) || mainFile.contains(QLatin1Char('\r'))) {
        QString shown = QDir::toNativeSeparators(mainFile);
        shown.replace(QLatin1Char('\r'), QChar(0x23CE)).replace(QLatin1Char('\n'), QChar(0x23CE));
        throw CorvaloError(tr("The file name \"%1\" cannot hold a meeting: a meeting's name must "
                              "not contain a line break.")
                               .arg(shown));
    }
}

void read(const QString& mainFile, RecordTable& attendees, RecordTable& agenda,
          MeetingTotals* totals, bool* haveTotals)
{
    requireUsableName(mainFile);
    requireReadableSet(mainFile);
    recover(mainFile);
    const QString totalsFile = totalsFileName(mainFile);
    *haveTotals = InputFile::kindOf(totalsFile, false) != InputFile::Kind::Missing;
    if (*haveTotals)
        *totals = TotalsFile::read(totalsFile);
    // A file that does not exist gives an empty table (a first start, or a set
    // whose agenda was never written).
    for (auto [table, path] :
         {std::pair{&attendees, mainFile}, std::pair{&agenda, agendaFileName(mainFile)}}) {
        table->open();
        if (InputFile::kindOf(path, true) != InputFile::Kind::Missing)
            table->loadFromFile(path);
    }
}

void write(const QString& mainFile, RecordTable& attendees, RecordTable& agenda,
           const MeetingTotals& totals)
{
    requireUsableName(mainFile);
    requireWritableSet(mainFile);
    recover(mainFile);
    attendees.submitPending();
    const QByteArray attendeeBytes = attendees.toPacket();
    agenda.submitPending();
    const QByteArray agendaBytes = agenda.toPacket();

    // The main file may be a link the user made: its target is written. A link
    // in a companion's place is replaced, never written through (the check
    // above has already refused one; this holds if one appears meanwhile).
    WholeFile main(mainFile);
    main.stage(attendeeBytes);
    WholeFile agendaFile(agendaFileName(mainFile), WholeFile::Links::Replace);
    agendaFile.stage(agendaBytes);
    WholeFile totalsFile(totalsFileName(mainFile), WholeFile::Links::Replace);
    totalsFile.stage(TotalsFile::render(totals));
    WholeFile::commitTogether(journalFileName(mainFile), {&main, &agendaFile, &totalsFile});
}

} // namespace MeetingFileSet
