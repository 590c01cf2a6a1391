#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopShell::openUrl(const QString& url)
{
    // Whether a browser opened is not examined: nothing is reported either way.
    QDesktopServices::openUrl(QUrl(url));
}
