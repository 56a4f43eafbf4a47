// Standard errors of frequency-estimation equating: the variance and covariance terms
// on small hand-worked arguments, and the whole delta-method variance against two
// independent estimates on a known population: the variance that a numerical
// derivative of the equivalent with respect to the cell proportions gives, and the
// spread of the equivalent over seeded random samples drawn from the population.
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

// --- a known population -------------------------------------------------------------
//
// Two groups of a common-item design with K = 10 on both forms and V = 0..4. In each
// group V is binomial, and the total score given V binomial with a success rate that
// rises with V, so that V carries information about the total score; the groups differ
// in ability, and their weights and sizes differ so that a mix-up of the two shows.
constexpr int kK = 10;
constexpr int kKV = 4;
constexpr double kW1 = 0.3;
constexpr int kN1 = 1500, kN2 = 2500;

double binomial(int n, int k, double p)
{
    double c = 1.0;
    for (int i = 0; i < k; ++i)
        c = c * (n - i) / (i + 1);
    return c * std::pow(p, k) * std::pow(1.0 - p, n - k);
}

// Cell probabilities p[group][score][v].
struct Population {
    double p[2][kK + 1][kKV + 1];
    Population()
    {
        for (int v = 0; v <= kKV; ++v)
            for (int s = 0; s <= kK; ++s) {
                p[0][s][v] = binomial(kKV, v, 0.45) * binomial(kK, s, 0.20 + 0.12 * v);
                p[1][s][v] = binomial(kKV, v, 0.60) * binomial(kK, s, 0.22 + 0.12 * v);
            }
    }
};

// Synthetic cumulative proportion of group g's form at score s (Fs or Gs), computed
// straight from the cell probabilities; p need not sum to 1.
double synthCum(const double (&p)[2][kK + 1][kKV + 1], double w1, int g, int s)
{
    double total[2] = {0, 0};
    double h[2][kKV + 1] = {};
    for (int k = 0; k < 2; ++k)
        for (int x = 0; x <= kK; ++x)
            for (int v = 0; v <= kKV; ++v) {
                h[k][v] += p[k][x][v];
                total[k] += p[k][x][v];
            }
    double sum = 0.0;
    for (int v = 0; v <= kKV; ++v) {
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
double equivalentOffset(const double (&p)[2][kK + 1][kKV + 1], int src, int x, int ystar)
{
    const int tgt = 1 - src;
    const double Fs = synthCum(p, kW1, src, x);
    const double below = ystar > 0 ? synthCum(p, kW1, tgt, ystar - 1) : 0.0;
    const double at = synthCum(p, kW1, tgt, ystar) - below;
    return (Fs - below) / at;
}

// The smallest score of the other form whose synthetic cumulative proportion exceeds
// that of the score x of group src (y*), at most K + 1.
int targetScore(const double (&p)[2][kK + 1][kKV + 1], int src, int x)
{
    const double Fs = synthCum(p, kW1, src, x);
    int y = 0;
    while (y <= kK && synthCum(p, kW1, 1 - src, y) <= Fs)
        ++y;
    return y;
}

// What the delta method needs for the score x of group src and the target score y*,
// summed straight from the cell probabilities (which sum to 1 in each group); the
// per-category arrays are indexed by c = v + 1.
struct DeltaArguments {
    double Fs, Gsb, F = 0, Gb = 0, gT = 0;
    double hS[kKV + 2], hT[kKV + 2], cS[kKV + 2], cTb[kKV + 2], cT[kKV + 2];
};

DeltaArguments deltaArguments(const double (&p)[2][kK + 1][kKV + 1], int src, int x, int ystar)
{
    const int tgt = 1 - src;
    DeltaArguments d;
    for (int v = 0; v <= kKV; ++v) {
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
    d.Fs = synthCum(p, kW1, src, x);
    d.Gsb = synthCum(p, kW1, tgt, ystar - 1);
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

    void run(mainWidget& w, ScoreTable& t1, ScoreTable& t2, int N1, int N2)
    {
        w.FREQES(kK, kK, kKV, N1, N2, kW1, 1.0 - kW1, t1, t2, cumX1, cumV1, cumY2, cumV2,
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
    double p[2][kK + 1][kKV + 1];

    explicit PopulationTables(const Population& pop)
    {
        const int wanted[2] = {kN1, kN2};
        for (int k = 0; k < 2; ++k)
            for (int s = 0; s <= kK; ++s)
                for (int v = 0; v <= kKV; ++v) {
                    const int count = int(std::lround(pop.p[k][s][v] * wanted[k]));
                    cell(k, s, v) = count;
                    N[k] += count;
                }
        for (int k = 0; k < 2; ++k)
            for (int s = 0; s <= kK; ++s)
                for (int v = 0; v <= kKV; ++v)
                    p[k][s][v] = cell(k, s, v) / double(N[k]);
    }

    int& cell(int k, int s, int v) { return table[k][ruva::scoreIndex(s)][ruva::scoreIndex(v)]; }

    // FREQES on copies of the two tables (it pools and cumulates them in place).
    void equate(mainWidget& w, FreqRun& out) const
    {
        auto work = std::make_unique<ScoreTable[]>(2);
        std::copy(&table[0][0][0], &table[0][0][0] + 2 * ruva::kScoreRows * ruva::kCommonCols,
                  &work[0][0][0]);
        out.run(w, work[0], work[1], N[0], N[1]);
    }
};

// Equipercentile equivalent of the upper real limit of the score at index i of the
// source distribution `from` on the scale of `to`, the quantity whose variance the
// delta method gives.
double upperLimitEquivalent(const double* from, const double* to, int i)
{
    int r = 2;
    while (r < ruva::pointCount(kK) && to[r] <= from[i])
        ++r;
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

    // A covariance is symmetric: each pair of categories enters with both pairings.
    // With A = 1, B = 0 and a = (0.5, 0.5) the cross term is -a1 a2 (c2 d1 + c1 d2) =
    // -0.25 whichever of the two products is 1, and the diagonal terms vanish.
    double half[] = {0, 0.5, 0.5}, e1[] = {0, 1, 0}, e2[] = {0, 0, 1};
    QVERIFY(near(w->FCFG(1.0, 0.0, half, half, e2, e1, 1.0, 1.0, 2), -0.25, 1e-15));
    QVERIFY(near(w->FCFG(1.0, 0.0, half, half, e1, e2, 1.0, 1.0, 2), -0.25, 1e-15));
    QVERIFY(near(w->FCGLG(1.0, 0.0, half, half, 0.0, 0.0, e1, e2, 1.0, 1.0, 2), -0.25, 1e-15));
    QVERIFY(near(w->FCGLG(1.0, 0.0, half, half, 0.0, 0.0, e2, e1, 1.0, 1.0, 2), -0.25, 1e-15));
    // and on general arguments exchanging the two proportions changes nothing
    double a3[] = {0, 0.2, 0.5, 0.3}, b3[] = {0, 0.3, 0.3, 0.4};
    double c3[] = {0, 0.9, 0.6, 0.2}, d3[] = {0, 0.05, 0.15, 0.3};
    QVERIFY(near(w->FCFG(0.3, 0.7, a3, b3, c3, d3, 40.0, 60.0, 3),
                 w->FCFG(0.3, 0.7, a3, b3, d3, c3, 40.0, 60.0, 3), 1e-17));
    QVERIFY(near(w->FCGLG(0.3, 0.7, a3, b3, 0.4, 0.1, c3, d3, 40.0, 60.0, 3),
                 w->FCGLG(0.3, 0.7, a3, b3, 0.1, 0.4, d3, c3, 40.0, 60.0, 3), 1e-17));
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

void TestFreqErrors::deltaMethodMatchesNumericalDerivative()
{
    // The first-order variance of the equivalent, from central differences with respect
    // to every cell probability and the multinomial covariance of each group, against
    // STDERR_ with the population's own values (and its unsmoothed density). The two
    // differ only by the second-order terms of the variances of products, relatively of
    // the order 1/N (below 0.2% here).
    Population pop;
    const int counts[2] = {kN1, kN2};
    const double weights[2] = {kW1, 1.0 - kW1};
    for (int src = 0; src < 2; ++src) {
        const int tgt = 1 - src;
        for (int x = 1; x <= kK - 2; ++x) {
            const int ystar = targetScore(pop.p, src, x);

            double variance = 0.0;
            for (int k = 0; k < 2; ++k) {
                double mean = 0.0, square = 0.0;
                for (int s = 0; s <= kK; ++s)
                    for (int v = 0; v <= kKV; ++v) {
                        double& cell = pop.p[k][s][v];
                        const double keep = cell, step = 1e-6;
                        cell = keep + step;
                        const double up = equivalentOffset(pop.p, src, x, ystar);
                        cell = keep - step;
                        const double down = equivalentOffset(pop.p, src, x, ystar);
                        cell = keep;
                        const double slope = (up - down) / (2 * step);
                        mean += slope * keep;
                        square += slope * slope * keep;
                    }
                variance += (square - mean * mean) / counts[k];
            }

            DeltaArguments d = deltaArguments(pop.p, src, x, ystar);
            const double g = synthCum(pop.p, kW1, tgt, ystar) - d.Gsb;
            const double delta =
                w->STDERR_(weights[src], weights[tgt], counts[src], counts[tgt], d.Fs, d.Gsb, g,
                           d.F, d.Gb, d.gT, d.cS, d.cTb, d.cT, d.hS, d.hT, kKV + 1);
            QVERIFY2(near(delta / variance, 1.0, 0.01),
                     qPrintable(QString("source group %1, x = %2: %3 against %4")
                                    .arg(src + 1).arg(x).arg(delta).arg(variance)));
        }
    }
}

void TestFreqErrors::equatingPassesTheRightProportions()
{
    // FREQES's variance at every point of both ranges but the last is STDERR_ of the
    // proportions of the tables, here summed straight from the cells, with the density
    // smoothed from the synthetic distribution of the target form.
    PopulationTables tables{Population()};
    auto result = std::make_unique<FreqRun>();
    tables.equate(*w, *result);
    const double weights[2] = {kW1, 1.0 - kW1};
    for (int src = 0; src < 2; ++src) {
        const int tgt = 1 - src;
        ScoreArray cum{};
        for (int i = 2; i <= ruva::pointCount(kK); ++i)
            cum[i] = synthCum(tables.p, kW1, tgt, std::min(ruva::scoreAt(i), kK));
        const double* var = src == 0 ? result->vYX : result->vXY;
        const int L = result->limits[2 * src] + 1, U = result->limits[2 * src + 1] - 1;
        QVERIFY(U - L >= 6);
        for (int i = L; i < U; ++i) {
            const int x = ruva::scoreAt(i);
            const int ystar = targetScore(tables.p, src, x);
            DeltaArguments d = deltaArguments(tables.p, src, x, ystar);
            const double g = w->CURE(ruva::scoreIndex(ystar), kK, tables.N[0] + tables.N[1], cum);
            const double expected =
                w->STDERR_(weights[src], weights[tgt], tables.N[src], tables.N[tgt], d.Fs, d.Gsb,
                           g, d.F, d.Gb, d.gT, d.cS, d.cTb, d.cT, d.hS, d.hT, kKV + 1);
            QVERIFY2(near(var[i], expected, 1e-9 * expected),
                     qPrintable(QString("source group %1, x = %2: %3 against %4")
                                    .arg(src + 1).arg(x).arg(var[i]).arg(expected)));
        }
    }
}

void TestFreqErrors::deltaMethodMatchesSimulation()
{
    // FREQES on the population tables gives the delta-method variances for samples of
    // their sizes. Samples drawn from the same proportions, equated one by one, give the
    // spread of the equivalent. With `draws` samples the standard deviation is known to
    // within a relative standard error of about 1 / sqrt(2 draws), 3.2% here; the
    // allowance is 3.5 of those plus 2% for the smoothed density that the delta method
    // uses. Only points away from the tails are compared, where the density is large
    // enough for the linear approximation.
    const int draws = 500;
    PopulationTables population{Population()};
    auto expected = std::make_unique<FreqRun>();
    population.equate(*w, *expected);

    // the cells of each table, with their cumulative counts for drawing examinees
    std::vector<int> cellScore[2], cellCommon[2], cellUpTo[2];
    for (int k = 0; k < 2; ++k) {
        int upTo = 0;
        for (int s = 0; s <= kK; ++s)
            for (int v = 0; v <= kKV; ++v) {
                const int count = population.cell(k, s, v);
                if (count == 0)
                    continue;
                upTo += count;
                cellScore[k].push_back(s);
                cellCommon[k].push_back(v);
                cellUpTo[k].push_back(upTo);
            }
    }

    const int first = ruva::scoreIndex(2), last = ruva::scoreIndex(7);
    std::vector<double> sum[2], square[2];
    for (int k = 0; k < 2; ++k) {
        sum[k].assign(ruva::kScoreLen, 0.0);
        square[k].assign(ruva::kScoreLen, 0.0);
    }
    const int* N = population.N;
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
        result->run(*w, sample[0], sample[1], N[0], N[1]);
        QCOMPARE(result->poolLow, expected->poolLow);
        QCOMPARE(result->poolHigh, expected->poolHigh);
        for (int i = first; i <= last; ++i) {
            const double q[2] = {upperLimitEquivalent(result->cumXS, result->cumYS, i),
                                 upperLimitEquivalent(result->cumYS, result->cumXS, i)};
            for (int k = 0; k < 2; ++k) {
                sum[k][i] += q[k];
                square[k][i] += q[k] * q[k];
            }
        }
    }

    const double allowance = 3.5 / std::sqrt(2.0 * draws) + 0.02;
    for (int k = 0; k < 2; ++k)
        for (int i = first; i <= last; ++i) {
            const double mean = sum[k][i] / draws;
            const double spread = std::sqrt((square[k][i] - draws * mean * mean) / (draws - 1));
            const double se = std::sqrt(k == 0 ? expected->vYX[i] : expected->vXY[i]);
            QVERIFY2(near(spread / se, 1.0, allowance),
                     qPrintable(QString("%1, score %2: simulated %3, delta method %4")
                                    .arg(k == 0 ? "X to Y" : "Y to X")
                                    .arg(ruva::scoreAt(i)).arg(spread).arg(se)));
        }
}

RUVA_TEST_MAIN(TestFreqErrors)
#include "tst_freqerrors.moc"
