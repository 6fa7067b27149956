#pragma once
// A reading window's world: a data module on a fresh copy of the built database, the interface
// module with the settings of the test's empty settings folder, the picture kinds registered as at
// start-up, and an owner window standing in for the main window.
#include "../data/test_msgdlg_support.h"
#include "DMInterface.h"
#include "GlobalInterface.h"
#include "PictureKinds.h"
#include "TempDatabase.h"
#include "Wait.h"
#include "frmDMIChing.h"

#include <QApplication>
#include <QSqlQuery>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class ReadingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.isValid()) << qPrintable(m_db.error());
        PictureKinds::registerStandardKinds();
        SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
        interfaceModule = std::make_unique<TInterfaceDM>();
        dm = std::make_unique<TIchingDM>(nullptr, m_db.folder());
        ASSERT_TRUE(dm->ConnectionDB->isConnected());
        owner = std::make_unique<QWidget>();
        owner->resize(300, 200);
        owner->show();
        SetMsgDlgOwner(owner.get());
    }

    void TearDown() override
    {
        SetMsgDlgOwner(nullptr);
        owner.reset();
        dm.reset();
        interfaceModule.reset();
    }

public:
    // Runs a statement of the test's own on the copy; throws DatasetError when it is refused.
    void sql(const QString& statement) { dm->ConnectionDB->execute(statement); }

protected:
    TempDatabase m_db;
    std::unique_ptr<TInterfaceDM> interfaceModule;
    std::unique_ptr<TIchingDM> dm;
    std::unique_ptr<QWidget> owner;
};

// Counts the pixels of a picture that are plainly red (the marked line's dark red among them),
// within `area`.
inline int redPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 140 && c.green() < 70 && c.blue() < 70)
                ++count;
        }
    return count;
}
