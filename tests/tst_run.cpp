// Whole runs through the job window: the form filled, "OK" clicked, both output
// files and the result window checked against what can be known without the program.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "form.h"
#include "mainwidget.h"
#include "modal.h"
#include "processlocale.h"
#include "resultwin.h"
#include "testmain.h"
#include "textedit.h"

namespace {

struct Score {
    int total;
    int common;
};

// Ten examinees with every X score 0..4 and every V score 0..2; X has mean 2,
// variance 1.2, fourth central moment 3.6 and a symmetric distribution.
const std::vector<Score> kTen = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1},
                                 {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 2}};
// A group that does somewhat better on both scores.
const std::vector<Score> kAbler = {{1, 0}, {2, 1}, {2, 1}, {3, 1}, {3, 2},
                                   {3, 2}, {4, 1}, {4, 2}, {4, 2}, {2, 0}};

// Examinees given as (X, V, how many).
std::vector<Score> grouped(std::initializer_list<std::array<int, 3>> cells)
{
    std::vector<Score> all;
    for (const auto& c : cells)
        all.insert(all.end(), size_t(c[2]), Score{c[0], c[1]});
    return all;
}

// 128 examinees: X counts 1, 30, 65, 31, 1 on 0..4, so the mean of X is 257/128 =
// 2.0078125 and the proportion at X = 0 is 1/128 = 0.0078125, both exact ties at
// 6 decimals.
const std::vector<Score> kGroupOf128 = grouped({{0, 0, 1}, {1, 0, 20}, {1, 1, 10},
                                                {2, 0, 15}, {2, 1, 35}, {2, 2, 15},
                                                {3, 1, 11}, {3, 2, 20}, {4, 2, 1}});
// 256 examinees, 2 of them at Y = 0: the proportion there is 1/128 again.
const std::vector<Score> kGroupOf256 = grouped({{0, 0, 2}, {1, 0, 25}, {1, 1, 15},
                                                {2, 0, 20}, {2, 1, 50}, {2, 2, 30},
                                                {3, 1, 40}, {3, 2, 60}, {4, 1, 4},
                                                {4, 2, 10}});

std::vector<Score> repeated(const std::vector<Score>& scores, int times)
{
    std::vector<Score> all;
    for (int t = 0; t < times; ++t)
        all.insert(all.end(), scores.begin(), scores.end());
    return all;
}

void writeScores(const QString& path, const std::vector<Score>& scores)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    int id = 0;
    for (const Score& s : scores)
        file.write(QString("P%1 %2 %3 0101\n").arg(++id).arg(s.total).arg(s.common).toLatin1());
}

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll());
}

// A job as the user types it into the form.
struct Job {
    QString out1, newForm, oldForm, out3;
    QString title = "Job";
    int KX = 4, KY = 4, KV = 2, IW = 0;
    QString W1 = "-1", SLIM = "0.0";
    QStringList SM = {"0", "0.5"};
};

// What a run leaves behind.
struct Outcome {
    std::vector<SeenBox> boxes;
    QStringList windowCaptions;
    std::vector<int> windowTabs;  // tabs of each new result window
    QStringList documents;        // the texts of the last new window's tabs
};

void fillForm(mainWidget& w, const Job& job)
{
    w.out1Edit->setText(job.out1);
    w.newFormEdit->setText(job.newForm);
    w.oldFormEdit->setText(job.oldForm);
    w.out3Edit->setText(job.out3);
    w.titleEdit->setText(job.title);
    w.totalScoreFieldSpin->setValue(2);
    w.commonItemFieldSpin->setValue(3);
    w.kxSpin->setValue(job.KX);
    w.kySpin->setValue(job.KY);
    w.kvSpin->setValue(job.KV);
    w.iwSpin->setValue(job.IW);
    w.w1Edit->setText(job.W1);
    w.slimEdit->setText(job.SLIM);
    w.nsmSpin->setValue(int(job.SM.size()));
    for (int k = 0; k < 8; ++k)
        w.smEdits[k]->setText(job.SM.value(k));
}

// Clicks "OK", closes every box the run shows, and takes away the result windows.
Outcome clickOk(mainWidget& w)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    Outcome outcome;
    {
        ModalWatcher watcher;
        w.okButton->click();
        outcome.boxes = watcher.boxes();
    }
    // Collected first: deleting a window deletes its menus, which are top-level too.
    std::vector<TextEdit*> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<TextEdit*>(top);
        if (window && !before.contains(top))
            windows.push_back(window);
    }
    for (TextEdit* window : windows) {
        outcome.windowCaptions << (window->isVisible() ? window->windowTitle() : "hidden");
        QTabWidget* tabs = tabsOf(*window);
        outcome.windowTabs.push_back(tabs->count());
        outcome.documents.clear();
        for (int t = 0; t < tabs->count(); ++t)
            outcome.documents << editorAt(*window, t)->toPlainText();
        delete window;
    }
    return outcome;
}

// The lines of a text split at "\r\n".
QStringList crlfLines(const QString& text)
{
    return text.split("\r\n");
}

// The numbers of a table row.
std::vector<double> numbers(const QString& row)
{
    std::vector<double> values;
    for (const QString& field : row.split(' ', Qt::SkipEmptyParts))
        values.push_back(field.toDouble());
    return values;
}

// The rows that follow a heading line, up to a given count.
QStringList rowsAfter(const QString& text, const QString& headingLine, int skip, int count)
{
    const QStringList lines = crlfLines(text);
    const int at = int(lines.indexOf(headingLine));
    if (at < 0)
        return {};
    return lines.mid(at + 1 + skip, count);
}

// Checks every line end of a report: "\r\n" everywhere except the four "\r\r\n"
// header lines, the lone "\n" after them, and the "\r\n\r\n\r\n\n" of the title blocks.
void checkLineEnds(const QString& report, const QString& title, int titleBlocks)
{
    QCOMPARE(report.count("\r\r\n"), 4);
    QVERIFY(report.contains("\r\r\n\n" + title + "\r\n\r\n\r\n UNIVARIATE SUMMARY STATISTICS"));
    QCOMPARE(report.count("\r\n\r\n\r\n\n" + title), titleBlocks);
    int loneFeeds = 0;
    for (int i = 0; i < report.size(); ++i) {
        if (report[i] == '\n' && (i == 0 || report[i - 1] != '\r'))
            ++loneFeeds;
        if (report[i] == '\r')
            QVERIFY2(i + 1 < report.size() && (report[i + 1] == '\n' || report[i + 1] == '\r'),
                     qPrintable(QString("a lone CR at %1").arg(i)));
    }
    QCOMPARE(loneFeeds, titleBlocks + 1);
}

}  // namespace

class TestRun : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<mainWidget> window;

    QString path(const QString& name) const { return dir->filePath(name); }
    Job jobOn(const QString& newForm, const QString& oldForm) const
    {
        Job job;
        job.newForm = path(newForm);
        job.oldForm = path(oldForm);
        job.out1 = path("report.out");
        job.out3 = path("table.out");
        return job;
    }
    Outcome run(const Job& job)
    {
        for (const QString& out : {job.out1, job.out3}) {
            if (out.startsWith(dir->path()))  // never a device such as /dev/full
                QFile::remove(out);
        }
        fillForm(*window, job);
        return clickOk(*window);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void identicalGroups();
    void reportStructure_data();
    void reportStructure();
    void supplementalOutputOnlyAddsItsBlock();
    void weightOneMakesSyntheticXGroupOnes();
    void failedSplineFitLeavesUnsmoothed();
    void failures_data();
    void failures();
    void inputsThatAreNoFiles_data();
    void inputsThatAreNoFiles();
    void outputNames_data();
    void outputNames();
    void exactTiesPrintAsTheCLibraryRounds();
};

void TestRun::initTestCase()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // The application folder is the temporary folder: three levels above "a/b/c".
    window = std::make_unique<mainWidget>(nullptr, nullptr, path("a/b/c"));
    QCOMPARE(window->appFolder, dir->path());
    writeScores(path("ten.dat"), kTen);
    writeScores(path("thirty.dat"), repeated(kTen, 3));
    writeScores(path("abler.dat"), kAbler);
    writeScores(path("empty.dat"), {});
    writeScores(path("three.dat"), {{0, 0}, {1, 1}, {2, 1}});
    writeScores(path("of128.dat"), kGroupOf128);
    writeScores(path("of256.dat"), kGroupOf256);

    // Names that lead to no regular file, and links.
    for (const char* fifo : {"job.fifo", "scores.fifo"})
        QCOMPARE(::mkfifo(QFile::encodeName(path(fifo)).constData(), 0600), 0);
    QVERIFY(QDir(dir->path()).mkdir("folder.dat"));
    QVERIFY(QDir(dir->path()).mkdir("folder"));
    QVERIFY(QFile::link("/dev/zero", path("zero.lnk")));
    QVERIFY(QFile::link(path("ten.dat"), path("ten.lnk")));
    QVERIFY(QFile::link(path("abler.dat"), path("abler.lnk")));
    QVERIFY(QFile::link("same.out", path("same.lnk")));  // relative, to a missing file
}

void TestRun::cleanupTestCase()
{
    window.reset();
    dir.reset();
}

void TestRun::identicalGroups()
{
    // Group 1 is group 2 three times over: the same relative distribution, so every
    // method equates each score to itself, and W1 = 30 / (30 + 10).
    Job job = jobOn("thirty.dat", "ten.dat");
    job.title = "Same groups";
    // Output files that exist are emptied first.
    for (const QString& out : {job.out1, job.out3}) {
        QFile file(out);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(200000, 'x'));
    }
    fillForm(*window, job);
    const Outcome outcome = clickOk(*window);
    QCOMPARE(outcome.boxes.size(), size_t(0));
    QCOMPARE(outcome.windowCaptions, QStringList{"Result Window"});
    QCOMPARE(window->jobData.W1, 0.75);

    const QString report = readAll(job.out1);
    const QString table = readAll(job.out3);
    QVERIFY(!report.contains("xxx") && !table.contains("xxx"));
    QVERIFY(report.startsWith("Same groups\r\nFORMAT FOR READING DATA - (2X, I3, I0)\r\r\n"
                              "W1=0.75\tKX=4\tKY=4\tKV=2\tNSM=2\tIW=0\r\r\n"
                              "  SM VALUES = 0.0000\t0.5000\t\r\r\n"
                              "  N1=30\tN2=10\r\r\n"
                              "\nSame groups\r\n\r\n\r\n UNIVARIATE SUMMARY STATISTICS\r\n"));
    checkLineEnds(report, job.title, 7);

    // Univariate statistics of X and V: mean 2, sd sqrt(1.2), skewness 0, kurtosis
    // 3.6 / 1.44 = 2.5; V has mean 1.
    const QStringList univariate = rowsAfter(
        report, "                 GROUP 1-X       GROUP 2-Y       GROUP 1-V       GROUP 2-V", 0, 4);
    QCOMPARE(univariate.size(), 4);
    QCOMPARE(numbers(univariate[0].mid(10)), (std::vector<double>{2, 2, 1, 1}));
    QCOMPARE(numbers(univariate[1].mid(10))[0], 1.095445);
    QCOMPARE(std::fabs(numbers(univariate[2].mid(10))[0]), 0.0);
    QCOMPARE(numbers(univariate[3].mid(10))[0], 2.5);

    // The equivalents: TMEAN, LMEAN, BMEAN, TLIN, LLIN, BLIN, UNSM and both smoothed
    // columns equal the score (the data lie on a line, which a smoothing spline keeps).
    const QString header =
        "X-SCORE   TMEAN    LMEAN    BMEAN    TLIN    LLIN    BLIN    UNSM    S=0.00    S=0.50";
    QCOMPARE(report.count(header + "\r\n"), 2);
    const QStringList rows = rowsAfter(report, header, 0, 5);
    QCOMPARE(rows.size(), 5);
    for (int x = 0; x <= 4; ++x) {
        const std::vector<double> row = numbers(rows[x]);
        QCOMPARE(row.size(), size_t(10));
        QCOMPARE(row[0], double(x));
        for (size_t k = 1; k < row.size(); ++k)
            QVERIFY2(std::fabs(row[k] - x) < 0.006, qPrintable(rows[x]));
    }

    // Synthetic statistics: every mean 2 and every sd sqrt(1.2), for X and for Y.
    const QStringList synthetic = rowsAfter(
        report,
        "                         MEAN             SD             SKEWNESS         KURTOSIS", 0, 8);
    QCOMPARE(synthetic.size(), 8);
    for (const QString& line : synthetic) {
        const std::vector<double> values = numbers(line.mid(16));
        QVERIFY2(std::fabs(values[0] - 2) < 1e-4 && std::fabs(values[1] - 1.0954) < 1e-4,
                 qPrintable(line));
        if (values.size() == 4)
            QVERIFY(std::fabs(values[2]) < 1e-4 && std::fabs(values[3] - 2.5) < 1e-4);
    }

    // The secondary file: "*", the labels, one row per X score, all ended by "\r\n".
    QVERIFY(table.endsWith("\r\n"));
    const QStringList lines = crlfLines(table.chopped(2));
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], QString("*"));
    QCOMPARE(table.count('\n'), 7);
    QCOMPARE(table.count('\r'), 7);
    QCOMPARE(lines[1].length(), 14 * 14);
    const double frequency[] = {0.1, 0.2, 0.4, 0.2, 0.1};
    for (int x = 0; x <= 4; ++x) {
        const std::vector<double> row = numbers(lines[x + 2]);
        QCOMPARE(row.size(), size_t(14));
        QCOMPARE(row[0], double(x));
        for (int k = 1; k <= 4; ++k)  // both groups and the synthetic population
            QCOMPARE(row[k], frequency[x]);
        for (int k : {5, 6, 7, 8, 12, 13})  // equivalents minus the score
            QVERIFY2(std::fabs(row[k]) < 2e-6, qPrintable(lines[x + 2]));
    }
}

void TestRun::reportStructure_data()
{
    QTest::addColumn<int>("IW");
    QTest::addColumn<QString>("W1");
    QTest::addColumn<bool>("closing");
    QTest::newRow("IW 0, W1 0.98") << 0 << "0.98" << false;
    QTest::newRow("IW 1, W1 0.98") << 1 << "0.98" << false;
    QTest::newRow("IW 0, W1 0.99") << 0 << "0.99" << true;
    QTest::newRow("IW 1, W1 0.99") << 1 << "0.99" << true;
    QTest::newRow("IW 0, W1 0.5") << 0 << "0.5" << false;
}

void TestRun::reportStructure()
{
    QFETCH(int, IW);
    QFETCH(QString, W1);
    QFETCH(bool, closing);
    Job job = jobOn("ten.dat", "abler.dat");
    job.IW = IW;
    job.W1 = W1;
    const Outcome outcome = run(job);
    QCOMPARE(outcome.boxes.size(), size_t(0));
    QCOMPARE(outcome.windowCaptions, QStringList{"Result Window"});
    QCOMPARE(outcome.windowTabs, std::vector<int>{2});
    // The window shows what was written: the report, then the table.
    QCOMPARE(outcome.documents.size(), qsizetype(2));
    QVERIFY(outcome.documents[0].startsWith("Job\n"));
    QVERIFY(outcome.documents[1].startsWith("*\n       X-SCORE"));

    const QString report = readAll(job.out1);
    checkLineEnds(report, job.title, 7);
    const QStringList order = {
        " UNIVARIATE SUMMARY STATISTICS\r\n",
        " BIVARIATE SUMMARY STATISTICS\r\n",
        " REGRESSION ANALYSIS GROUP 1 - MEANS AND STANDARD DEVIATIONS OF X GIVEN V\r\n",
        " REGRESSION ANALYSIS GROUP 2 - MEANS AND STANDARD DEVIATIONS OF Y GIVEN V\r\n",
        "  RELATIVE CUMULATIVE FREQUENCY DISTRIBUTIONS FOR X AND Y\r\n",
        " RELATIVE CUMULATIVE FREQUENCY DISTRIBUTIONS FOR V\r\n",
        " SUPPLEMENTAL OUTPUT\r\n",
        " FORM Y EQUIVALENTS OF FORM X INTEGER SCORES\r\n",
        " STANDARD ERRORS OF EQUATING FOR SELECTED METHODS\r\n",
        " SYNTHETIC GROUP SUMMARY STATISTICS\r\n",
        " SLOPE AND INTERCEPT FOR MEAN AND LINEAR METHODS\r\n",
        " THE FOLLOWING WAS WRITTEN BECUASE W1=1\r\n",
    };
    int last = -1;
    for (const QString& heading : order) {
        const bool expected = (heading != order[6] || IW != 0) &&
                              (heading != order[11] || closing);
        QCOMPARE(report.count(heading), expected ? 1 : 0);
        if (!expected)
            continue;
        const int at = int(report.indexOf(heading));
        QVERIFY2(at > last, qPrintable(heading));
        last = at;
    }

    const QStringList lines = crlfLines(report);
    if (closing) {
        QVERIFY(report.endsWith("\r\n"));
        QVERIFY(lines[lines.size() - 2].startsWith("         S ="));
        QVERIFY(lines[lines.size() - 3].startsWith("         S ="));
    } else {
        QVERIFY(!report.endsWith("\n"));
        QVERIFY(lines.last().startsWith(" INTERCEPT"));
        QCOMPARE(numbers(lines.last().mid(10)).size(), size_t(6));
    }
    QCOMPARE(report.count("\r\n\r\n THE FOLLOWING WAS WRITTEN"), closing ? 1 : 0);
}

void TestRun::supplementalOutputOnlyAddsItsBlock()
{
    Job job = jobOn("ten.dat", "abler.dat");
    job.IW = 0;
    run(job);
    const QString plain = readAll(job.out1);
    const QString plainTable = readAll(job.out3);
    job.IW = 1;
    run(job);
    QString supplemented = readAll(job.out1);
    QCOMPARE(readAll(job.out3), plainTable);

    // The block runs from its heading's line ends to the title block of the equivalents.
    const int from = int(supplemented.indexOf("\r\n\r\n SUPPLEMENTAL OUTPUT"));
    const int to = int(supplemented.indexOf("\r\n\r\n\r\n\nJob\r\n\r\n\r\n FORM Y EQUIVALENTS"));
    QVERIFY(from > 0 && to > from);
    const QString block = supplemented.mid(from, to - from);
    QVERIFY(block.contains("\r\n\r\n TUCKER EQUATING\r\n"));
    QVERIFY(block.contains("\r\n\r\n\r\nLEVINE EQUATING\r\n"));
    supplemented.remove(from, to - from);
    supplemented.replace("\tIW=1\r\r\n", "\tIW=0\r\r\n");
    QCOMPARE(supplemented, plain);
}

void TestRun::weightOneMakesSyntheticXGroupOnes()
{
    Job job = jobOn("ten.dat", "abler.dat");
    job.W1 = "1";
    QCOMPARE(run(job).windowCaptions.size(), qsizetype(1));
    const QString report = readAll(job.out1);
    QVERIFY(report.contains(" THE FOLLOWING WAS WRITTEN BECUASE W1=1\r\n"));

    // Section H: GROUP S ON X is GROUP 1 ON X in every row.
    const QStringList cumulative =
        rowsAfter(report, "SCORE GROUP 1 ON X  GROUP 2 ON Y  GROUP S ON X  GROUP S ON Y", 0, 5);
    QCOMPARE(cumulative.size(), 5);
    const double cumulativeTen[] = {0.1, 0.3, 0.7, 0.9, 1.0};
    for (int s = 0; s <= 4; ++s) {
        const std::vector<double> row = numbers(cumulative[s]);
        QCOMPARE(row[1], cumulativeTen[s]);
        QCOMPARE(row[3], row[1]);
    }
    // The secondary file: RFX-S is RFX-1.
    const QStringList lines = crlfLines(readAll(job.out3));
    for (int x = 0; x <= 4; ++x) {
        const std::vector<double> row = numbers(lines[x + 2]);
        QCOMPARE(row[3], row[1]);
    }
}

void TestRun::failedSplineFitLeavesUnsmoothed()
{
    // Three examinees with X scores 0, 1 and 2 in both groups; a tail limit of 0.5
    // leaves one score point inside each direction's range, so every fit fails. The
    // unsmoothed equivalents of identical groups are the scores themselves, and so
    // are the smoothed columns built from them.
    Job job = jobOn("three.dat", "three.dat");
    job.KX = job.KY = 2;
    job.KV = 1;
    job.SLIM = "0.5";
    const Outcome outcome = run(job);
    QCOMPARE(outcome.boxes.size(), size_t(4));  // two directions, two smoothing values
    for (const SeenBox& box : outcome.boxes) {
        QCOMPARE(box.caption, QString("Error Message!!"));
        QCOMPARE(box.text, QString("ERROR IN SPLINE SOLUTION  = 130\r\n"));
    }
    QCOMPARE(outcome.windowCaptions, QStringList{"Result Window"});
    const QStringList lines = crlfLines(readAll(job.out3));
    QCOMPARE(lines.size(), 6);
    for (int x = 0; x <= 2; ++x) {
        const std::vector<double> row = numbers(lines[x + 2]);
        QCOMPARE(row.size(), size_t(14));
        for (int k : {8, 12, 13})
            QVERIFY2(std::fabs(row[k]) < 2e-6, qPrintable(lines[x + 2]));
    }
}

void TestRun::failures_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");  // %1: the temporary folder
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("primaryWritten");
    QTest::addColumn<bool>("secondaryWritten");
    const QString errorMsg = "Error Message!!";
    QTest::newRow("form incomplete") << "no title" << "Please input all the necessary parameters."
                                     << "Error Messages!" << false << false;
    QTest::newRow("group 1 file missing, group 2 not opened")
        << "both missing" << "Can not open the file: %1/missing-new.dat" << errorMsg << false
        << false;
    QTest::newRow("group 2 file missing")
        << "old missing" << "Can not open the file: %1/missing-old.dat" << errorMsg << false
        << false;
    QTest::newRow("group 1 empty") << "new empty" << "No examinee was read from %1/empty.dat"
                                   << errorMsg << false << false;
    QTest::newRow("group 2 empty, name completed")
        << "old empty, no folder" << "No examinee was read from %1/empty.dat" << errorMsg
        << false << false;
    QTest::newRow("primary output cannot be opened")
        << "primary folder missing" << "Can not open the file - %1/none/report.out" << errorMsg
        << false << false;
    QTest::newRow("secondary output cannot be opened")
        << "secondary folder missing" << "Can not open the file - %1/none/table.out" << errorMsg
        << true << false;
    QTest::newRow("primary output cannot be written")
        << "primary full" << "Can not write the file - /dev/full" << errorMsg << false << false;
    QTest::newRow("secondary output cannot be written")
        << "secondary full" << "Can not write the file - /dev/full" << errorMsg << true << false;
}

void TestRun::failures()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    QFETCH(bool, primaryWritten);
    QFETCH(bool, secondaryWritten);
    if (change.endsWith("full") && !QFile::exists("/dev/full"))
        QSKIP("no /dev/full here");

    Job job = jobOn("ten.dat", "abler.dat");
    if (change == "no title")
        job.title.clear();
    else if (change == "both missing") {
        job.newForm = path("missing-new.dat");
        job.oldForm = path("missing-old.dat");
    } else if (change == "old missing")
        job.oldForm = path("missing-old.dat");
    else if (change == "new empty")
        job.newForm = path("empty.dat");
    else if (change == "old empty, no folder")
        job.oldForm = "empty.dat";
    else if (change == "primary folder missing")
        job.out1 = path("none/report.out");
    else if (change == "secondary folder missing")
        job.out3 = path("none/table.out");
    else if (change == "primary full")
        job.out1 = "/dev/full";
    else if (change == "secondary full")
        job.out3 = "/dev/full";

    const Outcome outcome = run(job);
    QCOMPARE(outcome.boxes.size(), size_t(1));
    QCOMPARE(outcome.boxes[0].caption, caption);
    QCOMPARE(outcome.boxes[0].text, message.arg(dir->path()));
    QCOMPARE(outcome.windowCaptions, QStringList());

    // What was written: the primary file whole, or nothing of this run.
    if (job.out1 != "/dev/full") {  // a device that reads as endless zeros
        QCOMPARE(QFile::exists(job.out1), primaryWritten);
        if (primaryWritten)
            QVERIFY(crlfLines(readAll(job.out1)).last().startsWith(" INTERCEPT"));
    }
    if (job.out3 != "/dev/full")
        QCOMPARE(QFile::exists(job.out3), secondaryWritten);
}

void TestRun::inputsThatAreNoFiles_data()
{
    // Where the name goes ("control": chosen in "Read From File"; "new", "old": the
    // data file fields), the name and the message (%1: the temporary folder, which is
    // also the application folder).
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");
    const QString control = "Can't read the control file -- ";
    const QString data = "Can not open the file: ";
    QTest::newRow("FIFO as control file")
        << "control" << "%1/job.fifo" << control + "%1/job.fifo" << "Error Messages!";
    QTest::newRow("/dev/zero as control file")
        << "control" << "/dev/zero" << control + "/dev/zero" << "Error Messages!";
    QTest::newRow("FIFO as new form data, plain name")
        << "new" << "scores.fifo" << data + "%1/scores.fifo" << "Error Message!!";
    QTest::newRow("/dev/zero as new form data")
        << "new" << "/dev/zero" << data + "/dev/zero" << "Error Message!!";
    QTest::newRow("link to /dev/zero as new form data")
        << "new" << "%1/zero.lnk" << data + "%1/zero.lnk" << "Error Message!!";
    QTest::newRow("folder as old form data")
        << "old" << "%1/folder.dat" << data + "%1/folder.dat" << "Error Message!!";
}

void TestRun::inputsThatAreNoFiles()
{
    // Opening a FIFO waits for a writer and /dev/zero never ends: either would hang
    // the window for good (CTest's time limit ends such a run of this test).
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    name.replace("%1", dir->path());

    Job job = jobOn("ten.dat", "abler.dat");
    if (field == "new")
        job.newForm = name;
    else if (field == "old")
        job.oldForm = name;
    for (const QString& out : {job.out1, job.out3})
        QFile::remove(out);
    fillForm(*window, job);
    const QStringList form = formOf(*window);

    QElapsedTimer clock;
    clock.start();
    Outcome outcome;
    if (field == "control") {
        ModalWatcher watcher([name](QDialog* d) { acceptFileDialog(d, name); });
        window->readFromFileButton->click();
        QCOMPARE(watcher.dialogsHandled(), 1);
        outcome.boxes = watcher.boxes();
    } else {
        outcome = clickOk(*window);
    }
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString("took %1 ms").arg(clock.elapsed())));
    QCOMPARE(outcome.boxes.size(), size_t(1));
    QCOMPARE(outcome.boxes[0].text, message.replace("%1", dir->path()));
    QCOMPARE(outcome.boxes[0].caption, caption);
    QCOMPARE(formOf(*window), form);
    QCOMPARE(outcome.windowCaptions, QStringList());
    QVERIFY(!QFileInfo::exists(job.out1) && !QFileInfo::exists(job.out3));

    // The window answers afterwards: a job on a link to a regular file runs.
    QCOMPARE(run(jobOn("ten.lnk", "abler.dat")).windowCaptions, QStringList{"Result Window"});
}

void TestRun::outputNames_data()
{
    // The two output names as typed, in the folder of both data files (%1; also the
    // application folder and the current folder, so that "./" leads there too), and
    // the message; none for a job that runs. The new form's data are typed "ten.dat",
    // the old form's "%1/abler.dat".
    QTest::addColumn<QString>("out1");
    QTest::addColumn<QString>("out3");
    QTest::addColumn<QString>("message");
    const QString dataFile = "An output file can not be one of the score data files: ";
    const QString same = "The primary and the secondary output file must be different.";
    QTest::newRow("primary = new data, plain name")
        << "ten.dat" << "table.out" << dataFile + "%1/ten.dat";
    QTest::newRow("primary = new data, ./ form") << "./ten.dat" << "table.out"
                                                 << dataFile + "./ten.dat";
    QTest::newRow("primary = new data, absolute through ..")
        << "%1/folder/../ten.dat" << "table.out" << dataFile + "%1/folder/../ten.dat";
    QTest::newRow("secondary = a link to the old data")
        << "report.out" << "%1/abler.lnk" << dataFile + "%1/abler.lnk";
    QTest::newRow("both the same new file, plain and ./ form")
        << "same.out" << "./same.out" << same;
    QTest::newRow("secondary a dangling link to the primary")
        << "%1/same.out" << "%1/same.lnk" << same;
    QTest::newRow("both beside the data: runs") << "report.out" << "./table.out" << "";
}

void TestRun::outputNames()
{
    QFETCH(QString, out1);
    QFETCH(QString, out3);
    QFETCH(QString, message);
    const QString dataFiles[] = {path("ten.dat"), path("abler.dat")};
    const QString before[] = {readAll(dataFiles[0]), readAll(dataFiles[1])};
    const QString outputs[] = {path("report.out"), path("table.out"), path("same.out")};
    for (const QString& out : outputs)
        QFile::remove(out);

    Job job = jobOn("ten.dat", "abler.dat");
    job.newForm = "ten.dat";
    job.out1 = QString(out1).replace("%1", dir->path());
    job.out3 = QString(out3).replace("%1", dir->path());
    const QString oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir->path()));
    fillForm(*window, job);
    const Outcome outcome = clickOk(*window);
    QVERIFY(QDir::setCurrent(oldCwd));

    QCOMPARE(readAll(dataFiles[0]), before[0]);
    QCOMPARE(readAll(dataFiles[1]), before[1]);
    if (message.isEmpty()) {
        QCOMPARE(outcome.boxes.size(), size_t(0));
        QCOMPARE(outcome.windowTabs, std::vector<int>{2});
        QVERIFY(readAll(outputs[0]).startsWith("Job\r\n"));
        QVERIFY(readAll(outputs[1]).startsWith("*\r\n"));
    } else {
        QCOMPARE(outcome.boxes.size(), size_t(1));
        QCOMPARE(outcome.boxes[0].text, QString(message).replace("%1", dir->path()));
        QCOMPARE(outcome.boxes[0].caption, QString("Error Messages!"));
        QCOMPARE(outcome.windowCaptions, QStringList());
        for (const QString& out : outputs)
            QVERIFY2(!QFileInfo::exists(out), qPrintable(out));
    }
}

void TestRun::exactTiesPrintAsTheCLibraryRounds()
{
    // Binary ties round to the even digit, as printf rounds them, and a German
    // process locale changes no decimal point.
    Job job = jobOn("of128.dat", "of256.dat");
    job.SM = {"0.125", "0.03125"};
    Outcome outcome;
    {
        ProcessLocale german("de_DE.UTF-8");
        QVERIFY2(german.ok(), "the de_DE.UTF-8 locale is not installed");
        outcome = run(job);
    }
    QCOMPARE(outcome.boxes.size(), size_t(0));

    const QString report = readAll(job.out1);
    const QStringList lines = crlfLines(report);
    // W1 = 128 / 384 = 1/3; the smoothing values 0.125 and 0.03125 at 4 decimals.
    QVERIFY(report.contains("\r\r\nW1=0.333333\tKX=4\t"));
    QVERIFY(report.contains("\r\r\n  SM VALUES = 0.1250\t0.0312\t\r\r\n"));
    // The means: X 257/128, Y 596/256, V 128/128 and 309/256 = 1.20703125 (no tie).
    QVERIFY(lines.contains("MEAN      "
                           "        2.007812        2.328125        1.000000        1.207031"));
    // Score 0: 1/128 in group 1 and 2/256 in group 2.
    const QStringList cumulative = rowsAfter(
        report, "SCORE GROUP 1 ON X  GROUP 2 ON Y  GROUP S ON X  GROUP S ON Y", 0, 1);
    QCOMPARE(cumulative.value(0).left(5 + 13 + 14), "    0     0.007812      0.007812");
    // The smoothing value 0.125 at 2 decimals in both headers of the equivalents.
    QCOMPARE(report.count("UNSM    S=0.12    S=0.03\r\n"), 2);

    // The secondary file: the relative frequency 1/128 at score 0 in both groups.
    const QStringList table = crlfLines(readAll(job.out3));
    QCOMPARE(table.value(2).left(3 * 14),
             "      0.000000      0.007812      0.007812");
}

RUVA_TEST_MAIN(TestRun)
#include "tst_run.moc"
