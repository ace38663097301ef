// One spin tick's painting of the reels, against a plain copy of the same pixel bytes.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "app/ReelArea.h"

using namespace zebrovanta;

namespace {

void BM_PaintReels(benchmark::State& bench) {
    const int scale = static_cast<int>(bench.range(0));
    ReelArea area(nullptr, scale);
    for (int s = 1; s <= kSymbolCount; ++s) {
        area.Image[std::size_t(s)] = QImage(125 * scale, 125 * scale, QImage::Format_RGB32);
        area.Image[std::size_t(s)].fill(QColor::fromHsv(s * 20, 200, 200));
    }
    MachineState state;
    for (auto& cells : state.ReelWindow) cells = {1, 2, 3, 4};
    state.ReelOffset = {-125, -65, -35, -5, -115};  // reels in mid-step, as during a spin
    area.AssignCellPictures(state);
    for (auto _ : bench) {
        area.PaintReels(state);
        benchmark::DoNotOptimize(area.Canvas().constBits());
    }
    bench.SetBytesProcessed(bench.iterations() * 625 * 375 * 4 * scale * scale);
}
BENCHMARK(BM_PaintReels)->Arg(1)->Arg(2);

// The floor: one memcpy of the area's bytes.
void BM_CopyAreaBytes(benchmark::State& bench) {
    const int scale = static_cast<int>(bench.range(0));
    const std::size_t bytes = std::size_t(625) * 375 * 4 * scale * scale;
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : bench) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
    }
    bench.SetBytesProcessed(bench.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_CopyAreaBytes)->Arg(1)->Arg(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
