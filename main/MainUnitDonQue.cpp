// The dice page: six throws of three dice, one line each from the bottom up; an odd total is a yang
// line, an even one yin. The figure itself records the lines thrown so far.
#include "MainUnit.h"

#include "ChitietMaiHoa.h"
#include "Dice.h"
#include "GradientLabel.h"
#include "RandomSource.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

void TfrmMain::btnDonQueClick()
{
    pgSolvane->setCurrentIndex(3);
    acChitietDonQue->setEnabled(false);
    btnLayHao->setFocus();
}

void TfrmMain::btnLayHaoClick()
{
    if (acChitietDonQue->isEnabled())
        acChitietDonQue->setEnabled(false);
    RxDice1->setRotate(true);
    RxDice2->setRotate(true);
    RxDice3->setRotate(true);
    if (CastLineCount == 0)
        HideHexagram();
}

void TfrmMain::RxDice1Stop()
{
    // The figure, its marker and texts belong to the page shown: a throw that ends elsewhere is
    // not drawn (coming back to the dice page starts a new cast anyway).
    if (pgSolvane->currentIndex() != 3)
        return;
    ++CastLineCount;
    const size_t n = CastLineCount;
    RxDice2->setRotate(false);
    RxDice3->setRotate(false);
    FDice1 = quint8(RxDice1->value());
    FDice2 = quint8(RxDice2->value());
    FDice3 = quint8(RxDice3->value());
    const int Total = FDice1 + FDice2 + FDice3;
    if (Total % 2 == 1) {
        lblHaoDuong[n]->show();
    } else {
        lblHaoAmLeft[n]->show();
        lblHaoAmRight[n]->show();
    }

    if (n == 6) {
        const auto yin = [this](size_t line) { return !lblHaoAmLeft[line]->isHidden(); };
        const TTrigramCode Lower = TrigramOfPreHeavenNumber(PreHeavenNumberOfLines(yin(1), yin(2), yin(3)));
        const TTrigramCode Upper = TrigramOfPreHeavenNumber(PreHeavenNumberOfLines(yin(4), yin(5), yin(6)));
        FCastUpper = Upper;
        FCastLower = Lower;
        CastLineCount = 0;
        THexagramNumber Number = 0;
        QString Name;
        HexagramOfTrigrams(Upper, Lower, Number, Name);
        lblQueDich->setText(Name);
        lblQueDich->show();
        FCastMovingLine = quint8(RandomSource::between(1, 6));
        ShowMovingLineMarker(FCastMovingLine);
        acChitietDonQue->setEnabled(true);
    }
    btnLayHao->setText(CastLineCount != 0 ? QStringLiteral(u"Tiếp tục") : QStringLiteral(u"Thực hiện"));
}

void TfrmMain::DropDiceThrow()
{
    // Before the dice page is first built there are no dice.
    for (Dice* die : {RxDice1, RxDice2, RxDice3})
        if (die)
            die->setRotate(false);
}

void TfrmMain::acChitietDonQueExecute()
{
    ShowDonQueChitiet(this, FCastUpper, FCastLower, FCastMovingLine);
}
