// Frequency-estimation equipercentile equating: pooling of the common-item scores,
// the synthetic distributions, the equivalents with their straight-line tails, the
// range limits, and the behaviour on arguments outside the job's contract. Every
// expected number below was worked out by hand from the small tables of its case.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>

#include "mainwidget.h"
#include "testmain.h"

namespace {

constexpr double kEps = 1e-12;
constexpr double kUntouched = 12345.5;  // marks an entry that no call may write
constexpr double kNoValue = -999.0;
constexpr int kScoreTop = ruva::kScoreLen - 2;
constexpr int kCommonTop = ruva::kCommonLen - 2;

// One examinee count of a table: total score, common-item score, count.
struct Cell {
    int score;
    int common;
    int count;
};

// Every array FREQES reads or writes, each at the size the run gives it.
struct FreqJob {
    int KX = 0, KY = 0, KV = 0, N1 = 0, N2 = 0;
    double W1 = 0.5, SLIM = -1.0;
    ScoreTable t1{}, t2{};
    ScoreArray cumX1, cumY2, cumXS, cumYS, eYX, eXY, vYX, vXY;
    CommonItemArray cumV1, cumV2, cumVS, pooledV1, pooledV2, condSource, condBelow, condAt,
        pooledVS;
    int limits[4] = {0, 0, 0, 0};
    int poolLow = 0, poolHigh = 0;

    FreqJob(int kx, int ky, int kv, std::initializer_list<Cell> group1,
            std::initializer_list<Cell> group2)
        : KX(kx), KY(ky), KV(kv)
    {
        for (const Cell& c : group1) {
            t1[ruva::scoreIndex(c.score)][ruva::scoreIndex(c.common)] += c.count;
            N1 += c.count;
        }
        for (const Cell& c : group2) {
            t2[ruva::scoreIndex(c.score)][ruva::scoreIndex(c.common)] += c.count;
            N2 += c.count;
        }
        for (double* a : {cumX1, cumY2, cumXS, cumYS, eYX, eXY, vYX, vXY})
            std::fill(a, a + ruva::kScoreLen, kUntouched);
        for (double* a : {cumV1, cumV2, cumVS})
            std::fill(a, a + ruva::kCommonLen, kUntouched);
        // the run hands the pooled and work arrays over zeroed at 1..54
        for (double* a : {pooledV1, pooledV2, condSource, condBelow, condAt, pooledVS}) {
            std::fill(a, a + ruva::kCommonLen, kUntouched);
            std::fill(a + 1, a + kCommonTop + 1, 0.0);
        }
    }

    void run(mainWidget& w)
    {
        w.FREQES(KX, KY, KV, N1, N2, W1, 1.0 - W1, t1, t2, cumX1, cumV1, cumY2, cumV2, cumXS,
                 cumYS, cumVS, eYX, eXY, vYX, vXY, &limits[0], &limits[1], &limits[2],
                 &limits[3], &poolLow, &poolHigh, SLIM, pooledV1, pooledV2, condSource,
                 condBelow, condAt, pooledVS);
    }
};

bool near(double a, double b, double tol = kEps) { return std::fabs(a - b) <= tol; }

// Compares entries first.. of an array with the expected values.
void expectValues(const char* what, const double* actual, int first,
                  std::initializer_list<double> expected)
{
    int i = first;
    for (double e : expected) {
        QVERIFY2(near(actual[i], e),
                 qPrintable(QString("%1[%2] = %3, expected %4")
                                .arg(what).arg(i).arg(actual[i], 0, 'g', 15).arg(e, 0, 'g', 15)));
        ++i;
    }
}

// No entry outside the indices the routine owns has been written: index 0 and the
// entries after 154 (54) of every array, and the equivalents above K + 3.
void expectBoundsKept(const FreqJob& j)
{
    for (const double* a : {j.cumX1, j.cumY2, j.cumXS, j.cumYS, j.vYX, j.vXY}) {
        QCOMPARE(a[0], kUntouched);
        QCOMPARE(a[kScoreTop + 1], kUntouched);
    }
    for (const double* a : {j.cumV1, j.cumV2, j.cumVS, j.pooledV1, j.pooledV2, j.condSource,
                            j.condBelow, j.condAt, j.pooledVS}) {
        QCOMPARE(a[0], kUntouched);
        QCOMPARE(a[kCommonTop + 1], kUntouched);
    }
    QCOMPARE(j.eYX[0], kUntouched);
    QCOMPARE(j.eXY[0], kUntouched);
    for (int i = j.KX + 4; i < ruva::kScoreLen; ++i)
        QCOMPARE(j.eYX[i], kUntouched);
    for (int i = j.KY + 4; i < ruva::kScoreLen; ++i)
        QCOMPARE(j.eXY[i], kUntouched);
}

// The four range limits: last index below and first above each direction's range.
void expectLimits(const FreqJob& j, int belowXtoY, int aboveXtoY, int belowYtoX, int aboveYtoX)
{
    const int expected[4] = {belowXtoY, aboveXtoY, belowYtoX, aboveYtoX};
    for (int k = 0; k < 4; ++k)
        QVERIFY2(j.limits[k] == expected[k],
                 qPrintable(QString("limit %1 is %2, expected %3")
                                .arg(k).arg(j.limits[k]).arg(expected[k])));
}

// The variances are -999 outside the range from..to and computed (0 or more) inside it.
void expectVarianceRange(const double* var, int from, int to)
{
    for (int i = 1; i <= kScoreTop; ++i) {
        if (i >= from && i <= to)
            QVERIFY2(var[i] >= 0.0 && std::isfinite(var[i]), qPrintable(QString::number(i)));
        else
            QVERIFY2(var[i] == kNoValue, qPrintable(QString::number(i)));
    }
}

// V counts of the two groups -> cumulative arrays as FREQES hands them to VLIM.
void cumulate(std::initializer_list<int> counts, double* cum)
{
    int total = 0;
    for (int c : counts)
        total += c;
    std::fill(cum, cum + ruva::kCommonLen, 0.0);
    int j = 2;
    for (int c : counts) {
        cum[j] = cum[j - 1] + c / double(total);
        ++j;
    }
    cum[j] = cum[j - 1];
}

}  // namespace

class TestFreqEst : public QObject {
    Q_OBJECT

    std::unique_ptr<mainWidget> w;

private slots:
    void initTestCase() { w.reset(new mainWidget(nullptr, nullptr, "/a/b/c/d")); }
    void cleanupTestCase() { w.reset(); }

    void poolingLimits();
    void smoothedDensity();
    void identicalGroups();
    void fullWeightOnGroup1();
    void commonScoreMissingInOneGroup();
    void concentratedCommonScores();
    void differentMaximumScores();
    void tailLimits_data();
    void tailLimits();
    void argumentsOutsideTheContract_data();
    void argumentsOutsideTheContract();
};

void TestFreqEst::poolingLimits()
{
    struct Case {
        const char* name;
        int KV;
        std::initializer_list<int> group1, group2;  // counts at V = 0..KV
        int LO, HI;
    };
    const Case cases[] = {
        {"every score in both groups", 2, {4, 4, 4}, {4, 4, 4}, 2, 4},
        {"score 1 empty in group 2, below both medians", 4, {1, 1, 2, 2, 2}, {1, 0, 3, 2, 2}, 3, 6},
        {"top score empty in group 1", 4, {2, 2, 2, 2, 0}, {2, 2, 2, 2, 2}, 2, 5},
        {"lowest score empty in group 1", 2, {0, 3, 3}, {2, 2, 2}, 3, 4},
        {"one score only", 5, {0, 0, 0, 7, 0, 0}, {0, 0, 0, 3, 0, 0}, 5, 5},
        {"two scores only", 4, {0, 2, 0, 2, 0}, {0, 2, 0, 2, 0}, 4, 4},
    };
    for (const Case& c : cases) {
        CommonItemArray A, B;
        cumulate(c.group1, A);
        cumulate(c.group2, B);
        int lo = -1, hi = -1;
        w->VLIM(A, B, c.KV, &lo, &hi);
        QVERIFY2(lo == c.LO && hi == c.HI,
                 qPrintable(QString("%1: LO %2 HI %3").arg(c.name).arg(lo).arg(hi)));
    }
}

void TestFreqEst::smoothedDensity()
{
    // Cumulative distributions over scores 0..6 (K = 6, indices 1..9), given by their
    // relative frequencies at indices 2..9.
    struct Case {
        const char* name;
        int index;
        std::initializer_list<double> freq;
        double totalCount;
        double expected;
    };
    const Case cases[] = {
        // equal frequencies: the weights sum to 21/21
        {"interior, flat", 5, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.0}, 99, 0.1},
        // index 2 keeps the weights 7, 6, 3, -2
        {"lowest score", 2, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.0}, 99, 0.1 * 14 / 21},
        // index K + 3 keeps -2, 3, 6, 7, and score K + 1 has frequency 0
        {"above the top", 9, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.0}, 99, 0.1 * 7 / 21},
        {"single spike", 5, {0, 0, 0, 0.6, 0, 0, 0, 0}, 99, 0.6 * 7 / 21},
        // smoothed value negative: the raw frequency takes its place
        {"raw frequency", 5, {0.5, 0, 0, 1e-7, 0, 0, 0, 0}, 99, 1e-7},
        // both below 1e-8: 1 / (NT + 1)
        {"floor", 5, {0.5, 0, 0, 0, 0, 0, 0, 0}, 99, 0.01},
    };
    for (const Case& c : cases) {
        ScoreArray F{};
        int i = 2;
        for (double f : c.freq) {
            F[i] = F[i - 1] + f;
            ++i;
        }
        const double g = w->CURE(c.index, 6, c.totalCount, F);
        QVERIFY2(near(g, c.expected, 1e-15), qPrintable(QString("%1: %2").arg(c.name).arg(g)));
    }
}

void TestFreqEst::identicalGroups()
{
    // Identical tables: the synthetic distributions are the group's own, and both
    // directions are the identity, tails included (both scales end at 4.5).
    const std::initializer_list<Cell> table = {{0, 0, 1}, {1, 0, 2}, {2, 0, 1},
                                               {1, 1, 1}, {2, 1, 2}, {3, 1, 1},
                                               {2, 2, 1}, {3, 2, 2}, {4, 2, 1}};
    FreqJob j(4, 4, 2, table, table);
    j.W1 = 0.3;
    j.run(*w);
    expectBoundsKept(j);
    expectValues("cumX1", j.cumX1, 1, {0, 1 / 12.0, 4 / 12.0, 8 / 12.0, 11 / 12.0, 1, 1, 0});
    expectValues("cumV1", j.cumV1, 1, {0, 1 / 3.0, 2 / 3.0, 1, 1, 0});
    expectValues("cumVS", j.cumVS, 1, {0, 1 / 3.0, 2 / 3.0, 1, 1, 0});
    for (int i = 1; i <= 7; ++i) {
        QVERIFY(near(j.cumXS[i], j.cumX1[i]));
        QVERIFY(near(j.cumYS[i], j.cumX1[i]));
        QVERIFY2(near(j.eYX[i], i == 1 ? -0.5 : i == 7 ? 4.5 : i - 2.0),
                 qPrintable(QString::number(i)));
        QVERIFY(near(j.eXY[i], j.eYX[i]));
    }
    QCOMPARE(j.poolLow, 2);
    QCOMPARE(j.poolHigh, 4);
    // scores 0 and 4 both occur: the range is every integer score
    expectLimits(j, 1, 7, 1, 7);
    expectVarianceRange(j.vYX, 2, 6);
    expectVarianceRange(j.vXY, 2, 6);
    // by symmetry both directions have the same variances
    for (int i = 2; i <= 6; ++i)
        QVERIFY(near(j.vYX[i], j.vXY[i]));
    // pooled counts cumulated down the rows; row K + 3 holds each category's total
    expectValues("pooledV1", j.pooledV1, 1, {1 / 3.0, 1 / 3.0, 1 / 3.0, 0});
    for (int c = 1; c <= 3; ++c) {
        QCOMPARE(j.t1[7][c], 4);
        QCOMPARE(j.t2[7][c], 4);
    }
    QCOMPARE(j.t1[3][1], 3);  // category V = 0, X at most 1
    QCOMPARE(j.t1[4][2], 3);  // category V = 1, X at most 2
}

void TestFreqEst::fullWeightOnGroup1()
{
    // W1 = 1: the synthetic population is group 1, so its X distribution is group 1's
    // own, and the Y distribution is group 2's conditional distributions weighted by
    // group 1's V proportions (1/2, 1/2) instead of group 2's (0.6, 0.4).
    FreqJob j(2, 2, 1,
              {{0, 0, 2}, {1, 0, 1}, {2, 0, 1}, {1, 1, 1}, {2, 1, 3}},
              {{0, 0, 3}, {1, 0, 2}, {2, 0, 1}, {0, 1, 1}, {1, 1, 1}, {2, 1, 2}});
    j.W1 = 1.0;
    j.run(*w);
    expectBoundsKept(j);
    expectValues("cumXS", j.cumXS, 1, {0, 0.25, 0.5, 1, 1, 0});
    expectValues("cumY2", j.cumY2, 1, {0, 0.4, 0.7, 1, 1, 0});
    expectValues("cumYS", j.cumYS, 1, {0, 0.375, 2 / 3.0, 1, 1, 0});
    expectValues("cumVS", j.cumVS, 1, {0, 0.5, 1, 1, 0});
    expectValues("pooledVS", j.pooledVS, 1, {0.5, 0.5, 0});
    expectValues("pooledV2", j.pooledV2, 1, {0.6, 0.4, 0});
    // x = 1 has percentile rank 0.375, exactly cumYS at y = 0: the search moves on
    expectValues("equivYofX", j.eYX, 1, {-0.5, -1 / 6.0, 0.5, 1.75, 2.5});
    expectValues("equivXofY", j.eXY, 1, {-0.5, 0.25, 1.5 + 1 / 24.0, 1.5 + 2 / 3.0, 2.5});
    expectLimits(j, 1, 5, 1, 5);
    expectVarianceRange(j.vYX, 2, 4);
    expectVarianceRange(j.vXY, 2, 4);
    // The last point is y = 2 of Y to X; its y* search stops at index KX + 3 (score 3):
    // group 1 cumulated to score 2 is complete in both categories, and nobody has 3.
    expectValues("condSource", j.condSource, 1, {1, 1});
    expectValues("condTargetBelow", j.condBelow, 1, {1, 1});
    expectValues("condTargetAt", j.condAt, 1, {0, 0});
}

void TestFreqEst::commonScoreMissingInOneGroup()
{
    // Nobody in group 2 has V = 1, which lies below both medians: V = 0 and 1 form
    // the low pool (category 1) although group 1 has an examinee at V = 1.
    FreqJob j(1, 1, 4,
              {{0, 0, 1}, {1, 1, 1}, {0, 2, 1}, {1, 2, 1}, {0, 3, 1}, {1, 3, 1}, {1, 4, 2}},
              {{0, 0, 1}, {0, 2, 2}, {1, 2, 1}, {0, 3, 1}, {1, 3, 1}, {1, 4, 2}});
    j.run(*w);
    expectBoundsKept(j);
    QCOMPARE(j.poolLow, 3);
    QCOMPARE(j.poolHigh, 6);
    expectValues("pooledV1", j.pooledV1, 1, {0.25, 0.25, 0.25, 0.25, 0});
    expectValues("pooledV2", j.pooledV2, 1, {0.125, 0.375, 0.25, 0.25, 0});
    expectValues("pooledVS", j.pooledVS, 1, {0.1875, 0.3125, 0.25, 0.25, 0});
    const int rowsX0[] = {1, 1, 1, 0}, rowsX1[] = {2, 2, 2, 2};
    const int rowsY0[] = {1, 2, 1, 0}, rowsY1[] = {1, 3, 2, 2};
    for (int c = 1; c <= 4; ++c) {
        QCOMPARE(j.t1[2][c], rowsX0[c - 1]);
        QCOMPARE(j.t1[3][c], rowsX1[c - 1]);
        QCOMPARE(j.t1[4][c], rowsX1[c - 1]);
        QCOMPARE(j.t2[2][c], rowsY0[c - 1]);
        QCOMPARE(j.t2[3][c], rowsY1[c - 1]);
    }
    // Fs(0) = 0.1875/2 + 0.3125/2 + 0.25/2; Gs(0) = 0.1875 + 0.3125 * 2/3 + 0.25/2
    expectValues("cumXS", j.cumXS, 1, {0, 0.375, 1, 1});
    expectValues("cumYS", j.cumYS, 1, {0, 25 / 48.0, 1, 1});
    expectValues("equivYofX", j.eYX, 1, {-0.5, -0.5 + 0.1875 / (25 / 48.0), 0.5 + 8 / 23.0, 1.5});
}

void TestFreqEst::concentratedCommonScores()
{
    // V takes only the values 1 and 3: the two pools meet (LO = HI = 4) and all V
    // scores form one category, so every examinee counts and the synthetic
    // distributions are the groups' own.
    FreqJob j(1, 1, 4, {{0, 1, 1}, {1, 1, 1}, {1, 3, 2}}, {{0, 1, 2}, {0, 3, 1}, {1, 3, 1}});
    j.run(*w);
    expectBoundsKept(j);
    QCOMPARE(j.poolLow, 4);
    QCOMPARE(j.poolHigh, 4);
    expectValues("pooledV1", j.pooledV1, 1, {1, 0});
    expectValues("pooledV2", j.pooledV2, 1, {1, 0});
    QCOMPARE(j.t1[4][1], j.N1);
    QCOMPARE(j.t2[4][1], j.N2);
    expectValues("cumXS", j.cumXS, 1, {0, 0.25, 1, 1});
    expectValues("cumYS", j.cumYS, 1, {0, 0.75, 1, 1});
    expectValues("equivYofX", j.eYX, 1, {-0.5, -1 / 3.0, 1 / 3.0, 1.5});
    expectVarianceRange(j.vYX, 2, 3);
    expectVarianceRange(j.vXY, 2, 3);

    // With one category the variance is that of two independent groups:
    // (F(1-F)/ns + Gb(1-Gb)/nt + D^2 gT(1-gT)/(nt g^2) - 2 D Gb gT/(nt g)) / g^2,
    // D = Fs - Gsb. At x = 0, y* = 0: F = 0.25, Gb = 0, gT = 0.75, D = 0.25, and the
    // smoothed density at the lowest score is (7 * 0.75 + 6 * 0.25) / 21.
    const double g = 6.75 / 21;
    QVERIFY(near(j.vYX[2], (0.25 * 0.75 / 4 + 0.0625 * 0.1875 / (4 * g * g)) / (g * g), 1e-12));
    // At x = 1 every proportion is 0 or 1, so nothing varies.
    QVERIFY(near(j.vYX[3], 0.0, 1e-15));
    // At y = 0, x* = 1: F = 0.75, Gb = 0.25, gT = 0.75, D = 0.5, the same density.
    const double pq = 0.1875 / 4;  // p (1 - p) / 4 for p = 0.25 or 0.75
    QVERIFY(near(j.vXY[2], (2 * pq + 0.25 * pq / (g * g) - 2 * 0.5 * pq / g) / (g * g),
                 1e-12));
}

void TestFreqEst::differentMaximumScores()
{
    // X runs to 4 but group 1 has only 1..3; Y runs to 2. The Y distribution is the
    // X distribution moved down by one score, so inside the range eY(x) = x - 1 and
    // eX(y) = y + 1; outside it the lines run to (-0.5, -0.5) and to the scale ends
    // (4.5, 2.5) and (2.5, 4.5).
    FreqJob j(4, 2, 1,
              {{1, 0, 2}, {2, 0, 1}, {3, 0, 1}, {2, 1, 2}, {3, 1, 2}},
              {{0, 0, 1}, {1, 0, 2}, {2, 0, 1}, {0, 1, 1}, {1, 1, 1}, {2, 1, 2}});
    j.run(*w);
    expectBoundsKept(j);
    expectValues("cumXS", j.cumXS, 1, {0, 0, 0.25, 0.625, 1, 1, 1, 0});
    expectValues("cumYS", j.cumYS, 1, {0, 0.25, 0.625, 1, 1, 0});
    expectValues("equivYofX", j.eYX, 1, {-0.5, -1 / 3.0, 0, 1, 2, 2 + 1 / 3.0, 2.5});
    expectValues("equivXofY", j.eXY, 1, {-0.5, 1, 2, 3, 4.5});
    expectLimits(j, 2, 6, 1, 5);
    expectVarianceRange(j.vYX, 3, 5);
    expectVarianceRange(j.vXY, 2, 4);
}

void TestFreqEst::tailLimits_data()
{
    QTest::addColumn<double>("slim");
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("U");
    // cumX1 at scores 0..4: 0.125, 0.375, 0.625, 0.875, 1 (exact in binary); a limit
    // equal to a cumulative proportion is inside the range at either end
    QTest::newRow("default") << -1.0 << 2 << 6;
    QTest::newRow("zero") << 0.0 << 2 << 6;
    QTest::newRow("the lowest proportion") << 0.125 << 2 << 6;
    QTest::newRow("0.2") << 0.2 << 3 << 5;
    QTest::newRow("0.375") << 0.375 << 3 << 5;
    QTest::newRow("0.5, one point") << 0.5 << 4 << 4;
}

void TestFreqEst::tailLimits()
{
    QFETCH(double, slim);
    QFETCH(int, L);
    QFETCH(int, U);
    const std::initializer_list<Cell> table = {{0, 0, 2}, {1, 0, 2}, {2, 0, 1},
                                               {1, 1, 2}, {2, 1, 2}, {3, 1, 2},
                                               {2, 2, 1}, {3, 2, 2}, {4, 2, 2}};
    FreqJob j(4, 4, 2, table, table);
    j.SLIM = slim;
    j.run(*w);
    expectBoundsKept(j);
    expectLimits(j, L - 1, U + 1, L - 1, U + 1);
    expectVarianceRange(j.vYX, L, U);
    expectVarianceRange(j.vXY, L, U);
    // identical groups: the tails drawn from the range are the identity as well
    for (int i = 1; i <= 7; ++i)
        QVERIFY2(near(j.eYX[i], i == 1 ? -0.5 : i == 7 ? 4.5 : i - 2.0, 1e-12),
                 qPrintable(QString::number(i)));
}

void TestFreqEst::argumentsOutsideTheContract_data()
{
    QTest::addColumn<double>("slim");
    QTest::addColumn<double>("w1");
    QTest::addColumn<bool>("emptyGroup");
    QTest::addColumn<bool>("emptyRange");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("SLIM above one half") << 0.7 << 0.5 << false << true;
    QTest::newRow("SLIM 2") << 2.0 << 0.5 << false << true;
    QTest::newRow("SLIM not a number") << nan << 0.5 << false << false;
    QTest::newRow("empty group 2") << 0.0 << 0.5 << true << false;
    // a negative weight of group 2 can make synthetic proportions negative
    QTest::newRow("W1 of 5") << 0.0 << 5.0 << false << false;
    QTest::newRow("W1 not a number") << 0.0 << nan << false << false;
}

void TestFreqEst::argumentsOutsideTheContract()
{
    // The job's checks keep these from the routine; it must still stay inside its
    // arrays, end, and write every equivalent from entries of its own.
    QFETCH(double, slim);
    QFETCH(double, w1);
    QFETCH(bool, emptyGroup);
    QFETCH(bool, emptyRange);
    const std::initializer_list<Cell> none = {};
    const std::initializer_list<Cell> group2 = {{0, 0, 1}, {1, 0, 2}, {2, 0, 1},
                                                {0, 1, 3}, {1, 1, 1}, {2, 1, 2}};
    FreqJob j(4, 2, 1, {{1, 0, 2}, {2, 0, 1}, {3, 0, 1}, {2, 1, 2}, {3, 1, 2}},
              emptyGroup ? none : group2);
    j.SLIM = slim;
    j.W1 = w1;
    j.run(*w);
    expectBoundsKept(j);
    for (int i = 1; i <= 7; ++i)
        QVERIFY(j.eYX[i] != kUntouched);
    for (int i = 1; i <= 5; ++i)
        QVERIFY(j.eXY[i] != kUntouched);
    QCOMPARE(j.eYX[1], -0.5);
    QCOMPARE(j.eYX[7], 2.5);
    QCOMPARE(j.eXY[5], 4.5);
    if (emptyRange) {
        // no score point inside the limits: one line between the ends of the scales
        expectValues("equivYofX", j.eYX, 1, {-0.5, -0.2, 0.4, 1.0, 1.6, 2.2, 2.5});
        expectValues("equivXofY", j.eXY, 1, {-0.5, 1 / 3.0, 2, 11 / 3.0, 4.5});
        expectVarianceRange(j.vYX, 1, 0);
        expectVarianceRange(j.vXY, 1, 0);
        QVERIFY(j.limits[0] + 1 > j.limits[1] - 1);
        QVERIFY(j.limits[2] + 1 > j.limits[3] - 1);
    } else if (!emptyGroup && w1 == 0.5) {
        // a limit that is not a number is taken as the smallest one: the range runs
        // over the scores seen (X 1..3, Y 0..2)
        expectLimits(j, 2, 6, 1, 5);
        for (int i = 1; i <= 7; ++i)
            QVERIFY(std::isfinite(j.eYX[i]));
    }
}

RUVA_TEST_MAIN(TestFreqEst)
#include "tst_freqest.moc"
