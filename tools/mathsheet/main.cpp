// zebrovanta-math: prints the machine's exact pay sheet, and with --simulate N also plays N spins
// through the engine on all cores and sets each estimate beside its exact figure.
//
//   zebrovanta-math [--json] [--simulate N] [--threads T] [--seed S]
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "MathSheet.h"
#include "SheetReport.h"
#include "Simulator.h"

using namespace zebrovanta::math;

namespace {

int Usage() {
    std::cerr << "usage: zebrovanta-math [--json] [--simulate N] [--threads T] [--seed S]\n";
    return 2;
}

bool ParseCount(const char* text, std::uint64_t& value) {
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    bool simulate = false;
    SimulationOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        std::uint64_t value = 0;
        if (arg == "--json") {
            json = true;
        } else if (arg == "--simulate" && hasValue && ParseCount(argv[++i], value) && value > 0) {
            simulate = true;
            options.Spins = value;
        } else if (arg == "--threads" && hasValue && ParseCount(argv[++i], value)) {
            options.Threads = static_cast<unsigned>(value);
        } else if (arg == "--seed" && hasValue && ParseCount(argv[++i], value)) {
            options.Seed = value;
        } else {
            return Usage();
        }
    }
    const MathSheet sheet = ComputeMathSheet();
    SimulationResult sim;
    if (simulate) sim = Simulate(options);
    if (json) {
        PrintJson(std::cout, sheet, simulate ? &sim : nullptr);
    } else {
        PrintSheet(std::cout, sheet);
        if (simulate) PrintSimulation(std::cout, sheet, sim);
    }
    return 0;
}
