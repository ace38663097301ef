#pragma once
// The whole machine driven through the game's own functions, in the order its windows call
// them, by a player who presses the stake arrows, picks bottles and glasses and plays the
// double-up at random: the soak the accounting meters and the player's record are held to.

#include <QTest>

#include <random>

#include "BottleBonus.h"
#include "DoubleUp.h"
#include "GlassBonus.h"
#include "MachineStart.h"
#include "SpinCycle.h"

namespace zebrovanta::testing {

// The machine as its windows drive it, with a player who presses the stake arrows, picks bottles
// and glasses and plays the double-up at random.
class SoakMachine {
public:
    explicit SoakMachine(std::uint64_t seed) : player_(seed) {
        random.SetClock([this] { return millisecond_ += 7; });
        StartMachine(state, random);
    }

    MachineState state;
    RandomSource random;
    DoubleUp doubleUp;
    std::uint64_t bonusChains = 0, doubleUps = 0, jokers = 0, refusedStarts = 0;
    std::int32_t secondOfDay = 14 * 3600;  // the time of day each stake is taken at

    // What the player does between spins, then one spin to its end.
    void Step() {
        if (state.FreeSpins > 0) {
            TakeFreeSpin(state);
        } else {
            PressArrows();
            secondOfDay = (secondOfDay + 5) % 86'400;
            if (!TakeStake(state, secondOfDay)) {
                ++refusedStarts;
                while (state.TotalBet > state.Balance && (LinesMinus(state) | KanalMinus(state)))
                    if (state.TotalBet == 1) break;
                return;
            }
        }
        DisableControls(state);
        LaunchSpin(state, random);
        RunSpinToRest(state, random);
        CreditLineWin(state);
        if (BonusChainDue(state)) PlayBonusChain();
        AwardFreeSpins(state);
        if (state.FreeSpins == 0) EnableControls(state);
        Check();
        if (state.DoubleEnabled && Chance(3)) PlayDoubleUp();
    }

    // The invariant and the ranges; a failure names the first value out of line.
    void Check() const {
        QCOMPARE(state.Balance, AccountedBalance(state.Meters));
        QVERIFY(state.Balance >= 0);
        QVERIFY(state.LineCount >= 1 && state.LineCount <= 50);
        QVERIFY(state.LineBet >= 1 && state.LineBet <= 10);
        QCOMPARE(state.TotalBet, state.LineCount * state.LineBet);
        QVERIFY(state.WinAmount >= 0);
        QVERIFY(state.JokerUses == 0 || state.JokerUses == 1);
        QVERIFY(state.Meters.Staked >= 0 && state.Meters.LinesWon >= 0 &&
                state.Meters.BonusesWon >= 0 && state.Meters.FromDoubleUp >= 0);
        QVERIFY(state.Meters.IntoDoubleUp >= 0);
    }

private:
    bool Chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(player_) == 1; }
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(player_);
    }

    void PressArrows() {
        for (int presses = Between(0, 3); presses > 0; --presses) switch (Between(0, 3)) {
                case 0:
                    LinesMinus(state);
                    break;
                case 1:
                    LinesPlus(state);
                    break;
                case 2:
                    KanalMinus(state);
                    break;
                default:
                    KanalPlus(state);
                    break;
            }
    }

    void PlayBonusChain() {
        ++bonusChains;
        BottleBonus bottles;
        GlassBonus glasses;
        ClearBonusPicks(state);
        OpenBottlePick(bottles, state, random);
        QVERIFY(PickBottle(bottles, state, Between(1, kBottleCount)));
        OpenGlassPick(glasses, state, random);
        int picks = 0;
        while (PickGlass(glasses, state, Between(1, kGlassCount)) != GlassOutcome::Decided)
            QVERIFY(++picks < 1000);
        const std::int64_t before = state.Balance;
        const std::uint32_t announced = BonusWin(state);
        CreditBonusWin(state);
        QCOMPARE(state.Balance - before, std::int64_t{announced});
        QVERIFY(announced >= 1 && announced <= 10u * 5u * 750u);
    }

    void PlayDoubleUp() {
        ++doubleUps;
        const std::int64_t win = state.WinAmount;
        TakeIntoDoubleUp(state);
        StartDoubleUp(doubleUp, state, random);
        Check();
        while (TakesPlay(doubleUp) && !Chance(3)) {
            if (TakesJoker(doubleUp, state) && Chance(4)) {
                ++jokers;
                PlayJoker(doubleUp, state);
            } else {
                PlayGuess(doubleUp, state, random, Chance(2) ? Drink::Vodka : Drink::Bira);
            }
        }
        EndDoubleUp(doubleUp);  // collected, lost or at the top: the window closes
        const std::int64_t result = doubleUp.DoubleResult;
        const int step = doubleUp.DoubleStep;
        QVERIFY(result == 0 || result == (step == 0 ? win : RungAmount(win, step)));
        ReturnFromDoubleUp(state, result);
        QVERIFY(!TakesPlay(doubleUp));
    }

    std::mt19937_64 player_;
    std::int64_t millisecond_ = 1'700'000'000'000;
};

}  // namespace zebrovanta::testing
