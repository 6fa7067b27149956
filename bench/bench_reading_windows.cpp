// Opening a reading window: from creating the Mai Hoa detail window until both of its pages are
// loaded (six queries open, captions, pictures and line grids filled), on a copy of the built
// KINHDICH.GDB, offscreen. The window's interface style is the one of an empty settings folder.
//
//   bench_reading_windows [--benchmark_...]   needs QO_BIN_DIR (the build's bin folder) or runs beside it
#include "ChitietMaiHoa.h"
#include "DMInterface.h"
#include "GlobalInterface.h"
#include "MaiHoaDichSo.h"
#include "PictureKinds.h"
#include "frmDMIChing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString builtDatabase()
{
    const QString bin = qEnvironmentVariableIsSet("QO_BIN_DIR") ? qEnvironmentVariable("QO_BIN_DIR")
                                                                 : QCoreApplication::applicationDirPath();
    return QDir(bin).filePath(QStringLiteral("KINHDICH.GDB"));
}

void OpenMaiHoaDetailWindow(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!QFile::copy(builtDatabase(), QDir(folder.path()).filePath(QStringLiteral("KINHDICH.GDB")))) {
        state.SkipWithError("the built KINHDICH.GDB was not found; set QO_BIN_DIR");
        return;
    }
    PictureKinds::registerStandardKinds();
    TInterfaceDM interfaceModule;
    TIchingDM dm(nullptr, folder.path());
    if (!dm.ConnectionDB->isConnected()) {
        state.SkipWithError("the database did not open");
        return;
    }
    QWidget owner;
    // The casts of a whole day, one per two-hour period, in turn.
    int hour = 0;
    for (auto _ : state) {
        TfrmMaiHoaChitiet w(&owner);
        MaiHoaDate(hour, 17, 12, 2006, w.FChiGioMH, w.FNgayAmMH, w.FThangAmMH, w.FChiNamMH, w.FNhuanMH);
        MaiHoaNumbers(w.FChiGioMH, w.FNgayAmMH, w.FThangAmMH, w.FChiNamMH, w.FThuongQuaiChu, w.FHaQuaiChu, w.FHaoDongChu);
        w.LoadQueChuPage();
        MaiHoaChangedHexagram(w.FThuongQuaiChu, w.FHaQuaiChu, w.FHaoDongChu, w.FThuongQuaiBien, w.FHaQuaiBien,
                              w.FHaoDongBien);
        w.LoadQueBienPage();
        benchmark::DoNotOptimize(w.edHinhQueBien->picture());
        hour = (hour + 2) % 24;
    }
}
BENCHMARK(OpenMaiHoaDetailWindow)->Unit(benchmark::kMillisecond);

} // namespace
