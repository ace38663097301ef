// One spin tick's painting of the reels, against a plain copy of the same pixel bytes: with the
// reels at full speed (every cell from its smeared copy), in mid-spin with reels stopped beside
// moving ones, and at rest (the sharp pictures). Also what making the smeared copies costs.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "app/MotionBlur.h"
#include "app/ReelArea.h"

using namespace zebrovanta;

namespace {

SymbolPictures PlainSymbols(int scale) {
    SymbolPictures images;
    for (int s = 1; s <= kSymbolCount; ++s) {
        images[std::size_t(s)] = QImage(125 * scale, 125 * scale, QImage::Format_RGB32);
        images[std::size_t(s)].fill(QColor::fromHsv(s * 20, 200, 200));
    }
    return images;
}

enum Motion { kFullSpeed, kMidSpin, kAtRest };

void BM_PaintReels(benchmark::State& bench) {
    const int scale = static_cast<int>(bench.range(0));
    const auto motion = static_cast<Motion>(bench.range(1));
    ReelArea area(nullptr, scale);
    area.Image = PlainSymbols(scale);
    area.Blurred = BlurredSymbols(area.Image, scale);
    MachineState state;
    for (auto& cells : state.ReelWindow) cells = {1, 2, 3, 4};
    switch (motion) {
        case kFullSpeed:  // all five reels at 1 ms ticks, in mid-step
            state.SpinStep = 3;
            state.SpinOffset = -65;
            state.ReelSpinning.fill(true);
            state.ReelOffset.fill(-65);
            break;
        case kMidSpin:  // reel 1 stopped, reels 2..5 at 5 ms ticks
            state.SpinStep = 9;
            state.SpinOffset = -35;
            state.ReelSpinning = {false, true, true, true, true};
            state.ReelOffset = {-125, -35, -35, -35, -35};
            break;
        case kAtRest:
            state.ReelSpinning.fill(false);
            break;
    }
    area.AssignCellPictures(state);
    for (auto _ : bench) {
        area.PaintReels(state);
        benchmark::DoNotOptimize(area.Canvas().constBits());
    }
    bench.SetBytesProcessed(bench.iterations() * 625 * 375 * 4 * scale * scale);
}
BENCHMARK(BM_PaintReels)
    ->ArgNames({"scale", "motion"})
    ->ArgsProduct({{1, 2}, {kFullSpeed, kMidSpin, kAtRest}});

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

// Made once at start-up, on the thread that renders the symbols: all 45 smeared copies.
void BM_MakeBlurredSymbols(benchmark::State& bench) {
    const int scale = static_cast<int>(bench.range(0));
    const SymbolPictures sharp = PlainSymbols(scale);
    for (auto _ : bench) benchmark::DoNotOptimize(BlurredSymbols(sharp, scale));
}
BENCHMARK(BM_MakeBlurredSymbols)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
