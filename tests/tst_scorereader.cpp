// The score data reader: record and field rules, the scores it accepts, every
// failure with its message and box, name completion, and lines that span the
// reader's chunks.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <utility>

#include "mainwidget.h"
#include "modal.h"
#include "scorereader.h"
#include "testmain.h"

namespace {

// Which message box a data row expects from the read; NoBox also means the read must return status
// 0 and set the count.
enum Box { NoBox, ErrorBox, CriticalBox };

const char kOpenFailed[] = "Can not open the file: %1";
const char kBadFormat[] = "The file format is not right.";
const char kReadFailed[] = "Error when Reading %1";

// Preset into the count before each read, so a failing read is checked to leave the count as it
// was.
constexpr int kUnchangedCount = -7;
// Every cell is filled with this before a read, so verifyTable's demand of 0 in unexpected cells
// checks that the reader clears every cell it does not count.
constexpr int kStaleCell = 99;

// "s,v s,v ...": the scores of the records expected in the table.
using Tally = std::map<std::pair<int, int>, int>;
// Each "s,v" pair adds one to the key (s,v), so repeats sum: "1,2 1,2 3,0" gives {(1,2):2,
// (3,0):1}, and an empty string gives an empty tally.
Tally tallyOf(const QString& scores)
{
    Tally t;
    for (const QString& pair : scores.split(' ', Qt::SkipEmptyParts)) {
        const QStringList sv = pair.split(',');
        ++t[{sv[0].toInt(), sv[1].toInt()}];
    }
    return t;
}

QByteArray repeated(const QByteArray& piece, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

}  // namespace

class TestScoreReader : public QObject {
    Q_OBJECT

private:
    // Writes into the shared temporary folder, truncating a file of the same name, and stops the
    // whole run through qFatal if the open or the full write fails; the returned path is what the
    // messages contain.
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Fields start at values a read never produces, status -1 and kUnchangedCount, so a read that
    // leaves them untouched is noticed.
    struct Outcome {
        int status = -1;
        int count = kUnchangedCount;
        std::vector<SeenBox> boxes;
    };

    Outcome read(const QString& name, ScoreTable& table, int maxScore, int maxCommon)
    {
        // Stale values make cells the reader fails to reset show up in verifyTable.
        for (auto& row : table)
            for (int& cell : row)
                cell = kStaleCell;
        Outcome out;
        // The watcher is created before RREAD so that every box opened during the read is
        // recorded, then copied out once the read returns.
        ModalWatcher watcher;
        out.status = w_->RREAD(name, table, &out.count, maxScore, maxCommon);
        out.boxes = watcher.boxes();
        return out;
    }

    // The table holds exactly the expected records, every other cell 0.
    static void verifyTable(const ScoreTable& table, const Tally& expected)
    {
        // Each table index is turned into a score through ruva::scoreAt and looked up in the
        // tally; missing pairs must hold 0.
        for (int row = 0; row < ruva::kScoreRows; ++row) {
            for (int col = 0; col < ruva::kCommonCols; ++col) {
                const auto it = expected.find({ruva::scoreAt(row), ruva::scoreAt(col)});
                const int want = it == expected.end() ? 0 : it->second;
                if (table[row][col] != want)
                    QFAIL(qPrintable(QString("cell [%1][%2] holds %3, expected %4")
                                         .arg(row).arg(col).arg(table[row][col]).arg(want)));
            }
        }
    }

    // Exactly one box must be seen for an error, and it must offer only OK; the two kinds differ
    // in the box object, the parent, the caption and the icon.
    void verifyBox(const Outcome& out, int box, const QString& text)
    {
        if (box == NoBox) {
            QCOMPARE(int(out.boxes.size()), 0);
            return;
        }
        QCOMPARE(int(out.boxes.size()), 1);
        const SeenBox& seen = out.boxes[0];
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.buttons, QStringList{"OK"});
        // An ErrorBox is the widget's own errorBox parented to the widget, while a CriticalBox has
        // no parent.
        if (box == ErrorBox) {
            QCOMPARE(seen.box, w_->errorBox);
            QCOMPARE(seen.parent, static_cast<QWidget*>(w_));
            QCOMPARE(seen.caption, QString("Error Message!!"));
            QCOMPARE(seen.icon, QMessageBox::Information);
        } else {
            QCOMPARE(seen.parent, nullptr);
            QCOMPARE(seen.caption, QString("Error Messages!"));
            QCOMPARE(seen.icon, QMessageBox::Critical);
        }
    }

    // One folder for the whole run: it serves as the app folder, and files of the same name are
    // overwritten between rows.
    QTemporaryDir dir_;
    mainWidget* w_ = nullptr;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void records_data();
    void records();
    void chunkBoundaries();
    void names_data();
    void names();
    void readError();
    void secondFileFails();
};

void TestScoreReader::initTestCase()
{
    QVERIFY(dir_.isValid());
    w_ = new mainWidget(nullptr, nullptr, "/a/b/c/d");
    // Plain file names are looked up in the app folder, so pointing it at the temporary folder
    // lets names() place files there.
    w_->appFolder = dir_.path();
    w_->show();
}

void TestScoreReader::cleanupTestCase()
{
    delete w_;
}

void TestScoreReader::records_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("totalField");
    QTest::addColumn<int>("commonField");
    QTest::addColumn<int>("maxScore");
    QTest::addColumn<int>("maxCommon");
    QTest::addColumn<QString>("counted");  // the records expected in the table
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("message");  // %1 stands for the file's path

    // Most rows: identifier, total score, common-item score, responses; maxima 10 and 5.
    auto row = [](const char* name, const QByteArray& content, const QString& counted,
                  int box = NoBox, const QString& message = QString(), int totalField = 2,
                  int commonField = 3, int maxScore = 10, int maxCommon = 5) {
        QTest::newRow(name) << content << totalField << commonField << maxScore << maxCommon
                            << counted << box << message;
    };

    // Line ends.
    row("LF", "a 3 1 x\nb 2 0 y\n", "3,1 2,0");
    row("no final LF", "a 3 1 x\nb 2 0 y", "3,1 2,0");
    // A final empty line is itself a bad record: the record before it is already in the table, yet
    // the status is 1 and the count stays unchanged.
    row("final empty line", "a 3 1 x\n\n", "3,1", CriticalBox, kReadFailed);
    row("empty line inside", "a 3 1\n\nb 2 0\n", "3,1", CriticalBox, kReadFailed);
    row("line of blanks", "a 3 1\n \t  \nb 2 0\n", "3,1", CriticalBox, kReadFailed);
    row("only a line feed", "\n", "", CriticalBox, kReadFailed);
    // An empty file is no error: status 0, count 0, all cells 0.
    row("empty file", "", "");
    row("CR LF", "a 3 1 x\r\nb 2 0 y\r\n", "3,1 2,0");
    row("CR LF, none at the end", "a 3 1\r\nb 2 0", "3,1 2,0");
    row("lone CR", "a 3 1 x\rb 2 0 y\r", "3,1 2,0");
    row("mixed line ends", "a 3 1\rb 2 0\r\nc 1 1\nd 0 0", "3,1 2,0 1,1 0,0");
    // The lone CR ends the first line, and the CR LF that follows forms an empty line.
    row("CR CR LF is an empty line", "a 3 1\r\r\nb 2 0\r\n", "3,1", CriticalBox, kReadFailed);
    row("CR before the last field ends", "a 3 1\r x\n", "3,1", CriticalBox, kReadFailed);

    // Separators and positions.
    row("leading blanks and tabs", " \t a\t\t3  \t 1   x\n\t\tb 2\t0\n", "3,1 2,0");
    // Positions are 1-based field numbers: field 3 holds the total 3 and field 2 the common score
    // 1.
    row("positions swapped", "a 1 3\n", "3,1", NoBox, "", 3, 2);
    row("first and last fields", "4 x y 2\n", "4,2", NoBox, "", 1, 4);
    // "a 3 1" fills fields 1 to 3 and the 250 copies of "1 " fields 4 to 253, so 7 is field 254
    // and 4 is field 255.
    row("score fields after many", "a 3 1 " + repeated("1 ", 250) + "7 4\n", "7,4", NoBox, "",
        254, 255);
    // 125 copies of "1 0 " make 500 characters of responses after the score fields.
    row("500-character record", "a 6 2 " + repeated("1 0 ", 125) + "\nb 5 2\n", "6,2 5,2");
    // 2 × kScoreReadChunk characters of responses make the first line span at least two chunks.
    row("line over several chunks",
        "a 6 2 " + repeated("10", int(ruva::kScoreReadChunk)) + "\nb 5 2\n", "6,2 5,2");
    row("identifier over a chunk", repeated("x", int(ruva::kScoreReadChunk) + 5) + " 6 2\n",
        "6,2", NoBox, "", 2, 3);

    // The two fields as numbers.
    row("plus sign and leading zeros", "a +7 003\n", "7,3");
    row("many leading zeros", "a 00000000000000000000009 -0\n", "9,0");
    // The no-break space, vertical tab and form feed separate fields, unlike the byte in the next
    // row.
    row("no-break space and vertical tab", "a \xa0" "3\x0b \x0c" "1\xa0\n", "3,1");
    row("next line is no white space", "a 3\x85 1\n", "", CriticalBox, kReadFailed);
    row("letter", "a 3x 1\n", "", CriticalBox, kReadFailed);
    row("letter in the common field", "a 3 b\n", "", CriticalBox, kReadFailed);
    row("decimal point", "a 3.0 1\n", "", CriticalBox, kReadFailed);
    row("sign alone", "a - 1\n", "", CriticalBox, kReadFailed);
    row("two signs", "a +-3 1\n", "", CriticalBox, kReadFailed);
    row("missing common field", "a 3\n", "", CriticalBox, kReadFailed);
    row("missing total field", "a\n", "", CriticalBox, kReadFailed);
    // Numbers outside int fail as read errors, while 2147483647 itself parses and is then rejected
    // by the bounds check.
    row("above 2147483647", "a 2147483648 1\n", "", CriticalBox, kReadFailed);
    row("below -2147483648", "a -2147483649 1\n", "", CriticalBox, kReadFailed);
    row("far above the range", "a 1 99999999999999999999\n", "", CriticalBox, kReadFailed);
    row("2^64 + 5", "a 18446744073709551621 1\n", "", CriticalBox, kReadFailed);
    row("bad field before a bad score", "a -1 x\n", "", CriticalBox, kReadFailed);

    // Bounds.
    row("-1 in the twelfth record", repeated("a 1 2\n", 11) + "a -1 4\na 1 2\n",
        repeated("1,2 ", 11), ErrorBox,
        "One of the following scores read from %1 for person 12 is out of bounds : -1,4");
    row("maxScore + 1", "a 10 5\na 11 0\n", "10,5", ErrorBox,
        "One of the following scores read from %1 for person 2 is out of bounds : 11,0");
    row("maxCommon + 1", "a 0 6\n", "", ErrorBox,
        "One of the following scores read from %1 for person 1 is out of bounds : 0,6");
    row("negative common score", "a 0 -3\n", "", ErrorBox,
        "One of the following scores read from %1 for person 1 is out of bounds : 0,-3");
    row("2147483647", "a 2147483647 1\n", "", ErrorBox,
        "One of the following scores read from %1 for person 1 is out of bounds : 2147483647,1");
    row("-2147483648", "a 1 -2147483648\n", "", ErrorBox,
        "One of the following scores read from %1 for person 1 is out of bounds : 1,-2147483648");
    // Raising the maxima lets 152 and 52 in, yet 153 and 53 fail even with maxima of 1000, so the
    // table's size bounds the scores apart from the maxima.
    row("the table's highest scores", "a 152 52\na 0 0\n", "152,52 0,0", NoBox, "", 2, 3,
        152, 52);
    row("beyond the table", "a 153 0\n", "", ErrorBox,
        "One of the following scores read from %1 for person 1 is out of bounds : 153,0", 2, 3,
        1000, 1000);
    row("beyond the table's columns", "a 0 53\n", "", ErrorBox,
        "One of the following scores read from %1 for person 1 is out of bounds : 0,53", 2, 3,
        1000, 1000);

    // Field positions.
    row("equal positions", "a 3 1\n", "", ErrorBox, kBadFormat, 2, 2);
    // With no record read, equal positions raise no format error.
    row("equal positions, empty file", "", "", NoBox, "", 2, 2);
    row("negative position", "a 3 1\n", "", ErrorBox, kBadFormat, -1, 3);
}

void TestScoreReader::records()
{
    QFETCH(QByteArray, content);
    QFETCH(int, totalField);
    QFETCH(int, commonField);
    QFETCH(int, maxScore);
    QFETCH(int, maxCommon);
    QFETCH(QString, counted);
    QFETCH(int, box);
    QFETCH(QString, message);

    const QString path = write("scores.dat", content);
    w_->jobData.totalScoreField = totalField;
    w_->jobData.commonItemField = commonField;
    ScoreTable table;
    const Outcome out = read(path, table, maxScore, maxCommon);

    const Tally expected = tallyOf(counted);
    // Success is status 0 with the count equal to the records listed, while any box means status 1
    // with the count left alone.
    QCOMPARE(out.status, box == NoBox ? 0 : 1);
    if (box == NoBox)
        QCOMPARE(out.count, int(counted.split(' ', Qt::SkipEmptyParts).size()));
    else
        QCOMPARE(out.count, kUnchangedCount);
    verifyTable(table, expected);
    // Only messages containing %1 get the file's path; kBadFormat is compared as it stands.
    verifyBox(out, box, message.contains("%1") ? message.arg(path) : message);
}

// A line end, a number or a CR LF pair split between two chunks reads as in one piece.
void TestScoreReader::chunkBoundaries()
{
    w_->jobData.totalScoreField = 2;
    w_->jobData.commonItemField = 3;
    // The tail mixes CR LF, lone CR and LF line ends and ends in an empty line, so a split can
    // fall inside a CR LF pair, a number or a line end.
    const QByteArray tail = "b 12 3\r\nc 7 2\rd 4 1\r\ne 10 0\n\n";
    const Tally expected = tallyOf("1,1 12,3 7,2 4,1 10,0");
    // The first record is exactly before bytes long, so the chunk ends split bytes into the tail;
    // at split 7 the chunk ends between the CR and the LF of "b 12 3\r\n".
    for (int split = 0; split <= tail.size(); ++split) {
        // One first record that fills the first chunk up to the split point.
        const int before = int(ruva::kScoreReadChunk) - split;
        const QByteArray first = QByteArray(before - 5, 'x') + " 1 1\n";
        const QString path = write("split.dat", first + tail);
        ScoreTable table;
        const Outcome out = read(path, table, 20, 5);
        const QByteArray where = "split before byte " + QByteArray::number(split);
        // The final empty line is the sixth record and fails; the five before it count.
        QVERIFY2(out.status == 1 && out.boxes.size() == 1, where);
        QVERIFY2(out.boxes[0].text == QString(kReadFailed).arg(path), where);
        verifyTable(table, expected);
        // A QFAIL inside verifyTable leaves only that helper, so the loop checks for failure here
        // to stop and name the split point.
        if (QTest::currentTestFailed())
            QFAIL(where);
    }
    // A file that ends with a CR exactly at the chunk's end.
    const QString path = write("split.dat", QByteArray(int(ruva::kScoreReadChunk) - 5, 'x') +
                                                " 1 1\r");
    ScoreTable table;
    const Outcome out = read(path, table, 20, 5);
    QCOMPARE(out.status, 0);
    QCOMPARE(out.count, 1);
    verifyTable(table, tallyOf("1,1"));
}

void TestScoreReader::names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // the path the reader opens; %1 the app folder, %2 cwd
    QTest::addColumn<bool>("exists");

    // A plain name is looked up in the app folder, and a name with a slash or backslash is opened
    // as typed, relative to the current folder.
    QTest::newRow("plain name, in the app folder") << "in-app.dat" << "%1/in-app.dat" << true;
    QTest::newRow("plain name, missing") << "nosuch.dat" << "%1/nosuch.dat" << false;
    QTest::newRow("with a folder, relative to cwd") << "sub/in-cwd.dat" << "sub/in-cwd.dat" << true;
    QTest::newRow("with a backslash, used as typed") << "back\\slash.dat" << "back\\slash.dat"
                                                     << true;
    QTest::newRow("missing folder") << "nosuch/x.dat" << "nosuch/x.dat" << false;
    // A folder opens as nothing readable and gives the open error.
    QTest::newRow("a folder") << "%2/sub" << "%2/sub" << false;
}

void TestScoreReader::names()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, exists);

    // The app folder and the current folder differ; each file exists only where the
    // name should lead.
    QTemporaryDir cwd;
    QVERIFY(cwd.isValid());
    const QString oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(cwd.path()));
    QVERIFY(QDir(cwd.path()).mkdir("sub"));
    const QByteArray record = "a 3 1\n";
    write("in-app.dat", record);
    for (const char* name : {"sub/in-cwd.dat", "back\\slash.dat"}) {
        QFile f(cwd.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(record);
    }

    w_->jobData.totalScoreField = 2;
    w_->jobData.commonItemField = 3;
    auto placed = [&](QString name, const QString& appFolder) {
        return name.replace("%1", appFolder).replace("%2", cwd.path());
    };
    // The typed name goes into newFormFile and is passed to the reader; the check below shows the
    // reader leaves that field as typed.
    w_->jobData.newFormFile = placed(typed, dir_.path());
    ScoreTable table;
    const Outcome out = read(w_->jobData.newFormFile, table, 10, 5);
    // The old current folder is restored straight after the read, before any QCOMPARE can end the
    // test early.
    QVERIFY(QDir::setCurrent(oldCwd));

    QCOMPARE(w_->jobData.newFormFile, placed(typed, dir_.path()));  // as typed
    // The expected path uses the app folder's absolute form, since that is the form the error
    // message carries.
    const QString path = placed(shown, QDir(dir_.path()).absolutePath());
    if (exists) {
        QCOMPARE(out.status, 0);
        QCOMPARE(out.count, 1);
        verifyTable(table, tallyOf("3,1"));
        verifyBox(out, NoBox, QString());
    } else {
        QCOMPARE(out.status, 1);
        QCOMPARE(out.count, kUnchangedCount);
        verifyTable(table, Tally());
        verifyBox(out, ErrorBox, QString(kOpenFailed).arg(path));
    }
}

// A file that opens but cannot be read is not taken for an empty one.
void TestScoreReader::readError()
{
    // Only runs where opening succeeds and reading fails; elsewhere the test is skipped.
    const QString unreadable = "/proc/self/mem";  // reading at offset 0 fails
    QFile probe(unreadable);
    // The probe opens unbuffered so the one-byte read tries the device itself.
    if (!probe.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        QSKIP("no /proc/self/mem here");
    char byte;
    if (probe.read(&byte, 1) >= 0)
        QSKIP("/proc/self/mem reads here");
    probe.close();

    w_->jobData.totalScoreField = 2;
    w_->jobData.commonItemField = 3;
    ScoreTable table;
    const Outcome out = read(unreadable, table, 10, 5);
    QCOMPARE(out.status, 1);
    QCOMPARE(out.count, kUnchangedCount);
    verifyTable(table, Tally());
    verifyBox(out, CriticalBox, QString(kReadFailed).arg(unreadable));
}

// The new form's table and count stay as read when the old form's file fails.
void TestScoreReader::secondFileFails()
{
    // Maxima 5 and 2: the new form's scores fit, but the old form's second record has 9 above 5.
    w_->jobData.totalScoreField = 2;
    w_->jobData.commonItemField = 3;
    const QString newForm = write("new.dat", "a 3 1\nb 4 1\n");
    const QString oldForm = write("old.dat", "a 3 1\nb 9 1\n");
    ScoreTable table1;
    ScoreTable table2;
    const Outcome first = read(newForm, table1, 5, 2);
    const Outcome second = read(oldForm, table2, 5, 2);
    QCOMPARE(first.status, 0);
    QCOMPARE(first.count, 2);
    verifyTable(table1, tallyOf("3,1 4,1"));
    QCOMPARE(second.status, 1);
    QCOMPARE(second.count, kUnchangedCount);
    // The old form's first record stays in its table, while the new form's table and count from
    // the earlier read stay as read.
    verifyTable(table2, tallyOf("3,1"));
    verifyBox(second, ErrorBox,
              "One of the following scores read from " + oldForm +
                  " for person 2 is out of bounds : 9,1");
}

RUVA_TEST_MAIN(TestScoreReader)
#include "tst_scorereader.moc"
