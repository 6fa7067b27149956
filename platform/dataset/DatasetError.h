#pragma once
// The error the dataset layer raises: a failed connection, a statement the database refused, or a
// misuse of a query (an unknown parameter or field, a write outside editing). The message is the
// database's own text where there is one. A row the layer itself held back says why, so that a
// window can word it for its user.
#include <QString>
#include <stdexcept>

class DatasetError : public std::runtime_error
{
public:
    enum class Reason {
        Other,
        MissingValue, // a required field of the row has no value: field() names it
        RowGone,      // the row to update or delete is no longer in the database
        ReadOnly,     // the database takes no writes (a database set read-only)
    };

    explicit DatasetError(const QString& message, Reason reason = Reason::Other, const QString& field = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_reason(reason), m_field(field)
    {
    }
    QString message() const { return m_message; }
    Reason reason() const { return m_reason; }
    QString field() const { return m_field; }

private:
    QString m_message;
    Reason m_reason;
    QString m_field;
};
