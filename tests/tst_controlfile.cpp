// "Read From File": control files loaded into the job form through the file
// dialog, the form they leave and the message each shows.
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "form.h"
#include "mainwidget.h"
#include "modal.h"
#include "testmain.h"

namespace {

// A job that every case varies, one line per entry.
const QStringList kBaseLines = {
    "r.out", "x.dat", "y.dat", "t.out", "Job", "2 3", "40 41 15 3 0 -1 0.0", "0.05 0.25 1.0",
};

// What each line of the job above puts into the form ("key=value").
const QStringList kSetByLine[8] = {
    {"out1=r.out"},
    {"new=x.dat"},
    {"old=y.dat"},
    {"out3=t.out"},
    {"title=Job"},
    {"total=2", "common=3"},
    {"kx=40", "ky=41", "kv=15", "nsm=3", "iw=0", "w1=-1", "slim=0.0"},
    {"sm1=0.05", "sm2=0.25", "sm3=1.0"},
};

// What lines 1 to n of the job above put into the form.
QStringList setUpTo(int n)
{
    QStringList set;
    for (int line = 0; line < n; ++line)
        set += kSetByLine[line];
    return set;
}

QByteArray joined(const QStringList& lines, const char* lineEnd, bool endLast = true)
{
    QByteArray text = lines.join(lineEnd).toUtf8();
    if (endLast && !lines.isEmpty())
        text += lineEnd;
    return text;
}

// The job above with some lines replaced (line numbers from 1).
QByteArray baseWith(const QMap<int, QString>& replaced)
{
    QStringList lines = kBaseLines;
    for (auto it = replaced.begin(); it != replaced.end(); ++it)
        lines[it.key() - 1] = it.value();
    return joined(lines, "\n");
}

// The form with the given key=value entries applied in order.
QStringList applied(QStringList form, const QStringList& changes)
{
    for (const QString& change : changes) {
        const QString key = change.section('=', 0, 0) + "=";
        for (QString& entry : form)
            if (entry.startsWith(key))
                entry = change;
    }
    return form;
}

// A form that holds a value in every field, none of which a case's file writes.
void fillDistinct(mainWidget& w)
{
    w.out1Edit->setText("o1");
    w.newFormEdit->setText("nf");
    w.oldFormEdit->setText("of");
    w.out3Edit->setText("o3");
    w.titleEdit->setText("t");
    for (QSpinBox* s : {w.totalScoreFieldSpin, w.commonItemFieldSpin, w.iwSpin})
        s->setValue(7);
    w.kxSpin->setValue(70);
    w.kySpin->setValue(71);
    w.kvSpin->setValue(72);
    w.nsmSpin->setValue(5);
    w.w1Edit->setText("0.7");
    w.slimEdit->setText("0.1");
    for (int k = 0; k < 8; ++k)
        w.smEdits[k]->setText(QString("s%1").arg(k + 1));
}

// Clicks "Read From File", chooses the path in the file dialog, and returns the
// message boxes the reader showed.
std::vector<SeenBox> load(mainWidget& w, const QString& path)
{
    ModalWatcher watcher([path](QDialog* d) { acceptFileDialog(d, path); });
    w.readFromFileButton->click();
    if (watcher.dialogsHandled() != 1)
        qWarning("the file dialog was not seen");
    return watcher.boxes();
}

}  // namespace

class TestControlFile : public QObject {
    Q_OBJECT

private slots:
    void dialogCancelled();
    void files_data();
    void files();
    void unreadableFile();
    void formChecksAfterLoading();
    void exampleJob();
};

void TestControlFile::dialogCancelled()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));

    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    fillDistinct(w);
    w.show();
    const QStringList before = formOf(w);
    QString caption, directory, filter, objectName;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QWidget* parent = nullptr;
    ModalWatcher watcher([&](QDialog* d) {
        if (auto* fd = qobject_cast<QFileDialog*>(d)) {
            caption = fd->windowTitle();
            directory = fd->directory().absolutePath();
            filter = fd->nameFilters().join(";;");
            objectName = fd->objectName();
            mode = fd->fileMode();
            parent = fd->parentWidget();
        }
        d->reject();
    });
    w.readFromFileButton->click();
    QDir::setCurrent(oldCwd);

    QCOMPARE(watcher.dialogsHandled(), 1);
    QCOMPARE(caption, QString("Read the information from a control file"));
    QCOMPARE(QDir(directory).canonicalPath(), QDir(dir.path()).canonicalPath());
    QCOMPARE(filter, QString("Text File (*)"));
    QCOMPARE(objectName, QString("open file dialog"));
    QCOMPARE(mode, QFileDialog::ExistingFile);
    QCOMPARE(parent, &w);
    QCOMPARE(int(watcher.boxes().size()), 0);
    QCOMPARE(formOf(w), before);
}

void TestControlFile::files_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("changes");  // on top of fillDistinct's form
    QTest::addColumn<QString>("message");      // %1 stands for the chosen path; empty: none

    const QString formatFields = "Error: when reading format fields.";
    const QString tooFewSm = "The number of SM value is not right.";
    const QString tooShort = "The format of the control file (%1) is not correct.";

    QTest::newRow("the job") << baseWith({}) << setUpTo(8) << "";

    // Lines 1 to 4 lose every blank and keep tabs; the title keeps its blanks.
    QTest::newRow("file names and title")
        << baseWith({{1, " out put.txt "}, {2, "new\tform.dat"}, {3, "o l d.dat"},
                     {4, "\t sec .out"}, {5, "  A  title\t "}})
        << (setUpTo(8) << "out1=output.txt" << "new=new\tform.dat" << "old=old.dat"
                       << "out3=\tsec.out" << "title=  A  title\t ")
        << "";
    QTest::newRow("empty title") << baseWith({{5, ""}}) << (setUpTo(8) << "title=") << "";

    // Line 6: two whole numbers, anywhere on the line, clamped by the spin boxes.
    QTest::newRow("line 6 one number")
        << baseWith({{6, "4"}}) << (setUpTo(5) << "total=4") << formatFields;
    QTest::newRow("line 6 a fraction first")
        << baseWith({{6, "2.0 3"}}) << setUpTo(5) << formatFields;
    QTest::newRow("line 6 a fraction second")
        << baseWith({{6, "4 3.0"}}) << (setUpTo(5) << "total=4") << formatFields;
    QTest::newRow("line 6 empty") << baseWith({{6, ""}}) << setUpTo(5) << formatFields;
    QTest::newRow("line 6 beyond 32 bits")
        << baseWith({{6, "2147483648 3"}}) << setUpTo(5) << formatFields;
    QTest::newRow("line 6 largest 32-bit number")
        << baseWith({{6, "2147483647 3"}}) << (setUpTo(8) << "total=2147483647") << "";
    QTest::newRow("line 6 clamped")
        << baseWith({{6, "0 12"}}) << (setUpTo(8) << "total=1" << "common=10") << "";
    QTest::newRow("line 6 signs")
        << baseWith({{6, "+3 4"}}) << (setUpTo(8) << "total=3" << "common=4") << "";
    QTest::newRow("line 6 negative")
        << baseWith({{6, "-3 -4"}}) << (setUpTo(8) << "total=1" << "common=1") << "";
    QTest::newRow("line 6 spread out, third field ignored")
        << baseWith({{6, " \t 5 \t\t 6   x"}}) << (setUpTo(8) << "total=5" << "common=6") << "";

    // Line 7: KX KY KV NSM IW W1 SLIM by position; bad numbers give 0, then the minimum.
    QTest::newRow("line 7 indented with a tab")
        << baseWith({{7, "\t40 41 15 3 0 -1 0.0"}}) << setUpTo(8) << "";
    QTest::newRow("line 7 indented with blanks, tabs between")
        << baseWith({{7, "   40\t41 \t 15  3 0 -1 0.0  "}}) << setUpTo(8) << "";
    QTest::newRow("line 7 abc as KX")
        << baseWith({{7, "abc 41 15 3 0 -1 0.0"}}) << (setUpTo(8) << "kx=1") << "";
    QTest::newRow("line 7 1.5 as KV")
        << baseWith({{7, "40 41 1.5 3 0 -1 0.0"}}) << (setUpTo(8) << "kv=1") << "";
    QTest::newRow("line 7 -1 as IW")
        << baseWith({{7, "40 41 15 3 -1 -1 0.0"}}) << (setUpTo(8) << "iw=0") << "";
    QTest::newRow("line 7 above the ranges")
        << baseWith({{7, "40 41 1001 3 1001 -1 0.0"}})
        << (setUpTo(8) << "kv=1000" << "iw=1000") << "";
    QTest::newRow("line 7 9 as NSM: eight values")
        << baseWith({{7, "40 41 15 9 0 -1 0.0"}, {8, "1 2 3 4 5 6 7 8 9"}})
        << (setUpTo(7) << "nsm=8" << "sm1=1" << "sm2=2" << "sm3=3" << "sm4=4" << "sm5=5"
                       << "sm6=6" << "sm7=7" << "sm8=8")
        << "";
    QTest::newRow("line 7 W1 and SLIM kept as written")
        << baseWith({{7, "40 41 15 3 0 .5x 1e-2"}}) << (setUpTo(8) << "w1=.5x" << "slim=1e-2")
        << "";
    QTest::newRow("line 7 five fields only")
        << baseWith({{7, "40 41 15 3 0"}}) << (setUpTo(8) << "w1=" << "slim=") << "";
    QTest::newRow("line 7 empty: every number at its minimum")
        << baseWith({{7, ""}, {8, "0.5"}})
        << (setUpTo(6) << "kx=1" << "ky=1" << "kv=1" << "nsm=1" << "iw=0" << "w1=" << "slim="
                       << "sm1=0.5")
        << "";

    // Line 8: as many values as NSM; the SM fields after NSM keep their texts.
    QTest::newRow("line 8 too few values")
        << baseWith({{8, "0.05 0.25"}}) << (setUpTo(8) << "sm3=") << tooFewSm;
    QTest::newRow("line 8 empty")
        << baseWith({{8, ""}}) << (setUpTo(7) << "sm1=") << tooFewSm;
    QTest::newRow("line 8 too many values, indented")
        << baseWith({{8, " \t0.05 0.25 1.0 7 8"}}) << setUpTo(8) << "";

    // Fewer than eight lines, more than eight.
    QTest::newRow("empty file") << QByteArray() << QStringList() << tooShort;
    QTest::newRow("seven lines") << joined(kBaseLines.mid(0, 7), "\n") << setUpTo(7) << tooShort;
    QTest::newRow("seven lines, last one empty")
        << joined(kBaseLines.mid(0, 6) << "", "\n")
        << (setUpTo(6) << "kx=1" << "ky=1" << "kv=1" << "nsm=1" << "iw=0" << "w1=" << "slim=")
        << tooShort;
    QTest::newRow("eight lines, the last without a line end")
        << joined(kBaseLines, "\n", false) << setUpTo(8) << "";
    QTest::newRow("ten lines")
        << joined(kBaseLines + QStringList{"1 2 3", "anything"}, "\n") << setUpTo(8) << "";

    // Line ends.
    QTest::newRow("CR LF") << joined(kBaseLines, "\r\n") << setUpTo(8) << "";
    QTest::newRow("lone CR") << joined(kBaseLines, "\r", false) << setUpTo(8) << "";
    QTest::newRow("CR CR LF is two line ends")
        << QByteArray("r.out\r\r\nx.dat\ny.dat\nt.out\nJob\n2 3\n40 41 15 3 0 -1 0.0\n")
        << (setUpTo(4) << "new=" << "old=x.dat" << "out3=y.dat" << "title=t.out")
        << formatFields;
    {
        // The reader takes 4096 characters at a time: a title that puts the CR of its
        // CR LF at the end of the first piece and the LF at the start of the next.
        const QString title(4095 - joined(kBaseLines.mid(0, 4), "\r\n").size(), 'T');
        QTest::newRow("CR LF split between two pieces of reading")
            << joined(kBaseLines.mid(0, 4) << title << kBaseLines.mid(5), "\r\n")
            << (setUpTo(8) << "title=" + title) << "";
    }
    QTest::newRow("locale encoding")
        << baseWith({{5, QString::fromUtf8("F\u00f6rm \u0416")}})
        << (setUpTo(8) << QString::fromUtf8("title=F\u00f6rm \u0416")) << "";
}

void TestControlFile::files()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, changes);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("job.ctl");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), qint64(content.size()));
    }

    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    fillDistinct(w);
    w.show();
    const QStringList expected = applied(formOf(w), changes);
    const std::vector<SeenBox> boxes = load(w, path);

    QCOMPARE(formOf(w), expected);
    if (message.isEmpty()) {
        QCOMPARE(int(boxes.size()), 0);
    } else {
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes[0].text, message.contains("%1") ? message.arg(path) : message);
        QCOMPARE(boxes[0].caption, QString("Error Messages!"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    }
}

void TestControlFile::unreadableFile()
{
    // A socket exists as a file but cannot be opened for reading, whatever the
    // process's privileges (file permissions do not stop root).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("job.ctl");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    QVERIFY(size_t(native.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    if (bound != 0)
        ::close(fd);
    QCOMPARE(bound, 0);

    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    fillDistinct(w);
    w.show();
    const QStringList before = formOf(w);
    const std::vector<SeenBox> boxes = load(w, path);
    ::close(fd);

    QCOMPARE(int(boxes.size()), 1);
    QCOMPARE(boxes[0].text, "Can't read the control file -- " + path);
    QCOMPARE(formOf(w), before);
}

void TestControlFile::formChecksAfterLoading()
{
    // What the reader leaves is judged only when the form is checked for a run.
    // The form shows five smoothing values before the file (with NSM 3) is loaded.
    struct Case {
        const char* name;
        QByteArray content;
        bool clearSm4And5;    // the user clears the two fields after loading
        const char* message;  // of the form checks; empty: they pass
    };
    const Case cases[] = {
        {"W1 and SLIM missing", baseWith({{7, "40 41 15 3 0"}}), true,
         "Please input all the necessary parameters."},
        {"SM fields 4 and 5 kept", baseWith({}), false, "The number of SM value is not correct."},
        {"SM fields 4 and 5 cleared", baseWith({}), true, ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("job.ctl");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();

        mainWidget w(nullptr, nullptr, "/a/b/c/d");
        fillDistinct(w);
        for (int k = 5; k < 8; ++k)
            w.smEdits[k]->clear();
        w.show();
        QVERIFY2(load(w, path).empty(), c.name);
        if (c.clearSm4And5) {
            w.smEdits[3]->clear();
            w.smEdits[4]->clear();
        }

        data record = w.jobData;
        ModalWatcher watcher;
        const QString message = c.message;
        QVERIFY2(w.readDataFromInterface(&record) == (message.isEmpty() ? 0 : 1), c.name);
        if (message.isEmpty()) {
            QCOMPARE(int(watcher.boxes().size()), 0);
            QCOMPARE(record.NSM, 3);
            QCOMPARE(record.SM[3], 1.0);
            QCOMPARE(record.SM[4], -1.0);
        } else {
            QCOMPARE(int(watcher.boxes().size()), 1);
            QCOMPARE(watcher.boxes()[0].text, message);
        }
    }
}

void TestControlFile::exampleJob()
{
    // The example job of examples/: its form, and the record the form checks make.
    const QString path = QDir::cleanPath(RUVA_TEST_DATA "/../../examples/sample.ctl");
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));

    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    w.show();
    QVERIFY(load(w, path).empty());
    const QStringList expected = {
        "out1=./report.out", "new=./new-form.dat", "old=./old-form.dat", "out3=./table.out",
        "title=Sample job: forms X and Y, 40 items, internal anchor of 15",
        "total=2", "common=3", "kx=40", "ky=40", "kv=15", "nsm=3", "iw=0", "w1=-1",
        "slim=0.0", "sm1=0.05", "sm2=0.25", "sm3=1.0", "sm4=", "sm5=", "sm6=", "sm7=", "sm8=",
    };
    QCOMPARE(formOf(w), expected);

    data record = w.jobData;
    ModalWatcher watcher;
    QCOMPARE(w.readDataFromInterface(&record), 0);
    QCOMPARE(int(watcher.boxes().size()), 0);
    // Names with a folder part stay as written: relative to the folder the job runs in.
    QCOMPARE(record.out1File, QString("./report.out"));
    QCOMPARE(record.out3File, QString("./table.out"));
    QCOMPARE(record.newFormFile, QString("./new-form.dat"));
    QCOMPARE(record.oldFormFile, QString("./old-form.dat"));
    QCOMPARE(record.KX, 40);
    QCOMPARE(record.KV, 15);
    QCOMPARE(record.W1, -1.0);
    QCOMPARE(record.SLIM, 0.0);
    QCOMPARE(record.SM[2], 0.25);
}

RUVA_TEST_MAIN(TestControlFile)
#include "tst_controlfile.moc"
