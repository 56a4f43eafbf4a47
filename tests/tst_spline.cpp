// The cubic smoothing spline, the postsmoothing of equivalents with it and the
// inversion of a tabulated increasing function.
//
// Fits are checked against properties of the constrained problem
//     minimise  integral g''^2   subject to   sum ((g(x_i) - y_i) / dy_i)^2 <= S
// and against an independent dense solution of it: for a penalty weight alpha the
// minimiser of sum ((g_i - y_i) / dy_i)^2 + alpha g'K g, with K = Q R^-1 Q' the
// roughness matrix of the natural cubic spline (g'K g = integral g''^2), solves
// (W + alpha K) g = W y, W = diag(1 / dy_i^2); alpha is found by bisection so that
// the weighted sum of squares equals S.
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "mainwidget.h"
#include "modal.h"
#include "testmain.h"

namespace {

using Vec = std::vector<double>;  // 1-based: element 0 unused
using Matrix = std::vector<Vec>;  // 0-based dense matrix

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A 1-based vector from the values listed.
Vec oneBased(std::initializer_list<double> values)
{
    Vec v{0.0};
    v.insert(v.end(), values);
    return v;
}

QString splineMessage(int code)
{
    return QString("ERROR IN SPLINE SOLUTION  = %1\r\n").arg(code);
}

struct Fit {
    QString message;
    Vec smoothed;
};

// One call of the spline on exactly sized arrays, so that a read or write past the
// data or past the coefficient rows is caught by the sanitizer build.
Fit fitSpline(Vec x, Vec y, Vec dy, double S, int coefRows = ruva::kSplineRows)
{
    const int n = int(x.size()) - 1;
    Fit fit;
    fit.smoothed.assign(n + 1, 0.0);
    auto coef = std::make_unique<double[][4]>(coefRows + 1);
    std::vector<double> work(ruva::kSplineWork);
    fit.message = ICSSCU(x.data(), y.data(), dy.data(), n, S, fit.smoothed.data(), coef.get(),
                         coefRows, work.data());
    return fit;
}

// Gaussian elimination with partial pivoting.
Vec solve(Matrix A, Vec b)
{
    const int n = int(b.size());
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int r = k + 1; r < n; ++r)
            if (std::fabs(A[r][k]) > std::fabs(A[pivot][k]))
                pivot = r;
        std::swap(A[k], A[pivot]);
        std::swap(b[k], b[pivot]);
        for (int r = k + 1; r < n; ++r) {
            const double m = A[r][k] / A[k][k];
            for (int c = k; c < n; ++c)
                A[r][c] -= m * A[k][c];
            b[r] -= m * b[k];
        }
    }
    Vec z(n);
    for (int k = n - 1; k >= 0; --k) {
        double sum = b[k];
        for (int c = k + 1; c < n; ++c)
            sum -= A[k][c] * z[c];
        z[k] = sum / A[k][k];
    }
    return z;
}

// Roughness matrix K (n x n, 0-based) of the natural cubic spline through knots x:
// with gamma = g'' at the interior knots, R gamma = Q' g, integral g''^2 = g'K g.
Matrix roughnessMatrix(const Vec& x)
{
    const int n = int(x.size()) - 1;
    const int m = n - 2;
    Vec h(n);
    for (int i = 1; i < n; ++i)
        h[i] = x[i + 1] - x[i];
    Matrix Q(n, Vec(m, 0.0));  // column j: interior knot j + 2
    Matrix R(m, Vec(m, 0.0));
    for (int j = 0; j < m; ++j) {
        const int i = j + 2;
        Q[i - 2][j] = 1 / h[i - 1];
        Q[i - 1][j] = -1 / h[i - 1] - 1 / h[i];
        Q[i][j] = 1 / h[i];
        R[j][j] = (h[i - 1] + h[i]) / 3;
        if (j + 1 < m)
            R[j][j + 1] = R[j + 1][j] = h[i] / 6;
    }
    Matrix K(n, Vec(n, 0.0));
    for (int c = 0; c < n; ++c) {  // column c of R^-1 Q', then K = Q (R^-1 Q')
        Vec rhs(m);
        for (int j = 0; j < m; ++j)
            rhs[j] = Q[c][j];
        const Vec col = solve(R, rhs);
        for (int r = 0; r < n; ++r)
            for (int j = 0; j < m; ++j)
                K[r][c] += Q[r][j] * col[j];
    }
    return K;
}

double roughness(const Vec& x, const Vec& g)
{
    const Matrix K = roughnessMatrix(x);
    const int n = int(x.size()) - 1;
    double sum = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            sum += g[r + 1] * K[r][c] * g[c + 1];
    return sum;
}

double weightedSquares(const Vec& g, const Vec& y, const Vec& dy)
{
    double chi = 0;
    for (size_t i = 1; i < y.size(); ++i)
        chi += std::pow((g[i] - y[i]) / dy[i], 2);
    return chi;
}

double secondDifferenceSquares(const Vec& g)
{
    double sum = 0;
    for (size_t i = 2; i + 1 < g.size(); ++i)
        sum += std::pow(g[i + 1] - 2 * g[i] + g[i - 1], 2);
    return sum;
}

// Minimiser of sum ((g - y) / dy)^2 + alpha g'K g.
Vec penalisedFit(const Vec& x, const Vec& y, const Vec& dy, double alpha)
{
    const int n = int(x.size()) - 1;
    Matrix A = roughnessMatrix(x);
    Vec b(n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            A[r][c] *= alpha;
        A[r][r] += 1 / (dy[r + 1] * dy[r + 1]);
        b[r] = y[r + 1] / (dy[r + 1] * dy[r + 1]);
    }
    const Vec g = solve(A, b);
    Vec out{0.0};
    out.insert(out.end(), g.begin(), g.end());
    return out;
}

// The constrained solution: the weighted sum of squares grows with alpha, so
// bisect log(alpha) until it equals S.
Vec denseConstrainedFit(const Vec& x, const Vec& y, const Vec& dy, double S)
{
    double lo = std::log(1e-10);
    double hi = std::log(1e10);
    for (int step = 0; step < 200; ++step) {
        const double mid = (lo + hi) / 2;
        if (weightedSquares(penalisedFit(x, y, dy, std::exp(mid)), y, dy) < S)
            lo = mid;
        else
            hi = mid;
    }
    return penalisedFit(x, y, dy, std::exp((lo + hi) / 2));
}

// The weighted least-squares straight line at the points, the limit of the fit as
// the smoothing grows.
Vec weightedLine(const Vec& x, const Vec& y, const Vec& dy)
{
    double sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 1; i < x.size(); ++i) {
        const double w = 1 / (dy[i] * dy[i]);
        sw += w;
        sx += w * x[i];
        sy += w * y[i];
        sxx += w * x[i] * x[i];
        sxy += w * x[i] * y[i];
    }
    const double slope = (sw * sxy - sx * sy) / (sw * sxx - sx * sx);
    const double icept = (sy - slope * sx) / sw;
    Vec line(x.size(), 0.0);
    for (size_t i = 1; i < x.size(); ++i)
        line[i] = icept + slope * x[i];
    return line;
}

double lineSquares(const Vec& x, const Vec& y, const Vec& dy)
{
    return weightedSquares(weightedLine(x, y, dy), y, dy);
}

// Noisy data on unevenly spaced points with unequal deviations.
const Vec kX = oneBased({0, 1, 2.5, 3, 4.5, 6, 7, 8.5, 9, 10});
const Vec kY = oneBased({1.0, 2.3, 2.1, 3.9, 4.2, 6.5, 6.1, 8.7, 8.2, 10.4});
const Vec kDy = oneBased({0.5, 0.8, 1.0, 0.6, 1.2, 0.9, 0.7, 1.1, 0.5, 1.0});

// Points 0, 1, ..., n - 1 with values that zigzag around a slow curve.
void zigzag(int n, Vec& x, Vec& y, Vec& dy)
{
    x = Vec{0.0};
    y = Vec{0.0};
    dy = Vec{0.0};
    for (int i = 1; i <= n; ++i) {
        x.push_back(i - 1);
        y.push_back(0.01 * (i - 1) * (i - 1) + ((i % 2) ? 0.4 : -0.4));
        dy.push_back(0.3 + 0.1 * (i % 3));
    }
}

void compareVectors(const Vec& actual, const Vec& expected, double tolerance)
{
    QCOMPARE(actual.size(), expected.size());
    for (size_t i = 1; i < actual.size(); ++i) {
        if (std::fabs(actual[i] - expected[i]) > tolerance)
            QFAIL(qPrintable(QString("index %1: %2, expected %3")
                                 .arg(i).arg(actual[i], 0, 'g', 17).arg(expected[i], 0, 'g', 17)));
    }
}

}  // namespace

Q_DECLARE_METATYPE(Vec)

class TestSpline : public QObject {
    Q_OBJECT

private slots:
    void returnsData_data();
    void returnsData();
    void activeConstraint_data();
    void activeConstraint();
    void inactiveConstraint_data();
    void inactiveConstraint();
    void largerSmoothingNeverRougher();
    void coefficientRows();
    void errors_data();
    void errors();

    void postsmoothZero_data();
    void postsmoothZero();
    void postsmoothBound();
    void postsmoothRefused_data();
    void postsmoothRefused();

    void inversion_data();
    void inversion();
};

// Cases in which the fit must give back the data unchanged.
void TestSpline::returnsData_data()
{
    QTest::addColumn<Vec>("x");
    QTest::addColumn<Vec>("y");
    QTest::addColumn<Vec>("dy");
    QTest::addColumn<double>("S");

    QTest::newRow("S = 0 interpolates") << kX << kY << kDy << 0.0;
    QTest::newRow("S < 0 interpolates") << kX << kY << kDy << -2.0;
    QTest::newRow("all dy = 0 pin the curve") << kX << kY << Vec(kX.size(), 0.0) << 5.0;
    // y = 2x + 1 on uneven points: every slope is exactly 2.
    QTest::newRow("data on a line")
        << kX << oneBased({1, 3, 6, 7, 10, 13, 15, 18, 19, 21}) << kDy << 5.0;
    QTest::newRow("two points") << oneBased({1, 4}) << oneBased({2, -3}) << oneBased({1, 1})
                                << 10.0;
    Vec x, y, dy;
    zigzag(ruva::kSplineMaxPoints, x, y, dy);
    QTest::newRow("the most points, S = 0") << x << y << dy << 0.0;
}

void TestSpline::returnsData()
{
    QFETCH(Vec, x);
    QFETCH(Vec, y);
    QFETCH(Vec, dy);
    QFETCH(double, S);
    const Fit fit = fitSpline(x, y, dy, S);
    QCOMPARE(fit.message, QString());
    compareVectors(fit.smoothed, y, 0.0);
}

// An active constraint: the fit is the dense constrained solution, meets the bound
// (with equality up to rounding) and is smoother than the data.
void TestSpline::activeConstraint_data()
{
    QTest::addColumn<double>("S");
    QTest::newRow("S = 0.2") << 0.2;
    QTest::newRow("S = 1") << 1.0;
    QTest::newRow("S = 3") << 3.0;
}

void TestSpline::activeConstraint()
{
    QFETCH(double, S);
    QVERIFY(S < lineSquares(kX, kY, kDy));  // so the bound is reached

    // A larger fit first: nothing of it may reach the next one.
    Vec x, y, dy;
    zigzag(40, x, y, dy);
    QCOMPARE(fitSpline(x, y, dy, 4.0).message, QString());

    const Fit fit = fitSpline(kX, kY, kDy, S);
    QCOMPARE(fit.message, QString());
    const double chi = weightedSquares(fit.smoothed, kY, kDy);
    QVERIFY2(chi <= S * (1 + 1e-9), qPrintable(QString::number(chi, 'g', 17)));
    QVERIFY2(chi >= S * (1 - 1e-6), qPrintable(QString::number(chi, 'g', 17)));
    QVERIFY(secondDifferenceSquares(fit.smoothed) < secondDifferenceSquares(kY));
    QVERIFY(roughness(kX, fit.smoothed) < roughness(kX, kY));

    // The fit's band system uses 0.6666667 and 0.33333333 for 2/3 and 1/3, which
    // moves the values here by a few 1e-9.
    compareVectors(fit.smoothed, denseConstrainedFit(kX, kY, kDy, S), 1e-7);
}

// A bound above the straight line's misfit is never reached: the fit ends on the
// weighted least-squares line.
void TestSpline::inactiveConstraint_data()
{
    QTest::addColumn<double>("S");
    QTest::newRow("S = 10") << 10.0;
    QTest::newRow("S = 1e300") << 1e300;
}

void TestSpline::inactiveConstraint()
{
    QFETCH(double, S);
    QVERIFY(S > lineSquares(kX, kY, kDy));
    const Fit fit = fitSpline(kX, kY, kDy, S);
    QCOMPARE(fit.message, QString());
    compareVectors(fit.smoothed, weightedLine(kX, kY, kDy), 1e-7);
}

void TestSpline::largerSmoothingNeverRougher()
{
    double previous = roughness(kX, kY);
    for (double S : {0.0, 0.1, 0.5, 1.0, 2.0, 4.0, 8.0}) {
        const Fit fit = fitSpline(kX, kY, kDy, S);
        QCOMPARE(fit.message, QString());
        const double r = roughness(kX, fit.smoothed);
        QVERIFY2(r <= previous * (1 + 1e-9), qPrintable(QString("S = %1").arg(S)));
        previous = r;
    }
}

// The bands lie in elements 1..3 of rows 2..n - 1: with coefRows = n - 1 the fit
// succeeds and touches neither row 0, nor element 0, nor any row past coefRows.
void TestSpline::coefficientRows()
{
    const int n = int(kX.size()) - 1;
    const int coefRows = n - 1;
    const int allRows = coefRows + 3;
    const double mark = 7777.0;
    auto coef = std::make_unique<double[][4]>(allRows);
    for (int r = 0; r < allRows; ++r)
        for (int c = 0; c < 4; ++c)
            coef[r][c] = mark;
    Vec x = kX, y = kY, dy = kDy, s(n + 1, 0.0);
    std::vector<double> work(ruva::kSplineWork);
    QCOMPARE(ICSSCU(x.data(), y.data(), dy.data(), n, 1.0, s.data(), coef.get(), coefRows,
                    work.data()),
             QString());
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(coef[0][c], mark);
        QCOMPARE(coef[1][c], mark);
        for (int r = coefRows + 1; r < allRows; ++r)
            QCOMPARE(coef[r][c], mark);
    }
    for (int r = 2; r <= n - 1; ++r) {
        QCOMPARE(coef[r][0], mark);
        QVERIFY(coef[r][1] != mark && coef[r][2] != mark && coef[r][3] != mark);
    }
}

void TestSpline::errors_data()
{
    QTest::addColumn<Vec>("x");
    QTest::addColumn<Vec>("y");
    QTest::addColumn<Vec>("dy");
    QTest::addColumn<double>("S");
    QTest::addColumn<int>("coefRows");
    QTest::addColumn<int>("code");

    const int rows = ruva::kSplineRows;
    auto with = [](Vec v, int i, double value) {
        v[i] = value;
        return v;
    };
    Vec x155, y155, dy155;
    zigzag(155, x155, y155, dy155);
    const Vec flat155(156, 0.0);

    QTest::newRow("155 points, 153 rows, not increasing")
        << flat155 << y155 << dy155 << 1.0 << rows << 129;
    QTest::newRow("one row short") << kX << kY << kDy << 1.0 << 8 << 129;
    QTest::newRow("more points than the store") << x155 << y155 << dy155 << 1.0 << 200 << 129;
    QTest::newRow("rows before the count")
        << oneBased({1}) << oneBased({1}) << oneBased({1}) << 1.0 << -1 << 129;
    QTest::newRow("one point")
        << oneBased({1}) << oneBased({1}) << oneBased({1}) << 1.0 << rows << 130;
    QTest::newRow("no point") << Vec{0.0} << Vec{0.0} << Vec{0.0} << 1.0 << rows << 130;
    QTest::newRow("count before the points")
        << oneBased({kNaN}) << oneBased({kNaN}) << oneBased({1}) << kNaN << rows << 130;
    QTest::newRow("equal first points") << with(kX, 2, 0.0) << kY << kDy << 1.0 << rows << 131;
    QTest::newRow("decreasing first points")
        << with(kX, 2, -1.0) << kY << kDy << 1.0 << rows << 131;
    QTest::newRow("equal later points")
        << with(kX, 5, 3.0) << kY << kDy << 1.0 << rows << 131;
    QTest::newRow("decreasing last points")
        << with(kX, 10, 8.0) << kY << kDy << 1.0 << rows << 131;
    QTest::newRow("first interval before finiteness")
        << with(kX, 2, 0.0) << with(kY, 4, kNaN) << kDy << 1.0 << rows << 131;
    QTest::newRow("value not a number") << kX << with(kY, 4, kNaN) << kDy << 1.0 << rows << 132;
    QTest::newRow("infinite value") << kX << with(kY, 10, -kInf) << kDy << 1.0 << rows << 132;
    QTest::newRow("deviation infinite") << kX << kY << with(kDy, 1, kInf) << 1.0 << rows << 132;
    QTest::newRow("point not a number") << with(kX, 3, kNaN) << kY << kDy << 1.0 << rows << 132;
    QTest::newRow("last point infinite")
        << with(kX, 10, kInf) << kY << kDy << 1.0 << rows << 132;
    QTest::newRow("smoothing not a number") << kX << kY << kDy << kNaN << rows << 132;
    QTest::newRow("smoothing infinite") << kX << kY << kDy << kInf << rows << 132;
    QTest::newRow("smoothing minus infinity") << kX << kY << kDy << -kInf << rows << 132;
    QTest::newRow("finiteness before later intervals")
        << with(kX, 5, 3.0) << with(kY, 2, kNaN) << kDy << 1.0 << rows << 132;
    // The weighted sums overflow although every number given is finite.
    QTest::newRow("overflow")
        << kX << oneBased({1e300, -1e300, 1e300, -1e300, 1e300, -1e300, 1e300, -1e300, 1e300,
                           -1e300})
        << kDy << 1.0 << rows << 132;
}

void TestSpline::errors()
{
    QFETCH(Vec, x);
    QFETCH(Vec, y);
    QFETCH(Vec, dy);
    QFETCH(double, S);
    QFETCH(int, coefRows);
    QFETCH(int, code);
    QCOMPARE(fitSpline(x, y, dy, S, coefRows).message, splineMessage(code));
}

namespace {

// One direction of a run: a form with maximum score K (points -0.5, 0..K, K + 0.5).
struct Direction {
    Vec points;
    Vec equiv;
    Vec sdev;
    int targetMax = 0;
    int nBelow = 0;
    int nAbove = 0;
};

Vec scorePoints(int K)
{
    Vec p{0.0, -0.5};
    for (int s = 0; s <= K; ++s)
        p.push_back(s);
    p.push_back(K + 0.5);
    return p;
}

// Calls CCSSCU with the run's work blocks; result starts as given.
void postsmooth(mainWidget& w, Direction d, double SM, Vec& result)
{
    ScoreArray fitPoints{}, fitValues{}, fitSmoothed{}, fitSdevs{};
    static CoefRow fitCoef[ruva::kFitCoefRows];
    static CoefRow resultCoef[ruva::kResultCoefRows];
    static double work[ruva::kSplineWork];
    const int n = int(d.points.size()) - 1;
    w.CCSSCU(d.points.data(), d.equiv.data(), result.data(), resultCoef, d.sdev.data(), SM,
             work, n, d.targetMax, d.nBelow, d.nAbove, fitPoints, fitValues, fitSmoothed,
             fitSdevs, fitCoef, ruva::kSplineRows, ruva::kSplineWork);
}

}  // namespace

Q_DECLARE_METATYPE(Direction)

// With SM = 0 the spline interpolates, so only the straight lines to the scale's
// ends are new; fitted values beyond the target scale leave the range.
void TestSpline::postsmoothZero_data()
{
    QTest::addColumn<Direction>("d");
    QTest::addColumn<Vec>("expected");

    Direction inside;
    inside.points = scorePoints(6);
    inside.targetMax = 6;
    inside.nBelow = 2;
    inside.nAbove = 2;
    // Outside the range the equivalents are the lines to (-0.5, -0.5) and (6.5, 6.5):
    // slope 1.7 / 1.5 below, slope 1.5 / 1.5 above.
    inside.equiv = oneBased({-0.5, 1.7 / 3 - 0.5, 1.2, 2.1, 2.8, 4.1, 5.0, 6.0, 6.5});
    inside.sdev = oneBased({-999, 0.2, 0.2, 0.3, 0.3, 0.3, 0.2, 0.2, -999});
    QTest::newRow("inside the scale") << inside << inside.equiv;

    Direction both;
    both.points = scorePoints(4);
    both.targetMax = 4;
    both.nBelow = 1;
    both.nAbove = 1;
    both.equiv = oneBased({-0.5, -0.7, 0.6, 2.0, 3.1, 4.9, 4.5});
    both.sdev = oneBased({-999, 0.2, 0.2, 0.2, 0.2, 0.2, -999});
    // Kept: scores 1..3. Lines from (-0.5, -0.5) to (1, 0.6) and from (3, 3.1) to (4.5, 4.5).
    QTest::newRow("both ends leave")
        << both << oneBased({-0.5, 1.1 / 3 - 0.5, 0.6, 2.0, 3.1, 4.5 - 1.4 / 3, 4.5});

    Direction low = both;
    low.equiv = oneBased({-0.5, -0.6, 0.6, 2.0, 3.1, 4.0, 4.5});
    QTest::newRow("low end leaves")
        << low << oneBased({-0.5, 1.1 / 3 - 0.5, 0.6, 2.0, 3.1, 4.0, 4.5});
}

void TestSpline::postsmoothZero()
{
    QFETCH(Direction, d);
    QFETCH(Vec, expected);
    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    ModalWatcher watcher;
    Vec result(d.points.size(), 99.0);
    postsmooth(w, d, 0.0, result);
    QCOMPARE(int(watcher.boxes().size()), 0);
    compareVectors(result, expected, 1e-12);
}

// The spline's bound is SM times the number of fitted points.
void TestSpline::postsmoothBound()
{
    Direction d;
    d.points = scorePoints(10);
    d.targetMax = 10;
    d.nBelow = 1;
    d.nAbove = 1;
    d.equiv = oneBased({-0.5, 0.3, 0.8, 2.4, 2.9, 4.3, 4.8, 6.4, 6.7, 8.3, 8.8, 9.9, 10.5});
    d.sdev = oneBased({-999, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, -999});
    const double SM = 0.05;
    const int NX = 11;
    const Vec rangeX(d.points.begin() + 1, d.points.end() - 1);
    const Vec rangeY(d.equiv.begin() + 1, d.equiv.end() - 1);
    const Vec rangeDy(d.sdev.begin() + 1, d.sdev.end() - 1);
    QVERIFY(SM * NX < lineSquares(rangeX, rangeY, rangeDy));

    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    Vec result(d.points.size(), 99.0);
    postsmooth(w, d, SM, result);
    QCOMPARE(result[1], -0.5);
    QCOMPARE(result[13], 10.5);
    const Vec fitted(result.begin() + 1, result.end() - 1);
    QVERIFY(std::fabs(weightedSquares(fitted, rangeY, rangeDy) - SM * NX) < 1e-6 * SM * NX);
}

// A range of fewer than two points: one message, the result as it was.
void TestSpline::postsmoothRefused_data()
{
    QTest::addColumn<int>("nBelow");
    QTest::addColumn<int>("nAbove");
    QTest::newRow("one point") << 3 << 3;
    QTest::newRow("no point") << 4 << 3;
}

void TestSpline::postsmoothRefused()
{
    QFETCH(int, nBelow);
    QFETCH(int, nAbove);
    Direction d;
    d.points = scorePoints(4);
    d.targetMax = 4;
    d.nBelow = nBelow;
    d.nAbove = nAbove;
    d.equiv = oneBased({-0.5, 0.2, 1.1, 2.0, 3.1, 3.9, 4.5});
    d.sdev = oneBased({-999, 0.2, 0.2, 0.2, 0.2, 0.2, -999});
    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    w.show();
    ModalWatcher watcher;
    Vec result = oneBased({5, 6, 7, 8, 9, 10, 11});
    const Vec before = result;
    postsmooth(w, d, 0.3, result);
    QCOMPARE(int(watcher.boxes().size()), 1);
    QCOMPARE(watcher.boxes()[0].caption, QString("Error Message!!"));
    QCOMPARE(watcher.boxes()[0].text, splineMessage(130));
    QCOMPARE(watcher.boxes()[0].parent, &w);
    compareVectors(result, before, 0.0);
}

// Inversion by linear interpolation; the ends are -0.5 and n - 2.5 whatever the table.
void TestSpline::inversion_data()
{
    QTest::addColumn<Vec>("tabX");
    QTest::addColumn<Vec>("tabY");
    QTest::addColumn<Vec>("targets");
    QTest::addColumn<Vec>("expected");

    const Vec yPoints = scorePoints(2);  // -0.5, 0, 1, 2, 2.5
    const Vec xPoints = scorePoints(4);  // -0.5, 0, 1, 2, 3, 4, 4.5
    // tabY piecewise linear: slopes 2, 1, 2, 2 on the four intervals.
    QTest::newRow("increasing table")
        << yPoints << oneBased({-0.5, 0.5, 1.5, 3.5, 4.5}) << xPoints
        << oneBased({-0.5, -0.25, 0.5, 1.25, 1.75, 2.25, 4.5});
    QTest::newRow("targets equal to table values")
        << yPoints << oneBased({-0.5, 1, 2, 3, 4.5}) << xPoints
        << oneBased({-0.5, -0.5 + 1.0 / 6, 0, 1, 2, 2 + 1.0 / 3, 4.5});
    QTest::newRow("step of 1e-6 gives the left abscissa")
        << yPoints << oneBased({-0.5, 0, 1e-6, 2, 4.5}) << oneBased({-0.5, 5e-7, 2, 3})
        << oneBased({-0.5, 0, 2, 1.5});
    QTest::newRow("step of 1e-9 gives the left abscissa")
        << yPoints << oneBased({-0.5, 0, 1e-9, 2, 4.5}) << oneBased({-0.5, 5e-10, 2, 3})
        << oneBased({-0.5, 0, 2, 1.5});
    QTest::newRow("step above 1e-6 interpolates")
        << yPoints << oneBased({-0.5, 0, 4e-6, 2, 4.5}) << oneBased({-0.5, 1e-6, 2, 3})
        << oneBased({-0.5, 0.25, 2, 1.5});
    QTest::newRow("targets above the table")
        << oneBased({-0.5, 0, 1, 1.5}) << oneBased({-0.5, 1, 2, 3})
        << oneBased({-0.5, 0.25, 3.5, 4, 4.5}) << oneBased({-0.5, -0.25, 1.5, 1.5, 2.5});
    QTest::newRow("target below the table")
        << oneBased({-0.5, 0, 1}) << oneBased({0, 1, 2}) << oneBased({-0.5, -0.2, 0.5, 3})
        << oneBased({-0.5, -0.5, -0.25, 1.5});
}

void TestSpline::inversion()
{
    QFETCH(Vec, tabX);
    QFETCH(Vec, tabY);
    QFETCH(Vec, targets);
    QFETCH(Vec, expected);
    Vec inverse(targets.size(), 99.0);
    SPNINV(tabX.data(), tabY.data(), targets.data(), inverse.data(), int(targets.size()) - 1,
           int(tabX.size()) - 1);
    compareVectors(inverse, expected, 1e-12);
}

RUVA_TEST_MAIN(TestSpline)
#include "tst_spline.moc"
