/*
 * Builds the four data commands over a DatasetSource and keeps their enabled state in step with
 * its query. Each handler fetches the source's query when it fires, so a query swapped in later is
 * the one used, and the changes that can fail go through tryChange. The source's signals for
 * activity, rows, state, current row and a new dataset all rerun update, which reads the query
 * afresh.
 */
#include "DatasetActions.h"

#include "DatasetQuery.h"
#include "DatasetSource.h"

#include <QAction>

// The actions are children of this object and are deleted with it; they start with no text, which
// the caller supplies.
DatasetActions::DatasetActions(DatasetSource* source, QObject* parent)
    : QObject(parent)
    , m_source(source)
    , m_insert(new QAction(this))
    , m_delete(new QAction(this))
    , m_post(new QAction(this))
    , m_cancel(new QAction(this))
{
    // Inserting saves a row being edited first.
    connect(m_insert, &QAction::triggered, this, [this] {
        if (DatasetQuery* query = m_source->dataset())
            m_source->tryChange(DatasetSource::Change::Save, [query] { query->insert(); });
    });
    connect(m_delete, &QAction::triggered, this, [this] {
        DatasetQuery* query = m_source->dataset();
        if (!query || query->currentRow() < 0)
            return;
        // An unset confirmation hook deletes without asking.
        if (m_confirmDelete && !m_confirmDelete())
            return;
        m_source->tryChange(DatasetSource::Change::Delete, [query] { query->remove(); });
    });
    connect(m_post, &QAction::triggered, this, [this] {
        if (DatasetQuery* query = m_source->dataset())
            m_source->tryChange(DatasetSource::Change::Save, [query] { query->post(); });
    });
    connect(m_cancel, &QAction::triggered, this, [this] {
        DatasetQuery* query = m_source->dataset();
        if (!query)
            return;
        // The state is read before cancel() because cancel changes it; the signal reports what was
        // discarded, and cancelling in any other state emits nothing.
        const DatasetQuery::State state = query->state();
        query->cancel();
        if (state == DatasetQuery::State::Edit || state == DatasetQuery::State::Insert)
            emit cancelled(state);
    });
    connect(source, &DatasetSource::activeChanged, this, &DatasetActions::update);
    connect(source, &DatasetSource::rowsChanged, this, &DatasetActions::update);
    connect(source, &DatasetSource::stateChanged, this, &DatasetActions::update);
    connect(source, &DatasetSource::currentRowChanged, this, &DatasetActions::update);
    connect(source, &DatasetSource::datasetChanged, this, &DatasetActions::update);
    // Run once here so the actions are right before the source first signals.
    update();
}

void DatasetActions::update()
{
    const DatasetQuery* query = m_source->dataset();
    const bool active = query && query->isActive();
    // Editing implies active, so post and cancel stay off on a closed query whatever state it
    // reports.
    const bool editing = active && (query->state() == DatasetQuery::State::Edit
                                    || query->state() == DatasetQuery::State::Insert);
    m_insert->setEnabled(active);
    m_delete->setEnabled(active && query->currentRow() >= 0);
    m_post->setEnabled(editing);
    m_cancel->setEnabled(editing);
}
