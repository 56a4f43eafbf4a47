// The report sections, the secondary file and the run's own computations, each fed
// with small hand-filled results whose texts are worked out by hand.
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "mainwidget.h"
#include "report.h"
#include "runresults.h"
#include "testmain.h"

namespace {

// Yields n spaces; cell pads with it on the left to right-align a text.
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// A number text right-aligned in a cell of the given width.
QString cell(const QString& text, int width)
{
    // Pads on the left to the given width: cell("0.5", 6) gives three blanks and then "0.5", six
    // characters in all.
    return blanks(width - int(text.length())) + text;
}

// A job record with every field set; tests change what they need.
::data makeJob()
{
    ::data job;
    // The title T is the last character of kTitleBlock, so sections that open with the title block
    // expect exactly this text.
    job.title = "T";
    job.totalScoreField = 2;
    job.commonItemField = 3;
    job.extraFormatField = 0;
    job.KX = 1;
    job.KY = 1;
    job.KV = 1;
    job.NSM = 1;
    job.IW = 0;
    job.W1 = 0.5;
    job.SLIM = 0.0;
    // Every SM entry starts at -1, a value the smoothing line leaves out (see the last row of
    // smoothingValuesLine_data), so only SM[1] = 0.25 is listed, which matches NSM = 1.
    for (double& sm : job.SM)
        sm = -1.0;
    job.SM[1] = 0.25;
    return job;
}

// Writes the values into consecutive slots from index first on; the caller makes sure the array
// has room for all of them.
void fill(double* array, int first, std::initializer_list<double> values)
{
    int i = first;
    for (double v : values)
        array[i++] = v;
}

// Opens most report sections: three CR-LF pairs, a bare LF and then the title T that makeJob sets.
const char* const kTitleBlock = "\r\n\r\n\r\n\nT";
// The column heading shared by the synthetic statistics section and the closing section.
const char* const kMomentsHeader =
    "                         MEAN             SD             SKEWNESS         KURTOSIS\r\n";

}  // namespace

// Each test calls one report function, or one of the run's helpers, on hand-set inputs and
// compares its whole text or values with a result worked out by hand.
class TestReport : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<mainWidget> window;  // lends its text-cell formatter
    // init() replaces this before every test function, so arrays that one test fills never reach
    // the next.
    std::unique_ptr<RunResults> run;

private slots:
    void initTestCase() { window = std::make_unique<mainWidget>(nullptr, nullptr, "/a/b/c/d"); }
    void cleanupTestCase() { window.reset(); }
    // A fresh RunResults for each test; tests fill only the slots that the section under test
    // reads.
    void init() { run = std::make_unique<RunResults>(); }

    void jobHeaderWhole();
    void weightNotation_data();
    void weightNotation();
    void smoothingValuesLine_data();
    void smoothingValuesLine();
    void summaryStatisticsWhole();
    void regressionHeadings();
    void cumulativeDistributionsAboveSmallerMaximum();
    void equivalentsWhole();
    void standardErrorsWhole();
    void syntheticStatisticsWhole();
    void slopesWhole();
    void closingSectionTest_data();
    void closingSectionTest();
    void closingSectionMoments();
    void secondaryFileWhole();
    void standardErrors_data();
    void standardErrors();
    void scorePoints_data();
    void scorePoints();
    void weights_data();
    void weights();
};

// The header echoes the three field widths in the format line, W1 and the sizes KX, KY, KV, NSM,
// IW, then each SM value to four decimals, and the two group sizes passed as the last arguments
// (N1 = 300, N2 = 100).
void TestReport::jobHeaderWhole()
{
    ::data job = makeJob();
    job.title = "Job";
    job.totalScoreField = 3;
    job.commonItemField = 4;
    job.W1 = 0.75;
    job.KX = 40;
    job.KY = 45;
    job.KV = 15;
    job.NSM = 2;
    job.IW = 1;
    job.SM[1] = 0.1;
    job.SM[2] = 0.5;
    QCOMPARE(jobHeader(job, 300, 100),
             QString("Job\r\nFORMAT FOR READING DATA - (3X, I4, I0)\r\r\n"
                     "W1=0.75\tKX=40\tKY=45\tKV=15\tNSM=2\tIW=1\r\r\n"
                     "  SM VALUES = 0.1000\t0.5000\t\r\r\n"
                     "  N1=300\tN2=100\r\r\n"
                     "\n"));
}

// W1 is shown in its shortest form with up to six significant digits: 1/9 gives 0.111111, 1e-7
// gives 1e-07 and 1.0 gives 1.
void TestReport::weightNotation_data()
{
    QTest::addColumn<double>("W1");
    QTest::addColumn<QString>("shown");
    QTest::newRow("half") << 0.5 << "W1=0.5\t";
    QTest::newRow("one ninth") << 1.0 / 9 << "W1=0.111111\t";
    QTest::newRow("one") << 1.0 << "W1=1\t";
    QTest::newRow("tiny") << 1e-7 << "W1=1e-07\t";
    QTest::newRow("above one") << 1.2 << "W1=1.2\t";
}

// Only the W1 field is checked: the text from "W1=" on is cut to the expected length and compared.
void TestReport::weightNotation()
{
    QFETCH(double, W1);
    QFETCH(QString, shown);
    ::data job = makeJob();
    job.W1 = W1;
    const QString header = jobHeader(job, 1, 1);
    const int line = header.indexOf("W1=");
    QCOMPARE(header.mid(line, shown.length()), shown);
}

// Each listed value has four decimals and is followed by a tab; the line ends in a tab, CR and
// CR-LF. A value of -1 in the middle is dropped, with the values after it kept.
void TestReport::smoothingValuesLine_data()
{
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<QString>("line");
    QTest::newRow("two") << std::vector<double>{0.1, 0.5}
                         << "  SM VALUES = 0.1000\t0.5000\t\r\r\n";
    QTest::newRow("eight") << std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}
                           << "  SM VALUES = 1.0000\t2.0000\t3.0000\t4.0000\t5.0000\t6.0000"
                              "\t7.0000\t8.0000\t\r\r\n";
    QTest::newRow("a value of -1 is not listed")
        << std::vector<double>{0.05, -1.0, 2} << "  SM VALUES = 0.0500\t2.0000\t\r\r\n";
}

// NSM is set to the number of values, which go into SM from index 1 on.
void TestReport::smoothingValuesLine()
{
    QFETCH(std::vector<double>, values);
    QFETCH(QString, line);
    ::data job = makeJob();
    job.NSM = int(values.size());
    for (size_t k = 0; k < values.size(); ++k)
        job.SM[k + 1] = values[k];
    const QString header = jobHeader(job, 1, 1);
    const int start = header.indexOf("  SM VALUES");
    QCOMPARE(header.mid(start, line.length()), line);
}

void TestReport::summaryStatisticsWhole()
{
    // Group 1: X with mean 1234.5, variance 4 (sd 2), m30 8 (skewness 8 / (2 * 4) = 1),
    // m40 48 (kurtosis 48 / 16 = 3); V with mean 3, variance 1, m03 0, m04 3;
    // covariance -0.25, so the correlation is -0.25 / sqrt(4 * 1) = -0.125.
    GroupMoments g1 = {1234.5, 3, 4, 1, -0.25, 8, 0, 0.5, -1, 48, 3, 2, 1.5, 5};
    // Group 2: Y with mean 10, variance 0.25 (sd 0.5), m30 -0.125 (skewness -1),
    // m40 0.125 (kurtosis 2); V with mean 2, variance 4, m03 4 (0.5), m04 32 (2);
    // covariance 0.5, correlation 0.5 / sqrt(0.25 * 4) = 0.5.
    GroupMoments g2 = {10, 2, 0.25, 4, 0.5, -0.125, 4, 1, 2, 0.125, 32, 3, 4, 6};

    // Each row is a label left-justified to 10 characters, followed by one 16-character
    // right-aligned cell per group column.
    auto row = [](const char* label, std::initializer_list<const char*> cells) {
        QString text = QString(label).leftJustified(10);
        for (const char* c : cells)
            text += cell(c, 16);
        return text;
    };
    // The five moment rows U21 to U22 take the 8th, 9th, 12th, 13th and 14th fields of each
    // GroupMoments unchanged; for example, group 1 gives 0.5, -1, 2, 1.5 and 5.
    const QString expected =
        QString("T\r\n\r\n\r\n UNIVARIATE SUMMARY STATISTICS\r\n") +
        "                 GROUP 1-X       GROUP 2-Y       GROUP 1-V       GROUP 2-V\r\n" +
        row("MEAN", {"1234.500000", "10.000000", "3.000000", "2.000000"}) + "\r\n" +
        row("SD", {"2.000000", "0.500000", "1.000000", "2.000000"}) + "\r\n" +
        row("SKEWNESS", {"1.000000", "-1.000000", "0.000000", "0.500000"}) + "\r\n" +
        row("KURTOSIS", {"3.000000", "2.000000", "3.000000", "2.000000"}) +
        "\r\n\r\n\r\n\r\n\r\n BIVARIATE SUMMARY STATISTICS\r\n" +
        "                GROUP 1-XV      GROUP 2-YV\r\n" +
        row("COV", {"-0.250000", "0.500000"}) + "\r\n" +
        row("COR", {"-0.125000", "0.500000"}) + "\r\n" +
        row("U21", {"0.500000", "1.000000"}) + "\r\n" +
        row("U12", {"-1.000000", "2.000000"}) + "\r\n" +
        row("U31", {"2.000000", "3.000000"}) + "\r\n" +
        row("U13", {"1.500000", "4.000000"}) + "\r\n" +
        row("U22", {"5.000000", "6.000000"}) + "\r\n";
    // A fresh makeJob, so the expected text begins with its title T.
    QCOMPARE(summaryStatistics(*window, makeJob(), g1, g2), expected);
}

// Group 1 is headed with X and group 2 with Y, each given V, after the same title block.
void TestReport::regressionHeadings()
{
    const ::data job = makeJob();
    QCOMPARE(regressionHeading(job, 1),
             QString(kTitleBlock) +
                 "\r\n\r\n\r\n REGRESSION ANALYSIS GROUP 1 - MEANS AND STANDARD DEVIATIONS OF X "
                 "GIVEN V\r\n");
    QCOMPARE(regressionHeading(job, 2),
             QString(kTitleBlock) +
                 "\r\n\r\n\r\n REGRESSION ANALYSIS GROUP 2 - MEANS AND STANDARD DEVIATIONS OF Y "
                 "GIVEN V\r\n");
}

void TestReport::cumulativeDistributionsAboveSmallerMaximum()
{
    // KX = 1 and KY = 3: the rows of scores 2 and 3 repeat X's row of score 1, although
    // index 5 of the X distributions (score 3) holds 0.
    ::data job = makeJob();
    job.KX = 1;
    job.KY = 3;
    job.KV = 1;
    // The arrays are filled from index 1, so index 1 holds the 0 below the lowest score and score
    // s sits at index s + 2. The row of score 0 shows cumX1[2] = 0.4.
    fill(run->cumX1, 1, {0, 0.4, 1, 1, 0});
    fill(run->cumXS, 1, {0, 0.35, 1, 1, 0});
    fill(run->cumY2, 1, {0, 0.1, 0.3, 0.6, 1, 1});
    fill(run->cumYS, 1, {0, 0.12, 0.33, 0.65, 1, 1});
    fill(run->cumV1, 1, {0, 0.45, 1, 1});
    fill(run->cumV2, 1, {0, 0.5, 1, 1});
    fill(run->cumVS, 1, {0, 0.475, 1, 1});

    // The score cell is 5 wide and the first distribution cell 13, the rest 14; a null fourth
    // value gives the three-column V table.
    auto row = [](const char* s, const char* a, const char* b, const char* c, const char* d) {
        QString text = cell(s, 5) + cell(a, 13) + cell(b, 14) + cell(c, 14);
        if (d)
            text += cell(d, 14);
        return text + "\r\n";
    };
    // The X table runs to score 3, the larger of KX and KY, while the V table stops at KV = 1.
    const QString expected =
        QString(kTitleBlock) + "\r\n\r\n\r\n  RELATIVE CUMULATIVE FREQUENCY DISTRIBUTIONS FOR X AND Y" +
        "\r\nSCORE GROUP 1 ON X  GROUP 2 ON Y  GROUP S ON X  GROUP S ON Y\r\n" +
        row("0", "0.400000", "0.100000", "0.350000", "0.120000") +
        row("1", "1.000000", "0.300000", "1.000000", "0.330000") +
        row("2", "1.000000", "0.600000", "1.000000", "0.650000") +
        row("3", "1.000000", "1.000000", "1.000000", "1.000000") + kTitleBlock +
        "\r\n\r\n\r\n RELATIVE CUMULATIVE FREQUENCY DISTRIBUTIONS FOR V\r\n\r\n" +
        "SCORE GROUP 1 ON V GROUP 2 ON V GROUP S ON V\r\n\r\n" +
        row("0", "0.450000", "0.500000", "0.475000", nullptr) +
        row("1", "1.000000", "1.000000", "1.000000", nullptr);
    QCOMPARE(cumulativeDistributions(*window, job, *run), expected);
}

void TestReport::equivalentsWhole()
{
    ::data job = makeJob();
    job.KX = 1;
    job.NSM = 2;
    job.SM[1] = 0.05;
    job.SM[2] = 10;  // its header part is one character wider than its column
    run->tuckerMeanX = 10;
    run->tuckerMeanY = 12;  // TMEAN = x + 2
    run->levineMeanX = 10;
    run->levineMeanY = 11;  // LMEAN = x + 1
    run->synthMeanX = 5;
    run->synthMeanY = 5.5;  // BMEAN = x + 0.5
    run->synthSdX = 2;
    run->synthSdY = 4;      // BLIN = (x - 5) * 2 + 5.5
    fill(run->tuckerEquiv, 2, {0.5, 1.75});
    fill(run->levineEquiv, 2, {-0.25, 1.5});
    fill(run->equivYofX, 2, {0.1, 1.2});
    run->smoothedTable[2][1] = 0.11;
    run->smoothedTable[2][2] = 0.12;
    run->smoothedTable[3][1] = 1.21;
    run->smoothedTable[3][2] = 1.22;
    run->smoothedTable[2][3] = 99;  // above NSM: never shown

    // The smoothed columns are headed S= plus the value with two decimals: 0.05 gives S=0.05 and
    // 10 gives S=10.00.
    const QString header =
        "X-SCORE   TMEAN    LMEAN    BMEAN    TLIN    LLIN    BLIN    UNSM    S=0.05    S=10.00\r\n";
    // Cell widths in order: score 7, the three mean methods 8, 9, 9, the three linear methods 8
    // each, the unsmoothed column 8, and each smoothed column 10.
    auto row = [](std::initializer_list<const char*> cells) {
        const int widths[] = {7, 8, 9, 9, 8, 8, 8, 8, 10, 10};
        QString text;
        int k = 0;
        for (const char* c : cells)
            text += cell(c, widths[k++]);
        return text + "\r\n";
    };
    // Worked through for score 0: TMEAN 0 + 2 = 2.00, BLIN (0 - 5) * 2 + 5.5 = -4.50, TLIN and
    // LLIN read from index 2 of their arrays; for score 1, BLIN is -2.50. The header is printed
    // again after the last row.
    const QString expected =
        QString(kTitleBlock) + "\r\n\r\n\r\n FORM Y EQUIVALENTS OF FORM X INTEGER SCORES\r\n\r\n" +
        header +
        row({"0", "2.00", "1.00", "0.50", "0.50", "-0.25", "-4.50", "0.10", "0.11", "0.12"}) +
        row({"1", "3.00", "2.00", "1.50", "1.75", "1.50", "-2.50", "1.20", "1.21", "1.22"}) +
        header;
    QCOMPARE(equivalentsSection(*window, job, *run), expected);
}

void TestReport::standardErrorsWhole()
{
    ::data job = makeJob();
    job.KX = 1;
    // Filled from index 2, the slot of score 0, as in the other score arrays.
    fill(run->tuckerSE, 2, {0.1234, 0.5});
    fill(run->levineSE, 2, {0.2, 0.25});
    fill(run->varYofX, 2, {-999, 0.0625});
    // Each value has four decimals and the -999 is printed like any other number; the score cell
    // is 6 wide and each value cell 15.
    const QString expected =
        QString(kTitleBlock) + "\r\n\r\n STANDARD ERRORS OF EQUATING FOR SELECTED METHODS\r\n\r\n\r\n" +
        "X-SCORE          TLIN           LLIN        EQ%TILE\r\n" + cell("0", 6) +
        cell("0.1234", 15) + cell("0.2000", 15) + cell("-999.0000", 15) + "\r\n" + cell("1", 6) +
        cell("0.5000", 15) + cell("0.2500", 15) + cell("0.0625", 15) + "\r\n";
    QCOMPARE(standardErrorsSection(*window, job, *run), expected);
}

// The linear rows give mean and SD only; the EQ%TILE rows add skewness and kurtosis, and a label
// three characters longer takes a 14-character mean cell.
void TestReport::syntheticStatisticsWhole()
{
    run->tuckerMeanX = 10;
    run->tuckerSdX = 2;
    run->levineMeanX = 10.5;
    run->levineSdX = 2.5;
    run->synthMeanX = 11;
    run->synthSdX = 3;
    run->synthSkewX = 0.5;
    run->synthKurtX = 2.75;
    run->tuckerMeanY = 12;
    run->tuckerSdY = 4;
    run->levineMeanY = 12.5;
    run->levineSdY = 4.5;
    run->synthMeanY = 13;
    run->synthSdY = 5;
    run->synthSkewY = -0.25;
    run->synthKurtY = 3.125;
    const QString expected =
        QString(kTitleBlock) + "\r\n\r\n SYNTHETIC GROUP SUMMARY STATISTICS\r\n\r\n\r\n" +
        kMomentsHeader +
        " FORM X  TLIN" + cell("10.0000", 17) + cell("2.0000", 17) +
        "\r\n         LLIN" + cell("10.5000", 17) + cell("2.5000", 17) +
        "\r\n         BLIN" + cell("11.0000", 17) + cell("3.0000", 17) +
        "\r\n         EQ%TILE" + cell("11.0000", 14) + cell("3.0000", 17) + cell("0.5000", 17) +
        cell("2.7500", 17) +
        "\r\n FORM Y  TLIN" + cell("12.0000", 17) + cell("4.0000", 17) +
        "\r\n         LLIN" + cell("12.5000", 17) + cell("4.5000", 17) +
        "\r\n         BLIN" + cell("13.0000", 17) + cell("5.0000", 17) +
        "\r\n         EQ%TILE" + cell("13.0000", 14) + cell("5.0000", 17) + cell("-0.2500", 17) +
        cell("3.1250", 17);
    QCOMPARE(syntheticStatisticsSection(*window, makeJob(), *run), expected);
    // The means of the equipercentile rows end in the column of the means above them.
    const QStringList lines = expected.split("\r\n");
    // Counting back from the last line, size - 8 is the FORM X TLIN row and size - 5 the FORM X
    // EQ%TILE row. Adding 7, the length of each mean, gives their end columns: 13 + 17 = 30 and 16
    // + 14 = 30.
    const int meanEnd = lines.at(lines.size() - 8).indexOf("10.0000") + 7;
    QCOMPARE(lines.at(lines.size() - 5).indexOf("11.0000") + 7, meanEnd);
}

void TestReport::slopesWhole()
{
    // Each mean method has slope 1 and intercept meanY - meanX: 12 - 10, 12.5 - 10.5 and 13 - 11
    // all give 2.
    run->tuckerMeanX = 10;
    run->tuckerMeanY = 12;
    run->tuckerSdX = 2;
    run->tuckerSdY = 4;      // slope 2, intercept 12 - 2 * 10 = -8
    run->levineMeanX = 10.5;
    run->levineMeanY = 12.5;
    run->levineSdX = 2.5;
    run->levineSdY = 4.5;    // slope 1.8, intercept 12.5 - 18.9 = -6.4
    run->synthMeanX = 11;
    run->synthMeanY = 13;
    run->synthSdX = 3;
    run->synthSdY = 5;       // slope 5/3, intercept 13 - 55/3 = -16/3
    auto cells = [](std::initializer_list<const char*> values) {
        QString text;
        for (const char* v : values)
            text += cell(v, 13);
        return text;
    };
    // Values have six decimals in 13-character cells after the 10-character labels " SLOPE    "
    // and " INTERCEPT"; unlike most sections, the text ends without a final CR-LF.
    const QString expected =
        QString("\r\n\r\n\r\n\r\n SLOPE AND INTERCEPT FOR MEAN AND LINEAR METHODS\r\n\r\n") +
        "                TMEAN        LMEAN        BMEAN        TLIN         LLIN         BLIN\r\n" +
        " SLOPE    " +
        cells({"1.000000", "1.000000", "1.000000", "2.000000", "1.800000", "1.666667"}) +
        "\r\n INTERCEPT" +
        cells({"2.000000", "2.000000", "2.000000", "-8.000000", "-6.400000", "-5.333333"});
    QCOMPARE(slopesSection(*window, *run), expected);
}

// The rows fit a rule that skips the section only when W1 is below 0.99: the double just under
// 0.99 is skipped, while NaN, which compares below nothing, is written.
void TestReport::closingSectionTest_data()
{
    QTest::addColumn<double>("W1");
    QTest::addColumn<bool>("written");
    QTest::newRow("0.99") << 0.99 << true;
    QTest::newRow("0.98") << 0.98 << false;
    QTest::newRow("just below 0.99") << std::nextafter(0.99, 0.0) << false;
    QTest::newRow("1") << 1.0 << true;
    QTest::newRow("1.2") << 1.2 << true;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << true;
}

void TestReport::closingSectionTest()
{
    QFETCH(double, W1);
    QFETCH(bool, written);
    QCOMPARE(writesClosingSection(W1), written);
}

void TestReport::closingSectionMoments()
{
    // Smoothed equivalents 1 and 3 at the X scores 0 and 1, each with probability 0.5,
    // and 9 at the point 1.5, which carries no weight: mean 2, variance 1, third
    // central moment 0, fourth 1.
    ::data job = makeJob();
    job.KX = 1;
    job.NSM = 1;
    job.SM[1] = 0.25;
    // The weights these moments assume follow from steps of cumXS: index 2 (score 0) 0.5 - 0 =
    // 0.5, index 3 (score 1) 1 - 0.5 = 0.5, index 4 (point 1.5) 1 - 1 = 0. Index 1 (point -0.5),
    // whose cumulative value is 0, carries none either.
    fill(run->cumXS, 1, {0, 0.5, 1, 1});
    run->smoothedTable[1][1] = -0.5;
    run->smoothedTable[2][1] = 1;
    run->smoothedTable[3][1] = 3;
    run->smoothedTable[4][1] = 9;
    // The S label sits in a 5-character cell with two decimals, then the mean in 14 and the other
    // moments in 17-character cells, with four decimals each.
    const QString expected =
        QString("\r\n\r\n THE FOLLOWING WAS WRITTEN BECUASE W1=1\r\n\r\n") +
        " GROUP 1 SUMMARY STATISTICS FOR SMOOTHED EQUI%TILE\r\n" +
        " FORM X SCORES CONVERTED TO FORM Y SCALE FOR GROUP 1" + "\r\n\r\n" + kMomentsHeader +
        "         S =" + cell("0.25", 5) + cell("2.0000", 14) + cell("1.0000", 17) +
        cell("0.0000", 17) + cell("1.0000", 17) + "\r\n";
    QCOMPARE(closingSection(*window, job, *run), expected);
}

void TestReport::secondaryFileWhole()
{
    // KX = KY + 2: the Y columns hold 0 in the rows above KY, although the Y
    // distributions drop from 1 to 0 at index KY + 4.
    ::data job = makeJob();
    job.KX = 3;
    job.KY = 1;
    job.NSM = 2;
    job.SM[1] = 0.25;
    job.SM[2] = 0.0000123457;  // a label longer than its cell
    fill(run->cumX1, 1, {0, 0.1, 0.3, 0.6, 1, 1});
    fill(run->cumXS, 1, {0, 0.15, 0.35, 0.65, 1, 1});
    fill(run->cumY2, 1, {0, 0.4, 1, 1, 0});
    fill(run->cumYS, 1, {0, 0.45, 1, 1, 0});
    fill(run->tuckerEquiv, 2, {0.5, 1.25, 2.5, 3.5});
    fill(run->levineEquiv, 2, {0.25, 0.75, 2, 3.25});
    run->synthMeanX = 1.5;
    run->synthSdX = 1;
    run->synthMeanY = 1;
    run->synthSdY = 0.5;  // Braun-Holland: (x - 1.5) * 0.5 + 1
    fill(run->equivYofX, 2, {0.1, 0.9, 1.4, 1.6});
    fill(run->tuckerSE, 2, {0.1, 0.2, 0.3, 0.4});
    fill(run->levineSE, 2, {0.5, 0.6, 0.7, 0.8});
    // In the SE UNSMOOTHED column the expected rows show the -999 as 0.000000, the NaN as nan and
    // the other two values unchanged.
    fill(run->varYofX, 2, {-999, 0.25, std::numeric_limits<double>::quiet_NaN(), 0.125});
    // The second smoothed column stores x itself, so its shown differences below are all 0.
    const double smoothed1[] = {0.2, 1.1, 2, 2.75};
    for (int x = 0; x <= 3; ++x) {
        run->smoothedTable[x + 2][1] = smoothed1[x];
        run->smoothedTable[x + 2][2] = x;
    }

    auto line = [](std::initializer_list<const char*> cells) {
        QString text;
        for (const char* c : cells)
            text += cell(c, 14);
        return text + "\r\n";
    };
    // Each equivalent column holds the equivalent minus its X score. Tucker at score 1 gives 1.25
    // - 1 = 0.25; Braun-Holland at score 3 gives (3 - 1.5) * 0.5 + 1 - 3 = -1.25. The standard
    // error columns hold their values as filled. The header ends in the label for 1.23457e-05,
    // which is longer than 14 characters and so follows the previous cell unpadded.
    const QString expected =
        QString("*\r\n") + "       X-SCORE" +
        line({"RFX-1", "RFY-2", "RFX-S", "RFY-S", "TUCKER", "LEVINE", "BRAUN-HOLLAND",
              "UNSMOOTHED", "SE TUCKER", "SE LEVINE", "SE UNSMOOTHED", "SM = 0.25"})
            .chopped(2) +
        "SM = 1.23457e-05\r\n" +
        line({"0.000000", "0.100000", "0.400000", "0.150000", "0.450000", "0.500000",
              "0.250000", "0.250000", "0.100000", "0.100000", "0.500000", "0.000000",
              "0.200000", "0.000000"}) +
        line({"1.000000", "0.200000", "0.600000", "0.200000", "0.550000", "0.250000",
              "-0.250000", "-0.250000", "-0.100000", "0.200000", "0.600000", "0.250000",
              "0.100000", "0.000000"}) +
        line({"2.000000", "0.300000", "0.000000", "0.300000", "0.000000", "0.500000",
              "0.000000", "-0.750000", "-0.600000", "0.300000", "0.700000", "nan",
              "0.000000", "0.000000"}) +
        line({"3.000000", "0.400000", "0.000000", "0.350000", "0.000000", "0.500000",
              "0.250000", "-1.250000", "-1.400000", "0.400000", "0.800000", "0.125000",
              "-0.250000", "0.000000"});
    QCOMPARE(secondaryFileText(*window, job, *run), expected);
}

// The rows show each variance turned into its square root and averaged with the square root of the
// entry below it, unless that entry is -999 or 0; the values -999 and 0 stay as they are. In row
// one, index 5 gives (0.2 + 0.4) / 2 = 0.3 and index 6 gives (0.4 + 0.6) / 2 = 0.5, while index 4,
// above a -999, stays 0.2.
void TestReport::standardErrors_data()
{
    QTest::addColumn<std::vector<double>>("variances");  // indices 1..7
    QTest::addColumn<std::vector<double>>("expected");
    QTest::newRow("lower neighbour without one")
        << std::vector<double>{-999, -999, -999, 0.04, 0.16, 0.36, -999}
        << std::vector<double>{-999, -999, -999, 0.2, 0.3, 0.5, -999};
    QTest::newRow("lower neighbour with one")
        << std::vector<double>{-999, -999, 0.01, 0.04, 0.16, 0.36, -999}
        << std::vector<double>{-999, -999, 0.1, 0.15, 0.3, 0.5, -999};
    QTest::newRow("a zero is never averaged")
        << std::vector<double>{-999, 0.25, 0, 0.04, 0, 0.09, 0.25}
        << std::vector<double>{-999, 0.5, 0, 0.2, 0, 0.3, 0.4};
}

void TestReport::standardErrors()
{
    QFETCH(std::vector<double>, variances);
    QFETCH(std::vector<double>, expected);
    // Value-initialised to zeros; entries are used from index 1 on, and the count passed is the
    // number of given variances.
    ScoreArray values = {};
    for (size_t k = 0; k < variances.size(); ++k)
        values[k + 1] = variances[k];
    toStandardErrors(values, int(variances.size()));
    for (size_t k = 0; k < expected.size(); ++k)
        QVERIFY2(std::fabs(values[k + 1] - expected[k]) < 1e-12, qPrintable(QString::number(k + 1)));
}

// For K the points are -0.5, then the integer scores 0 to K, then K + 0.5: K + 3 entries from
// index 1.
void TestReport::scorePoints_data()
{
    QTest::addColumn<int>("K");
    QTest::addColumn<std::vector<double>>("points");
    QTest::newRow("3") << 3 << std::vector<double>{-0.5, 0, 1, 2, 3, 3.5};
    QTest::newRow("2") << 2 << std::vector<double>{-0.5, 0, 1, 2, 2.5};
    QTest::newRow("1") << 1 << std::vector<double>{-0.5, 0, 1, 1.5};
}

void TestReport::scorePoints()
{
    QFETCH(int, K);
    QFETCH(std::vector<double>, points);
    ScoreArray values = {};
    fillScorePoints(values, K);
    for (size_t k = 0; k < points.size(); ++k)
        QCOMPARE(values[k + 1], points[k]);
    // The slot after the last point stays 0, so nothing is written past K + 3.
    QCOMPARE(values[points.size() + 1], 0.0);
}

// Any negative W1 is replaced by N1 / (N1 + N2): 300 / 400 = 0.75 and 1 / 3. A zero or a value
// above one stays as it is.
void TestReport::weights_data()
{
    QTest::addColumn<double>("W1");
    QTest::addColumn<int>("N1");
    QTest::addColumn<int>("N2");
    QTest::addColumn<double>("expected");
    QTest::newRow("derived") << -1.0 << 300 << 100 << 0.75;
    QTest::newRow("derived, equal groups") << -1.0 << 100 << 100 << 0.5;
    QTest::newRow("derived, a third") << -0.5 << 1 << 2 << 1.0 / 3;
    // The two sizes sum to more than an int holds, yet 0.5 is expected, so the sum must be formed
    // in a wider type.
    QTest::newRow("derived, a sum past 32 bits") << -1.0 << 2147483647 << 2147483647 << 0.5;
    QTest::newRow("zero stays") << 0.0 << 300 << 100 << 0.0;
    QTest::newRow("above one stays") << 1.2 << 300 << 100 << 1.2;
}

void TestReport::weights()
{
    QFETCH(double, W1);
    QFETCH(int, N1);
    QFETCH(int, N2);
    QFETCH(double, expected);
    QCOMPARE(groupOneWeight(W1, N1, N2), expected);
}

RUVA_TEST_MAIN(TestReport)
#include "tst_report.moc"
