// Printing the current document to a PDF file through the print dialog: sheets,
// page ranges, the position of the first line, tabs, long lines and cancelling.
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QtTest>

#include "modal.h"
#include "resultwin.h"
#include "testmain.h"

namespace {

// One word that pdftotext found, in points from the sheet's top left corner.
struct Word {
    QString text;
    double xMin, yMin, xMax;
};
using Sheet = QList<Word>;

// The words of every sheet of a PDF file, as poppler's pdftotext lays them out.
QList<Sheet> readSheets(const QString& pdf)
{
    QProcess tool;
    tool.start("pdftotext", {"-bbox", pdf, "-"});
    tool.waitForFinished();
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    QList<Sheet> sheets;
    static const QRegularExpression item(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
        "yMax=\"[\\d.]+\">([^<]*)</word>");
    for (auto m = item.globalMatch(html); m.hasNext();) {
        const auto hit = m.next();
        if (hit.captured(0) == "<page ")
            sheets.append(Sheet());
        else if (!sheets.isEmpty())
            sheets.last().append(
                {hit.captured(4), hit.captured(1).toDouble(), hit.captured(2).toDouble(),
                 hit.captured(3).toDouble()});
    }
    return sheets;
}

QStringList textsOf(const Sheet& sheet)
{
    QStringList texts;
    for (const Word& w : sheet)
        texts << w.text;
    return texts;
}

// The words "L<from>" to "L<to>", one line each.
QStringList numberedLines(int from, int to)
{
    QStringList lines;
    for (int i = from; i <= to; ++i)
        lines << QString("L%1").arg(i);
    return lines;
}

// A whole A4 sheet without margins, so that a printer unit of the screen's
// resolution sits at a known place on the sheet.
const QPageLayout kSheet(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));

constexpr double kPointsPerInch = 72.0;
constexpr int kMargin = 10;

QFont documentFont()
{
    QFont font("Monaco", 9);
    font.setStyleHint(QFont::Monospace);
    return font;
}

}  // namespace

class TestPrint : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    int linesPerPage = 0;     // lines that fit on one page
    double pointsPerUnit = 0; // one printer unit on the sheet

    // Prints the window's current document through its Print action; the dialog is
    // accepted with the given page range (0, 0: all pages) and the PDF written to pdf.
    void print(TextEdit& w, const QString& pdf, int from, int to)
    {
        ModalWatcher watcher([=, &w](QDialog* d) {
            auto* dialog = qobject_cast<QPrintDialog*>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->parentWidget(), &w);
            QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
            d->accept();
            QPrinter* printer = dialog->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            printer->setPageLayout(kSheet);
            if (from > 0) {
                printer->setPrintRange(QPrinter::PageRange);
                printer->setFromTo(from, to);
            }
        });
        actionOf(w, "filePrint")->trigger();
        QCOMPARE(watcher.dialogsHandled(), 1);
        QVERIFY(watcher.boxes().empty());
    }

    // Prints all pages into a PDF file of the given name and reads its sheets back.
    QList<Sheet> printAll(TextEdit& w, const QString& name)
    {
        const QString pdf = dir.filePath(name);
        print(w, pdf, 0, 0);
        return readSheets(pdf);
    }

private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void firstLineAndTabs();
    void wrappedDocument();
    void cancelled();
};

void TestPrint::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
             "pdftotext (poppler-utils) reads the printed PDF files");
    // The page-break rule: a line starts on the page while 10 + y <= H - 10, with
    // y = k * L for the k-th line (from 0), so a page holds (H - 20) / L + 1 lines.
    QPrinter sheet(QPrinter::ScreenResolution);
    sheet.setOutputFormat(QPrinter::PdfFormat);
    sheet.setPageLayout(kSheet);
    const int lineSpacing = QFontMetrics(documentFont(), &sheet).lineSpacing();
    linesPerPage = (sheet.height() - 2 * kMargin) / lineSpacing + 1;
    pointsPerUnit = kPointsPerInch / sheet.resolution();
    QVERIFY(linesPerPage > 10);
}

void TestPrint::pages_data()
{
    // A document of whole pages of numbered lines; which lines each sheet holds.
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("sheetPages");
    QTest::newRow("one page") << 1 << 0 << 0 << QList<int>{1};
    QTest::newRow("three pages") << 3 << 0 << 0 << QList<int>{1, 2, 3};
    QTest::newRow("three pages, range 2 to 2") << 3 << 2 << 2 << QList<int>{2};
    QTest::newRow("five pages, range 2 to 3") << 5 << 2 << 3 << QList<int>{2, 3};
    QTest::newRow("four pages, range 1 to 2") << 4 << 1 << 2 << QList<int>{1, 2};
    QTest::newRow("two pages, range 2 to 9") << 2 << 2 << 9 << QList<int>{2};
}

void TestPrint::pages()
{
    QFETCH(int, pages);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, sheetPages);
    const int n = linesPerPage;
    const QString file = dir.filePath("doc.txt");
    writeBytes(file, numberedLines(1, pages * n).join('\n').toUtf8());
    TextEdit w(nullptr, nullptr, file, 1);
    const QString pdf = dir.filePath(QString("pages-%1-%2-%3.pdf").arg(pages).arg(from).arg(to));
    print(w, pdf, from, to);

    const QList<Sheet> sheets = readSheets(pdf);
    QCOMPARE(sheets.size(), sheetPages.size());
    for (int s = 0; s < sheets.size(); ++s) {
        const int page = sheetPages[s];
        QCOMPARE(textsOf(sheets[s]), numberedLines((page - 1) * n + 1, page * n));
        QVERIFY(qAbs(sheets[s].first().yMin - kMargin * pointsPerUnit) < 0.5);
    }
}

void TestPrint::firstLineAndTabs()
{
    // The first line 10 units from the top and left edges; a tab expanded to the
    // next stop of eight characters; a line wider than the sheet runs to its edge
    // (where pdftotext stops reading it) without wrapping.
    const QString file = dir.filePath("tabs.txt");
    const QByteArray wide(150, 'W');
    writeBytes(file, "first\nab\tX\n" + wide + "\nlast");
    TextEdit w(nullptr, nullptr, file, 1);
    const QList<Sheet> sheets = printAll(w, "tabs.pdf");
    QCOMPARE(sheets.size(), 1);
    const Sheet& words = sheets[0];
    QCOMPARE(words.size(), 5);
    QCOMPARE(textsOf(words).mid(0, 3), QStringList({"first", "ab", "X"}));
    QCOMPARE(words[4].text, QString("last"));
    const double margin = kMargin * pointsPerUnit;
    QVERIFY(qAbs(words[0].xMin - margin) < 0.5);
    QVERIFY(qAbs(words[0].yMin - margin) < 0.5);

    QPrinter sheet(QPrinter::ScreenResolution);
    sheet.setOutputFormat(QPrinter::PdfFormat);
    const double advance = QFontMetricsF(documentFont(), &sheet).horizontalAdvance('x');
    QVERIFY(qAbs(words[2].xMin - words[1].xMin - 8 * advance * pointsPerUnit) < 1.0);
    QCOMPARE(words[2].yMin, words[1].yMin);
    QVERIFY(words[3].text.startsWith("WWW"));
    const double sheetWidth = QPageSize(QPageSize::A4).size(QPageSize::Point).width();
    QVERIFY(words[3].xMax > sheetWidth - advance * pointsPerUnit);
    const double lineStep = words[1].yMin - words[0].yMin;
    QVERIFY(qAbs(words[4].yMin - words[3].yMin - lineStep) < 0.01);
}

void TestPrint::wrappedDocument()
{
    // A new document wraps at the editor's width; it prints one line per paragraph.
    // Twenty words are wider than the editor of a 600-pixel window and narrower
    // than the sheet.
    TextEdit w(nullptr, nullptr, QString(), 0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    actionOf(w, "fileNew")->trigger();
    QTextEdit* e = currentOf(w);
    e->setPlainText(QString("word ").repeated(20) + "\nend");
    QCoreApplication::processEvents();
    QVERIFY(e->document()->firstBlock().layout()->lineCount() > 1);  // shown wrapped
    const QList<Sheet> sheets = printAll(w, "wrapped.pdf");
    QCOMPARE(sheets.size(), 1);
    const Sheet& words = sheets[0];
    QCOMPARE(words.size(), 21);
    QCOMPARE(words.last().text, QString("end"));
    QCOMPARE(words[19].yMin, words[0].yMin);  // the whole paragraph on the first line
    QVERIFY(words.last().yMin > words[0].yMin);
}

void TestPrint::cancelled()
{
    const QString file = dir.filePath("short.txt");
    writeBytes(file, "one line\n");
    TextEdit w(nullptr, nullptr, file, 1);
    print(w, dir.filePath("ranged.pdf"), 1, 1);

    // The next dialog starts from a printer's defaults, and cancelling prints nothing.
    const QString pdf = dir.filePath("cancelled.pdf");
    QPrinter::PrintRange range = QPrinter::PageRange;
    ModalWatcher watcher([&](QDialog* d) {
        auto* dialog = qobject_cast<QPrintDialog*>(d);
        QVERIFY(dialog);
        range = dialog->printer()->printRange();
        dialog->printer()->setOutputFileName(pdf);
        d->reject();
    });
    actionOf(w, "filePrint")->trigger();
    QCOMPARE(watcher.dialogsHandled(), 1);
    QCOMPARE(range, QPrinter::AllPages);
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(watcher.boxes().empty());
}

RUVA_TEST_MAIN(TestPrint)
#include "tst_print.moc"
