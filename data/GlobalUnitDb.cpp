#include "GlobalUnitDb.h"

#include "DatasetError.h"
#include "frmDMIChing.h"

#include <array>

namespace {

// Leaves the hexagram and line queries closed and without their sections, however the routine ends.
class SectionsReset
{
public:
    SectionsReset(DatasetQuery& que, DatasetQuery& hao) : m_que(que), m_hao(hao) {}
    // Runs when the block in NuclearHexagram ends, also when an open or a read throws; the line
    // query is closed before the hexagram query.
    ~SectionsReset()
    {
        m_hao.close();
        m_hao.setSqlOrder({});
        m_que.close();
        m_que.setSqlWhere({});
    }
    SectionsReset(const SectionsReset&) = delete;
    SectionsReset& operator=(const SectionsReset&) = delete;

private:
    DatasetQuery& m_que;
    DatasetQuery& m_hao;
};

} // namespace

std::int32_t NuclearHexagram(THexagramNumber Number, TTrigramCode& Upper, TTrigramCode& Lower)
{
    if (!IchingDM)
        throw DatasetError(QStringLiteral("The hexagram data module does not exist"));
    DatasetQuery& que = *IchingDM->qryQue;
    DatasetQuery& hao = *IchingDM->qryHao;
    DatasetQuery& nuclear = *IchingDM->qryQueHoThien;

    std::array<int, 7> lines{}; // index = line number; a missing row stays yin
    {
        const SectionsReset reset(que, hao);
        que.close();
        que.setSqlWhere({QStringLiteral("where que.stt_que = :STT_QUE")});
        que.setParam(QStringLiteral("STT_QUE"), int(Number));
        que.open();

        hao.close();
        hao.setSqlOrder({QStringLiteral("order by hao.stt_hao")});
        hao.open();
        hao.first();
        // Stops after six rows or at the end of the rows, whichever comes first; rows past the
        // sixth are ignored.
        for (int line = 1; line <= 6 && !hao.eof(); ++line) {
            lines[std::size_t(line)] = hao.asInteger(QStringLiteral("AM_DUONG_HAO"));
            hao.next();
        }
    }

    nuclear.close();
    nuclear.setParam(QStringLiteral("AD_2"), lines[2]);
    nuclear.setParam(QStringLiteral("AD_3"), lines[3]);
    nuclear.setParam(QStringLiteral("AD_4"), lines[4]);
    nuclear.setParam(QStringLiteral("AD_5"), lines[5]);
    nuclear.open();
    std::int32_t result = 0;
    // No match returns 0 and leaves Upper and Lower as the caller set them; the nuclear query is
    // closed either way but keeps its four parameters.
    if (!nuclear.isEmpty()) {
        result = nuclear.asInteger(QStringLiteral("STT_QUE"));
        Upper = TTrigramCode(nuclear.asInteger(QStringLiteral("THUONG_QUAI_QUE")));
        Lower = TTrigramCode(nuclear.asInteger(QStringLiteral("HA_QUAI_QUE")));
    }
    nuclear.close();
    return result;
}
