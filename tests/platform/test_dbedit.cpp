// The data-bound edit: a text longer than the box can be read whole in its tooltip.
#include "DBEdit.h"

#include <gtest/gtest.h>

namespace {

TEST(DBEdit, TooltipCarriesOnlyATextTheBoxCuts)
{
    DBEdit edit;
    edit.resize(120, edit.sizeHint().height());
    edit.show(); // a hidden box hears of its size when it is shown
    const QString sentence = QStringLiteral(u"Thăng: Nguyên hanh, dụng kiến đại nhân, vật tuất, nam chinh cát.");
    edit.setText(sentence);
    EXPECT_EQ(edit.toolTip(), sentence);

    edit.setText(QStringLiteral(u"Thăng"));
    EXPECT_TRUE(edit.toolTip().isEmpty());

    edit.setText(sentence);
    edit.resize(2000, edit.height()); // room enough once the box is widened
    EXPECT_TRUE(edit.toolTip().isEmpty());
}

} // namespace
