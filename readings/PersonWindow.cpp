/*
 * Builds the shared base of the person windows on the data module's dsNguoi source. A
 * DatasetActions on that source supplies the four record actions, and actionButton turns any
 * action into a button that follows it. While a window exists, the source's refusal handler shows
 * failed saves, deletes and reads as Vietnamese messages. dsNguoi and qryNguoi read IchingDM on
 * each call, so the data module must exist before construction and for the window's whole life.
 */
#include "PersonWindow.h"

#include "DMInterface.h"
#include "DatasetActions.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "GlobalInterface.h"
#include "LayoutControl.h"
#include "MsgDlgForm.h"
#include "PersonFields.h"
#include "ReadingWindow.h"
#include "frmDMIChing.h"

#include <QAction>
#include <QPushButton>

PersonWindow::PersonWindow(QWidget* owner, const char* name, const QString& caption)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_actions(new DatasetActions(IchingDM->dsNguoi, this))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    DataSetInsert1 = m_actions->insertAction();
    DataSetDelete1 = m_actions->deleteAction();
    DataSetPost1 = m_actions->postAction();
    DataSetCancel1 = m_actions->cancelAction();
    DataSetInsert1->setObjectName(QStringLiteral("DataSetInsert1"));
    DataSetDelete1->setObjectName(QStringLiteral("DataSetDelete1"));
    DataSetPost1->setObjectName(QStringLiteral("DataSetPost1"));
    DataSetCancel1->setObjectName(QStringLiteral("DataSetCancel1"));
    // A change the database refuses is told in Vietnamese; the row keeps what the user typed.
    dsNguoi()->setRefusedChangeHandler([](DatasetSource::Change change, const DatasetError& error) {
        ShowMsgDlg(PersonChangeRefusal(change, error), 0, 3);
    });
}

PersonWindow::~PersonWindow()
{
    // The handler is cleared on destruction, so the shared source, which outlives the window,
    // stops showing this window's messages once it is gone.
    dsNguoi()->setRefusedChangeHandler({});
}

void PersonWindow::FormCreate()
{
    ApplyInterfaceStyle(this);
}

DatasetSource* PersonWindow::dsNguoi() const
{
    return IchingDM->dsNguoi;
}

DatasetQuery* PersonWindow::qryNguoi() const
{
    return IchingDM->qryNguoi;
}

LayoutControl* PersonWindow::addLayoutControl(const char* name)
{
    return QuavelLayoutControl(name, this);
}

QPushButton* PersonWindow::actionButton(const char* name, const QString& caption, QAction* action)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    // With autoDefault off, Return pressed in an edit box does not press this button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    const auto follow = [button, action] { button->setEnabled(action->isEnabled()); };
    // The button is the connection's context, so the link ends if the button is destroyed. The
    // direct call just after takes the action's state at creation.
    connect(action, &QAction::changed, button, follow);
    follow();
    return button;
}
