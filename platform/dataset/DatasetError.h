#pragma once
// The error the dataset layer raises: a failed connection, a statement the database refused, or a
// misuse of a query (an unknown parameter or field, a write outside editing). The message is the
// database's own text where there is one.
#include <QString>
#include <stdexcept>

class DatasetError : public std::runtime_error
{
public:
    explicit DatasetError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};
