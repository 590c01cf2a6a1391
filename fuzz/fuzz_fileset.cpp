// Feeds arbitrary meeting file sets through the file layer: the bytes become a
// main file, an agenda file and a totals file in a folder of their own (the
// first byte says which exist and which companions are links to a file
// outside the meeting), the set is loaded, saved and loaded again.
//
// What must hold: a set that loads saves and loads back the same; a set that
// does not load is left as it was; the file outside the meeting is never
// written, whatever the set holds.
#include "agenda/Agenda.h"
#include "attendees/AttendeeList.h"
#include "files/MeetingFileSet.h"
#include "records/RecordTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{

enum Flags : uint8_t {
    AgendaExists = 0x01,
    TotalsExists = 0x02,
    AgendaIsLink = 0x04,
    TotalsIsLink = 0x08,
    MainIsLink = 0x10, // the user's own link: the save goes to its target
};

const QByteArray kSplit("\n--8<--\n");
const QByteArray kVictim("outside the meeting\n");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        __builtin_trap();
}

QString folderForRuns()
{
    // Saves wait for the disk; memory-backed storage keeps the runs quick.
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                     : QDir::tempPath();
}

struct Loaded {
    std::unique_ptr<RecordTable> attendees;
    std::unique_ptr<RecordTable> agenda;
    MeetingTotals totals;
    bool haveTotals = false;
};

// Loads the set; false when it is refused.
bool load(const QString& mainFile, Loaded* out)
{
    out->attendees = std::make_unique<RecordTable>(QStringLiteral("DS1"));
    AttendeeList::define(*out->attendees);
    out->agenda = std::make_unique<RecordTable>(QStringLiteral("DS2"));
    Agenda::define(*out->agenda);
    try {
        MeetingFileSet::read(mainFile, *out->attendees, *out->agenda, &out->totals,
                             &out->haveTotals);
    } catch (const CorvaloError&) {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_fileset";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir root(folderForRuns() + QStringLiteral("/fuzz-fileset-XXXXXX"));

    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QList<QByteArray> parts;
    {
        qsizetype from = 0;
        while (parts.size() < 2) {
            const qsizetype at = bytes.indexOf(kSplit, from);
            if (at < 0)
                break;
            parts.append(bytes.mid(from, at - from));
            from = at + kSplit.size();
        }
        parts.append(bytes.mid(from));
        while (parts.size() < 3)
            parts.append(QByteArray());
    }

    // A fresh folder for every run, with a file outside the meeting.
    QDir dir(root.path());
    dir.removeRecursively();
    QDir().mkpath(root.path() + QStringLiteral("/meeting"));
    const QString victim = root.path() + QStringLiteral("/victim");
    writeAll(victim, kVictim);
    const QString folder = root.path() + QStringLiteral("/meeting");
    const QString mainFile = folder + QStringLiteral("/Weekly.kq");
    const QString agendaFile = MeetingFileSet::agendaFileName(mainFile);
    const QString totalsFile = MeetingFileSet::totalsFileName(mainFile);

    if (flags & MainIsLink) {
        const QString target = root.path() + QStringLiteral("/own.kq");
        writeAll(target, parts[0]);
        QFile::link(target, mainFile);
    } else {
        writeAll(mainFile, parts[0]);
    }
    if (flags & AgendaIsLink)
        QFile::link(victim, agendaFile);
    else if (flags & AgendaExists)
        writeAll(agendaFile, parts[1]);
    if (flags & TotalsIsLink)
        QFile::link(victim, totalsFile);
    else if (flags & TotalsExists)
        writeAll(totalsFile, parts[2]);

    const QByteArray mainBefore = readAll(mainFile);
    const QByteArray agendaBefore = readAll(agendaFile);
    const QByteArray totalsBefore = readAll(totalsFile);

    Loaded first;
    if (!load(mainFile, &first)) {
        // Refused: nothing of the set, and nothing outside it, was written.
        if (readAll(mainFile) != mainBefore || readAll(agendaFile) != agendaBefore ||
            readAll(totalsFile) != totalsBefore || readAll(victim) != kVictim)
            __builtin_trap();
        return 0;
    }
    // A companion that is a link never loads.
    if (flags & (AgendaIsLink | TotalsIsLink))
        __builtin_trap();

    MeetingFileSet::write(mainFile, *first.attendees, *first.agenda, first.totals);
    const QByteArray savedMain = readAll(mainFile);
    const QByteArray savedAgenda = readAll(agendaFile);
    const QByteArray savedTotals = readAll(totalsFile);
    if (savedMain != first.attendees->toPacket() || savedAgenda != first.agenda->toPacket() ||
        savedTotals != TotalsFile::render(first.totals))
        __builtin_trap();

    // What was saved loads back the same, and saves the same again.
    Loaded second;
    if (!load(mainFile, &second))
        __builtin_trap();
    if (second.attendees->toPacket() != savedMain || second.agenda->toPacket() != savedAgenda ||
        TotalsFile::render(second.totals) != savedTotals || !second.haveTotals)
        __builtin_trap();
    if (second.attendees->carriedFieldCount() != first.attendees->carriedFieldCount() ||
        second.agenda->carriedFieldCount() != first.agenda->carriedFieldCount())
        __builtin_trap();
    if (readAll(victim) != kVictim)
        __builtin_trap();
    // Nothing but the set (and the main file's target) is left in the folder:
    // no temporary file of a save stays behind.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& n : names)
        if (n != QLatin1String("Weekly.kq") && n != QLatin1String("Weekly.k1") &&
            n != QLatin1String("Weekly.k2"))
            __builtin_trap();
    return 0;
}
