// The hexagram figure that the Mai Hoa, birth-chart and dice pages share: eighteen line labels, the
// name and the marker, moved onto the panel of the page shown.
#include "MainUnit.h"

#include "GradientLabel.h"
#include "GradientPanel.h"
#include "LayoutControl.h"
#include "TrigramTables.h"

#include <QLabel>
#include <QStackedWidget>

void TfrmMain::HideHexagram()
{
    for (int line = 1; line <= 6; ++line) {
        lblHaoDuong[size_t(line)]->hide();
        lblHaoAmLeft[size_t(line)]->hide();
        lblHaoAmRight[size_t(line)]->hide();
    }
    lblQueDich->setText(QString());
    lblQueDich->hide();
    lblHaoDong->hide();
}

void TfrmMain::DrawHexagram(THexagramNumber Number)
{
    HideHexagram();
    if (Number < 1 || Number > 64)
        return;
    const THexagramRow& hexagram = HexagramTable[size_t(Number - 1)];
    for (int line = 1; line <= 6; ++line) {
        const TTrigramCode trigram = line <= 3 ? hexagram.Lower : hexagram.Upper;
        const bool yang = TrigramLineTable[trigram].Lines[size_t((line - 1) % 3)] != 0;
        if (yang) {
            lblHaoDuong[size_t(line)]->show();
        } else {
            lblHaoAmLeft[size_t(line)]->show();
            lblHaoAmRight[size_t(line)]->show();
        }
    }
}

// Moves the name, the marker and all eighteen line labels onto the given panel.
void TfrmMain::MoveHexagramLabels(QWidget* Panel)
{
    QList<QWidget*> labels{lblQueDich, lblHaoDong};
    for (int line = 1; line <= 6; ++line)
        labels << lblHaoDuong[size_t(line)] << lblHaoAmLeft[size_t(line)] << lblHaoAmRight[size_t(line)];
    for (QWidget* label : labels) {
        // A new parent hides a widget; each label keeps whether it was shown.
        const bool shown = !label->isHidden();
        // The geometry is saved before reparenting and set again afterwards, so each label keeps
        // the same position on the new panel.
        const QRect place = label->geometry();
        label->setParent(Panel);
        label->setGeometry(place);
        label->setVisible(shown);
    }
    // The marker is raised so it is drawn above the line labels it overlaps.
    lblHaoDong->raise();
}

void TfrmMain::ShowMovingLineMarker(TLineNumber Line)
{
    // A line outside 1 to 6 leaves the marker on its current row, but it is still raised and
    // shown.
    if (Line >= 1 && Line <= 6)
        lblHaoDong->move(lblHaoDong->x(), lblHaoDuong[size_t(Line)]->y());
    lblHaoDong->raise();
    lblHaoDong->show();
}

// Every page change stops the dice and clears the figure. Each hexagram page then takes the labels
// onto its own panel and sets its own marker caption.
void TfrmMain::pgSolvaneChange()
{
    DropDiceThrow();
    HideHexagram();
    switch (pgSolvane->currentIndex()) {
    case 0:
        dxlcLich->update();
        break;
    case 1:
        MoveHexagramLabels(pnMaihoa);
        lblHaoDong->setText(QStringLiteral(u"HÀO ĐỘNG"));
        dxlcMaihoa->update();
        break;
    case 2:
        MoveHexagramLabels(pnBattu);
        lblHaoDong->setText(QStringLiteral(u"NGUYÊN ĐƯỜNG"));
        dxlcBattu->update();
        break;
    case 3:
        MoveHexagramLabels(pnDonque);
        // Returning to the dice page resets the line count, so the next throw starts a new figure.
        CastLineCount = 0;
        lblHaoDong->setText(QStringLiteral(u"HÀO ĐỘNG"));
        dxlcDonque->update();
        break;
    default:
        break;
    }
}
