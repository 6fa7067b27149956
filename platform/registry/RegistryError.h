#pragma once
// The error a registry operation raises: the system error code and the message shown for it.
#include <QString>
#include <stdexcept>

class RegistryError : public std::runtime_error
{
public:
    RegistryError(quint32 code, const QString& message)
        : std::runtime_error(message.toStdString()), m_code(code), m_message(message)
    {
    }
    quint32 code() const { return m_code; }
    QString message() const { return m_message; }

private:
    quint32 m_code;
    QString m_message;
};
