#pragma once
// The machine's variables, all in one plain struct owned by the main window.
// Every window reads and writes these fields directly; the default member values are the
// opening values of a run.

#include <array>
#include <cstdint>

#include "AccountingMeters.h"
#include "PlayRecord.h"
#include "Symbols.h"

namespace zebrovanta {

// One reel's four cells: [0] is the entering cell hidden above the reel area, [1..3] are the
// visible rows top to bottom. The four always hold four different symbols.
using ReelCells = std::array<SymbolId, kCellCount>;

inline constexpr std::int32_t kRestOffset = -125;  // cell 0 just above the reel area

struct MachineState {
    // Reels. Indexed by reel 0..4 (leftmost first), then cell 0..3.
    std::array<ReelCells, kReelCount> ReelWindow{};
    std::int32_t SpinOffset = kRestOffset;  // scroll of the moving reels, -125..-5 during a spin
    std::array<std::int32_t, kReelCount> ReelOffset{kRestOffset, kRestOffset, kRestOffset,
                                                    kRestOffset, kRestOffset};
    std::array<bool, kReelCount> ReelSpinning{};  // only moving reels take part in a shift
    std::uint32_t SpinStep = 0;                   // symbol steps made in this spin, 0..21

    // Money and stake. Amounts are 64-bit credits; stakes 32-bit.
    std::int64_t Balance = 5000;
    std::int64_t WinAmount = 0;  // the line win of the last finished spin, bonus not included
    std::uint32_t LineCount = 50;
    std::uint32_t LineBet = 1;
    std::uint32_t TotalBet = 50;  // always LineCount x LineBet
    std::uint32_t StakeUnit = 1;
    std::uint32_t MaxLineBet = 10;  // StakeUnit x 10

    std::int32_t JokerUses = 0;  // double-up jokers used in this run

    // Line n (1..50) paid in the last spin when LineWins[n - 1] is 1.
    std::array<std::uint8_t, kLineCount> LineWins{};
    std::uint32_t FreeSpins = 0;  // free spins still owed

    // Hand-over between the end of a spin and the bonus windows.
    std::uint32_t GlassBase = 0;       // Bonus symbols on the last stopped screen, 0..5
    std::int32_t BonusMultiplier = 0;  // 1..5 after the bottle pick, 0 before it
    std::uint32_t GlassPrize = 0;      // the glass prize, scaled to the bonus win at the end
    std::int32_t BonusBottle = 0;      // the picked bottle 1..5, 0 before the pick

    // Enable flags of the main window's buttons; a click on a button whose flag is off is ignored.
    bool StartEnabled = true;
    bool DoubleEnabled = false;
    bool KanalPlusEnabled = true;
    bool KanalMinusEnabled = true;
    bool LinesPlusEnabled = true;
    bool LinesMinusEnabled = true;
    bool TableEnabled = true;

    // Where the balance came from; they reconcile with Balance after every handler.
    AccountingMeters Meters;
    // Every game of the run with its steps, written by the same functions as the meters.
    PlayRecord Record;
};

// True when the accounting meters account for the balance exactly.
constexpr bool MetersReconcile(const MachineState& state) {
    return AccountedBalance(state.Meters) == state.Balance;
}

// Sets the money and stake variables to their opening values (the first step of the start-up),
// and the accounting meters and the record to a run that has not played yet.
void ResetMeters(MachineState& state);

// Lights Start, Table and the four arrows; lights Double only when the last spin won.
// Never turns Double off: every path here has turned it off before.
void EnableControls(MachineState& state);

// Turns all seven buttons off (a spin is launched, or free spins are owed).
void DisableControls(MachineState& state);

// The four stake arrows. Each does nothing and returns false while its flag is off; otherwise it
// steps its value, stops it at its bound (never wraps), recomputes TotalBet and returns true, so
// the caller rewrites the meters even when the value stood at its bound.
bool LinesMinus(MachineState& state);
bool LinesPlus(MachineState& state);
bool KanalMinus(MachineState& state);
bool KanalPlus(MachineState& state);

}  // namespace zebrovanta
