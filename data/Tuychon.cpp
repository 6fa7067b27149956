/*
 * Runs the options window, whose one check box mirrors and sets the program's value in the
 * machine-wide start-up list. FormCreate reads the stored value at construction; each toggle
 * writes the quoted program path or an empty text, then reads the list again so the box shows what
 * was really stored.
 */
#include "Tuychon.h"

#include "DMInterface.h"
#include "GlobalInterface.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "LayoutLookAndFeel.h"
#include "PaintedCaption.h"
#include "frmDMIChing.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString RunKey = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString RunValue = QStringLiteral("QUAVEL ORVEN");

// The stored start-up value, or an empty text when it cannot be read.
QString storedValue()
{
    // Any std::exception from the read gives an empty text, which both readers here treat as not
    // starting with the desktop session.
    try {
        return TIchingDM::ReadRegValue(RegistryRoot::LocalMachine, RunKey, RunValue).toString();
    } catch (const std::exception&) {
        return QString();
    }
}
}

TfrmTuychon::TfrmTuychon(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmTuychon"));
    setWindowTitle(QStringLiteral(u"Tùy chọn"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    ElFormCaption1 = PaintedCaption::acrossTheTop(this, PaintedCaption::CloseButton, PaintedCaption::Border::Fixed);
    setFixedSize(305, 178 + ElFormCaption1->minimumHeight());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    lcTuychon = new LayoutControl(this);
    lcTuychon->setObjectName(QStringLiteral("lcTuychon"));
    // Without the interface data module the layout keeps its default look.
    if (InterfaceDM)
        lcTuychon->setLookAndFeel(InterfaceDM->StyleQuavel);
    outer->addWidget(lcTuychon);

    LayoutGroup* group = lcTuychon->root()->addGroup(QStringLiteral(u"Tùy chọn ứng dụng"), Qt::Vertical, 1);
    ckStartWin = new QCheckBox;
    ckStartWin->setObjectName(QStringLiteral("ckStartWin"));
    ckStartWin->setAutoFillBackground(true);
    QPalette pal = ckStartWin->palette();
    pal.setColor(QPalette::Window, ColorValue(0x20F2EFE7).toQColor());
    ckStartWin->setPalette(pal);
    group->addItem(QStringLiteral(u"Khởi động cùng Window"), ckStartWin);
    group->addStretch();

    LayoutGroup* bottom = lcTuychon->root()->addGroup(QString(), Qt::Horizontal);
    bottom->addStretch();
    btnDong = new QPushButton(QStringLiteral(u"Đóng"));
    btnDong->setObjectName(QStringLiteral("btnDong"));
    bottom->addWidget(btnDong);
    connect(btnDong, &QPushButton::clicked, this, &QDialog::accept);

    // Connected before FormCreate, so when the stored value matches, checking the box there also
    // runs ckStartWinChange and writes the same command back once.
    connect(ckStartWin, &QCheckBox::toggled, this, &TfrmTuychon::ckStartWinChange);
    FormCreate();
    CentreOnScreen(this);
    ckStartWin->setFocus();
}

QString TfrmTuychon::StartupCommand()
{
    // The quotes keep a path with spaces as one command: C:\Program Files\app.exe is stored as
    // "C:\Program Files\app.exe" with the quotes.
    return QLatin1Char('"') + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) + QLatin1Char('"');
}

void TfrmTuychon::FormCreate()
{
    // Only the exact text counts: a path without quotes or in other letter case starts something else.
    const QString value = storedValue();
    ckStartWin->setChecked(!value.isEmpty() && value == StartupCommand());
}

void TfrmTuychon::ckStartWinChange()
{
    try {
        // Unchecking stores an empty text rather than the command, which every reader here takes
        // as off.
        TIchingDM::WriteRegValue(RegistryRoot::LocalMachine, RunKey, RunValue, 1,
                                 ckStartWin->isChecked() ? StartupCommand() : QString());
    } catch (const std::exception&) {
        // No message: the box below shows that nothing changed.
    }
    showStoredValue();
}

void TfrmTuychon::showStoredValue()
{
    // Blocks toggled, so correcting the box does not call ckStartWinChange and write again.
    const QSignalBlocker block(ckStartWin);
    ckStartWin->setChecked(storedValue() == StartupCommand());
}
