#pragma once

#include "files/InvitationReader.h"

// Reads invitations with libical, whose parser, recurrence expansion and time
// zone database do the calendar's work, within the limits of Invitation.
class IcalReader : public InvitationReader
{
public:
    Invitation parse(const QByteArray& text, const QDateTime& now, const QString& sourceName,
                     const std::atomic_bool* cancel) const override;
};
