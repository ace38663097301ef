#include "RandomSource.h"

#include <chrono>

namespace zebrovanta {

void RandomSource::ReseedRandom() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    Seed(static_cast<std::uint64_t>(ms));
}

}  // namespace zebrovanta
