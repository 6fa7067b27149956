#pragma once
// The picture of an introduction page: the program's emblem, a live month calendar, a hexagram
// with its marked line, three rolling dice, or the eight trigrams.
#include "IntroPage.h"

#include <QWidget>

class IntroPicture : public QWidget
{
    Q_OBJECT
public:
    explicit IntroPicture(const QStringList& kind, QWidget* parent = nullptr);

    // Called when its page comes into view (the dice roll then).
    void shown();
    // A calendar needs the page's whole width for the names in its day cells.
    bool wantsWholeWidth() const { return m_kind.value(0) == QLatin1String("calendar"); }

    QSize sizeHint() const override { return {460, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintHexagram(QPainter& painter);
    void paintTrigrams(QPainter& painter);

    QStringList m_kind;
    QList<class Dice*> m_dice;
};
