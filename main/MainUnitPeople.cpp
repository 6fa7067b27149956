// Person records on the birth-chart page: the page's birth data saved as a new person through the
// entry window, and a stored person's birth data opened back into the page through the list
// window, after which the page casts the chart.
#include "MainUnit.h"

#include "DanhsachCanhan.h"
#include "DatasetError.h"
#include "DatasetQuery.h"
#include "GlobalUnit.h"
#include "MsgDlgForm.h"
#include "NhapThongTin.h"
#include "PersonFields.h"
#include "frmDMIChing.h"

#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

struct BirthField
{
    const char* field;
    QString caption;
    int minimum;
    int maximum;
};

// The birth fields of a record in the order they are read, with the range the page's inputs take.
QList<BirthField> birthFields(const QSpinBox* year)
{
    return {{"GIO_SINH", QStringLiteral(u"giờ sinh"), 0, 23},
            {"PHUT_SINH", QStringLiteral(u"phút sinh"), 0, 59},
            {"NGAY_SINH", QStringLiteral(u"ngày sinh"), 1, 31},
            {"THANG_SINH", QStringLiteral(u"tháng sinh"), 1, 12},
            {"NAM_SINH", QStringLiteral(u"năm sinh"), year->minimum(), year->maximum()},
            {"GIOI_TINH", QStringLiteral(u"giới tính"), 0, 1}};
}

} // namespace

void TfrmMain::acLuuThongtinExecute()
{
    // The entry window would store the last year of the range, not the one the page shows.
    if (refuseTypedBattuYear())
        return;
    // A day its month does not have (31/02) would be stored as a person that can never be opened.
    if (refuseDayOfMonth(edtBattuDay->currentIndex() + 1, edtBattuMonth->currentIndex() + 1, edtBattuYear->value())) {
        edtBattuDay->setFocus();
        return;
    }
    const int sex = battuSexIndex();
    if (sex != 0 && sex != 1) {
        // A sex the pick list does not hold would be stored as -1: ask for it instead.
        ShowMsgDlg(SexRequiredMessage(), 0, 0);
        edtBattuSex->setFocus();
        return;
    }
    const int Hour = edtBattuHour->time().hour();
    const int Minute = edtBattuHour->time().minute();
    TfrmNhapThongTin window(this);
    DatasetQuery* qryNguoi = IchingDM->qryNguoi;
    const QString previousName = CurrentPersonName;
    int recordsBefore = -1;
    const auto cleanUp = qScopeGuard([&] {
        // The name of the record saved; a record closed unsaved leaves the current name as it was.
        if (qryNguoi->isActive() && recordsBefore >= 0 && qryNguoi->recordCount() > recordsBefore)
            CurrentPersonName = qryNguoi->asString(QStringLiteral("HO_TEN"));
        else
            CurrentPersonName = previousName;
        qryNguoi->close();
    });
    try {
        qryNguoi->open();
    } catch (const DatasetError& error) {
        ShowMsgDlg(PersonRecordRefusal(QStringLiteral(u"Chưa lưu được thông tin cá nhân."), error), 0, 3);
        return;
    }
    recordsBefore = qryNguoi->recordCount();
    qryNguoi->insert();
    qryNguoi->setValue(QStringLiteral("GIO_SINH"), Hour);
    qryNguoi->setValue(QStringLiteral("PHUT_SINH"), Minute);
    qryNguoi->setValue(QStringLiteral("NGAY_SINH"), edtBattuDay->currentIndex() + 1);
    qryNguoi->setValue(QStringLiteral("THANG_SINH"), edtBattuMonth->currentIndex() + 1);
    qryNguoi->setValue(QStringLiteral("NAM_SINH"), edtBattuYear->value());
    qryNguoi->setValue(QStringLiteral("GIOI_TINH"), sex);
    qryNguoi->setValue(QStringLiteral("DUONG_LICH"), 1);
    window.exec();
}

void TfrmMain::acMoThongtinExecute()
{
    // Takes the chosen person into the inputs; false when the record cannot be put there.
    const auto openChosenPerson = [this]() -> bool {
        TfrmDSCanhan window(this);
        DatasetQuery* qryNguoi = IchingDM->qryNguoi;
        const auto cleanUp = qScopeGuard([qryNguoi] { qryNguoi->close(); });
        try {
            qryNguoi->open();
        } catch (const DatasetError& error) {
            ShowMsgDlg(PersonRecordRefusal(QStringLiteral(u"Chưa mở được danh sách cá nhân."), error), 0, 3);
            return true;
        }
        if (window.exec() != QDialog::Accepted || qryNguoi->currentRow() < 0)
            return true;

        const QString name = qryNguoi->asString(QStringLiteral("HO_TEN"));
        // A record the inputs cannot hold is told, not half-opened.
        const auto refuse = [&name](const QString& field, const QString& problem) {
            ShowMsgDlg(QStringLiteral(u"Không mở được thông tin của \"%1\": %2 %3.").arg(name, field, problem), 0, 2);
            return false;
        };
        QList<int> values;
        for (const BirthField& field : birthFields(edtBattuYear)) {
            const QVariant value = qryNguoi->value(QString::fromLatin1(field.field));
            const int number = value.toInt();
            if (value.isNull())
                return refuse(field.caption, QStringLiteral(u"còn trống"));
            if (number < field.minimum || number > field.maximum)
                return refuse(field.caption, QStringLiteral(u"không hợp lệ (%1)").arg(number));
            values.append(number);
        }
        // So is a day its month does not have (31/02, 29/02 of a common year).
        if (!QDate::isValid(values[4], values[3], values[2]))
            return refuse(QStringLiteral(u"ngày sinh"), QStringLiteral(u"không hợp lệ (%1/%2/%3)")
                                                          .arg(values[2], 2, 10, QLatin1Char('0'))
                                                          .arg(values[3], 2, 10, QLatin1Char('0'))
                                                          .arg(values[4]));
        CurrentPersonName = name;
        edtBattuHour->setTime(QTime(values[0], values[1], 0));
        edtBattuDay->setCurrentIndex(values[2] - 1);
        edtBattuMonth->setCurrentIndex(values[3] - 1);
        edtBattuYear->setValue(values[4]);
        edtBattuSex->setCurrentIndex(values[5]);
        return true;
    };
    if (openChosenPerson())
        btnLayQueBattu->click();
}
