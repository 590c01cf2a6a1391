#include "platform/DesktopShell.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopShell::openUrl(const QString& url)
{
    // True once a browser (or the desktop's opener) has been started; what it
    // does with the address is not seen from here.
    return QDesktopServices::openUrl(QUrl(url));
}
