#include "files/MeetingFileSet.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace MeetingFileSet
{

QString sideFileName(const QString& mainFile, QChar last)
{
    if (mainFile.isEmpty())
        return QString();
    return mainFile.left(mainFile.size() - 1) + last;
}

bool isReservedName(const QString& mainFile)
{
    return mainFile.endsWith(QLatin1Char('1')) || mainFile.endsWith(QLatin1Char('2'));
}

QString reservedNameMessage(const QString& mainFile)
{
    return QCoreApplication::translate(
               "MeetingFileSet",
               "The file name \"%1\" cannot hold a meeting: a meeting's name must not "
               "end in \"1\" or \"2\", which name its agenda and totals files.")
        .arg(QFileInfo(mainFile).fileName());
}

void requireUsableName(const QString& mainFile)
{
    if (isReservedName(mainFile))
        throw CorvaloError(reservedNameMessage(mainFile));
}

} // namespace MeetingFileSet
