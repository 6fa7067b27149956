// Decoding pictures built to be slow: a pen 32767 pixels wide and dashed, self-crossing polygons
// filled by winding on the largest canvas, dotted lines far beyond it, a canvas painted over and
// over. Each must decode or be refused quickly; the empty canvases are the yardstick (the least
// any picture of that size costs).
#include "MetafileBuilder.h"
#include "PictureKindsMetafile.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

QByteArray crafted(int which)
{
    switch (which) {
    case 0: {
        MetafileBuilder m(1000, 1000);
        m.pen(1, 32767);
        m.select(0);
        m.polyline(MetafileBuilder::zigzag(89, 1000, 11));
        return m.data();
    }
    case 1: {
        MetafileBuilder m(4096, 4096);
        m.windingFill();
        m.polygon(MetafileBuilder::star(89, 44, QPoint(2048, 2048), 2000));
        return m.data();
    }
    case 2: {
        MetafileBuilder m(1024, 1024);
        m.windingFill();
        m.pen(0, 32767);
        m.select(0);
        m.polygon(MetafileBuilder::star(85, 42, QPoint(512, 512), 500));
        return m.data();
    }
    case 3: {
        MetafileBuilder m(4096, 4096);
        m.windingFill();
        m.polygon(MetafileBuilder::star(500, 249, QPoint(2048, 2048), 2000));
        return m.data();
    }
    case 4: {
        MetafileBuilder m(1024, 1024);
        m.pen(2, 3);
        m.select(0);
        m.polyline({QPoint(-32768, -32768), QPoint(32767, 32767), QPoint(-32768, 32767), QPoint(32767, -32768)});
        return m.data();
    }
    case 5: {
        MetafileBuilder m(1024, 1024);
        m.brush(0, 0x0000FF);
        m.select(0);
        for (int i = 0; i < 100; ++i)
            m.rectangle(0, 0, 1024, 1024);
        return m.data();
    }
    case 6:
        return MetafileBuilder(4096, 4096).data(); // the empty largest canvas: refused unmade
    default:
        return MetafileBuilder(2048, 2048).data(); // the largest square canvas that is made
    }
}

const char* const Labels[] = {"dashed polyline pen 32767", "winding star 4096",   "winding star pen 32767 1024",
                              "500-point star 4096",       "dotted lines far off 1024", "1024 canvas painted 100 times",
                              "empty 4096 canvas",         "empty 2048 canvas"};

void DecodeCrafted(benchmark::State& state)
{
    const QByteArray data = crafted(int(state.range(0)));
    state.SetLabel(Labels[state.range(0)]);
    PictureKindsMetafile::Work work;
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureKindsMetafile::decode(data, &work));
    state.counters["bytes"] = double(data.size());
    state.counters["work_units"] = double(work.spent);
    state.counters["refused"] = work.refused ? 1 : 0;
}
BENCHMARK(DecodeCrafted)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
