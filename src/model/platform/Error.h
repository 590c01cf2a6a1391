#pragma once

#include <QString>
#include <stdexcept>

// The one error type of the program. Handlers let it propagate to the guard
// (ErrorGuard.h), which shows its message in the standard error box.
class CorvaloError : public std::runtime_error
{
public:
    explicit CorvaloError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
