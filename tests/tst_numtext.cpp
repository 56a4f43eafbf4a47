// Number texts of the output files: fixed and general notation as the C library
// writes them, whatever the process locale. Every expected text is worked out by
// hand from the exact binary value of its number (the dyadic ones are exact ties).
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>

#include "numtext.h"
#include "processlocale.h"
#include "testmain.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

class TestNumText : public QObject {
    Q_OBJECT

private slots:
    void fixed_data();
    void fixed();
    void general_data();
    void general();
    void longestFixedText();
};

void TestNumText::fixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // Exact ties go to the even digit.
    QTest::newRow("744.5 to even below") << 744.5 << 0 << "744";
    QTest::newRow("745.5 to even above") << 745.5 << 0 << "746";
    QTest::newRow("-88.125") << -88.125 << 2 << "-88.12";
    QTest::newRow("0.125") << 0.125 << 2 << "0.12";
    QTest::newRow("0.375") << 0.375 << 2 << "0.38";
    QTest::newRow("0.03125") << 0.03125 << 4 << "0.0312";
    QTest::newRow("mean 2613/128") << 20.4140625 << 6 << "20.414062";
    QTest::newRow("1/128") << 1.0 / 128 << 6 << "0.007812";
    QTest::newRow("31/128") << 31.0 / 128 << 6 << "0.242188";
    // Not ties: the binary value lies below the decimal halfway point.
    QTest::newRow("2.675 is 2.67499...") << 2.675 << 2 << "2.67";
    QTest::newRow("1.005 is 1.00499...") << 1.005 << 2 << "1.00";
    QTest::newRow("one third") << 1.0 / 3 << 6 << "0.333333";
    QTest::newRow("no point at 0 decimals") << 12.0 << 0 << "12";
    QTest::newRow("-999 at 4") << -999.0 << 4 << "-999.0000";
    QTest::newRow("1e20") << 1e20 << 2 << "100000000000000000000.00";
    // A negative zero, and a negative number that rounds to zero, keep the sign.
    QTest::newRow("-0.0") << -0.0 << 4 << "-0.0000";
    QTest::newRow("-1e-17") << -1e-17 << 4 << "-0.0000";
    QTest::newRow("+0.0") << 0.0 << 4 << "0.0000";
    QTest::newRow("nan") << std::nan("") << 4 << "nan";
    QTest::newRow("nan with its sign bit") << -std::nan("") << 4 << "nan";
    QTest::newRow("inf") << kInf << 6 << "inf";
    QTest::newRow("-inf") << -kInf << 2 << "-inf";
}

void TestNumText::fixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(fixedNumber(value, decimals), expected);
    // A German locale writes "0,12" through printf; the helper must not.
    ProcessLocale german("de_DE.UTF-8");
    QVERIFY2(german.ok(), "the de_DE.UTF-8 locale is not installed");
    QCOMPARE(fixedNumber(value, decimals), expected);
}

void TestNumText::general_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("2^-10: 0.0009765625, a tie to even") << 0.0009765625 << "0.000976562";
    QTest::newRow("0.75") << 0.75 << "0.75";
    QTest::newRow("one third") << 1.0 / 3 << "0.333333";
    QTest::newRow("one ninth") << 1.0 / 9 << "0.111111";
    QTest::newRow("1e-04 stays fixed") << 1e-4 << "0.0001";
    QTest::newRow("1e-05") << 1e-5 << "1e-05";
    QTest::newRow("1e-07") << 1e-7 << "1e-07";
    QTest::newRow("100000 stays fixed") << 100000.0 << "100000";
    QTest::newRow("1e+06") << 1e6 << "1e+06";
    QTest::newRow("123456789") << 123456789.0 << "1.23457e+08";
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("-1") << -1.0 << "-1";
    QTest::newRow("-0.0") << -0.0 << "-0";
    QTest::newRow("nan with its sign bit") << -std::nan("") << "nan";
    QTest::newRow("-inf") << -kInf << "-inf";
}

void TestNumText::general()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(generalNumber(value), expected);
    ProcessLocale german("de_DE.UTF-8");
    QVERIFY2(german.ok(), "the de_DE.UTF-8 locale is not installed");
    QCOMPARE(generalNumber(value), expected);
}

void TestNumText::longestFixedText()
{
    // DBL_MAX has 309 digits before the point: the text is written whole.
    const QString text = fixedNumber(-DBL_MAX, 6);
    QCOMPARE(text.size(), 1 + 309 + 1 + 6);
    QVERIFY(text.startsWith("-17976931348623157"));
    QVERIFY(text.endsWith(".000000"));
}

RUVA_TEST_MAIN(TestNumText)
#include "tst_numtext.moc"
