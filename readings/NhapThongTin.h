#pragma once
// The person entry window: completes the person record that the main window has just inserted
// with the birth data of the birth-chart page. The user adds the name, sex, address, mail
// address, telephone number and notes, and saves; the birth data cannot be changed here. The
// window shows and edits that one record only: "Không lưu" on the new record discards what was
// typed and starts it afresh from the same birth data. Closing the window without saving
// discards the new record.
#include "PersonWindow.h"

#include <QVariant>

class DBEdit;
class LayoutControl;
class LayoutItem;
class PaintedCaption;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

class TfrmNhapThongTin : public PersonWindow
{
    Q_OBJECT
public:
    explicit TfrmNhapThongTin(QWidget* owner = nullptr);

    PaintedCaption* ElFormCaption1; // with the close box only
    LayoutControl* lcTTCanhan;
    DBEdit* edHoten;
    QComboBox* edGioitinh;
    DBEdit* edDiachi;
    DBEdit* edEmail;
    DBEdit* edSoDT;
    QPlainTextEdit* edNotes;
    QComboBox* edGio;
    QSpinBox* edPhut;
    QComboBox* edNgay;
    QComboBox* edThang;
    QSpinBox* edNam;
    QPushButton* btnThem;
    QPushButton* btnXoa;
    QPushButton* btnLuu;
    QPushButton* btnKhongLuu;
    QPushButton* btnDong;
    LayoutItem* lcTTCanhanItemIns;
    LayoutItem* lcTTCanhanItemDel;

public slots:
    // Discards a record that is still being edited or inserted.
    void FormClose();

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    // Inserts the record again with the values it was opened with.
    void StartFreshRecord();

    QList<std::pair<QString, QVariant>> m_openedWith;
};
