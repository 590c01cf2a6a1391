/*
 * Entry points for reading a calendar invitation: readFile refuses an oversized regular file and
 * reads the bytes, parse hands the text to the reader from the Ical plugin, and roleText names an
 * attendee role for display.
 */
#include "files/InvitationImport.h"

#include "files/InvitationReader.h"
#include "platform/Error.h"
#include "platform/InputFile.h"
#include "platform/Plugins.h"

#include <QDir>
#include <QFileInfo>

Invitation Invitation::parse(const QByteArray& text, const QDateTime& now,
                             const QString& sourceName, const std::atomic_bool* cancel)
{
    return Plugins::load<InvitationReader>(Plugins::Ical, tr("Importing invitations"))
        .parse(text, now, sourceName, cancel);
}

Invitation Invitation::readFile(const QString& path, const QDateTime& now,
                                const std::atomic_bool* cancel)
{
    // The early refusal applies only to regular files; other kinds skip it, and the read below is
    // still given MaxBytes.
    if (QFileInfo(path).size() > MaxBytes &&
        InputFile::kindOf(path, true) == InputFile::Kind::Regular)
        throw CorvaloError(
            tr("Cannot import \"%1\": %2")
                .arg(QDir::toNativeSeparators(path), tr("the file is larger than 4 MB.")));
    return parse(InputFile::read(path, MaxBytes), now, path, cancel);
}

QString Invitation::roleText(Attendee::Role role)
{
    switch (role) {
    case Attendee::Role::Chair:
        return tr("Chair");
    case Attendee::Role::Optional:
        return tr("Optional");
    case Attendee::Role::NonParticipant:
        return tr("For information");
    case Attendee::Role::Required:
        // Required breaks out to the shared return, which also covers any value not matched above.
        break;
    }
    return tr("Required");
}
