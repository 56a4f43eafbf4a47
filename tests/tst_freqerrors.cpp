// Standard errors of frequency-estimation equating: the variance and covariance terms
// on small hand-worked arguments; the variances of the synthetic proportions against
// the first-order variance that a numerical derivative with respect to the cell
// proportions gives; and the whole variance against that derivative and against the
// spread of the equivalent over seeded random samples, on populations whose
// conditional proportions are alike in every common-item category (one category, or a
// total score independent of the common-item score), where the products c(i) d(j) and
// c(j) d(i) of a pair of categories in the covariance terms are equal.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "mainwidget.h"
#include "testmain.h"

namespace {

bool near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// --- known populations ------------------------------------------------------------
//
// Two groups of a common-item design with K = 10 on both forms and V = 0..KV. In each
// group V is binomial, and the total score given V binomial with a success rate
// base + slope v; the groups differ in ability, and their weights and sizes differ so
// that a mix-up of the two shows.
constexpr int kK = 10;
constexpr int kMaxKV = 4;
constexpr double kW1 = 0.3;
constexpr int kN1 = 1500, kN2 = 2500;

double binomial(int n, int k, double p)
{
    double c = 1.0;
    for (int i = 0; i < k; ++i)
        c = c * (n - i) / (i + 1);
    return c * std::pow(p, k) * std::pow(1.0 - p, n - k);
}

// Cell probabilities p[group][score][v], v = 0..KV.
struct Population {
    int KV = 0;
    double p[2][kK + 1][kMaxKV + 1] = {};

    Population() = default;
    Population(int kv, double slope, double base1, double base2) : KV(kv)
    {
        for (int v = 0; v <= KV; ++v)
            for (int s = 0; s <= kK; ++s) {
                p[0][s][v] = binomial(KV, v, 0.45) * binomial(kK, s, base1 + slope * v);
                p[1][s][v] = binomial(KV, v, 0.60) * binomial(kK, s, base2 + slope * v);
            }
    }
};

// V carries information about the total score: the success rate rises with V.
Population informative() { return Population(kMaxKV, 0.12, 0.20, 0.22); }
// The total score is independent of V in each group, so that the conditional
// proportions are the same in every category; with KV = 0 there is one category.
Population independent(int KV) { return Population(KV, 0.0, 0.42, 0.50); }

// Synthetic cumulative proportion of group g's form at score s (Fs or Gs), computed
// straight from the cell probabilities; they need not sum to 1.
double synthCum(const Population& pop, double w1, int g, int s)
{
    const auto& p = pop.p;
    double total[2] = {0, 0};
    double h[2][kMaxKV + 1] = {};
    for (int k = 0; k < 2; ++k)
        for (int x = 0; x <= kK; ++x)
            for (int v = 0; v <= pop.KV; ++v) {
                h[k][v] += p[k][x][v];
                total[k] += p[k][x][v];
            }
    double sum = 0.0;
    for (int v = 0; v <= pop.KV; ++v) {
        const double hs = w1 * h[0][v] / total[0] + (1.0 - w1) * h[1][v] / total[1];
        double below = 0.0;
        for (int x = 0; x <= s; ++x)
            below += p[g][x][v];
        sum += hs * below / h[g][v];
    }
    return sum;
}

// The equivalent of the score x of group `src` (its upper real limit, x + 0.5) on the
// other form, measured from y* - 0.5: (Fs(x) - Gs(y* - 1)) / gs(y*) with y* held fixed.
double equivalentOffset(const Population& pop, int src, int x, int ystar)
{
    const int tgt = 1 - src;
    const double Fs = synthCum(pop, kW1, src, x);
    const double below = ystar > 0 ? synthCum(pop, kW1, tgt, ystar - 1) : 0.0;
    const double at = synthCum(pop, kW1, tgt, ystar) - below;
    return (Fs - below) / at;
}

// The synthetic relative frequency of group g's form at score s.
double synthFreq(const Population& pop, int g, int s)
{
    return synthCum(pop, kW1, g, s) - (s > 0 ? synthCum(pop, kW1, g, s - 1) : 0.0);
}

// The smallest score of the other form whose synthetic cumulative proportion exceeds
// that of the score x of group src (y*), at most K + 1.
int targetScore(const Population& pop, int src, int x)
{
    const double Fs = synthCum(pop, kW1, src, x);
    int y = 0;
    while (y <= kK && synthCum(pop, kW1, 1 - src, y) <= Fs)
        ++y;
    return y;
}

// The first-order variance of a function of the cell probabilities when the two
// groups are multinomial samples of kN1 and kN2 examinees: the gradient from central
// differences, with each group's covariance (diag(p) - p p') / N.
template <typename Function>
double firstOrderVariance(Population& pop, Function value)
{
    const int counts[2] = {kN1, kN2};
    double variance = 0.0;
    for (int k = 0; k < 2; ++k) {
        double mean = 0.0, square = 0.0;
        for (int s = 0; s <= kK; ++s)
            for (int v = 0; v <= pop.KV; ++v) {
                double& cell = pop.p[k][s][v];
                const double keep = cell, step = 1e-6;
                cell = keep + step;
                const double up = value(pop);
                cell = keep - step;
                const double down = value(pop);
                cell = keep;
                const double slope = (up - down) / (2 * step);
                mean += slope * keep;
                square += slope * slope * keep;
            }
        variance += (square - mean * mean) / counts[k];
    }
    return variance;
}

// What the delta method needs for the score x of group src and the target score y*,
// summed straight from the cell probabilities (which sum to 1 in each group); the
// per-category arrays are indexed by c = v + 1.
struct DeltaArguments {
    int K = 0;  // number of categories
    double Fs, Gsb, F = 0, Gb = 0, gT = 0;
    double hS[kMaxKV + 2], hT[kMaxKV + 2], cS[kMaxKV + 2], cTb[kMaxKV + 2], cT[kMaxKV + 2];
};

DeltaArguments deltaArguments(const Population& pop, int src, int x, int ystar)
{
    const auto& p = pop.p;
    const int tgt = 1 - src;
    DeltaArguments d;
    d.K = pop.KV + 1;
    for (int v = 0; v <= pop.KV; ++v) {
        double hs = 0, ht = 0, upToX = 0, belowY = 0, atY = 0;
        for (int s = 0; s <= kK; ++s) {
            hs += p[src][s][v];
            ht += p[tgt][s][v];
            if (s <= x)
                upToX += p[src][s][v];
            if (s < ystar)
                belowY += p[tgt][s][v];
            if (s == ystar)
                atY += p[tgt][s][v];
        }
        d.hS[v + 1] = hs;
        d.hT[v + 1] = ht;
        d.cS[v + 1] = upToX / hs;
        d.cTb[v + 1] = belowY / ht;
        d.cT[v + 1] = atY / ht;
        d.F += upToX;
        d.Gb += belowY;
        d.gT += atY;
    }
    d.Fs = synthCum(pop, kW1, src, x);
    d.Gsb = synthCum(pop, kW1, tgt, ystar - 1);
    return d;
}

// A small seeded generator (splitmix64), so that the simulation is the same each run.
struct Random {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

// Everything FREQES fills, for one pair of tables.
struct FreqRun {
    ScoreArray cumX1{}, cumY2{}, cumXS{}, cumYS{}, eYX{}, eXY{}, vYX{}, vXY{};
    CommonItemArray cumV1{}, cumV2{}, cumVS{}, pooledV1{}, pooledV2{}, condSource{},
        condBelow{}, condAt{}, pooledVS{};
    int limits[4] = {0, 0, 0, 0};
    int poolLow = 0, poolHigh = 0;

    void run(mainWidget& w, ScoreTable& t1, ScoreTable& t2, int N1, int N2, int KV)
    {
        w.FREQES(kK, kK, KV, N1, N2, kW1, 1.0 - kW1, t1, t2, cumX1, cumV1, cumY2, cumV2,
                 cumXS, cumYS, cumVS, eYX, eXY, vYX, vXY, &limits[0], &limits[1], &limits[2],
                 &limits[3], &poolLow, &poolHigh, 1e-8, pooledV1, pooledV2, condSource,
                 condBelow, condAt, pooledVS);
    }
};

// The population as two tables of about kN1 and kN2 examinees (the cell probabilities
// times the size, rounded), with the proportions those counts give.
struct PopulationTables {
    std::unique_ptr<ScoreTable[]> table = std::make_unique<ScoreTable[]>(2);
    int N[2] = {0, 0};
    Population prop;  // the proportions of the counts

    explicit PopulationTables(const Population& pop)
    {
        const int wanted[2] = {kN1, kN2};
        prop.KV = pop.KV;
        for (int k = 0; k < 2; ++k)
            for (int s = 0; s <= kK; ++s)
                for (int v = 0; v <= pop.KV; ++v) {
                    const int count = int(std::lround(pop.p[k][s][v] * wanted[k]));
                    cell(k, s, v) = count;
                    N[k] += count;
                }
        for (int k = 0; k < 2; ++k)
            for (int s = 0; s <= kK; ++s)
                for (int v = 0; v <= pop.KV; ++v)
                    prop.p[k][s][v] = cell(k, s, v) / double(N[k]);
    }

    int& cell(int k, int s, int v) { return table[k][ruva::scoreIndex(s)][ruva::scoreIndex(v)]; }

    // FREQES on copies of the two tables (it pools and cumulates them in place).
    void equate(mainWidget& w, FreqRun& out) const
    {
        auto work = std::make_unique<ScoreTable[]>(2);
        std::copy(&table[0][0][0], &table[0][0][0] + 2 * ruva::kScoreRows * ruva::kCommonCols,
                  &work[0][0][0]);
        out.run(w, work[0], work[1], N[0], N[1], prop.KV);
    }
};

// The equivalent of the upper real limit of the score at index i of the source
// distribution `from` on the scale of `to`, within the step of the target score at
// index r: y* - 0.5 + (from[i] - to[r - 1]) / (to[r] - to[r - 1]), the quantity whose
// variance the delta method gives, y* being held fixed.
double equivalentWithin(const double* from, const double* to, int i, int r)
{
    return ruva::scoreAt(r) - 0.5 + (from[i] - to[r - 1]) / (to[r] - to[r - 1]);
}

}  // namespace

class TestFreqErrors : public QObject {
    Q_OBJECT

    std::unique_ptr<mainWidget> w;

private slots:
    void initTestCase() { w.reset(new mainWidget(nullptr, nullptr, "/a/b/c/d")); }
    void cleanupTestCase() { w.reset(); }

    void termsByHand();
    void varianceByHand();
    void syntheticVariancesMatchNumericalDerivative();
    void deltaMethodMatchesNumericalDerivative_data();
    void deltaMethodMatchesNumericalDerivative();
    void equatingPassesTheRightProportions();
    void deltaMethodMatchesSimulation();
};

void TestFreqErrors::termsByHand()
{
    // Arrays are used from index 1.
    double h[] = {0, 0.5}, f[] = {0, 0.6}, g[] = {0, 0.4};
    // K = 0: only A^2 P (1 - P) / Na = 4 * 0.25 * 0.75 / 3
    QVERIFY(near(w->FVF(2.0, 1.0, 0.25, h, f, g, 3.0, 5.0, 0), 0.25, 1e-15));
    // K = 1: 0.006 + 2 AB f vg (0.0072) + B^2 (vf g^2 + vg (f^2 + vf) / h) (0.004944)
    QVERIFY(near(w->FVF(0.5, 0.5, 0.4, h, f, g, 10.0, 20.0, 1), 0.018144, 1e-15));
    // Conditional proportions all 1: sum f g is 1 whatever f is, so only the own
    // group's P term is left, and with P = 1 the variance is 0.
    double h3[] = {0, 0.3, 0.3, 0.4}, f3[] = {0, 0.2, 0.3, 0.5}, ones[] = {0, 1, 1, 1};
    QVERIFY(near(w->FVF(0.3, 0.7, 1.0, h3, f3, ones, 50.0, 80.0, 3), 0.0, 1e-15));

    double a[] = {0, 0.4}, b[] = {0, 0.6}, c[] = {0, 0.3}, d[] = {0, 0.7};
    QCOMPARE(w->FCFG(0.5, 0.5, a, b, c, d, 10.0, 20.0, 0), 0.0);
    // 0.25 * 0.024 * 0.21 + 0.25 * 0.012 * 0.21
    QVERIFY(near(w->FCFG(0.5, 0.5, a, b, c, d, 10.0, 20.0, 1), 0.00189, 1e-15));

    double cc[] = {0, 0.5}, dd[] = {0, 0.25};
    // K = 0: -B^2 C D / Nb = -4 * 0.3 * 0.2 / 4
    QVERIFY(near(w->FCGLG(1.0, 2.0, a, b, 0.3, 0.2, cc, dd, 10.0, 4.0, 0), -0.06, 1e-15));
    // K = 1: -0.00075 + 2 AB t a b (-0.00125) + A^2 (t (a^2 + v) + v c d) (0.000270833...)
    QVERIFY(near(w->FCGLG(0.5, 0.5, a, b, 0.3, 0.2, cc, dd, 10.0, 20.0, 1),
                 -0.00075 - 0.00125 + 0.25 * (0.003 - 0.184 / 96.0), 1e-15));

    // The cross terms take each pair j < i twice: FCFG with c of the later category and
    // d of the earlier, FCGLG with d of the later and c of the earlier. With A = 1,
    // B = 0, a = (0.5, 0.5) and unit vectors for c and d the diagonal terms vanish and
    // the cross term is -2 a1 a2 = -0.5 when the later category holds the 1 of c (FCFG)
    // or of d (FCGLG), and 0 the other way round.
    double half[] = {0, 0.5, 0.5}, e1[] = {0, 1, 0}, e2[] = {0, 0, 1};
    struct Pairing {
        const char* name;
        double* c;
        double* d;
        double fcfg, fcglg;
    };
    const Pairing pairings[] = {
        {"c later, d earlier", e2, e1, -0.5, 0.0},
        {"c earlier, d later", e1, e2, 0.0, -0.5},
    };
    for (const Pairing& p : pairings) {
        const double across = w->FCFG(1.0, 0.0, half, half, p.c, p.d, 1.0, 1.0, 2);
        const double same = w->FCGLG(1.0, 0.0, half, half, 0.0, 0.0, p.c, p.d, 1.0, 1.0, 2);
        QVERIFY2(near(across, p.fcfg, 1e-15) && near(same, p.fcglg, 1e-15),
                 qPrintable(QString("%1: FCFG %2, FCGLG %3").arg(p.name).arg(across).arg(same)));
    }

    // K = 3, A = 0.4, B = 0.6, Na = 10, Nb = 20, every term nonzero.
    double a3[] = {0, 0.2, 0.3, 0.5}, b3[] = {0, 0.5, 0.25, 0.25};
    double c3[] = {0, 0.8, 0.5, 0.2}, d3[] = {0, 0.1, 0.4, 0.6};
    // FCFG: the diagonal, c(i) d(i) (A^2 a(1 - a) / Na + B^2 b(1 - b) / Nb), gives
    // 0.0005648 + 0.001347 + 0.000885 = 0.0027968; the cross terms,
    // 2 c(i) d(j) (A^2 a(i) a(j) / Na + B^2 b(i) b(j) / Nb) for (i, j) = (2, 1), (3, 1),
    // (3, 2), take 2 (0.0001605 + 0.000077 + 0.000282) = 0.001039 off it.
    QVERIFY(near(w->FCFG(0.4, 0.6, a3, b3, c3, d3, 10.0, 20.0, 3), 0.0017578, 1e-15));
    // FCGLG with C = 0.5, D = 0.2: -B^2 C D / Nb = -0.0018; with t = (-0.008, -0.04,
    // -0.024), 2 A B t a b sums to -0.003264 and A^2 (t (a^2 + v) + v c d) to
    // 0.16 * -0.003008 = -0.00048128; the cross terms 2 A^2 a(i) a(j) d(i) c(j) / Na
    // take 0.032 (0.0192 + 0.048 + 0.045) = 0.0035904 off.
    QVERIFY(near(w->FCGLG(0.4, 0.6, a3, b3, 0.5, 0.2, c3, d3, 10.0, 20.0, 3), -0.00913568,
                 1e-15));
}

void TestFreqErrors::varianceByHand()
{
    // K = 0 (no categories): VF = ws^2 F (1 - F) / ns, VG and Vg the same for the target
    // group, CGg = -wt^2 Gb gT / nt, no covariance across the forms.
    struct Case {
        const char* name;
        double ws, wt, ns, nt, Fs, Gsb, g, F, Gb, gT;
        double expected;
    };
    const Case cases[] = {
        // (0.006 + 0.003125 + 0.01 * 0.002 / 0.04 + 0.2 * (-0.00125) / 0.2) / 0.04
        {"all terms", 0.5, 0.5, 10, 20, 0.6, 0.5, 0.2, 0.6, 0.5, 0.2, 0.209375},
        // density below 1e-8: 1 / (nt + 1) with the target count; D = 0 leaves
        // (VF + VG) / g^2 = (0.00625 + 0.003125) * 21^2
        {"density floor", 0.5, 0.5, 10, 20, 0.5, 0.5, 1e-9, 0.5, 0.5, 0.2, 4.134375},
        // inconsistent proportions make the sum -0.56: its size is returned
        {"negative sum", 0.0, 1.0, 1, 1, 1.5, 0.5, 1.0, 0.0, 0.5, 0.9, 0.56},
    };
    double none[1] = {0};
    for (const Case& c : cases) {
        const double v = w->STDERR_(c.ws, c.wt, c.ns, c.nt, c.Fs, c.Gsb, c.g, c.F, c.Gb, c.gT,
                                    none, none, none, none, none, 0);
        QVERIFY2(near(v, c.expected, 1e-12 * c.expected),
                 qPrintable(QString("%1: %2").arg(c.name).arg(v, 0, 'g', 15)));
    }
}

void TestFreqErrors::syntheticVariancesMatchNumericalDerivative()
{
    // The three variances STDERR_ takes from FVF (of Fs, of Gsb and of the synthetic
    // relative frequency at y*) against the first-order variance of each, on the
    // population in which V carries information. Beyond the first order FVF holds the
    // product of the two groups' variances in each category term, relatively of the
    // order 1/N.
    Population pop = informative();
    const int counts[2] = {kN1, kN2};
    const double weights[2] = {kW1, 1.0 - kW1};
    for (int src = 0; src < 2; ++src) {
        const int tgt = 1 - src;
        const double ws = weights[src], wt = weights[tgt], ns = counts[src], nt = counts[tgt];
        for (int x = 1; x <= kK - 2; ++x) {
            const int ystar = targetScore(pop, src, x);
            DeltaArguments d = deltaArguments(pop, src, x, ystar);
            const struct {
                const char* name;
                double formula, variance;
            } terms[] = {
                {"Fs", w->FVF(ws, wt, d.F, d.hS, d.hT, d.cS, ns, nt, d.K),
                 firstOrderVariance(pop, [&](const Population& q) {
                     return synthCum(q, kW1, src, x);
                 })},
                {"Gsb", w->FVF(wt, ws, d.Gb, d.hT, d.hS, d.cTb, nt, ns, d.K),
                 firstOrderVariance(pop, [&](const Population& q) {
                     return synthCum(q, kW1, tgt, ystar - 1);
                 })},
                {"gs(y*)", w->FVF(wt, ws, d.gT, d.hT, d.hS, d.cT, nt, ns, d.K),
                 firstOrderVariance(pop, [&](const Population& q) {
                     return synthFreq(q, tgt, ystar);
                 })},
            };
            for (const auto& t : terms)
                QVERIFY2(t.variance > 0.0 && near(t.formula / t.variance, 1.0, 0.01),
                         qPrintable(QString("source group %1, x = %2, %3: %4 against %5")
                                        .arg(src + 1).arg(x).arg(t.name)
                                        .arg(t.formula).arg(t.variance)));
        }
    }
}

void TestFreqErrors::deltaMethodMatchesNumericalDerivative_data()
{
    QTest::addColumn<int>("KV");
    QTest::addColumn<double>("tolerance");
    // One category: every term is the exact first-order (co)variance of the two
    // independent multinomial samples, so the two agree to the accuracy of the
    // differences.
    QTest::newRow("one category") << 0 << 1e-6;
    // Five categories with the same conditional proportions in each: the terms that
    // multiply two variances, relatively of the order 1/N, come on top.
    QTest::newRow("total score independent of V") << kMaxKV << 0.01;
}

void TestFreqErrors::deltaMethodMatchesNumericalDerivative()
{
    // The first-order variance of the equivalent, from the derivative with respect to
    // every cell probability, against STDERR_ with the population's own values (and its
    // unsmoothed density).
    QFETCH(int, KV);
    QFETCH(double, tolerance);
    Population pop = independent(KV);
    const int counts[2] = {kN1, kN2};
    const double weights[2] = {kW1, 1.0 - kW1};
    for (int src = 0; src < 2; ++src) {
        const int tgt = 1 - src;
        for (int x = 1; x <= kK - 2; ++x) {
            const int ystar = targetScore(pop, src, x);
            const double variance = firstOrderVariance(pop, [&](const Population& q) {
                return equivalentOffset(q, src, x, ystar);
            });
            DeltaArguments d = deltaArguments(pop, src, x, ystar);
            const double g = synthCum(pop, kW1, tgt, ystar) - d.Gsb;
            const double delta =
                w->STDERR_(weights[src], weights[tgt], counts[src], counts[tgt], d.Fs, d.Gsb, g,
                           d.F, d.Gb, d.gT, d.cS, d.cTb, d.cT, d.hS, d.hT, d.K);
            QVERIFY2(near(delta / variance, 1.0, tolerance),
                     qPrintable(QString("source group %1, x = %2: %3 against %4")
                                    .arg(src + 1).arg(x).arg(delta, 0, 'g', 12)
                                    .arg(variance, 0, 'g', 12)));
        }
    }
}

void TestFreqErrors::equatingPassesTheRightProportions()
{
    // FREQES's variance at every point of both ranges but the last is STDERR_ of the
    // proportions of the tables, here summed straight from the cells, with the density
    // smoothed from the synthetic distribution of the target form.
    PopulationTables tables{informative()};
    auto result = std::make_unique<FreqRun>();
    tables.equate(*w, *result);
    const double weights[2] = {kW1, 1.0 - kW1};
    for (int src = 0; src < 2; ++src) {
        const int tgt = 1 - src;
        ScoreArray cum{};
        for (int i = 2; i <= ruva::pointCount(kK); ++i)
            cum[i] = synthCum(tables.prop, kW1, tgt, std::min(ruva::scoreAt(i), kK));
        const double* var = src == 0 ? result->vYX : result->vXY;
        const int L = result->limits[2 * src] + 1, U = result->limits[2 * src + 1] - 1;
        QVERIFY(U - L >= 6);
        for (int i = L; i < U; ++i) {
            const int x = ruva::scoreAt(i);
            const int ystar = targetScore(tables.prop, src, x);
            DeltaArguments d = deltaArguments(tables.prop, src, x, ystar);
            const double g = w->CURE(ruva::scoreIndex(ystar), kK, tables.N[0] + tables.N[1], cum);
            const double expected =
                w->STDERR_(weights[src], weights[tgt], tables.N[src], tables.N[tgt], d.Fs, d.Gsb,
                           g, d.F, d.Gb, d.gT, d.cS, d.cTb, d.cT, d.hS, d.hT, d.K);
            QVERIFY2(near(var[i], expected, 1e-9 * expected),
                     qPrintable(QString("source group %1, x = %2: %3 against %4")
                                    .arg(src + 1).arg(x).arg(var[i]).arg(expected)));
        }
    }
}

void TestFreqErrors::deltaMethodMatchesSimulation()
{
    // Samples drawn from the population tables, each equated by FREQES, give the spread
    // of the equivalent of each score point with y* held at the population's: the
    // quantity whose variance STDERR_ gives for samples of the tables' sizes, here with
    // the population's proportions and unsmoothed density. (Where a sample's
    // equivalent crosses into the neighbouring score step its density changes, which
    // no first-order variance describes; here several equivalents lie near a step's
    // end.) With `draws` samples the standard deviation is known to within a relative
    // standard error of about 1 / sqrt(2 draws), 3.2% here, and the allowance is 3.5 of
    // those. The population has one common-item category.
    const int draws = 500;
    PopulationTables population{independent(0)};
    const Population& prop = population.prop;
    const int* N = population.N;
    const double weights[2] = {kW1, 1.0 - kW1};

    // the cells of each table, with their cumulative counts for drawing examinees
    std::vector<int> cellScore[2], cellCommon[2], cellUpTo[2];
    for (int k = 0; k < 2; ++k) {
        int upTo = 0;
        for (int s = 0; s <= kK; ++s)
            for (int v = 0; v <= prop.KV; ++v) {
                const int count = population.cell(k, s, v);
                if (count == 0)
                    continue;
                upTo += count;
                cellScore[k].push_back(s);
                cellCommon[k].push_back(v);
                cellUpTo[k].push_back(upTo);
            }
    }

    // the points compared, away from the tails, with their y* and delta-method error
    const int first = ruva::scoreIndex(2), last = ruva::scoreIndex(7);
    std::vector<int> target[2];
    std::vector<double> se[2], sum[2], square[2];
    for (int k = 0; k < 2; ++k) {
        target[k].assign(ruva::kScoreLen, 0);
        se[k].assign(ruva::kScoreLen, 0.0);
        sum[k].assign(ruva::kScoreLen, 0.0);
        square[k].assign(ruva::kScoreLen, 0.0);
        for (int i = first; i <= last; ++i) {
            const int x = ruva::scoreAt(i), ystar = targetScore(prop, k, x);
            DeltaArguments d = deltaArguments(prop, k, x, ystar);
            const double g = synthFreq(prop, 1 - k, ystar);
            target[k][i] = ruva::scoreIndex(ystar);
            se[k][i] = std::sqrt(w->STDERR_(weights[k], weights[1 - k], N[k], N[1 - k], d.Fs,
                                            d.Gsb, g, d.F, d.Gb, d.gT, d.cS, d.cTb, d.cT, d.hS,
                                            d.hT, d.K));
        }
    }

    Random random{20240611};
    auto sample = std::make_unique<ScoreTable[]>(2);
    auto result = std::make_unique<FreqRun>();
    for (int d = 0; d < draws; ++d) {
        std::fill(&sample[0][0][0], &sample[0][0][0] + 2 * ruva::kScoreRows * ruva::kCommonCols,
                  0);
        for (int k = 0; k < 2; ++k)
            for (int n = 0; n < N[k]; ++n) {
                const int u = int(random.next() % std::uint64_t(N[k]));
                const auto at = std::upper_bound(cellUpTo[k].begin(), cellUpTo[k].end(), u);
                const auto c = at - cellUpTo[k].begin();
                ++sample[k][ruva::scoreIndex(cellScore[k][c])][ruva::scoreIndex(cellCommon[k][c])];
            }
        *result = FreqRun();
        result->run(*w, sample[0], sample[1], N[0], N[1], prop.KV);
        for (int i = first; i <= last; ++i) {
            const double q[2] = {equivalentWithin(result->cumXS, result->cumYS, i, target[0][i]),
                                 equivalentWithin(result->cumYS, result->cumXS, i, target[1][i])};
            for (int k = 0; k < 2; ++k) {
                sum[k][i] += q[k];
                square[k][i] += q[k] * q[k];
            }
        }
    }

    const double allowance = 3.5 / std::sqrt(2.0 * draws);
    for (int k = 0; k < 2; ++k)
        for (int i = first; i <= last; ++i) {
            const double mean = sum[k][i] / draws;
            const double spread = std::sqrt((square[k][i] - draws * mean * mean) / (draws - 1));
            QVERIFY2(near(spread / se[k][i], 1.0, allowance),
                     qPrintable(QString("%1, score %2: simulated %3, delta method %4")
                                    .arg(k == 0 ? "X to Y" : "Y to X")
                                    .arg(ruva::scoreAt(i)).arg(spread).arg(se[k][i])));
        }
}

RUVA_TEST_MAIN(TestFreqErrors)
#include "tst_freqerrors.moc"
