/*
 * Chooses the smear for a reel's speed and makes the smeared pictures. BlurredSymbols runs the
 * sharp pictures through VerticalMotionBlur once for each entry of kBlurSteps, so a nonzero result
 * of BlurStepFor, less one, indexes its array. Nothing is kept between calls.
 */
#include "MotionBlur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zebrovanta {

int BlurStepFor(int speed) {
    // The table must stay sorted fastest first, as the first threshold reached wins: 2500 misses
    // 10000, reaches 2000 at index 1 and gives 2.
    for (std::size_t i = 0; i < kBlurSteps.size(); ++i)
        if (speed >= kBlurSteps[i].fromSpeed) return static_cast<int>(i) + 1;
    return 0;
}

// A running sum down every column at once: per output row one row enters the window and one
// leaves it, so the cost does not grow with the length of the smear. The mean is a multiply by
// a fixed-point reciprocal rather than a division per channel.
QImage VerticalMotionBlur(const QImage& picture, int length) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int width = source.width();
    const int height = source.height();
    QImage blurred(width, height, QImage::Format_RGB32);
    blurred.setDevicePixelRatio(source.devicePixelRatio());
    // The window has an odd number of rows, so it centres on its own: length 40 gives half 20 and
    // 41 rows. A length of 1 or less gives one row, a plain copy.
    const int half = std::max(0, length / 2);
    const std::uint32_t count = 2 * static_cast<std::uint32_t>(half) + 1;
    const std::uint32_t reciprocal = ((1u << 24) + count - 1) / count;
    const auto row = [&](int y) {
        return reinterpret_cast<const QRgb*>(source.constScanLine(std::clamp(y, 0, height - 1)));
    };
    std::vector<std::uint32_t> sum(static_cast<std::size_t>(width) * 3, 0);
    // Fills the window of output row 0; with half 20 the clamp counts the top row 21 times.
    for (int y = -half; y <= half; ++y) {
        const QRgb* entering = row(y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t* s = &sum[static_cast<std::size_t>(x) * 3];
            s[0] += qRed(entering[x]);
            s[1] += qGreen(entering[x]);
            s[2] += qBlue(entering[x]);
        }
    }
    const std::uint32_t rounding = count / 2;
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(blurred.scanLine(y));
        const QRgb* entering = row(y + half + 1);
        const QRgb* leaving = row(y - half);
        for (int x = 0; x < width; ++x) {
            std::uint32_t* s = &sum[static_cast<std::size_t>(x) * 3];
            const auto mean = [&](std::uint32_t total) {
                return static_cast<int>(
                    (static_cast<std::uint64_t>(total + rounding) * reciprocal) >> 24);
            };
            out[x] = qRgb(mean(s[0]), mean(s[1]), mean(s[2]));
            // A difference may be negative; the unsigned sum wraps and still comes out right,
            // since the total of a window is never below zero.
            s[0] += qRed(entering[x]) - qRed(leaving[x]);
            s[1] += qGreen(entering[x]) - qGreen(leaving[x]);
            s[2] += qBlue(entering[x]) - qBlue(leaving[x]);
        }
    }
    return blurred;
}

std::array<SymbolPictures, kBlurSteps.size()> BlurredSymbols(const SymbolPictures& sharp,
                                                             int scale) {
    std::array<SymbolPictures, kBlurSteps.size()> blurred;
    // Symbol 0 is skipped and null pictures stay null. Lengths are logical, so 40 at scale 2
    // averages 81 device rows.
    for (std::size_t step = 0; step < kBlurSteps.size(); ++step)
        for (std::size_t s = 1; s < sharp.size(); ++s)
            if (!sharp[s].isNull())
                blurred[step][s] = VerticalMotionBlur(sharp[s], kBlurSteps[step].length * scale);
    return blurred;
}

}  // namespace zebrovanta
