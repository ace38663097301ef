/*
 * Lists one reel's states, builds its sparse transition rows and multiplies a distribution through
 * them until it settles. SolveReelChain fills States first, because Transitions looks successors
 * up by their position there; the same index then runs through States, Next and Stationary. The
 * functions after it only read a solved chain.
 */
#include "ReelChain.h"

#include <cmath>
#include <map>

#include "ReelGenerator.h"

namespace zebrovanta::math {

namespace {

// Symbol 0 is left out. States and successors both draw on this list, which is why every successor
// is found among the states.
std::vector<SymbolId> AllowedSymbols(int reel) {
    std::vector<SymbolId> allowed;
    for (int s = 1; s <= kSymbolCount; ++s)
        if (!IsExcludedOnReel(reel, s)) allowed.push_back(static_cast<SymbolId>(s));
    return allowed;
}

using Successor = ReelChain::Successor;

// Needs Reel and States to be filled already. Row i of the result holds the successors of
// States[i].
std::vector<std::vector<Successor>> Transitions(const ReelChain& chain) {
    std::map<Triple, std::size_t> index;
    for (std::size_t i = 0; i < chain.States.size(); ++i) index[chain.States[i]] = i;
    const std::vector<SymbolId> allowed = AllowedSymbols(chain.Reel);
    std::vector<std::vector<Successor>> next(chain.States.size());
    for (std::size_t i = 0; i < chain.States.size(); ++i) {
        const Triple& t = chain.States[i];
        // The entering symbol must also differ from t[2], although t[2] itself drops out of the
        // new triple.
        auto open = [&t](SymbolId x) { return x != t[0] && x != t[1] && x != t[2]; };
        // Redrawing until acceptable is a draw from the acceptable symbols by weight.
        double total = 0;
        for (SymbolId x : allowed)
            if (open(x)) total += kSymbolWeight[x];
        // From (a, b, c) the chain moves to (x, a, b). With open weights 2, 3 and 5 the total is
        // 10 and the chances are 0.2, 0.3 and 0.5. Each such row sums to 1, so a step keeps the
        // total probability.
        for (SymbolId x : allowed)
            if (open(x)) next[i].push_back({index.at({x, t[0], t[1]}), kSymbolWeight[x] / total});
    }
    return next;
}

// Pushes each state's probability forward to its successors. The result needs its own vector,
// since writing into p would mix old and new values.
std::vector<double> Step(const std::vector<std::vector<Successor>>& next,
                         const std::vector<double>& p) {
    // Plain pointers: this loop is most of the sheet's work, also in unoptimised builds.
    std::vector<double> q(p.size(), 0.0);
    double* to = q.data();
    const double* from = p.data();
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Successor* s = next[i].data();
        for (const Successor* end = s + next[i].size(); s != end; ++s)
            to[s->State] += from[i] * s->Chance;
    }
    return q;
}

double Distance(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d += std::abs(a[i] - b[i]);
    return d;
}

}  // namespace

// With n allowed symbols there are n(n-1)(n-2) states, so 5 symbols would give 60.
ReelChain SolveReelChain(int reel) {
    ReelChain chain;
    chain.Reel = reel;
    const std::vector<SymbolId> allowed = AllowedSymbols(reel);
    for (SymbolId a : allowed)
        for (SymbolId b : allowed)
            for (SymbolId c : allowed)
                if (a != b && b != c && a != c) chain.States.push_back({a, b, c});
    chain.Next = Transitions(chain);
    const auto& next = chain.Next;
    // Every state is refreshed after three shifts and the chain mixes in a few more; iterate
    // until a step changes the distribution by no more than rounding noise.
    std::vector<double> p(chain.States.size(), 1.0 / double(chain.States.size()));
    // If the limit runs out without a break, Iterations ends at 10001.
    for (chain.Iterations = 1; chain.Iterations <= 10000; ++chain.Iterations) {
        std::vector<double> q = Step(next, p);
        const double moved = Distance(p, q);
        p.swap(q);
        if (moved < 1e-15) break;
    }
    // Rescaling removes the rounding drift of the many steps; Residual is then measured on the
    // rescaled values.
    double sum = 0;
    for (double v : p) sum += v;
    for (double& v : p) v /= sum;
    chain.Stationary = p;
    chain.Residual = Distance(p, Step(next, p));
    return chain;
}

std::vector<double> StepChain(const ReelChain& chain, const std::vector<double>& distribution) {
    return Step(chain.Next, distribution);
}

// Rows count from 1 and triple positions from 0. Symbols in no state keep share 0.
SymbolShare RowShare(const ReelChain& chain, int row) {
    SymbolShare share{};
    for (std::size_t i = 0; i < chain.States.size(); ++i)
        share[chain.States[i][static_cast<std::size_t>(row - 1)]] += chain.Stationary[i];
    return share;
}

// A triple's symbols all differ, so each state counts once and the sum is a probability.
double ShowsSymbol(const ReelChain& chain, SymbolId symbol) {
    double chance = 0;
    for (std::size_t i = 0; i < chain.States.size(); ++i) {
        const Triple& t = chain.States[i];
        if (t[0] == symbol || t[1] == symbol || t[2] == symbol) chance += chain.Stationary[i];
    }
    return chance;
}

// Solves the whole chain again on each call.
SymbolShare VisibleShare(int reel) { return RowShare(SolveReelChain(reel), 2); }

}  // namespace zebrovanta::math
