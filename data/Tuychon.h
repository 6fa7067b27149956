#pragma once
// The options window: whether the program starts with the desktop session. The setting lives only
// in the machine-wide start-up list, value "QUAVEL ORVEN".
#include <QDialog>

class LayoutControl;
class PaintedCaption;
class QCheckBox;
class QPushButton;

class TfrmTuychon : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTuychon(QWidget* owner = nullptr);

    // The caption bar, with the close box only.
    PaintedCaption* ElFormCaption1;
    LayoutControl* lcTuychon;
    QCheckBox* ckStartWin;
    QPushButton* btnDong;

    // The start-up value that starts this program: its full path in double quotes.
    static QString StartupCommand();

public slots:
    void FormCreate();
    void ckStartWinChange();

private:
    // Shows in the box what the start-up list really holds.
    void showStoredValue();
};
