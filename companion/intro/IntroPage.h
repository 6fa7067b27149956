#pragma once
// One page of the introduction: a title, a picture kind with its arguments and a Markdown body.
// Pages are read from an editable text: "## Title" opens a page, "@picture KIND ARGS" names its
// picture, every other line belongs to the body.
#include <QList>
#include <QString>
#include <QStringList>

struct IntroPage
{
    QString title;
    QStringList picture; // kind first, then its arguments
    QString body;

    static QList<IntroPage> parse(const QString& text);
};
