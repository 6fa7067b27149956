// What the Mai Hoa, birth-chart and dice pages share: the check of the day of the month and the check
// that the book holds a hexagram's rows.
#include "MainUnit.h"

#include "ChitietMaiHoa.h"
#include "DatasetError.h"
#include "DatasetQuery.h"
#include "MsgDlgForm.h"
#include "ReadingWindow.h"
#include "frmDMIChing.h"

bool TfrmMain::refuseDayOfMonth(int day, int month, int year)
{
    const QString message = DayOfMonthMessage(ValidateDayOfMonth(day, month, year));
    if (message.isEmpty())
        return false;
    ShowMsgDlg(message, 0, 0);
    return true;
}

bool TfrmMain::refuseMissingRows(std::initializer_list<TBookRows> needs)
{
    if (!IchingDM)
        throw DatasetError(QStringLiteral(u"Chưa mở cơ sở dữ liệu KINHDICH.GDB."));
    // A damaged or edited book may lack a row; the page would then show empty texts as if the book
    // said nothing, so it asks first, in one round trip, and changes nothing when one is missing.
    if (!m_rowCheck || m_rowCheck->connection() != IchingDM->ConnectionDB) {
        delete m_rowCheck;
        m_rowCheck = new DatasetQuery(IchingDM->ConnectionDB, this);
        m_rowCheck->setObjectName(QStringLiteral("qryKiemTraQue"));
        m_rowCheck->setSql({QStringLiteral("select count(distinct hao.stt_que * 10 + hao.stt_hao) as SO_DONG from hao"),
                           QStringLiteral("  inner join que on (hao.stt_que = que.stt_que)"),
                           QStringLiteral("where (que.thuong_quai_que = :THUONG_QUAI_1 and que.ha_quai_que = :HA_QUAI_1 and"),
                           QStringLiteral("       hao.stt_hao between :HAO_DAU_1 and :HAO_CUOI_1) or"),
                           QStringLiteral("      (que.thuong_quai_que = :THUONG_QUAI_2 and que.ha_quai_que = :HA_QUAI_2 and"),
                           QStringLiteral("       hao.stt_hao between :HAO_DAU_2 and :HAO_CUOI_2)")});
    }
    const auto rowsFound = [this](const TBookRows& first, const TBookRows& second) {
        const TBookRows* pair[] = {&first, &second};
        for (int i = 0; i < 2; ++i) {
            const QString slot = QString::number(i + 1);
            m_rowCheck->setParam(QStringLiteral("THUONG_QUAI_") + slot, int(pair[i]->Upper));
            m_rowCheck->setParam(QStringLiteral("HA_QUAI_") + slot, int(pair[i]->Lower));
            m_rowCheck->setParam(QStringLiteral("HAO_DAU_") + slot, pair[i]->FirstLine);
            m_rowCheck->setParam(QStringLiteral("HAO_CUOI_") + slot, pair[i]->LastLine);
        }
        m_rowCheck->close();
        m_rowCheck->open();
        const int found = m_rowCheck->asInteger(QStringLiteral("SO_DONG"));
        m_rowCheck->close();
        return found;
    };
    const auto wanted = [](const TBookRows& rows) { return rows.LastLine - rows.FirstLine + 1; };

    const TBookRows& first = *needs.begin();
    const TBookRows& second = needs.size() > 1 ? *(needs.begin() + 1) : first;
    const bool sameRows = &second == &first;
    if (rowsFound(first, second) == wanted(first) + (sameRows ? 0 : wanted(second)))
        return false;
    // Something is missing: name the first hexagram that lacks a row.
    const TBookRows& missing = sameRows || rowsFound(first, first) != wanted(first) ? first : second;
    ShowMsgDlg(MissingHexagramMessage(missing.Upper, missing.Lower), 0, 3);
    return true;
}
