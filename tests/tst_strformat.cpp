// The text cells of the fixed-layout output: padding, alignment and the texts left
// unchanged.
#include <QtTest>

#include "mainwidget.h"
#include "testmain.h"

// Data-driven test of mainWidget::strFormat: each row of cells_data is one call with text, width,
// fill and side, plus the exact string it must return.
class TestStrFormat : public QObject {
    Q_OBJECT

private slots:
    void cells_data();
    void cells();
};

// Padding happens only when the text is shorter than the width, the side is L, l, R or r, and the
// fill is not code 0. Every other row expects the text back unchanged. For example, "ab" with
// width 5, fill '*' and side L gives three stars, then "ab".
void TestStrFormat::cells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QChar>("fill");
    QTest::addColumn<QChar>("side");
    QTest::addColumn<QString>("expected");

    const QChar blank(' ');
    QTest::newRow("L pads in front") << "abcd" << 8 << blank << QChar('L') << "    abcd";
    QTest::newRow("l pads in front") << "abcd" << 8 << blank << QChar('l') << "    abcd";
    QTest::newRow("R pads behind") << "abcd" << 8 << blank << QChar('R') << "abcd    ";
    QTest::newRow("r pads behind") << "abcd" << 8 << blank << QChar('r') << "abcd    ";
    QTest::newRow("other fill") << "ab" << 5 << QChar('*') << QChar('L') << "***ab";
    QTest::newRow("empty text") << "" << 5 << blank << QChar('R') << "     ";
    QTest::newRow("exactly the width") << "abcd" << 4 << blank << QChar('L') << "abcd";
    QTest::newRow("longer, L") << "abcdef" << 4 << blank << QChar('L') << "abcdef";
    QTest::newRow("longer, R") << "abcdef" << 4 << blank << QChar('R') << "abcdef";
    QTest::newRow("width 0") << "ab" << 0 << blank << QChar('L') << "ab";
    QTest::newRow("negative width") << "ab" << -3 << blank << QChar('R') << "ab";
    QTest::newRow("fill of code 0") << "ab" << 5 << QChar(0) << QChar('L') << "ab";
    QTest::newRow("side x") << "ab" << 5 << blank << QChar('x') << "ab";
    QTest::newRow("side C") << "ab" << 5 << blank << QChar('C') << "ab";
    // The width counts UTF-16 code units: é is one unit, so width 3 adds two blanks.
    QTest::newRow("Latin-1 letter is one unit")
        << QString::fromUtf8("\u00e9") << 3 << blank << QChar('L') << QString::fromUtf8("  \u00e9");
    // A character outside the Basic Multilingual Plane is a surrogate pair of two units, so width
    // 3 adds only one blank.
    QTest::newRow("surrogate pair is two units")
        << QString::fromUtf8("\U0001D11E") << 3 << blank << QChar('L')
        << QString::fromUtf8(" \U0001D11E");
}

void TestStrFormat::cells()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QChar, fill);
    QFETCH(QChar, side);
    QFETCH(QString, expected);
    // strFormat is a member, so each row builds a widget with no parents.
    mainWidget w(nullptr, nullptr, "/a/b/c/d");
    QCOMPARE(w.strFormat(text, width, fill, side), expected);
}

RUVA_TEST_MAIN(TestStrFormat)
#include "tst_strformat.moc"
