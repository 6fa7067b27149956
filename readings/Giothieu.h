#pragma once
// The about window: a borderless picture of the program with three click areas, the maker's web
// page, the maker's mail address and the about document beside the program. A click anywhere else
// on the picture closes it. It keeps its own colours whatever the interface style.
#include <QDialog>
#include <QImage>
#include <QUrl>

class QLabel;

class TfrmGioithieu : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGioithieu(QWidget* owner = nullptr);

    QLabel* Image1;   // the about picture; a click closes the window
    QLabel* ElLabel1; // the version digit laid over the picture's
    QWidget* pnEmail; // over the picture's mail-address line
    QWidget* pnWWW;   // over the picture's web-address line
    QWidget* ElPanel1;
    QWidget* Panel1;  // white frame of the information sign
    QLabel* Image2;   // the information sign: the about document
    QWidget* ElPanel2; // over the calligraphy: the about document

    // The about picture, 401 by 251 pixels, drawn by the program.
    static QImage DrawAboutPicture();
    // The address handed to the desktop for a maker's address: a web address without a scheme
    // gets "http://"; anything but http, https and mailto gives an empty address, which is never
    // opened.
    static QUrl SafeAddress(const QString& address);

    // Where the about picture draws its lines, in the window's client pixels.
    static constexpr QPoint VersionDigitAt{134, 139};
    static constexpr QRect EmailArea{64, 157, 161, 17};
    static constexpr QRect WebArea{64, 173, 161, 17};
    static constexpr QRect CalligraphyArea{256, 32, 129, 177};

public slots:
    void Image1Click();
    void pnWWWClick();
    void pnEmailClick();
    void Image2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
