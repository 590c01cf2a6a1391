#include "platform/WholeFile.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QDir>

WholeFile::WholeFile(const QString& path) : m_path(path), m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly))
        throw CorvaloError(QCoreApplication::translate("WholeFile", "Cannot create file \"%1\". %2")
                               .arg(QDir::toNativeSeparators(m_path), m_file.errorString()));
}

void WholeFile::commit(const QByteArray& bytes)
{
    const bool written = m_file.write(bytes) == bytes.size() && m_file.flush();
    if (!written || !m_file.commit()) {
        const QString reason = m_file.errorString();
        m_file.cancelWriting();
        throw CorvaloError(QCoreApplication::translate("WholeFile", "Cannot write file \"%1\". %2")
                               .arg(QDir::toNativeSeparators(m_path), reason));
    }
}

void WholeFile::write(const QString& path, const QByteArray& bytes)
{
    WholeFile(path).commit(bytes);
}
