// Frequency-estimation equipercentile equating under the common-item
// nonequivalent-groups design.
//
// Each group's distribution of its own form is carried to the synthetic population
// (weights W1, W2) through its conditional distributions given the common-item
// score V; sparse V scores are pooled first so that no conditional distribution
// rests on an empty category. The equivalents of both directions come from the two
// synthetic cumulative distributions, with a delta-method sampling variance for
// every score point inside the tail limits.
//
// Index rules: score s at index s + 2 of every array, table row and table column;
// index 1 (score -1) is 0 in every cumulative distribution; index K + 3 of a
// cumulative distribution repeats index K + 2. Equivalents are indexed like the
// score points -0.5, 0..K, K + 0.5 (indices 1..K + 3).
#include <initializer_list>

#include "mainwidget.h"

namespace {

using ruva::scoreAt;

constexpr int kScoreTop = ruva::kScoreLen - 2;    // highest index of a scoreArray in use
constexpr int kCommonTop = ruva::kCommonLen - 2;  // highest index of a commonItemArray in use
constexpr double kTiny = 1e-8;       // proportions below this count as empty
constexpr double kNoValue = -999.0;  // a variance that was not computed

// The last index in use of a cumulative distribution over scores 0..K (score K + 1),
// which is also the index of the last score point K + 0.5.
constexpr int lastIndex(int K) { return ruva::pointCount(K); }

void clear(double* array, int top)
{
    for (int i = 1; i <= top; ++i)
        array[i] = 0.0;
}

// Marginal cumulative distributions of the total score (over the rows) and of the
// common-item score (over the columns) of one group's table as read.
void marginals(int (*table)[ruva::kCommonCols], int K, int KV, int N, double* cumTotal,
               double* cumCommon)
{
    const double n = N;
    for (int i = 2; i <= lastIndex(K); ++i) {
        int count = 0;
        for (int j = 2; j <= lastIndex(KV); ++j)
            count += table[i][j];
        cumTotal[i] = cumTotal[i - 1] + count / n;
    }
    for (int j = 2; j <= lastIndex(KV); ++j) {
        int count = 0;
        for (int i = 2; i <= lastIndex(K); ++i)
            count += table[i][j];
        cumCommon[j] = cumCommon[j - 1] + count / n;
    }
}

// Pools the columns of one table row into the categories 1..C: column 1 takes the
// low pool (columns 2..lo), columns lo + 1..hi - 1 move down to 2..hi - lo, and
// column C = hi - lo + 1 takes the high pool (columns hi..lastCol). Without two
// distinct pools (hi <= lo) every column goes into the single category 1.
void poolRow(int* row, int lo, int hi, int lastCol)
{
    if (hi <= lo) {
        int all = 0;
        for (int j = 1; j <= lastCol; ++j)
            all += row[j];
        row[1] = all;
        return;
    }
    int low = 0;
    for (int j = 1; j <= lo; ++j)
        low += row[j];
    row[1] = low;
    for (int j = lo + 1; j <= hi - 1; ++j)
        row[j - lo + 1] = row[j];
    const int C = hi - lo + 1;
    row[C] = 0;
    for (int j = hi; j <= lastCol; ++j)
        row[C] += row[j];
}

// Pools every row 1..K + 3 of one table, stores each category's relative frequency
// in pooled[1..C], then cumulates the pooled columns down the rows, so that
// table[i][c] counts the examinees of category c with a total score at most i - 2.
void poolAndCumulate(int (*table)[ruva::kCommonCols], int K, int KV, int N, int lo, int hi,
                     int C, double* pooled)
{
    for (int r = 1; r <= lastIndex(K); ++r)
        poolRow(table[r], lo, hi, lastIndex(KV));
    for (int c = 1; c <= C; ++c) {
        int count = 0;
        for (int r = 1; r <= lastIndex(K); ++r)
            count += table[r][c];
        pooled[c] = count / static_cast<double>(N);
    }
    for (int c = 1; c <= C; ++c)
        for (int r = 2; r <= lastIndex(K); ++r)
            table[r][c] += table[r - 1][c];
}

// The synthetic population's cumulative distribution of one form:
// Fs(x) = sum over c of hs(c) F(x | c), each conditional cumulative proportion
// F(x | c) being the cumulated count over N h(c).
void synthetic(int (*table)[ruva::kCommonCols], int K, int N, int C, const double* pooled,
               const double* pooledS, double* cumS)
{
    for (int i = 1; i <= lastIndex(K); ++i) {
        double sum = 0.0;
        for (int c = 1; c <= C; ++c)
            sum += pooledS[c] * table[i][c] / (N * pooled[c]);
        cumS[i] = sum;
    }
}

// The range L..U of score-point indices inside the tail limits: L is the first index
// whose cumulative proportion reaches slim, U the index after the last one whose
// upper tail 1 - cum still holds slim. Both searches stay inside 1..K + 3, and the
// range is kept to the integer score points 2..K + 2; it is empty (L > U) when no
// point lies inside the limits.
void rangeLimits(const double* cum, int K, double slim, int* L, int* U)
{
    int lo = 1;
    while (lo < lastIndex(K) && cum[lo] < slim)
        ++lo;
    int hi = lastIndex(K);
    while (hi > 1 && 1.0 - cum[hi] < slim)
        --hi;
    *L = lo < 2 ? 2 : lo;
    *U = hi + 1 > lastIndex(K) - 1 ? lastIndex(K) - 1 : hi + 1;
}

// One group's side of a direction of equating.
struct Side {
    int K;                              // maximum score of the group's own form
    int N;                              // number of examinees
    double W;                           // synthetic-population weight
    int (*table)[ruva::kCommonCols];    // pooled, cumulated counts
    double* cumOwn;                     // the group's own cumulative distribution
    double* cumSynth;                   // the synthetic cumulative distribution of its form
    double* pooled;                     // relative frequencies of the pooled categories
};

struct Work {
    double* condSource;
    double* condTargetBelow;
    double* condTargetAt;
};

// Equivalents on the target scale of the source's score points L..U, with their
// sampling variances. The target index r makes one upward pass and never passes
// the target's last index K + 3; where it stops there, that index serves as y*.
void equateRange(mainWidget& w, const Side& s, const Side& t, int C, int L, int U,
                 const Work& work, double* equiv, double* var)
{
    double* Fs = s.cumSynth;
    double* Gs = t.cumSynth;
    const int top = lastIndex(t.K);
    const double totalCount = static_cast<double>(s.N) + t.N;
    // Gs[1] is 0 and no percentile rank of proportions lies below it, so the pass may
    // start at index 2; it then never reads Gs[0], not even for the negative ranks that
    // weights outside 0..1 can give.
    int r = 2;
    for (int i = L; i <= U; ++i) {
        // percentile rank of x = i - 2, as a proportion
        const double P = Fs[i - 1] + 0.5 * (Fs[i] - Fs[i - 1]);
        while (r < top && P >= Gs[r])
            ++r;
        equiv[i] = (scoreAt(r) - 0.5) + (P - Gs[r - 1]) / (Gs[r] - Gs[r - 1]);
        // y*: the smallest target score whose synthetic cumulative proportion exceeds Fs(x)
        while (r < top && Fs[i] >= Gs[r])
            ++r;
        for (int c = 1; c <= C; ++c) {
            const double sourceCount = s.N * s.pooled[c];
            const double targetCount = t.N * t.pooled[c];
            work.condSource[c] = s.table[i][c] / sourceCount;
            work.condTargetBelow[c] = t.table[r - 1][c] / targetCount;
            work.condTargetAt[c] = (t.table[r][c] - t.table[r - 1][c]) / targetCount;
        }
        const double g = w.CURE(r, t.K, totalCount, Gs);
        var[i] = w.STDERR_(s.W, t.W, s.N, t.N, Fs[i], Gs[r - 1], g, s.cumOwn[i],
                           t.cumOwn[r - 1], t.cumOwn[r] - t.cumOwn[r - 1], work.condSource,
                           work.condTargetBelow, work.condTargetAt, s.pooled, t.pooled, C);
    }
}

// The equivalents outside the range L..U: straight lines from (-0.5, -0.5) to the
// first equivalent of the range and from its last one to (K + 0.5, target K + 0.5).
// An empty range leaves one straight line between those two ends.
void drawTails(double* equiv, int K, int targetK, int L, int U)
{
    const double top = targetK + 0.5;
    equiv[1] = -0.5;
    equiv[lastIndex(K)] = top;
    if (L > U) {
        for (int i = 2; i <= lastIndex(K) - 1; ++i)
            equiv[i] = (scoreAt(i) + 0.5) * (top + 0.5) / (K + 1.0) - 0.5;
        return;
    }
    const double xL = scoreAt(L);
    for (int i = 2; i <= L - 1; ++i)
        equiv[i] = (scoreAt(i) + 0.5) * (equiv[L] + 0.5) / (xL + 0.5) - 0.5;
    const double xU = scoreAt(U);
    for (int i = U + 1; i <= lastIndex(K) - 1; ++i)
        equiv[i] = equiv[U] + (scoreAt(i) - xU) * (top - equiv[U]) / (K + 0.5 - xU);
}

void markMissing(double* var)
{
    for (int i = 1; i <= kScoreTop; ++i)
        var[i] = kNoValue;
}

}  // namespace

void mainWidget::VLIM(double* cumV1, double* cumV2, int KV, int* poolLow, int* poolHigh)
{
    const double* A = cumV1;
    const double* B = cumV2;
    const int last = lastIndex(KV);

    // Low pool: every score up to one that is (nearly) empty in either group, below
    // the point where both distributions pass the median.
    int lo = 1;
    for (int i = 2; i <= last; ++i) {
        if (A[i] - A[i - 1] < kTiny)
            lo = i;
        if (B[i] - B[i - 1] < kTiny)
            lo = i;
        if (A[i] > 0.5 && B[i] > 0.5)
            break;
    }
    if (A[lo] < kTiny || B[lo] < kTiny)
        ++lo;

    // High pool: the same from the top, above the point where both are last below it.
    int hi = last;
    for (int i = last - 1; i >= 1; --i) {
        if (A[i + 1] - A[i] < kTiny)
            hi = i + 1;
        if (B[i + 1] - B[i] < kTiny)
            hi = i + 1;
        if (A[i] < 0.5 && B[i] < 0.5)
            break;
    }
    if (A[hi] > 0.99999 || B[hi] > 0.99999)
        --hi;

    *poolLow = lo;
    *poolHigh = hi;
}

double mainWidget::CURE(int index, int maxScore, double totalCount, double* cum)
{
    // Seven-point quadratic smoothing of the relative frequencies around the index.
    static const double weights[7] = {-2.0, 3.0, 6.0, 7.0, 6.0, 3.0, -2.0};
    double s = 0.0;
    for (int k = -3; k <= 3; ++k) {
        const int j = index + k;
        if (j >= 2 && j <= lastIndex(maxScore))
            s += weights[k + 3] / 21.0 * (cum[j] - cum[j - 1]);
    }
    if (s >= kTiny)
        return s;
    const double raw = cum[index] - cum[index - 1];
    if (raw >= kTiny)
        return raw;
    return 1.0 / (totalCount + 1.0);
}

void mainWidget::FREQES(int KX, int KY, int KV, int N1, int N2, double W1, double W2,
                        int (*table1)[55], int (*table2)[55],
                        double* cumX1, double* cumV1, double* cumY2, double* cumV2,
                        double* cumXS, double* cumYS, double* cumVS,
                        double* equivYofX, double* equivXofY, double* varYofX,
                        double* varXofY, int* belowXtoY, int* aboveXtoY, int* belowYtoX,
                        int* aboveYtoX, int* poolLow, int* poolHigh, double SLIM,
                        double* pooledV1, double* pooledV2, double* condSource,
                        double* condTargetBelow, double* condTargetAt, double* pooledVS)
{
    for (double* cum : {cumX1, cumY2, cumXS, cumYS})
        clear(cum, kScoreTop);
    for (double* cum : {cumV1, cumV2, cumVS})
        clear(cum, kCommonTop);

    marginals(table1, KX, KV, N1, cumX1, cumV1);
    marginals(table2, KY, KV, N2, cumY2, cumV2);
    for (int j = 2; j <= lastIndex(KV); ++j)
        cumVS[j] = W1 * cumV1[j] + W2 * cumV2[j];

    VLIM(cumV1, cumV2, KV, poolLow, poolHigh);
    const int lo = *poolLow;
    const int hi = *poolHigh;
    const int C = hi > lo ? hi - lo + 1 : 1;

    poolAndCumulate(table1, KX, KV, N1, lo, hi, C, pooledV1);
    poolAndCumulate(table2, KY, KV, N2, lo, hi, C, pooledV2);
    for (int c = 1; c <= C; ++c)
        pooledVS[c] = W1 * pooledV1[c] + W2 * pooledV2[c];

    synthetic(table1, KX, N1, C, pooledV1, pooledVS, cumXS);
    synthetic(table2, KY, N2, C, pooledV2, pooledVS, cumYS);

    // A tail limit below 1e-8, the job's default -1 among them, or one that is not a
    // number, becomes 1e-8: the range then runs from the lowest to the highest score seen.
    const double slim = SLIM >= kTiny ? SLIM : kTiny;
    int L1, U1, L2, U2;
    rangeLimits(cumX1, KX, slim, &L1, &U1);
    rangeLimits(cumY2, KY, slim, &L2, &U2);
    *belowXtoY = L1 - 1;
    *aboveXtoY = U1 + 1;
    *belowYtoX = L2 - 1;
    *aboveYtoX = U2 + 1;

    const Side group1{KX, N1, W1, table1, cumX1, cumXS, pooledV1};
    const Side group2{KY, N2, W2, table2, cumY2, cumYS, pooledV2};
    const Work work{condSource, condTargetBelow, condTargetAt};

    markMissing(varYofX);
    equateRange(*this, group1, group2, C, L1, U1, work, equivYofX, varYofX);
    drawTails(equivYofX, KX, KY, L1, U1);

    markMissing(varXofY);
    equateRange(*this, group2, group1, C, L2, U2, work, equivXofY, varXofY);
    drawTails(equivXofY, KY, KX, L2, U2);
}
