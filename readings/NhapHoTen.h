#pragma once
// The name prompt of the printed Hà Lạc reading: the about window's banner with one edit for the
// name of the person the reading is for.
//
// The name goes to the database as a text of at most 127 characters of the Basic Multilingual
// Plane; the edit holds no more than that and says so when more is typed or pasted, and drops
// characters the database cannot store (control characters, characters beyond U+FFFF).
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class PaintedCaption;

class TfrmNhapHoTen : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNhapHoTen(QWidget* owner = nullptr);

    static constexpr int MaxNameLength = 127;

    PaintedCaption* ElFormCaption1; // with the close box only

    QLabel* imgBanner;
    QLabel* lbHoTen;      // "Họ và tên:"
    QLineEdit* edHoTen;
    QLabel* ElLabel1;     // the "2" over the banner's version digit
    QLabel* lbGioiHan;    // shown when the name was cut to its limit
    QPushButton* btnDongY;
    QPushButton* btnBoQua;
    QWidget* pnWWW;       // over the banner's web line; does nothing here

public slots:
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void edHoTenEdited(const QString& text);
};

// The print command's question: shows the prompt over `owner` with `CurrentPersonName` in it. OK
// stores the name as typed in `CurrentPersonName` and returns true; Cancel or the close box leave
// it as it was and return false.
bool AskPersonName(QWidget* owner);
