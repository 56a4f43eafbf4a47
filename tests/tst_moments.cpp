// Group moments, distribution moments and the regression of X on V, on tables small
// enough to work out by hand.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "mainwidget.h"
#include "testmain.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Cell {
    int x;
    int v;
    int count;
};

// The fixture worked out by hand below: six examinees, V = 2 taken by nobody.
//   V = 0: X = 0, 2        V = 1: X = 2, 2        V = 3: X = 4, 6
// N = 6, MX = 8/3, MV = 4/3, VX = 32/9, VV = 14/9, CXV = 19/9.
const Cell kSixExaminees[] = {{0, 0, 1}, {2, 0, 1}, {2, 1, 2}, {4, 3, 1}, {6, 3, 1}};
constexpr int kSixKX = 6;  // rows 2..8 are read
constexpr int kSixKV = 3;  // columns 2..5 are read

// A table holding the cells, plus counts just outside the rows and columns that a
// routine given KX and KV may read.
void fill(ScoreTable& table, const Cell* cells, int n, int KX, int KV)
{
    for (auto& row : table)
        for (int& c : row)
            c = 0;
    for (int i = 0; i < n; ++i)
        table[ruva::scoreIndex(cells[i].x)][ruva::scoreIndex(cells[i].v)] += cells[i].count;
    table[1][ruva::scoreIndex(1)] = 50;                      // score -1
    table[ruva::scoreIndex(KX + 1)][ruva::scoreIndex(1)] = 50;  // above KX
    table[ruva::scoreIndex(1)][1] = 50;                      // V = -1
    table[ruva::scoreIndex(1)][ruva::scoreIndex(KV + 1)] = 50;  // above KV
}

bool close(double actual, double expected)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    return std::fabs(actual - expected) <= 1e-12 * std::max(1.0, std::fabs(expected));
}

}  // namespace

class TestMoments : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { w_ = new mainWidget(nullptr, nullptr, "/a/b/c/d"); }
    void cleanupTestCase() { delete w_; }
    void groupMoments_data();
    void groupMoments();
    void distributionMoments_data();
    void distributionMoments();
    void regression_data();
    void regression();

private:
    mainWidget* w_ = nullptr;
};

using Moments = QVector<double>;  // the fourteen groupMoments in their order
Q_DECLARE_METATYPE(QVector<Cell>)

void TestMoments::groupMoments_data()
{
    QTest::addColumn<QVector<Cell>>("cells");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("KX");
    QTest::addColumn<int>("KV");
    QTest::addColumn<Moments>("expected");

    // Central moments of the fixture, each sum f dx^i dv^j worked out in ninths and
    // twenty-sevenths, divided by 6.
    QTest::newRow("six examinees")
        << QVector<Cell>(std::begin(kSixExaminees), std::end(kSixExaminees)) << 6 << kSixKX
        << kSixKV
        << Moments{8.0 / 3,   4.0 / 3,   32.0 / 9,  14.0 / 9,   19.0 / 9,
                   88.0 / 27, 20.0 / 27, 50.0 / 27, 31.0 / 27,  800.0 / 27,
                   98.0 / 27, 412.0 / 27, 133.0 / 27, 74.0 / 9};
    // All counts in one cell: its scores as the means, every central moment 0.
    QTest::newRow("one cell") << QVector<Cell>{{5, 2, 3}} << 3 << 10 << 4
                              << Moments{5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // An empty file: every sum is 0 and every result 0 / 0.
    QTest::newRow("N = 0") << QVector<Cell>() << 0 << 10 << 4 << Moments(14, kNaN);
}

void TestMoments::groupMoments()
{
    QFETCH(QVector<Cell>, cells);
    QFETCH(int, N);
    QFETCH(int, KX);
    QFETCH(int, KV);
    QFETCH(Moments, expected);

    ScoreTable table;
    fill(table, cells.constData(), cells.size(), KX, KV);
    double m[14];
    for (double& x : m)
        x = -1234.5;
    w_->BSTATS(table, N, ruva::pointCount(KX), ruva::pointCount(KV), 154, 54, &m[0], &m[1],
               &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8], &m[9], &m[10], &m[11], &m[12],
               &m[13]);
    for (int i = 0; i < 14; ++i)
        QVERIFY2(close(m[i], expected[i]),
                 qPrintable(QString("moment %1: %2, expected %3").arg(i + 1).arg(m[i]).arg(expected[i])));
}

void TestMoments::distributionMoments_data()
{
    QTest::addColumn<Moments>("values");   // index 0 unused
    QTest::addColumn<Moments>("cumDist");  // index 0 unused
    QTest::addColumn<int>("n");
    QTest::addColumn<Moments>("expected");  // mean, sd, skewness, kurtosis

    // Two points with p = 0.25, 0.75: a Bernoulli variable, skewness (1 - 2p) / sqrt(pq)
    // and kurtosis (1 - 3pq) / pq with p = 0.75.
    const double pq = 0.75 * 0.25;
    QTest::newRow("Bernoulli 0.75") << Moments{0, -0.5, 0, 1, 1.5} << Moments{0, 0, 0.25, 1, 1}
                                    << 4 << Moments{0.75, std::sqrt(pq), -0.5 / std::sqrt(pq),
                                                    (1 - 3 * pq) / pq};
    QTest::newRow("uniform on two adjacent points")
        << Moments{0, 2.5, 3, 4} << Moments{0, 0, 0.5, 1} << 3 << Moments{3.5, 0.5, 0, 1};
    // p = 1/4, 1/2, 1/4 on 1, 2, 3: variance 1/2, fourth moment 1/2.
    QTest::newRow("symmetric three points")
        << Moments{0, 0.5, 1, 2, 3} << Moments{0, 0, 0.25, 0.75, 1} << 4
        << Moments{2, std::sqrt(0.5), 0, 2};
    // The probabilities are differences from cumDist[1] and are not renormalised:
    // p = 1/4 on 0 and on 2 gives the mean 0.5, and central moments 5/8, 13/16, 41/32.
    QTest::newRow("mass not summing to 1")
        << Moments{0, 99, 0, 2} << Moments{0, 0.2, 0.45, 0.7} << 3
        << Moments{0.5, std::sqrt(0.625), 0.8125 / std::pow(0.625, 1.5), 1.28125 / (0.625 * 0.625)};
    QTest::newRow("all mass at one value")
        << Moments{0, -0.5, 7, 7.5} << Moments{0, 0, 1, 1} << 3 << Moments{7, 0, kNaN, kNaN};
    QTest::newRow("n below 2") << Moments{0, 5} << Moments{0, 1} << 1
                               << Moments{0, 0, kNaN, kNaN};
}

void TestMoments::distributionMoments()
{
    QFETCH(Moments, values);
    QFETCH(Moments, cumDist);
    QFETCH(int, n);
    QFETCH(Moments, expected);

    double r[4] = {-1, -1, -1, -1};
    TSTATS(values.data(), cumDist.data(), &r[0], &r[1], &r[2], &r[3], n);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(close(r[i], expected[i]),
                 qPrintable(QString("result %1: %2, expected %3").arg(i + 1).arg(r[i]).arg(expected[i])));
}

void TestMoments::regression_data()
{
    QTest::addColumn<QVector<Cell>>("cells");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("KX");
    QTest::addColumn<int>("KV");
    QTest::addColumn<Moments>("moments");  // MX, VX, MV, VV, CXV
    QTest::addColumn<QString>("expected");

    const QString header =
        "    V    F          RF         RCF          MN          SD     PRED MN     PRED SD"
        "      RES MN      RES SD\r\n";
    QVERIFY(header.size() == 106 + 2);

    // b = CXV / VV = 19/14, a = 8/3 - (19/14)(4/3) = 6/7, RSQ = 361/448,
    // ETASQ = 6 (25 + 4 + 49) / 9 / (6 * 32/9) = 13/16, SEE_E = sqrt(32/9 * 3/16),
    // SEE_R = sqrt(32/9 * 87/448); PRED MN = 6/7 + 19/14 v.
    QTest::newRow("six examinees, V = 2 empty")
        << QVector<Cell>(std::begin(kSixExaminees), std::end(kSixExaminees)) << 6 << kSixKX
        << kSixKV << Moments{8.0 / 3, 32.0 / 9, 4.0 / 3, 14.0 / 9, 19.0 / 9}
        << header +
               "    0    2      0.3333      0.3333      1.0000      1.0000      0.8571      0.8165      0.1429      0.1835\r\n"
               "    1    2      0.3333      0.6667      2.0000      0.0000      2.2143      0.8165     -0.2143     -0.8165\r\n"
               "    2    0      0.0000      0.6667      0.0000      0.0000      3.5714      0.8165      0.0000      0.0000\r\n"
               "    3    2      0.3333      1.0000      5.0000      1.0000      4.9286      0.8165      0.0714      0.1835\r\n"
               "\r\n\r\n\r\n PRED  = (      1.3571)*V+(      0.8571)"
               "\r\n ETASQUARE =       0.8125          SEE FOR ETASQUARE =       0.8165"
               "\r\n RSQUARE =         0.8058          SEE FOR RSQUARE =         0.8309";

    // Everybody has V = 1 (VV = 0): X = 1 and 3, MX = 2, VX = 1, MV = 1, CXV = 0.
    QTest::newRow("VV = 0")
        << QVector<Cell>{{1, 1, 1}, {3, 1, 1}} << 2 << 3 << 1 << Moments{2, 1, 1, 0, 0}
        << header +
               "    0    0      0.0000      0.0000      0.0000      0.0000         nan      1.0000      0.0000      0.0000\r\n"
               "    1    2      1.0000      1.0000      2.0000      1.0000         nan      1.0000         nan      0.0000\r\n"
               "\r\n\r\n\r\n PRED  = (         nan)*V+(         nan)"
               "\r\n ETASQUARE =       0.0000          SEE FOR ETASQUARE =       1.0000"
               "\r\n RSQUARE =            nan          SEE FOR RSQUARE =            nan";

    // An empty file: the moments BSTATS gives for it are all 0 / 0.
    QTest::newRow("N = 0")
        << QVector<Cell>() << 0 << 1 << 0 << Moments(5, kNaN)
        << header +
               "    0    0         nan         nan      0.0000      0.0000         nan         nan      0.0000      0.0000\r\n"
               "\r\n\r\n\r\n PRED  = (         nan)*V+(         nan)"
               "\r\n ETASQUARE =          nan          SEE FOR ETASQUARE =          nan"
               "\r\n RSQUARE =            nan          SEE FOR RSQUARE =            nan";

    // 100000 examinees, all X = 0 and V = 0 (VX = 0): the F cell is not cut and the
    // row grows by one character.
    QTest::newRow("six-digit frequency, VX = 0")
        << QVector<Cell>{{0, 0, 100000}} << 100000 << 0 << 0 << Moments{0, 0, 0, 0, 0}
        << header +
               "    0100000      1.0000      1.0000      0.0000      0.0000         nan         nan         nan         nan\r\n"
               "\r\n\r\n\r\n PRED  = (         nan)*V+(         nan)"
               "\r\n ETASQUARE =          nan          SEE FOR ETASQUARE =          nan"
               "\r\n RSQUARE =            nan          SEE FOR RSQUARE =            nan";
}

void TestMoments::regression()
{
    QFETCH(QVector<Cell>, cells);
    QFETCH(int, N);
    QFETCH(int, KX);
    QFETCH(int, KV);
    QFETCH(Moments, moments);
    QFETCH(QString, expected);

    ScoreTable table;
    fill(table, cells.constData(), cells.size(), KX, KV);
    QString report = "before\r\n";
    w_->REGAN(&report, table, N, ruva::pointCount(KX), ruva::pointCount(KV), moments[0],
              moments[1], moments[2], moments[3], moments[4]);
    QCOMPARE(report, "before\r\n" + expected);
}

RUVA_TEST_MAIN(TestMoments)
#include "tst_moments.moc"
