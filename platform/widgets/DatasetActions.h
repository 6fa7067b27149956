#pragma once
// The four standard commands on a data source: insert, delete, post and cancel. Each action
// follows the state of the source's query: insert needs an open query, delete a current row in
// browsing, post and cancel a row being edited or inserted. Buttons bound to them follow suit.
#include "DatasetQuery.h"

#include <QObject>

#include <functional>

class DatasetSource;
class QAction;

class DatasetActions : public QObject
{
    Q_OBJECT
public:
    // Before the delete command removes a row it asks here; a false answer keeps the row.
    using ConfirmDelete = std::function<bool()>;

    DatasetActions(DatasetSource* source, QObject* parent);

    QAction* insertAction() const { return m_insert; }
    QAction* deleteAction() const { return m_delete; }
    QAction* postAction() const { return m_post; }
    QAction* cancelAction() const { return m_cancel; }

    void setConfirmDelete(ConfirmDelete confirm) { m_confirmDelete = std::move(confirm); }

    // Enables and disables the four actions from the query's present state.
    void update();

signals:
    // The cancel command has discarded a row that was in `state` (Edit or Insert).
    void cancelled(DatasetQuery::State state);

private:
    DatasetSource* m_source;
    QAction* m_insert;
    QAction* m_delete;
    QAction* m_post;
    QAction* m_cancel;
    ConfirmDelete m_confirmDelete;
};
