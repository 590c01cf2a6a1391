#pragma once

#include "files/InvitationImport.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>

// What reads an invitation's text for Invitation::parse: the calendar
// reader, a plugin loaded when the first invitation is imported, so that its
// libraries cost nothing until then.
class InvitationReader
{
public:
    virtual ~InvitationReader() = default;
    // As Invitation::parse.
    virtual Invitation parse(const QByteArray& text, const QDateTime& now,
                             const QString& sourceName, const std::atomic_bool* cancel) const = 0;
};

#define CorvaloInvitationReader_iid "example.quellmar.Corvalo.InvitationReader/1"
Q_DECLARE_INTERFACE(InvitationReader, CorvaloInvitationReader_iid)
