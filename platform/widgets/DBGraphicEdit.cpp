/*
 * Keeps a framed picture in step with one field of a data source's current row. setDataSource
 * wires the source's row, activity, dataset and value signals to refresh, and every setter that
 * changes what is read calls refresh as well. refresh decodes the field's bytes with the chosen
 * kind into a cached image and schedules a repaint. paintEvent only draws that cached image,
 * centred, or scaled into the contents rectangle.
 */
#include "DBGraphicEdit.h"

#include "DatasetSource.h"

#include <QPainter>

DBGraphicEdit::DBGraphicEdit(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void DBGraphicEdit::setDataSource(DatasetSource* source)
{
    // The previous source's connections go first, so a replaced source no longer refreshes this
    // editor.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_source = source;
    if (source) {
        m_connections = {
            connect(source, &DatasetSource::currentRowChanged, this, &DBGraphicEdit::refresh),
            connect(source, &DatasetSource::activeChanged, this, &DBGraphicEdit::refresh),
            connect(source, &DatasetSource::datasetChanged, this, &DBGraphicEdit::refresh),
            connect(source, &DatasetSource::valueChanged, this,
                    [this](const QString& field) {
                        // Only a change to the bound field, matched regardless of letter case,
                        // reads the picture again.
                        if (field.compare(m_field, Qt::CaseInsensitive) == 0)
                            refresh();
                    }),
            connect(source, &QObject::destroyed, this, &DBGraphicEdit::refresh),
        };
    }
    refresh();
}

void DBGraphicEdit::setDataField(const QString& field)
{
    m_field = field;
    refresh();
}

void DBGraphicEdit::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void DBGraphicEdit::setDefaultGraphicClass(PictureKinds::Decoder decoder)
{
    m_defaultClass = decoder;
    refresh();
}

void DBGraphicEdit::setOnGetGraphicClass(GetGraphicClass hook)
{
    m_hook = std::move(hook);
    refresh();
}

void DBGraphicEdit::refresh()
{
    // Starting from no picture and the default kind means each early exit leaves the editor blank.
    // These exits are no query, an inactive one, no current row and an unknown field. It also
    // means the hook is handed the default every time.
    m_picture = QImage();
    m_class = m_defaultClass;
    const DatasetQuery* query = m_source ? m_source->dataset() : nullptr;
    if (query && query->isActive() && query->currentRow() >= 0 && query->hasField(m_field)) {
        if (m_hook)
            m_hook(m_class);
        const QByteArray bytes = query->asBytes(m_field);
        if (m_class && !bytes.isEmpty())
            m_picture = m_class(bytes);
    }
    update();
}

void DBGraphicEdit::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QRect area = contentsRect();
    QSize size = m_picture.size();
    if (m_stretch)
        size.scale(area.size(), Qt::KeepAspectRatio);
    // With a 100x50 image in a 300x200 area, unstretched, the target starts 100 and 75 in from the
    // area's corner. Stretched, the size first scales to 300x150 and the target starts 0 and 25
    // in.
    const QRect target(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                       size.width(), size.height());
    // Smooth filtering matters only when the image is scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_stretch);
    painter.drawImage(target, m_picture);
}
