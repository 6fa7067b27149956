#pragma once
// The person list window: every person record in an editable grid, where records are added,
// changed and deleted; "Đồng ý" closes it with the chosen person as the current record. A change
// still pending when the window closes is not lost in silence: the user saves it, discards it or
// stays in the window.
#include "PersonWindow.h"

class DataGrid;
class LayoutControl;

class TfrmDSCanhan : public PersonWindow
{
    Q_OBJECT
public:
    explicit TfrmDSCanhan(QWidget* owner = nullptr);

    LayoutControl* lcDSCanhan;
    DataGrid* dxgDSCanhan;
    QPushButton* btnThem;
    QPushButton* btnXoa;
    QPushButton* btnLuu;
    QPushButton* btnKhongLuu;
    QPushButton* btnDongY;
    QPushButton* btnBoQua;

protected:
    void done(int result) override;

private:
    // Settles a pending change before the window closes; false keeps the window open.
    bool settlePendingChange(int result);
    // Saves the row being edited; false when it stays in editing (refused, or not written).
    bool save();
};
