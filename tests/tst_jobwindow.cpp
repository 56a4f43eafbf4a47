// The job window as a user meets it: the form, its start values, the choosers,
// closing, and the form checks that turn the form into the job record.
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

#include "mainwidget.h"
#include "modal.h"
#include "processlocale.h"
#include "testmain.h"

// Each private slot below runs as one QtTest test function; a slot with a _data twin runs once per
// row that the twin adds, and reads that row's columns with QFETCH.
class TestJobWindow : public QObject {
    Q_OBJECT

private:
    // A form holding a complete job.
    static void fillComplete(mainWidget& w)
    {
        // Fills every line edit that readDataFromInterface requires, so a test can clear one field
        // and see that field alone cause a refusal.
        w.out1Edit->setText("report.txt");
        w.out3Edit->setText("table.txt");
        w.oldFormEdit->setText("old.dat");
        w.newFormEdit->setText("new.dat");
        w.titleEdit->setText("A job");
        w.w1Edit->setText("0.5");
        w.slimEdit->setText("0.0");
        // Two SM fields are filled to match the count of 2. The checks test reads them back as
        // SM[1] and SM[2], so smEdits[k] lands in SM[k + 1] and SM[0] is never filled.
        w.nsmSpin->setValue(2);
        w.smEdits[0]->setText("0.1");
        w.smEdits[1]->setText("0.5");
    }

private slots:
    void appFolder_data();
    void appFolder();
    void startState();
    void layoutRows();
    void choosers();
    void quitEndsLoop();
    void checks_data();
    void checks();
    void outputNameCompletion_data();
    void outputNameCompletion();
    void numberPrefixes_data();
    void numberPrefixes();
    void weight_data();
    void weight();
    void smoothingCount();
    void messageBoxes();
};

// The rows show that appFolder is the folder three levels above the executable's folder, stopping
// at the root. For example, /home/user/a/b goes up to /home, and /opt can climb no higher than /.
void TestJobWindow::appFolder_data()
{
    QTest::addColumn<QString>("exeDir");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bundle") << "/Applications/Tool.app/Contents/MacOS" << "/Applications";
    QTest::newRow("home") << "/home/user/a/b" << "/home";
    QTest::newRow("usr-local-bin") << "/usr/local/bin" << "/";
    QTest::newRow("above root") << "/opt" << "/";
}

void TestJobWindow::appFolder()
{
    QFETCH(QString, exeDir);
    QFETCH(QString, expected);
    mainWidget w(nullptr, nullptr, exeDir);
    QCOMPARE(w.appFolder, expected);
}

void TestJobWindow::startState()
{
    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    // Minimum, maximum and current size are all 660 by 480, so the window cannot be resized.
    QCOMPARE(w.size(), QSize(660, 480));
    QCOMPARE(w.minimumSize(), QSize(660, 480));
    QCOMPARE(w.maximumSize(), QSize(660, 480));
    for (QLineEdit* e : {w.out1Edit, w.newFormEdit, w.oldFormEdit, w.out3Edit, w.titleEdit,
                         w.w1Edit, w.slimEdit})
        QVERIFY(e->text().isEmpty());
    for (QLineEdit* e : w.smEdits)
        QVERIFY(e->text().isEmpty());
    // Each spin box's range and start value. The step is 1 for every one, and nsmSpin starts at 5,
    // not at its minimum.
    struct Spin { QSpinBox* spin; int min, max, value; };
    const Spin spins[] = {
        {w.totalScoreFieldSpin, 1, 2147483647, 1}, {w.commonItemFieldSpin, 1, 10, 1},
        {w.kxSpin, 1, 2147483647, 1}, {w.kySpin, 1, 2147483647, 1}, {w.kvSpin, 1, 1000, 1},
        {w.iwSpin, 0, 1000, 0}, {w.nsmSpin, 1, 8, 5},
    };
    for (const Spin& s : spins) {
        QCOMPARE(s.spin->minimum(), s.min);
        QCOMPARE(s.spin->maximum(), s.max);
        QCOMPARE(s.spin->value(), s.value);
        QCOMPARE(s.spin->singleStep(), 1);
    }
    // Before any read from the form, the job record holds -1 in its numeric fields, 0 in
    // extraFormatField and empty strings. The checks test relies on -1 to see which SM slots
    // stayed unfilled.
    QCOMPARE(w.jobData.KX, -1);
    QCOMPARE(w.jobData.NSM, -1);
    QCOMPARE(w.jobData.totalScoreField, -1);
    QCOMPARE(w.jobData.W1, -1.0);
    QCOMPARE(w.jobData.SLIM, -1.0);
    QCOMPARE(w.jobData.extraFormatField, 0);
    for (double sm : w.jobData.SM)
        QCOMPARE(sm, -1.0);
    QVERIFY(w.jobData.out1File.isEmpty() && w.jobData.title.isEmpty());
    // The reusable error box is a child of the window. The messageBoxes test shows it is the box
    // behind showErrorMsg.
    QCOMPARE(w.errorBox->parentWidget(), &w);
    QCOMPARE(w.oldFormEdit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(w.out3Edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void TestJobWindow::layoutRows()
{
    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    w.setWindowTitle("Equating Program -- RUVA 2.0");
    w.show();
    // Waits for the window to be exposed so the layout has set real widths and positions before
    // they are measured.
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // Label texts in the order of the rows, exact to the blank.
    QStringList labels;
    // The comparison below depends on findChildren returning the labels in the order they were
    // created. Labels that are blank after trimming are dropped first.
    const QList<QLabel*> all = w.findChildren<QLabel*>();
    for (QLabel* l : all)
        if (!l->text().trimmed().isEmpty())
            labels << l->text();
    const QStringList expected = {
        "Primary Output File : ", "New Form Data : ", "Old Form Data : ",
        "Secondary Output File : ", "Title for Job : ", "Total Score Field  : ",
        "Common Item Score Field  : ", "KX : ", "KY : ", "KV : ", "IW : ", "W1 : ", "SLIM : ",
        "Number of SM  Values : "};
    QCOMPARE(labels, expected);

    // The file-name fields of rows 1 to 4 and the title field end at the same place.
    const int titleRight = w.titleEdit->mapTo(&w, QPoint(w.titleEdit->width(), 0)).x();
    for (QLineEdit* e : {w.out1Edit, w.newFormEdit, w.oldFormEdit, w.out3Edit})
        QCOMPARE(e->mapTo(&w, QPoint(e->width(), 0)).x(), titleRight);

    for (QPushButton* b : {w.out1Button, w.newFormButton, w.oldFormButton, w.out3Button}) {
        QCOMPARE(b->text(), QString("..."));
        QVERIFY(b->isFlat());
        QCOMPARE(b->width(), 50);
    }
    const QList<QPushButton*> bottom = {w.readFromFileButton, w.okButton, w.quitButton};
    const QStringList bottomTexts = {"Read From File", "OK", "Quit"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(bottom[i]->text(), bottomTexts[i]);
        QCOMPARE(bottom[i]->size(), QSize(150, 35));
        // None of the three bottom buttons is the default button.
        QVERIFY(!bottom[i]->isDefault());
    }
    // Rows 6 to 8 are 660 pixels wide.
    for (QWidget* inRow : {static_cast<QWidget*>(w.totalScoreFieldSpin),
                           static_cast<QWidget*>(w.kxSpin), static_cast<QWidget*>(w.nsmSpin)}) {
        // qobject_cast gives null if the spin box's parent is not a QFrame, and QVERIFY then stops
        // the test before the width is read.
        auto* row = qobject_cast<QFrame*>(inRow->parentWidget());
        QVERIFY(row);
        QCOMPARE(row->width(), 660);
        QCOMPARE(row->frameStyle(), int(QFrame::WinPanel | QFrame::Sunken));
    }
    QCOMPARE(w.kxSpin->width(), 60);
    QCOMPARE(w.iwSpin->width(), 40);
    QCOMPARE(w.w1Edit->width(), 70);
    QCOMPARE(w.slimEdit->width(), 70);
    // A screenshot is saved only when RUVA_SCREENSHOT is set, to the path it names.
    if (!qEnvironmentVariableIsEmpty("RUVA_SCREENSHOT"))
        w.grab().save(qEnvironmentVariable("RUVA_SCREENSHOT"));
}

// Each of the four choosers is clicked twice: once with the dialog rejected, once with a real file
// accepted. The cwd is switched to a temporary folder because the dialog is expected to open
// there.
void TestJobWindow::choosers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chosen = dir.filePath("scores.dat");
    {
        QFile f(chosen);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Saved so the working directory can be put back after the loop.
    const QString oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));

    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    w.show();
    struct Case { QPushButton* button; QLineEdit* edit; const char* caption; };
    const Case cases[] = {
        {w.out1Button, w.out1Edit, "Choose an printed output file"},
        {w.out3Button, w.out3Edit, "Choose an output file"},
        {w.newFormButton, w.newFormEdit, "Choose a new form file"},
        {w.oldFormButton, w.oldFormEdit, "Choose a old form file"},
    };
    for (const Case& c : cases) {
        c.edit->setText("typed text");
        // Cancelled: the field keeps its text.
        QString caption, directory, filter, objectName;
        QWidget* parent = nullptr;
        {
            // The callback gets the modal dialog, records its caption, folder, filter, name and
            // parent, then rejects it. dialogsHandled confirms that exactly one dialog appeared.
            ModalWatcher watcher([&](QDialog* d) {
                auto* fd = qobject_cast<QFileDialog*>(d);
                QVERIFY(fd);
                caption = fd->windowTitle();
                directory = fd->directory().absolutePath();
                filter = fd->nameFilters().join(";;");
                objectName = fd->objectName();
                parent = fd->parentWidget();
                fd->reject();
            });
            c.button->click();
            QCOMPARE(watcher.dialogsHandled(), 1);
        }
        QCOMPARE(caption, QString(c.caption));
        // Canonical paths are compared so that a temporary path reached through a symbolic link
        // still matches.
        QCOMPARE(QDir(directory).canonicalPath(), QDir(dir.path()).canonicalPath());
        QCOMPARE(filter, QString("Text File (*)"));
        QCOMPARE(objectName, QString("open file dialog"));
        QCOMPARE(parent, &w);
        QCOMPARE(c.edit->text(), QString("typed text"));

        // Accepted: the chosen path replaces the text whole.
        {
            ModalWatcher watcher([&](QDialog* d) {
                // acceptFileDialog closes the dialog with the chosen file. The field must then
                // hold that file, checked by canonical path.
                acceptFileDialog(d, chosen);
            });
            c.button->click();
        }
        QCOMPARE(QFileInfo(c.edit->text()).canonicalFilePath(), QFileInfo(chosen).canonicalFilePath());
    }
    QDir::setCurrent(oldCwd);
}

// The loop runs twice: pass 0 calls close(), pass 1 clicks Quit. Both must end the application's
// event loop.
void TestJobWindow::quitEndsLoop()
{
    // The Quit button and the close box close the window; as the last window that
    // quits on close, it ends the event loop.
    for (int viaButton = 0; viaButton < 2; ++viaButton) {
        auto* w = new mainWidget(nullptr, nullptr, "/a/b/c/d");
        fillComplete(*w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->testAttribute(Qt::WA_QuitOnClose));
        QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
        // A zero-delay timer fires only once exec has started the loop, so the close happens
        // inside a running loop.
        QTimer::singleShot(0, w, [w, viaButton] {
            if (viaButton)
                w->quitButton->click();
            else
                w->close();
        });
        // If closing fails to end the loop, this timer ends it with 7. The comparison with 0 then
        // fails instead of the test hanging.
        QTimer::singleShot(3000, qApp, [] { QCoreApplication::exit(7); });  // safety net
        const int result = QCoreApplication::exec();
        QCOMPARE(result, 0);
        QVERIFY(!w->isVisible());
        delete w;
    }
}

// There is one row per required field, each expecting the missing-parameters message. The "none"
// row clears nothing and expects success with no message.
void TestJobWindow::checks_data()
{
    // Which field is emptied, and the message the check gives.
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("message");
    const QString missing = "Please input all the necessary parameters.";
    for (const char* f : {"out1", "out3", "old", "new", "title", "w1", "slim"})
        QTest::newRow(f) << f << missing;
    QTest::newRow("none") << "" << "";
}

void TestJobWindow::checks()
{
    QFETCH(QString, emptied);
    QFETCH(QString, message);
    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    fillComplete(w);
    const QMap<QString, QLineEdit*> edits = {
        {"out1", w.out1Edit}, {"out3", w.out3Edit}, {"old", w.oldFormEdit},
        {"new", w.newFormEdit}, {"title", w.titleEdit}, {"w1", w.w1Edit}, {"slim", w.slimEdit}};
    if (!emptied.isEmpty())
        edits[emptied]->clear();
    // The title is set to a marker so the test can see whether a refused form writes into the
    // record.
    data record = w.jobData;
    record.title = "untouched";
    ModalWatcher watcher;
    // Returns 0 when the form is accepted and 1 when it is refused.
    const int result = w.readDataFromInterface(&record);
    if (message.isEmpty()) {
        QCOMPARE(result, 0);
        QCOMPARE(int(watcher.boxes().size()), 0);
        QCOMPARE(record.title, QString("A job"));
        QCOMPARE(record.W1, 0.5);
        QCOMPARE(record.NSM, 2);
        QCOMPARE(record.SM[1], 0.1);
        QCOMPARE(record.SM[2], 0.5);
        // With NSM 2, slots past SM[2] keep -1.
        QCOMPARE(record.SM[3], -1.0);
        QCOMPARE(record.oldFormFile, QString("old.dat"));  // data files stay as typed
    } else {
        QCOMPARE(result, 1);
        QCOMPARE(int(watcher.boxes().size()), 1);
        const SeenBox& box = watcher.boxes()[0];
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, QString("Error Messages!"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The box from a failed check has no parent, unlike the reusable errorBox.
        QCOMPARE(box.parent, nullptr);
        QCOMPARE(box.buttons, QStringList{"OK"});
        // A missing field refuses the form before the record is written. A refused W1, by
        // contrast, is still stored (see the weight test).
        QCOMPARE(record.title, QString("untouched"));
    }
}

// A bare output name, with no slash or backslash, is prefixed with appFolder and a slash, leading
// blanks included. With appFolder "/", report.txt becomes //report.txt. A name holding either
// separator is kept as typed.
void TestJobWindow::outputNameCompletion_data()
{
    QTest::addColumn<QString>("exeDir");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain name") << "/a/b/c/d" << "report.txt" << "/a/report.txt";
    QTest::newRow("leading blanks") << "/a/b/c/d" << "  report.txt" << "/a/  report.txt";
    QTest::newRow("root folder") << "/usr/local/bin" << "report.txt" << "//report.txt";
    QTest::newRow("slash") << "/a/b/c/d" << "out/report.txt" << "out/report.txt";
    QTest::newRow("backslash") << "/a/b/c/d" << "out\\report.txt" << "out\\report.txt";
    QTest::newRow("absolute") << "/a/b/c/d" << "/tmp/r.txt" << "/tmp/r.txt";
}

void TestJobWindow::outputNameCompletion()
{
    QFETCH(QString, exeDir);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    mainWidget w(nullptr, nullptr, exeDir);
    fillComplete(w);
    w.out1Edit->setText(typed);
    // The ".tab" suffix survives completion, so out3File is the completed name plus ".tab".
    w.out3Edit->setText(typed + ".tab");  // the two outputs must differ
    data record = w.jobData;
    QCOMPARE(w.readDataFromInterface(&record), 0);
    QCOMPARE(record.out1File, expected);
    QCOMPARE(record.out3File, expected + ".tab");
}

// Each row gives the value of the longest leading number, with a point as decimal separator and
// leading white space skipped. The value is 0 when no number starts the text, as in "abc", "-" or
// a single blank.
void TestJobWindow::numberPrefixes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "0.25" << 0.25;
    QTest::newRow("trailing text") << "0.5abc" << 0.5;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("one blank") << " " << 0.0;
    QTest::newRow("leading blanks") << "  \t-1" << -1.0;
    QTest::newRow("exponent") << "1e-2x" << 0.01;
    QTest::newRow("comma is no separator") << "0,5" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
}

void TestJobWindow::numberPrefixes()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // A German process locale must not change how a point is read.
    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    fillComplete(w);
    w.w1Edit->setText(text);
    // The first SM field gets the same text, so both W1 and SM[1] are checked with the same
    // parsing.
    w.smEdits[0]->setText(text);
    data record = w.jobData;
    {
        // The read runs while the process locale is German, where a comma is the decimal
        // separator. If that locale is missing, the test fails instead of passing silently.
        ProcessLocale german("de_DE.UTF-8");
        QVERIFY2(german.ok(), "the de_DE.UTF-8 locale is not installed");
        QCOMPARE(w.readDataFromInterface(&record), 0);
    }
    QCOMPARE(record.W1, value);
    QCOMPARE(record.SM[1], value);
}

// Any non-finite W1 is refused, including 1e999, which overflows to infinity. Negative values and
// values above 1 are accepted.
void TestJobWindow::weight_data()
{
    // W1 as typed, the value the record then holds, and whether the form is refused.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("W1");
    QTest::addColumn<bool>("refused");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("nan") << "nan" << std::numeric_limits<double>::quiet_NaN() << true;
    QTest::newRow("inf") << "inf" << inf << true;
    QTest::newRow("-inf") << "-inf" << -inf << true;
    QTest::newRow("too large for a double") << "1e999" << inf << true;
    QTest::newRow("negative: left for the run to derive") << "-1" << -1.0 << false;
    QTest::newRow("above one") << "1.2" << 1.2 << false;
}

void TestJobWindow::weight()
{
    QFETCH(QString, text);
    QFETCH(double, W1);
    QFETCH(bool, refused);
    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    fillComplete(w);
    w.w1Edit->setText(text);
    data record = w.jobData;
    ModalWatcher watcher;
    QCOMPARE(w.readDataFromInterface(&record), refused ? 1 : 0);
    QCOMPARE(int(watcher.boxes().size()), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(watcher.boxes()[0].text, QString("W1 must be a finite number."));
        QCOMPARE(watcher.boxes()[0].caption, QString("Error Messages!"));
    }
    // QCOMPARE treats two NaNs as equal, so the nan row can compare the stored value too.
    QCOMPARE(record.W1, W1);  // filled, also when refused
    QCOMPARE(record.title, QString("A job"));
}

// Each case sets the SM fields, NSM, SLIM, KX and KV on a fresh window, then checks the result
// code, any message and the SM slots. Limits shown: KX at most 151, KV at most 51, SLIM at most
// 0.5, with NaN refused and negatives allowed.
void TestJobWindow::smoothingCount()
{
    struct Case {
        QStringList fields;  // the eight SM fields
        int nsm;
        const char* slim;
        int kx, kv;
        const char* message;  // empty: success
    };
    const Case cases[] = {
        {{"1", "2", "", "4"}, 2, "0", 10, 5, ""},
        {{"1", "2", "", "4"}, 3, "0", 10, 5, "The number of SM value is not correct."},
        {{}, 1, "0", 10, 5, "The number of SM value is not correct."},
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, 8, "0", 10, 5, ""},
        {{" ", "2"}, 2, "0", 10, 5, ""},
        {{"1"}, 1, "0", 151, 51, ""},
        {{"1"}, 1, "0", 152, 5, "The maximum scores are too large: KX and KY can be at most 151 and KV at most 51."},
        {{"1"}, 1, "0", 10, 52, "The maximum scores are too large: KX and KY can be at most 151 and KV at most 51."},
        {{"1"}, 1, "0.5", 10, 5, ""},
        {{"1"}, 1, "-3", 10, 5, ""},
        {{"1"}, 1, "0.51", 10, 5, "SLIM must be a number not greater than 0.5."},
        {{"1"}, 1, "nan", 10, 5, "SLIM must be a number not greater than 0.5."},
    };
    for (const Case& c : cases) {
        mainWidget w(nullptr, nullptr, "/a/b/c/d");
        fillComplete(w);
        for (int k = 0; k < 8; ++k)
            w.smEdits[k]->setText(c.fields.value(k));
        w.nsmSpin->setValue(c.nsm);
        w.slimEdit->setText(c.slim);
        w.kxSpin->setValue(c.kx);
        w.kvSpin->setValue(c.kv);
        // An earlier fill with five values must not survive.
        data record = w.jobData;
        for (int k = 1; k <= 8; ++k)
            record.SM[k] = 9.0;
        ModalWatcher watcher;
        const int result = w.readDataFromInterface(&record);
        const QString expected = c.message;
        QCOMPARE(result, expected.isEmpty() ? 0 : 1);
        if (expected.isEmpty()) {
            QCOMPARE(int(watcher.boxes().size()), 0);
        } else {
            QCOMPARE(int(watcher.boxes().size()), 1);
            QCOMPARE(watcher.boxes()[0].text, expected);
        }
        // filled counts the leading non-empty fields, which is the count the check compares with
        // NSM. For {"1","2","","4"}, filled is 2, so SM[3] to SM[8] must be -1. That includes
        // SM[4], even though its field holds "4", and every slot preset to 9.
        int filled = 0;
        while (filled < 8 && !c.fields.value(filled).isEmpty())
            ++filled;
        for (int k = filled + 1; k <= 8; ++k)
            QCOMPARE(record.SM[k], -1.0);
        // SM[0] is never written.
        QCOMPARE(record.SM[0], -1.0);
        // NSM is stored even when the count check refuses the form.
        QCOMPARE(record.NSM, c.nsm);
    }
}

// showErrorMsg reuses the window's own errorBox, with an Information icon and "Error Message!!" as
// caption. showMessage shows a parentless Critical box with the same caption as the form checks.
void TestJobWindow::messageBoxes()
{
    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    w.show();
    ModalWatcher watcher;
    // The text holds characters outside Latin-1 so that both kinds of box are shown to pass it
    // through unchanged.
    const QString outside = QString::fromUtf8("path \u0416/\u00e9");
    w.showErrorMsg("first");
    w.showErrorMsg(outside);
    w.showMessage(outside);
    QCOMPARE(int(watcher.boxes().size()), 3);
    const SeenBox& a = watcher.boxes()[0];
    const SeenBox& b = watcher.boxes()[1];
    const SeenBox& c = watcher.boxes()[2];
    QCOMPARE(a.box, w.errorBox);
    QCOMPARE(b.box, w.errorBox);  // the same box, reused
    QCOMPARE(a.caption, QString("Error Message!!"));
    QCOMPARE(a.icon, QMessageBox::Information);
    QCOMPARE(a.parent, &w);
    QCOMPARE(a.buttons, QStringList{"OK"});
    QCOMPARE(b.text, outside);
    // The reused box keeps a minimum size of at least 200 by 80.
    QVERIFY(w.errorBox->minimumWidth() >= 200 && w.errorBox->minimumHeight() >= 80);
    QCOMPARE(c.caption, QString("Error Messages!"));
    QCOMPARE(c.icon, QMessageBox::Critical);
    QCOMPARE(c.parent, nullptr);
    QCOMPARE(c.text, outside);  // shown unchanged, characters outside Latin-1 too
    QCOMPARE(c.buttons, QStringList{"OK"});
}

RUVA_TEST_MAIN(TestJobWindow)
#include "tst_jobwindow.moc"
