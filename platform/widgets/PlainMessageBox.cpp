#include "PlainMessageBox.h"

#include "PaintedCaption.h"

PlainMessageBox::PlainMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                                 QWidget* owner)
    : QMessageBox(icon, title, text, buttons, owner)
{
    // The box sizes itself to its layout, which the caption's margin keeps below the caption.
    PaintedCaption::acrossTheTop(this, PaintedCaption::CloseButton, PaintedCaption::Border::Fixed);
}

void PlainMessageBox::showCritical(QWidget* owner, const QString& title, const QString& text)
{
    PlainMessageBox box(Critical, title, text, Ok, owner);
    box.exec();
}
