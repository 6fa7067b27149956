#pragma once
// Shows a field of the current row of a data source in a plain control: a line edit (DBEdit), a
// text box (QPlainTextEdit), a label, a value pick list (QComboBox whose items carry the values as
// their data) or a spin box. NULL shows as empty. A read-only link makes the control read-only; an
// editable one writes what the user changes into the row, putting it into editing first, and
// gives the control the focus when the query asks for the field. The link is a child of the
// control and lives as long as it.
#include <QObject>
#include <QPointer>

class DatasetSource;
class QWidget;

class DBFieldLink : public QObject
{
    Q_OBJECT
public:
    enum class Access { ReadOnly, Editable };

    static DBFieldLink* bind(QWidget* control, DatasetSource* source, const QString& field,
                             Access access = Access::ReadOnly);

    DatasetSource* source() const { return m_source; }
    QString field() const { return m_field; }

    // Reads the current row again.
    void refresh();

private:
    DBFieldLink(QWidget* control, DatasetSource* source, const QString& field, Access access);
    void makeReadOnly();
    void watchUserChanges();
    void store(const QVariant& value);

    QWidget* m_control;
    QPointer<DatasetSource> m_source;
    QString m_field;
    bool m_refreshing = false;
};
