/*
 * Links one control to one field of a dataset source. The link is owned by the control and dies
 * with it. refresh copies the current row's value into the control whenever the source announces a
 * change of row, state, dataset, rows or this field. For an editable link, the user's changes go
 * through store into the dataset, which puts it in edit mode. A read-only link locks the control
 * instead. m_refreshing stops the control's own change signals from writing back while refresh
 * sets it.
 */
#include "DBFieldLink.h"

#include "DatasetSource.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

DBFieldLink* DBFieldLink::bind(QWidget* control, DatasetSource* source, const QString& field, Access access)
{
    // The returned link belongs to the control through its QObject parent, so callers need not
    // delete it.
    return new DBFieldLink(control, source, field, access);
}

DBFieldLink::DBFieldLink(QWidget* control, DatasetSource* source, const QString& field, Access access)
    : QObject(control), m_control(control), m_source(source), m_field(field)
{
    // Read-only and editable set-ups exclude each other: a read-only link never writes to the
    // dataset.
    if (access == Access::ReadOnly)
        makeReadOnly();
    else
        watchUserChanges();
    // Without a source no signals are connected and the control shows an empty value.
    if (source) {
        connect(source, &DatasetSource::currentRowChanged, this, &DBFieldLink::refresh);
        connect(source, &DatasetSource::activeChanged, this, &DBFieldLink::refresh);
        connect(source, &DatasetSource::datasetChanged, this, &DBFieldLink::refresh);
        connect(source, &DatasetSource::rowsChanged, this, &DBFieldLink::refresh);
        connect(source, &DatasetSource::valueChanged, this, [this](const QString& changed) {
            // Field names match without regard to case, so "Name" and "NAME" refer to the same
            // field.
            if (changed.compare(m_field, Qt::CaseInsensitive) == 0)
                refresh();
        });
        // Only an editable control takes focus when the source asks for its field.
        if (access == Access::Editable)
            connect(source, &DatasetSource::focusFieldRequested, this, [this](const QString& requested) {
                if (requested.compare(m_field, Qt::CaseInsensitive) == 0)
                    m_control->setFocus(Qt::OtherFocusReason);
            });
    }
    refresh();
}

void DBFieldLink::makeReadOnly()
{
    // Controls of other types, such as a QLabel, are left as they are.
    if (auto* edit = qobject_cast<QLineEdit*>(m_control))
        edit->setReadOnly(true);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(m_control))
        text->setReadOnly(true);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(m_control))
        spin->setReadOnly(true);
    else if (auto* box = qobject_cast<QComboBox*>(m_control)) {
        // A combo box has no read-only mode: it takes no clicks or keys instead, and keeps its look.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without focus the box also ignores the keyboard, since the attribute above only blocks
        // the mouse.
        box->setFocusPolicy(Qt::NoFocus);
    }
}

void DBFieldLink::watchUserChanges()
{
    // textEdited and activated fire only on user action, but QPlainTextEdit::textChanged and
    // QSpinBox::valueChanged also fire when refresh sets the value, hence the m_refreshing checks.
    if (auto* edit = qobject_cast<QLineEdit*>(m_control))
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { store(text); });
    else if (auto* text = qobject_cast<QPlainTextEdit*>(m_control))
        connect(text, &QPlainTextEdit::textChanged, this, [this, text] {
            if (!m_refreshing)
                store(text->toPlainText());
        });
    else if (auto* spin = qobject_cast<QSpinBox*>(m_control))
        connect(spin, &QSpinBox::valueChanged, this, [this](int value) {
            if (!m_refreshing)
                store(value);
        });
    else if (auto* box = qobject_cast<QComboBox*>(m_control))
        connect(box, &QComboBox::activated, this, [this, box](int index) { store(box->itemData(index)); });
}

// The dataset is looked up at each call, so a dataset the source swaps in later is the one written
// to.
void DBFieldLink::store(const QVariant& value)
{
    DatasetQuery* query = m_source ? m_source->dataset() : nullptr;
    if (!query || !query->isActive() || query->currentRow() < 0) {
        // With no active dataset or no current row there is nothing to store into, so the control
        // is reset to what the source shows.
        refresh(); // nothing to write into: the control shows the row again
        return;
    }
    // An unchanged value is skipped, so the row is not put into edit mode for nothing.
    if (query->value(m_field) == value)
        return;
    // edit comes first, so the value is set on a row that is being edited.
    query->edit();
    query->setValue(m_field, value);
}

void DBFieldLink::refresh()
{
    const DatasetQuery* query = m_source ? m_source->dataset() : nullptr;
    // A missing field, inactive dataset or absent source all show as an empty text and a null
    // value.
    const bool hasValue = query && query->isActive() && query->hasField(m_field);
    const QVariant value = hasValue ? query->value(m_field) : QVariant();
    const QString text = hasValue ? query->asString(m_field) : QString();
    // Set around every assignment below so the change signals those assignments raise are not
    // stored back.
    m_refreshing = true;
    if (auto* edit = qobject_cast<QLineEdit*>(m_control)) {
        // Setting only a changed text keeps the user's cursor and selection when the value is the
        // same.
        if (edit->text() != text) {
            edit->setText(text);
            // The cursor is moved to the start so a long value shows from its beginning.
            edit->setCursorPosition(0);
        }
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(m_control)) {
        if (box->toPlainText() != text)
            box->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(m_control)) {
        label->setText(text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(m_control)) {
        // A null value gives toInt() 0, so an empty field shows as 0.
        spin->setValue(value.toInt());
    } else if (auto* combo = qobject_cast<QComboBox*>(m_control)) {
        // A null value clears the selection, and so does a value with no matching item, since
        // findData returns -1.
        combo->setCurrentIndex(value.isNull() ? -1 : combo->findData(value));
    }
    m_refreshing = false;
}
