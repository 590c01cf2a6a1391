#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class QSqlError;

// The rate card: roles with an hourly cost each ("Engineer" 85), the default
// role, and the role the user chose for each e-mail address of an imported
// invitation. Kept in a small SQLite database in the program's data folder,
// apart from the meeting history, so that it works whether or not a history
// is kept. The database is made by the first change; a card never changed
// leaves no file behind. Every value reaches SQL as a bound parameter.
// Failures throw CorvaloError with a message for the user.
class RateCard : public QObject
{
    Q_OBJECT
public:
    static constexpr int SchemaVersion = 1;
    // A role's name is as long as an attendee's name may be.
    static constexpr int MaxNameLength = 30;
    // Far beyond any hourly cost, small enough that every sum stays exact
    // to the cent.
    static constexpr double MaxRate = 1e9;

    struct Role {
        QString name;
        double rate = 0;
    };

    explicit RateCard(QObject* parent = nullptr);
    ~RateCard() override;

    // The database file, read at once; an empty path keeps the card in
    // memory only. Throws when the file cannot be read; the card is then
    // empty and keeps the path, so a later change says the same.
    void setPath(const QString& path);
    const QString& path() const { return m_path; }
    // The last read or change found the card held by another program (the
    // card never waits for it); reading it again later may succeed.
    bool held() const { return m_held; }
    static QString fileName() { return QStringLiteral("rates.sqlite"); }

    // The roles, sorted by name as the user's language sorts.
    const QVector<Role>& roles() const { return m_roles; }
    bool isEmpty() const { return m_roles.isEmpty(); }
    // A role's hourly cost, the name matched in any case; none for a role
    // the card does not hold.
    std::optional<double> rateOf(const QString& role) const;
    // The card's spelling of a role named in any case; empty when none.
    QString spelling(const QString& role) const;
    // The role given to addresses the user has not chosen one for; empty
    // when the card has none.
    const QString& defaultRole() const { return m_defaultRole; }

    // Replaces the roles and the default role, on disk and here, as one
    // change. Throws on a role without a name, a name given twice, a rate
    // that is not a number from 0 to MaxRate, or a default role the list
    // does not hold; nothing changes then.
    void setRoles(const QVector<Role>& roles, const QString& defaultRole);
    // The role chosen before for an e-mail address (any case), or empty.
    QString roleForAddress(const QString& address) const;
    // Keeps the roles chosen for these addresses, as one change.
    void rememberAddresses(const QList<QPair<QString, QString>>& addressRoles);

    // Why a role is refused, or empty when it is sound.
    static QString checkRole(const Role& role);

signals:
    // The roles or the default role changed.
    void changed();

private:
    void read();
    void write(const std::function<void()>& body);
    void openDatabase(bool create);
    void closeDatabase();
    void reindex();
    [[noreturn]] void fail(const QString& reason) const;
    [[noreturn]] void failSql(const QSqlError& error);

    QString m_path;
    QString m_connection;
    QVector<Role> m_roles;
    QHash<QString, int> m_index; // folded name -> role
    QString m_defaultRole;
    QHash<QString, QString> m_addresses; // folded address -> role
    bool m_held = false;
};
