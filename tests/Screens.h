#pragma once
// Readable fixtures for the game's rules: a screen written as three rows of five symbol names,
// and a random source that answers from a script.

#include <QTest>

#include <deque>
#include <initializer_list>
#include <sstream>
#include <string>

#include "MachineState.h"
#include "RandomSource.h"
#include "RulesCard.h"

namespace zebrovanta::testing {

inline SymbolId SymbolNamed(const std::string& name) {
    static const char* const kNames[] = {
        "",       "Kartofi", "Nadenitsa", "Salata", "Kebapche", "Kafe", "Bira", "Vino",
        "Koniak", "Rakia",   "Vodka",     "Bonus",  "Skater",   "X2",   "X5",   "X10"};
    for (int s = 1; s <= kSymbolCount; ++s)
        if (name == kNames[s]) return static_cast<SymbolId>(s);
    qFatal("unknown symbol name %s", name.c_str());
}

// Top, middle and bottom row, five names each, reel 1 first. The hidden cells stay 0.
inline MachineState Screen(const char* top, const char* middle, const char* bottom) {
    MachineState state;
    const char* rows[] = {top, middle, bottom};
    for (std::size_t row = 0; row < 3; ++row) {
        std::istringstream names(rows[row]);
        std::string name;
        for (std::size_t reel = 0; reel < kReelCount; ++reel) {
            names >> name;
            state.ReelWindow[reel][row + 1] = SymbolNamed(name);
        }
    }
    return state;
}

// Screens the speech and screen-reader tests share.
// No pay on any line: reel 1 holds foods only, none of them on both reels 2 and 3, no
// multiplier, Skater or Bonus anywhere.
inline MachineState NothingPays() {
    return Screen("Kartofi   Kebapche Kebapche Kafe   Vino",
                  "Nadenitsa Kafe     Kafe     Salata Bira",
                  "Salata    Kartofi  Vino     Rakia  Koniak");
}

// Lines 1, 20 and 21 start with the two vodkas of the middle row: 3 x 5 line bets.
inline MachineState FifteenBetsOnThreeLines() {
    return Screen("Kafe   Bira   Salata  Vino    Kartofi", "Vodka  Vodka  Kartofi Salata  Vino",
                  "Skater Kafe   Bira    X5      X10");
}

// Three Skaters and nothing that pays: ten free spins.
inline MachineState ThreeSkaters() {
    return Screen("Skater Kartofi Kebapche Kafe   Vino", "Nadenitsa Kafe Skater Salata Bira",
                  "Salata Kebapche Vino Rakia  Skater");
}

// Answers RandomBelow from a queue of values; an empty queue or a value out of range fails the
// test, so a rule that draws more or less than it should is caught.
class ScriptedDraws {
public:
    explicit ScriptedDraws(RandomSource& random) {
        random.SetScript([this](std::uint32_t n) { return Next(n); });
    }
    void Add(std::initializer_list<std::uint32_t> values) { queue_.insert(queue_.end(), values); }
    void Add(std::uint32_t value) { queue_.push_back(value); }
    std::size_t Left() const { return queue_.size(); }
    std::uint32_t LastRange() const { return lastRange_; }

private:
    std::uint32_t Next(std::uint32_t n) {
        lastRange_ = n;
        if (queue_.empty()) {
            // Failed once; the draws after it run through every value, so a rule that redraws
            // until it gets what it needs ends instead of asking forever.
            if (overdrawn_++ == 0) QTest::qFail("the script ran out of draws", __FILE__, __LINE__);
            return overdrawn_ % n;
        }
        const std::uint32_t v = queue_.front();
        queue_.pop_front();
        if (v >= n) QTest::qFail("scripted draw out of range", __FILE__, __LINE__);
        return v;
    }
    std::deque<std::uint32_t> queue_;
    std::uint32_t lastRange_ = 0;
    std::uint32_t overdrawn_ = 0;
};

// The value of RandomBelow(40) that deals the symbol: the first of its range on the rules card,
// counted from 0.
inline std::uint32_t DrawOf(SymbolId s) {
    for (const rules::DrawRange& range : rules::kDrawCard)
        if (range.symbol == s) return std::uint32_t(range.first - 1);
    qFatal("no draw deals symbol %d", int(s));
}

}  // namespace zebrovanta::testing
