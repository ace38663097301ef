#pragma once
// How a symbol looks on a fast-moving reel: smeared along the reel's motion. The smeared copies
// are made once, beside the sharp pictures, so a spin tick still only copies prepared pixels.

#include <QImage>

#include <array>

#include "Symbols.h"

namespace zebrovanta {

// The blur steps of a moving reel, fastest first: the reel's speed in logical pixels per second
// from which a step applies, and the length of its smear in logical pixels. The length is a
// little under the distance the reel travels while a 60 Hz display shows one frame (33 and
// 17 px at the 5 and 10 ms ticks), held to 40 px at full speed so a symbol keeps its colours and
// outline. Slower reels (the last two stages, 11 and 8 px a frame) are settling and are shown
// sharp.
struct BlurStep {
    int fromSpeed;
    int length;
};
inline constexpr std::array<BlurStep, 3> kBlurSteps{{{10000, 40}, {2000, 24}, {1000, 12}}};

// The blur step for a reel speed: 1..3 into kBlurSteps (1 the strongest), 0 for sharp.
int BlurStepFor(int speed);

// Each pixel the mean of the `length` pixels of its column centred on it (a box along the
// motion), the top and bottom rows held beyond the edges. Symbols lie on a white ground with a
// white margin, so stacked cells still meet without a seam. An RGB32 picture in, one out.
QImage VerticalMotionBlur(const QImage& picture, int length);

// The smeared copies of the fifteen symbol pictures, [step - 1][symbol], for pictures made at
// `scale` device pixels per logical pixel.
using SymbolPictures = std::array<QImage, kSymbolCount + 1>;
std::array<SymbolPictures, kBlurSteps.size()> BlurredSymbols(const SymbolPictures& sharp,
                                                             int scale);

}  // namespace zebrovanta
