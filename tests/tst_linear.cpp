// Tucker and Levine linear equating: synthetic moments against the textbook forms,
// the derivative table against finite differences, the standard errors against the
// delta method's definition, the degenerate cases, and the supplemental output.
#include <cmath>
#include <cstring>
#include <vector>

#include <QtTest>

#include "linear.h"
#include "mainwidget.h"
#include "testmain.h"

using namespace ruva::linear;

namespace {

const char* const kMethodName[] = {"Tucker", "Levine"};

LinearMoments withWeight(LinearMoments g, double w)
{
    g.weight = w;
    return g;
}

// Two groups whose moments are plausible for a 40-item test with a 15-item anchor;
// P is ahead of Q on the anchor. Higher moments do not enter the equivalents.
const LinearMoments kGeneralP{21.3, 30.2, 8.1, 9.4, 13.7, 250, 0.5, 12.0, 2.5, 4.1, 3.3,
                             2700, 260, 1150, 370, 480};
const LinearMoments kGeneralQ{19.6, 35.5, 7.2, 11.8, 16.9, 300, 0.5, -9.0, -1.5, -3.2, -2.4,
                             3600, 400, 1800, 560, 690};

// Two groups with the same moments and V means, different sizes: every
// equivalent and derivative is worked by hand (SE tests and layout test).
// Moments: mean 0.5, var 4, mean V 0.3, var V 1, cov 1, m30 0.8, m03 0.1, U21 0.3,
// U12 0.2, m40 48, m04 4, U31 5.5, U13 1.7, U22 6.
const LinearMoments kTwinP{0.5, 4, 0.3, 1, 1, 10, 0.5, 0.8, 0.1, 0.3, 0.2, 48, 4, 5.5, 1.7, 6};
const LinearMoments kTwinQ{0.5, 4, 0.3, 1, 1, 20, 0.5, 0.8, 0.1, 0.3, 0.2, 48, 4, 5.5, 1.7, 6};

struct LinResults {
    double meanX[2], meanY[2], sdX[2], sdY[2];  // by Method
    std::vector<double> equiv[2], se[2];        // kScoreLen entries each
};

constexpr double kUntouched = -777.0;

LinResults runLin(const LinearMoments& p, const LinearMoments& q, int KX, int IW,
                  QString* report)
{
    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    LinResults r;
    for (int m = 0; m < 2; ++m) {
        r.equiv[m].assign(ruva::kScoreLen, kUntouched);
        r.se[m].assign(ruva::kScoreLen, kUntouched);
    }
    w.LIN(report, p.mean, p.var, p.meanV, p.varV, p.cov, p.count, p.weight, p.m30, p.m03,
          p.u21, p.u12, p.m40, p.m04, p.u31, p.u13, p.u22, q.mean, q.var, q.meanV, q.varV,
          q.cov, q.count, q.weight, q.m30, q.m03, q.u21, q.u12, q.m40, q.m04, q.u31, q.u13,
          q.u22, ruva::pointCount(KX), IW, &r.meanX[0], &r.meanY[0], &r.sdX[0], &r.sdY[0],
          r.equiv[0].data(), r.se[0].data(), &r.meanX[1], &r.meanY[1], &r.sdX[1], &r.sdY[1],
          r.equiv[1].data(), r.se[1].data());
    return r;
}

// ---- The textbook (Kolen & Brennan) forms, written independently of LIN ----

struct TextbookSynthetic {
    double meanX, meanY, varX, varY;
};

// Synthetic means and variances for weights with w1 + w2 = 1.
TextbookSynthetic textbook(Method m, const LinearMoments& p, const LinearMoments& q)
{
    const double w1 = p.weight, w2 = q.weight;
    const double gamma1 = m == Method::Tucker ? p.cov / p.varV : p.var / p.cov;
    const double gamma2 = m == Method::Tucker ? q.cov / q.varV : q.var / q.cov;
    const double dMean = p.meanV - q.meanV;
    const double dVar = p.varV - q.varV;
    return {p.mean - w2 * gamma1 * dMean, q.mean + w1 * gamma2 * dMean,
            p.var - w2 * gamma1 * gamma1 * dVar + w1 * w2 * gamma1 * gamma1 * dMean * dMean,
            q.var + w1 * gamma2 * gamma2 * dVar + w1 * w2 * gamma2 * gamma2 * dMean * dMean};
}

double textbookEquiv(Method m, const LinearMoments& p, const LinearMoments& q, double x)
{
    const TextbookSynthetic s = textbook(m, p, q);
    return s.meanY + std::sqrt(s.varY / s.varX) * (x - s.meanX);
}

// The basic statistic of a group that a derivative is taken by.
double& stat(LinearMoments& g, int which)
{
    switch (which) {
    case kMean: return g.mean;
    case kMeanV: return g.meanV;
    case kVar: return g.var;
    case kVarV: return g.varV;
    default: return g.cov;
    }
}

// Central finite differences of the textbook equivalent by each group's five statistics.
void numericGradient(Method m, const LinearMoments& p, const LinearMoments& q, double x,
                     StatVector* byP, StatVector* byQ)
{
    for (int group = 0; group < 2; ++group) {
        for (int k = 0; k < kBasicStats; ++k) {
            LinearMoments up[2] = {p, q}, down[2] = {p, q};
            const double h = 1e-5 * std::max(1.0, std::fabs(stat(up[group], k)));
            stat(up[group], k) += h;
            stat(down[group], k) -= h;
            const double d = (textbookEquiv(m, up[0], up[1], x)
                              - textbookEquiv(m, down[0], down[1], x)) / (2 * h);
            (group == 0 ? *byP : *byQ)[k] = d;
        }
    }
}

ScoreResult equateWithLibrary(Method m, const LinearMoments& p, const LinearMoments& q,
                              double x)
{
    const Synthetic s = synthetic(m, p, q, syntheticVarV(p, q));
    return equateScore(m, p, q, s, samplingCovariance(p), samplingCovariance(q), x);
}

// ---- A small data set: moments and the covariance of their influence functions ----

struct Pair {
    int x, v;
};

const std::vector<Pair> kDataP = {{3, 1}, {5, 2}, {6, 2}, {8, 3}, {9, 5}, {12, 4}, {4, 1},
                                  {10, 3}};
const std::vector<Pair> kDataQ = {{2, 1}, {7, 3}, {6, 2}, {11, 4}, {9, 3}, {13, 5}, {5, 1}};

double meanOf(const std::vector<Pair>& d, double (*f)(double dx, double dv), double mx,
              double mv)
{
    double sum = 0;
    for (const Pair& e : d)
        sum += f(e.x - mx, e.v - mv);
    return sum / d.size();
}

LinearMoments momentsOf(const std::vector<Pair>& d, double weight)
{
    double mx = 0, mv = 0;
    for (const Pair& e : d) {
        mx += e.x;
        mv += e.v;
    }
    mx /= d.size();
    mv /= d.size();
    auto mom = [&](double (*f)(double, double)) { return meanOf(d, f, mx, mv); };
    LinearMoments g{};
    g.mean = mx;
    g.meanV = mv;
    g.var = mom([](double a, double) { return a * a; });
    g.varV = mom([](double, double b) { return b * b; });
    g.cov = mom([](double a, double b) { return a * b; });
    g.count = d.size();
    g.weight = weight;
    g.m30 = mom([](double a, double) { return a * a * a; });
    g.m03 = mom([](double, double b) { return b * b * b; });
    g.u21 = mom([](double a, double b) { return a * a * b; });
    g.u12 = mom([](double a, double b) { return a * b * b; });
    g.m40 = mom([](double a, double) { return a * a * a * a; });
    g.m04 = mom([](double, double b) { return b * b * b * b; });
    g.u31 = mom([](double a, double b) { return a * a * a * b; });
    g.u13 = mom([](double a, double b) { return a * b * b * b; });
    g.u22 = mom([](double a, double b) { return a * a * b * b; });
    return g;
}

// Sampling covariance of (mean, mean V, var, var V, cov) as the covariance of the
// statistics' influence functions (dx, dv, dx^2 - m20, dv^2 - m02, dx dv - m11),
// divided by N.
SamplingCovariance influenceCovariance(const std::vector<Pair>& d)
{
    const LinearMoments g = momentsOf(d, 0);
    SamplingCovariance c{};
    for (const Pair& e : d) {
        const double dx = e.x - g.mean, dv = e.v - g.meanV;
        const StatVector psi = {dx, dv, dx * dx - g.var, dv * dv - g.varV, dx * dv - g.cov};
        for (int i = 0; i < kBasicStats; ++i)
            for (int j = 0; j < kBasicStats; ++j)
                c[i][j] += psi[i] * psi[j] / d.size() / d.size();
    }
    return c;
}

double quadratic(const StatVector& g, const SamplingCovariance& c)
{
    double s = 0;
    for (int i = 0; i < kBasicStats; ++i)
        for (int j = 0; j < kBasicStats; ++j)
            s += g[i] * c[i][j] * g[j];
    return s;
}

bool near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

}  // namespace

class TestLinear : public QObject {
    Q_OBJECT

private slots:
    void syntheticMoments_data();
    void syntheticMoments();
    void derivatives_data();
    void derivatives();
    void samplingCovarianceFromData();
    void standardErrorByHand_data();
    void standardErrorByHand();
    void standardErrorDefinition();
    void identicalGroups_data();
    void identicalGroups();
    void equalCommonMeans();
    void fullWeightOnP();
    void flagChangesOnlyText();
    void degenerateMoments_data();
    void degenerateMoments();
    void supplementLayout();
};

// Fixture worked by hand: P (mean 10, var 16, mean V 5, var V 4, cov 6), Q (mean 11,
// var 25, mean V 4, var V 9, cov 12), D = 1, vPV - vQV = -5.
// Tucker gammas 1.5 and 4/3; Levine gammas 8/3 and 25/12.
void TestLinear::syntheticMoments_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("w1");
    QTest::addColumn<double>("meanX");
    QTest::addColumn<double>("meanY");
    QTest::addColumn<double>("varX");
    QTest::addColumn<double>("varY");
    // w1 = 0.5: varX = 16 + 0.5 * 2.25 * 5 + 0.25 * 2.25, varY = 25 - 40/9 + 4/9.
    QTest::newRow("Tucker w1=0.5") << 0 << 0.5 << 9.25 << 35.0 / 3 << 22.1875 << 21.0;
    // varX = 16 + 0.75 * 2.25 * 5 + 0.1875 * 2.25, varY = 25 - 20/9 + 3/9.
    QTest::newRow("Tucker w1=0.25") << 0 << 0.25 << 8.875 << 34.0 / 3 << 24.859375
                                    << 208.0 / 9;
    // varX = 16 + 160/9 + 16/9, varY = 25 - 3125/288 + 625/576.
    QTest::newRow("Levine w1=0.5") << 1 << 0.5 << 26.0 / 3 << 289.0 / 24 << 320.0 / 9
                                   << 15.234375;
    // varX = 16 + 240/9 + 12/9, varY = 25 - 10625/2304.
    QTest::newRow("Levine w1=0.25") << 1 << 0.25 << 8.0 << 553.0 / 48 << 44.0
                                    << 46975.0 / 2304;
}

void TestLinear::syntheticMoments()
{
    QFETCH(int, method);
    QFETCH(double, w1);
    QFETCH(double, meanX);
    QFETCH(double, meanY);
    QFETCH(double, varX);
    QFETCH(double, varY);
    const LinearMoments p{10, 16, 5, 4, 6, 100, w1, 0, 0, 0, 0, 700, 40, 250, 60, 100};
    const LinearMoments q{11, 25, 4, 9, 12, 120, 1 - w1, 0, 0, 0, 0, 1900, 250, 900, 330, 300};

    // The independent textbook helper agrees with the hand values...
    const TextbookSynthetic t = textbook(Method(method), p, q);
    QVERIFY(near(t.meanX, meanX, 1e-12) && near(t.meanY, meanY, 1e-12));
    QVERIFY(near(t.varX, varX, 1e-12) && near(t.varY, varY, 1e-12));

    // ...and so does LIN, for the moments and for every equivalent.
    const int KX = 20;
    QString report;
    const LinResults r = runLin(p, q, KX, 0, &report);
    QVERIFY(near(r.meanX[method], meanX, 1e-12));
    QVERIFY(near(r.meanY[method], meanY, 1e-12));
    QVERIFY(near(r.sdX[method], std::sqrt(varX), 1e-12));
    QVERIFY(near(r.sdY[method], std::sqrt(varY), 1e-12));
    for (int x = 0; x <= KX; ++x) {
        const double e = meanY + std::sqrt(varY / varX) * (x - meanX);
        QVERIFY2(near(r.equiv[method][ruva::scoreIndex(x)], e, 1e-11),
                 qPrintable(QString("x = %1").arg(x)));
    }
}

void TestLinear::derivatives_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("pAhead");
    QTest::addColumn<double>("w1");
    QTest::addColumn<double>("x");
    for (int method = 0; method < 2; ++method)
        for (bool pAhead : {true, false})
            for (double w1 : {0.25, 0.5, 0.9, 1.0})
                for (double x : {0.0, 17.0, 40.0})
                    QTest::addRow("%s %s w1=%g x=%g", kMethodName[method],
                                  pAhead ? "D>0" : "D<0", w1, x)
                        << method << pAhead << w1 << x;
}

// Each closed-form derivative against a central difference of the textbook
// equivalent by that statistic, all others fixed, with w2 = 1 - w1.
void TestLinear::derivatives()
{
    QFETCH(int, method);
    QFETCH(bool, pAhead);
    QFETCH(double, w1);
    QFETCH(double, x);
    const LinearMoments p = withWeight(kGeneralP, w1);
    LinearMoments q = withWeight(kGeneralQ, 1 - w1);
    if (!pAhead)
        q.meanV = 9.3;

    StatVector fdP, fdQ;
    numericGradient(Method(method), p, q, x, &fdP, &fdQ);
    const ScoreResult r = equateWithLibrary(Method(method), p, q, x);
    QVERIFY(near(r.equiv, textbookEquiv(Method(method), p, q, x), 1e-10));
    const char* const names[kBasicStats] = {"mean", "mean V", "variance", "variance V",
                                            "covariance"};
    for (int k = 0; k < kBasicStats; ++k) {
        QVERIFY2(near(r.byP[k], fdP[k], 1e-7 * std::max(1.0, std::fabs(fdP[k]))),
                 qPrintable(QString("P %1: %2 vs %3").arg(names[k]).arg(r.byP[k]).arg(fdP[k])));
        QVERIFY2(near(r.byQ[k], fdQ[k], 1e-7 * std::max(1.0, std::fabs(fdQ[k]))),
                 qPrintable(QString("Q %1: %2 vs %3").arg(names[k]).arg(r.byQ[k]).arg(fdQ[k])));
    }
    // The relations that hold exactly.
    QCOMPARE(r.byQ[kMean], 1.0);
    QCOMPARE(r.byQ[kMeanV], -r.byP[kMeanV]);
    if (Method(method) == Method::Levine)
        QVERIFY(near(r.byQ[kVarV], -r.byP[kVarV], 1e-12 * std::fabs(r.byP[kVarV])));
}

void TestLinear::samplingCovarianceFromData()
{
    for (const auto* d : {&kDataP, &kDataQ}) {
        const SamplingCovariance c = samplingCovariance(momentsOf(*d, 0.5));
        const SamplingCovariance expected = influenceCovariance(*d);
        for (int i = 0; i < kBasicStats; ++i)
            for (int j = 0; j < kBasicStats; ++j)
                QVERIFY2(near(c[i][j], expected[i][j], 1e-12),
                         qPrintable(QString("entry %1,%2").arg(i).arg(j)));
    }
}

// The twin groups at x = 0 and 1: D = 0, sX = sY = 2, muS(X) = 0.5, z = -/+0.25, and
// Tucker's gammas are 1, Levine's 4. The derivatives by the covariances are 0 and
// the group-Q gradient is minus the group-P one, so with t = z / 4
//   Tucker gP = (-1, 1, -t, t, 0):   g'Mg = 3 + 0.8 t + 31 t^2,
//   Levine gP = (-1, 4, -t, 16t, 0): g'Mg = 12 + 5.6 t + 736 t^2,
// where M = N C is the same in both groups, and SE^2 = g'Mg (1/10 + 1/20).
void TestLinear::standardErrorByHand_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("se");
    QTest::newRow("Tucker x=0") << 0 << 0 << std::sqrt(0.15 * 3.07109375);
    QTest::newRow("Tucker x=1") << 0 << 1 << std::sqrt(0.15 * 3.17109375);
    QTest::newRow("Levine x=0") << 1 << 0 << std::sqrt(0.15 * 14.525);
    QTest::newRow("Levine x=1") << 1 << 1 << std::sqrt(0.15 * 15.225);
}

void TestLinear::standardErrorByHand()
{
    QFETCH(int, method);
    QFETCH(int, x);
    QFETCH(double, se);
    QString report;
    const LinResults r = runLin(kTwinP, kTwinQ, 1, 0, &report);
    QVERIFY(near(r.se[method][ruva::scoreIndex(x)], se, 1e-12));
}

// The standard error is sqrt(gP' CP gP + gQ' CQ gQ), here with every gradient from
// finite differences and every matrix from the data's influence functions.
void TestLinear::standardErrorDefinition()
{
    const LinearMoments p = momentsOf(kDataP, 0.4);
    const LinearMoments q = momentsOf(kDataQ, 0.6);
    const SamplingCovariance cP = influenceCovariance(kDataP);
    const SamplingCovariance cQ = influenceCovariance(kDataQ);
    const int KX = 14;
    QString report;
    const LinResults r = runLin(p, q, KX, 0, &report);
    for (int method = 0; method < 2; ++method) {
        for (int x = 0; x <= KX; ++x) {
            StatVector gP, gQ;
            numericGradient(Method(method), p, q, x, &gP, &gQ);
            const double se = std::sqrt(quadratic(gP, cP) + quadratic(gQ, cQ));
            QVERIFY2(near(r.se[method][ruva::scoreIndex(x)], se, 1e-7 * se),
                     qPrintable(QString("%1 x = %2").arg(kMethodName[method]).arg(x)));
        }
    }
}

void TestLinear::identicalGroups_data()
{
    QTest::addColumn<double>("w1");
    QTest::newRow("equal weights") << 0.5;
    QTest::newRow("w1=0.3") << 0.3;
    QTest::newRow("w1=1") << 1.0;
}

// The same moments in both groups: D = 0, and every equivalent is the score itself.
void TestLinear::identicalGroups()
{
    QFETCH(double, w1);
    const LinearMoments p = withWeight(kGeneralP, w1);
    LinearMoments q = withWeight(kGeneralP, 1 - w1);
    q.count = 400;
    const int KX = 40;
    QString report;
    const LinResults r = runLin(p, q, KX, 0, &report);
    for (int m = 0; m < 2; ++m) {
        QVERIFY(near(r.meanX[m], p.mean, 1e-12) && near(r.meanY[m], p.mean, 1e-12));
        QVERIFY(near(r.sdX[m], r.sdY[m], 1e-12));
        for (int x = 0; x <= KX; ++x)
            QVERIFY(near(r.equiv[m][ruva::scoreIndex(x)], x, 1e-12));
    }
}

// Equal means of V (D = 0): each method's synthetic means are the groups' own, and a
// score equal to muS(X) is equated to muS(Y).
void TestLinear::equalCommonMeans()
{
    LinearMoments p = kGeneralP, q = kGeneralQ;
    p.mean = 17;
    p.meanV = q.meanV = 7.5;
    QString report;
    const LinResults r = runLin(p, q, 40, 0, &report);
    for (int m = 0; m < 2; ++m) {
        QCOMPARE(r.meanX[m], p.mean);
        QCOMPARE(r.meanY[m], q.mean);
        QCOMPARE(r.equiv[m][ruva::scoreIndex(17)], q.mean);
        QVERIFY(near(r.equiv[m][ruva::scoreIndex(0)], textbookEquiv(Method(m), p, q, 0), 1e-12));
    }
}

// w1 = 1: the synthetic population is P, so X keeps P's moments, while Y's mean moves
// by each method's own gamma of Q times D.
void TestLinear::fullWeightOnP()
{
    const LinearMoments p = withWeight(kGeneralP, 1);
    const LinearMoments q = withWeight(kGeneralQ, 0);
    const double D = p.meanV - q.meanV;
    const double gamma2[2] = {q.cov / q.varV, q.var / q.cov};
    QString report;
    const LinResults r = runLin(p, q, 40, 0, &report);
    for (int m = 0; m < 2; ++m) {
        QCOMPARE(r.meanX[m], p.mean);
        QVERIFY(near(r.sdX[m], std::sqrt(p.var), 1e-12));
        QVERIFY(near(r.meanY[m], q.mean + gamma2[m] * D, 1e-12));
    }
    QVERIFY(std::fabs(r.meanY[0] - r.meanY[1]) > 0.1);
}

// IW only switches the supplemental output on (any value but 0) or off.
void TestLinear::flagChangesOnlyText()
{
    const QString before = "V TABLE LAST ROW\r\n";
    const LinearMoments p = momentsOf(kDataP, 0.4), q = momentsOf(kDataQ, 0.6);
    QString off = before, on = before, negative = before;
    const LinResults a = runLin(p, q, 14, 0, &off);
    const LinResults b = runLin(p, q, 14, 1, &on);
    const LinResults c = runLin(p, q, 14, -3, &negative);
    QCOMPARE(off, before);
    QVERIFY(on.startsWith(before + "\r\n\r\n SUPPLEMENTAL OUTPUT\r\n"));
    QCOMPARE(negative, on);
    for (const LinResults* other : {&b, &c}) {
        for (int m = 0; m < 2; ++m) {
            QCOMPARE(other->meanX[m], a.meanX[m]);
            QCOMPARE(other->meanY[m], a.meanY[m]);
            QCOMPARE(other->sdX[m], a.sdX[m]);
            QCOMPARE(other->sdY[m], a.sdY[m]);
            QCOMPARE(other->equiv[m], a.equiv[m]);
            QCOMPARE(other->se[m], a.se[m]);
        }
    }
    // Only indices 2 to KX + 2 are written.
    for (int m = 0; m < 2; ++m)
        for (int i : {0, 1, ruva::pointCount(14), ruva::kScoreLen - 1}) {
            QCOMPARE(a.equiv[m][i], kUntouched);
            QCOMPARE(a.se[m][i], kUntouched);
        }
}

void TestLinear::degenerateMoments_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("tuckerEquivFinite");
    QTest::addColumn<bool>("tuckerSEFinite");
    QTest::addColumn<bool>("levineFinite");
    QTest::addColumn<bool>("levineSEFinite");
    QTest::newRow("all of P on one V score") << 0 << false << false << false << false;
    QTest::newRow("no covariance in Q") << 1 << true << true << false << false;
    QTest::newRow("no examinees in Q") << 2 << true << false << true << false;
}

// Degenerate moments run through into infinities and NaNs: LIN finishes, writes
// every score and appends the whole supplemental block.
void TestLinear::degenerateMoments()
{
    QFETCH(int, kind);
    QFETCH(bool, tuckerEquivFinite);
    QFETCH(bool, tuckerSEFinite);
    QFETCH(bool, levineFinite);
    QFETCH(bool, levineSEFinite);
    LinearMoments p = kGeneralP, q = kGeneralQ;
    if (kind == 0) {
        // Every moment with a deviation of V in it is 0.
        p.varV = p.cov = p.m03 = p.u21 = p.u12 = p.m04 = p.u31 = p.u13 = p.u22 = 0;
    } else if (kind == 1) {
        q.cov = q.u21 = q.u12 = 0;
    } else {
        q.count = 0;
    }
    const int KX = 3;
    QString report;
    const LinResults r = runLin(p, q, KX, 1, &report);
    const bool finite[2][2] = {{tuckerEquivFinite, tuckerSEFinite},
                               {levineFinite, levineSEFinite}};
    for (int m = 0; m < 2; ++m)
        for (int x = 0; x <= KX; ++x) {
            const int i = ruva::scoreIndex(x);
            QCOMPARE(bool(std::isfinite(r.equiv[m][i])), finite[m][0]);
            QCOMPARE(bool(std::isfinite(r.se[m][i])), finite[m][1]);
        }
    QCOMPARE(report.count("\r\nSCORE ="), 2 * (KX + 1));
    QVERIFY(report.contains("LEVINE EQUATING"));
    const QString lastLine = report.mid(report.lastIndexOf("\r\n") + 2);
    QVERIFY2(lastLine.startsWith("SCORE =    3        ZX ="), qPrintable(lastLine));
}

// The whole block, to the character, for the twin groups with KX = 1. Matrix entries:
// P (N = 10): 4/N; 1/N, 1/N; 0.8/N, 0.3/N, (48-16)/N; 0.2/N, 0.1/N, (6-4)/N, (4-1)/N;
// 0.3/N, 0.2/N, (5.5-4)/N, (1.7-1)/N, (6-1)/N; Q the same with N = 20. Score lines:
// see standardErrorByHand; Tucker DVPV = DVQY = z/4, DVQV = -z/4; Levine DMPV = 4,
// DVPV = 4z, DVQY = z/4, DVQV = -4z; both DCPXV = DCQYV = 0. Each zero keeps the sign
// IEEE arithmetic gives it, as printf shows it: with D = +0 and vS(V) - v(V) = +0,
// Levine's DCPXV = z(+0) - (+0) is -0 at score 0 (z = -0.25) and DCQYV = -z(+0) - (+0)
// is -0 at score 1; Tucker's are +0 - z(+0) and z(+0) + (+0), +0 at both scores.
void TestLinear::supplementLayout()
{
    QString report = "END\r\n";
    runLin(kTwinP, kTwinQ, 1, 1, &report);
    const QString expected = QString(
        "END\r\n"
        "\r\n\r\n SUPPLEMENTAL OUTPUT\r\n"
        " SAMPLING VARIANCE VARIANCE/COVARIANCE MATRIX FOR GROUP P\r\n\r\n\r\n"
        "       MX          MV          SX          SV          SXV\r\n"
        "       0.4000      0.1000      0.1000      0.0800      0.0300      3.2000"
        "      0.0200      0.0100      0.2000      0.3000"
        "      0.0300      0.0200      0.1500      0.0700      0.5000"
        "\r\n\r\n SAMPLING VARIANCE VARIANCE/COVARIANCE MATRIX FOR GROUP Q\r\n\r\n"
        "       MY          MV          SY          SV          SYV\r\n"
        "       0.2000      0.0500      0.0500      0.0400      0.0150      1.6000"
        "      0.0100      0.0050      0.1000      0.1500"
        "      0.0150      0.0100      0.0750      0.0350      0.2500"
        "\r\n\r\n TUCKER EQUATING\r\n"
        "\r\nSCORE =    0        ZX =   -0.2500        EQUIV =    0.0000        SE =    0.6787"
        "        DMPX =   -1.0000      DMPV =    1.0000      DVPV =   -0.0625"
        "      DCPXV =    0.0000      DMQY =    1.0000      DMQV =   -1.0000"
        "      DVQY =   -0.0625      DVQV =    0.0625      DCQYV =    0.0000"
        "\r\nSCORE =    1        ZX =    0.2500        EQUIV =    1.0000        SE =    0.6897"
        "        DMPX =   -1.0000      DMPV =    1.0000      DVPV =    0.0625"
        "      DCPXV =    0.0000      DMQY =    1.0000      DMQV =   -1.0000"
        "      DVQY =    0.0625      DVQV =   -0.0625      DCQYV =    0.0000"
        "\r\n\r\n\r\nLEVINE EQUATING\r\n"
        "\r\nSCORE =    0        ZX =   -0.2500        EQUIV =    0.0000        SE =    1.4761"
        "        DMPX =   -1.0000      DMPV =    4.0000      DVPV =   -1.0000"
        "      DCPXV =   -0.0000      DMQY =    1.0000      DMQV =   -4.0000"
        "      DVQY =   -0.0625      DVQV =    1.0000      DCQYV =    0.0000"
        "\r\nSCORE =    1        ZX =    0.2500        EQUIV =    1.0000        SE =    1.5112"
        "        DMPX =   -1.0000      DMPV =    4.0000      DVPV =    1.0000"
        "      DCPXV =    0.0000      DMQY =    1.0000      DMQV =   -4.0000"
        "      DVQY =    0.0625      DVQV =   -1.0000      DCQYV =   -0.0000");
    const QStringList got = report.split("\r\n");
    const QStringList want = expected.split("\r\n");
    for (int i = 0; i < std::min(got.size(), want.size()); ++i)
        QCOMPARE(got[i], want[i]);
    QCOMPARE(got.size(), want.size());
}

RUVA_TEST_MAIN(TestLinear)
#include "tst_linear.moc"
