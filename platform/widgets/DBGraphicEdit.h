#pragma once
// A data-bound picture: the picture stored in a field of the current row of a data source, decoded
// by a picture kind. Each time the row changes the GetGraphicClass hook may choose the kind; it is
// handed the editor's default kind (none unless set) and may leave it, change it or clear it. No
// kind, no data or data the kind cannot read shows no picture. The picture is shown at its own
// size, centred, or stretched to the editor (keeping its proportions). Read-only.
#include "PictureKinds.h"

#include <QFrame>
#include <QImage>
#include <QPointer>
#include <functional>

class DatasetSource;

class DBGraphicEdit : public QFrame
{
    Q_OBJECT
public:
    using GetGraphicClass = std::function<void(PictureKinds::Decoder& graphicClass)>;

    explicit DBGraphicEdit(QWidget* parent = nullptr);

    DatasetSource* dataSource() const { return m_source; }
    void setDataSource(DatasetSource* source);
    void setDataField(const QString& field);

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    void setDefaultGraphicClass(PictureKinds::Decoder decoder);
    void setOnGetGraphicClass(GetGraphicClass hook);

    // The kind and picture of the current row, as last read.
    PictureKinds::Decoder graphicClass() const { return m_class; }
    QImage picture() const { return m_picture; }

    // Reads the current row again.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<DatasetSource> m_source;
    QList<QMetaObject::Connection> m_connections;
    QString m_field;
    bool m_stretch = false;
    PictureKinds::Decoder m_defaultClass = nullptr;
    PictureKinds::Decoder m_class = nullptr;
    GetGraphicClass m_hook;
    QImage m_picture;
};
