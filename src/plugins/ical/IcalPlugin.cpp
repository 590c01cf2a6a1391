#include "IcalReader.h"

#include <QObject>

// The calendar reader as the program loads it.
class IcalPlugin : public QObject, public IcalReader
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CorvaloInvitationReader_iid)
    Q_INTERFACES(InvitationReader)
};

#include "IcalPlugin.moc"
