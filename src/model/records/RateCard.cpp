#include "records/RateCard.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace
{

// Numbers the Qt connection names, so each RateCard gets its own connection ("corvalo-rates-1",
// "corvalo-rates-2", ...) and closing one never touches another's.
quint64 nextConnection = 0;

// The key form for roles and addresses: " Engineer " and "ENGINEER" both become "engineer", so
// lookups ignore case and surrounding spaces.
QString folded(const QString& text)
{
    return text.trimmed().toCaseFolded();
}

// Version 1: the roles, the card's own values (the default role) and the
// roles chosen for e-mail addresses.
const char* const kSchema1[] = {
    "CREATE TABLE roles (name TEXT PRIMARY KEY COLLATE NOCASE, rate REAL NOT NULL)",
    "CREATE TABLE card (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE addresses (address TEXT PRIMARY KEY COLLATE NOCASE, role TEXT NOT NULL)",
};

// Key of the card table's row that holds the default role's name.
const QString kDefaultRoleKey = QStringLiteral("default_role");

} // namespace

RateCard::RateCard(QObject* parent)
    : QObject(parent), m_connection(QStringLiteral("corvalo-rates-%1").arg(++nextConnection))
{
}

RateCard::~RateCard()
{
    closeDatabase();
}

void RateCard::closeDatabase()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        // The handle lives in its own scope so it is destroyed before removeDatabase; Qt warns
        // when a connection is removed while a QSqlDatabase still refers to it.
        QSqlDatabase d = QSqlDatabase::database(m_connection, false);
        if (d.isOpen())
            d.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

[[noreturn]] void RateCard::failSql(const QSqlError& error)
{
    // SQLITE_BUSY and SQLITE_LOCKED, also as their extended codes.
    bool ok = false;
    // The low byte of an extended code is its primary code, so SQLITE_BUSY_SNAPSHOT, 517, gives
    // 517 & 0xff = 5. A native code that is not a number leaves ok false, and the error is
    // reported as a plain failure.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    // Set on every SQL failure, so held() reflects only the latest one.
    m_held = ok && (code == 5 || code == 6);
    if (m_held)
        throw CorvaloError(tr("The rate card %1 is in use by another program. Corvalo reads it "
                              "as soon as it is free.")
                               .arg(QDir::toNativeSeparators(m_path)));
    fail(error.text());
}

[[noreturn]] void RateCard::fail(const QString& reason) const
{
    throw CorvaloError(
        tr("The rate card %1 could not be used: %2").arg(QDir::toNativeSeparators(m_path), reason));
}

void RateCard::setPath(const QString& path)
{
    // Everything from the previous path is dropped first, so a failed read can never mix two
    // cards.
    m_held = false;
    closeDatabase();
    m_path = path;
    m_roles.clear();
    m_addresses.clear();
    m_defaultRole.clear();
    reindex();
    // A missing file is not an error: the card stays empty until a change creates the database.
    if (!m_path.isEmpty() && QFileInfo(m_path).isFile()) {
        try {
            read();
        } catch (...) {
            // A partial read may already have filled some roles or addresses; they are cleared so
            // the card is empty, and changed() still fires before the exception leaves.
            m_roles.clear();
            m_addresses.clear();
            m_defaultRole.clear();
            reindex();
            emit changed();
            throw;
        }
    }
    emit changed();
}

void RateCard::openDatabase(bool create)
{
    // Reuses a connection that is already open, so only the first call does any work.
    if (QSqlDatabase::contains(m_connection) &&
        QSqlDatabase::database(m_connection, false).isOpen())
        return;
    // Only writes create the folder; read runs only when the file already exists.
    if (create)
        QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!d.isValid())
        fail(tr("Qt's SQLite driver is missing."));
    d.setDatabaseName(m_path);
    // Never a wait for another program that holds the card: the window that
    // needs the card would freeze meanwhile.
    d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!d.open()) {
        const QSqlError error = d.lastError();
        // The connection is removed before failSql throws, so the next call starts without one.
        closeDatabase();
        failSql(error);
    }
    QSqlQuery version(d);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        failSql(version.lastError());
    // A new, empty file reports 0, which leads to the schema steps below.
    const int found = version.value(0).toInt();
    version.finish();
    if (found > SchemaVersion)
        fail(tr("it was written by a newer version of Corvalo and is left as it is."));
    if (found == SchemaVersion)
        return;
    // The tables and the version stamp are committed together, so a failure leaves the file at its
    // old version, and the next open tries again.
    if (!d.transaction())
        failSql(d.lastError());
    // Constant statements: nothing from outside reaches them.
    for (const char* statement : kSchema1) {
        QSqlQuery q(d);
        if (!q.exec(QString::fromLatin1(statement))) {
            const QString reason = q.lastError().text();
            d.rollback();
            fail(reason);
        }
    }
    // Later versions add their steps here, each from the one before.
    QSqlQuery stamp(d);
    // If either the stamp or the commit fails, the rollback also undoes the tables created above.
    if (!stamp.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)) || !d.commit()) {
        const QString reason = stamp.lastError().text();
        d.rollback();
        fail(reason);
    }
}

void RateCard::read()
{
    openDatabase(false);
    QSqlDatabase d = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(d);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT name, rate FROM roles")))
        failSql(q.lastError());
    while (q.next()) {
        Role r{q.value(0).toString(), q.value(1).toDouble()};
        // A row another program wrote that the card would refuse is left out.
        if (checkRole(r).isEmpty())
            m_roles.append(r);
    }
    q.finish();
    if (!q.exec(QStringLiteral("SELECT address, role FROM addresses")))
        failSql(q.lastError());
    // Keys are folded; the role is kept as stored, without being matched against the roles.
    while (q.next())
        m_addresses.insert(folded(q.value(0).toString()), q.value(1).toString());
    q.finish();
    q.prepare(QStringLiteral("SELECT value FROM card WHERE key = ?"));
    q.addBindValue(kDefaultRoleKey);
    if (!q.exec())
        failSql(q.lastError());
    // Without a row the default role stays empty.
    if (q.next())
        m_defaultRole = q.value(0).toString();
    // The index must be current before spelling runs: a default role that is not on the card
    // becomes empty, and one stored in another case takes the card's spelling.
    reindex();
    m_defaultRole = spelling(m_defaultRole);
}

void RateCard::reindex()
{
    // Compares folded names in the user's locale. Names that are equal once folded fall back to
    // exact order, so "Engineer" comes before "engineer" whatever order they were read in.
    std::sort(m_roles.begin(), m_roles.end(), [](const Role& a, const Role& b) {
        const int c = QString::localeAwareCompare(a.name.toCaseFolded(), b.name.toCaseFolded());
        return c != 0 ? c < 0 : a.name < b.name;
    });
    // Positions change with the sort, so the whole index is rebuilt.
    m_index.clear();
    for (int i = 0; i < m_roles.size(); ++i)
        m_index.insert(folded(m_roles[i].name), i);
}

QString RateCard::checkRole(const Role& role)
{
    // The trimmed name is checked, so "  " counts as empty and outer spaces do not count toward
    // the length.
    const QString name = role.name.trimmed();
    if (name.isEmpty())
        return tr("Every role needs a name.");
    if (name.size() > MaxNameLength)
        return tr("The role name \"%1\" is longer than %2 characters.")
            .arg(name)
            .arg(MaxNameLength);
    // isfinite catches NaN and the infinities; NaN alone would pass, because it fails both range
    // comparisons.
    if (!std::isfinite(role.rate) || role.rate < 0 || role.rate > MaxRate)
        return tr("The hourly cost of \"%1\" must be a number from 0 to 1,000,000,000.").arg(name);
    return QString();
}

std::optional<double> RateCard::rateOf(const QString& role) const
{
    // Example: with "Engineer" at 85 on the card, " engineer" folds to "engineer", finds its
    // position and gives 85; an unknown role gives nullopt rather than 0.
    const auto it = m_index.constFind(folded(role));
    if (it == m_index.cend())
        return std::nullopt;
    return m_roles[*it].rate;
}

QString RateCard::spelling(const QString& role) const
{
    const auto it = m_index.constFind(folded(role));
    return it == m_index.cend() ? QString() : m_roles[*it].name;
}

QString RateCard::roleForAddress(const QString& address) const
{
    // An address never remembered gives an empty string.
    return m_addresses.value(folded(address));
}

void RateCard::write(const std::function<void()>& body)
{
    // Without a path the card lives in memory only: body is skipped, and the caller still updates
    // memory.
    if (m_path.isEmpty())
        return;
    // The first change creates the folder and the database.
    openDatabase(true);
    QSqlDatabase d = QSqlDatabase::database(m_connection, false);
    if (!d.transaction())
        failSql(d.lastError());
    try {
        body();
        if (!d.commit())
            failSql(d.lastError());
    } catch (...) {
        d.rollback();
        throw;
    }
}

void RateCard::setRoles(const QVector<Role>& roles, const QString& defaultRole)
{
    // All checks run before write, so a refused list changes neither the file nor memory.
    QVector<Role> clean;
    QSet<QString> names;
    for (const Role& r : roles) {
        const QString why = checkRole(r);
        if (!why.isEmpty())
            throw CorvaloError(why);
        const QString name = r.name.trimmed();
        // Duplicates are found by folded name, so "Engineer" and " engineer " clash.
        if (names.contains(folded(name)))
            throw CorvaloError(tr("The role \"%1\" is on the card twice.").arg(name));
        names.insert(folded(name));
        clean.append({name, r.rate});
    }
    // The default role is matched in any case; a blank one means there is no default.
    if (!defaultRole.trimmed().isEmpty() && !names.contains(folded(defaultRole)))
        throw CorvaloError(tr("The default role \"%1\" is not on the card.").arg(defaultRole));
    write([&] {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        QSqlQuery q(db);
        // The whole table is replaced inside the one transaction, so a failed insert rolls the
        // delete back too.
        if (!q.exec(QStringLiteral("DELETE FROM roles")))
            failSql(q.lastError());
        q.prepare(QStringLiteral("INSERT INTO roles (name, rate) VALUES (?, ?)"));
        for (const Role& r : std::as_const(clean)) {
            q.addBindValue(r.name);
            q.addBindValue(r.rate);
            if (!q.exec())
                failSql(q.lastError());
        }
        QSqlQuery def(db);
        def.prepare(QStringLiteral("INSERT OR REPLACE INTO card (key, value) VALUES (?, ?)"));
        def.addBindValue(kDefaultRoleKey);
        // A blank default is stored as an empty string because the value column is NOT NULL.
        def.addBindValue(defaultRole.trimmed().isEmpty() ? QLatin1String("")
                                                         : defaultRole.trimmed());
        if (!def.exec())
            failSql(def.lastError());
    });
    // Memory changes only after the commit. spelling turns the default into the card's form, so
    // "engineer" becomes "Engineer".
    m_roles = clean;
    reindex();
    m_defaultRole = spelling(defaultRole);
    emit changed();
}

void RateCard::rememberAddresses(const QList<QPair<QString, QString>>& addressRoles)
{
    write([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO addresses (address, role) VALUES (?, ?)"));
        for (const auto& [address, role] : addressRoles) {
            // Blank addresses are skipped here and again below, so disk and memory hold the same
            // set.
            if (address.trimmed().isEmpty())
                continue;
            q.addBindValue(address.trimmed());
            // The role is stored as given, without being checked against the card.
            q.addBindValue(role);
            if (!q.exec())
                failSql(q.lastError());
        }
    });
    // Runs only when write returned without throwing.
    for (const auto& [address, role] : addressRoles)
        if (!address.trimmed().isEmpty())
            m_addresses.insert(folded(address), role);
}
