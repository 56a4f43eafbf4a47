// Number texts read and written the way the C library reads and writes them, in the
// C locale whatever the process locale is.
#pragma once

#include <QString>

// Skips leading white space, reads the longest prefix that forms a number with a
// point as the decimal separator (whatever the process locale), ignores the rest,
// and gives 0.0 when no number begins the text.
double toDoublePrefix(const QString& text);

// The most decimals fixedNumber writes; the output has no use for more.
constexpr int kMaxFixedDecimals = 17;

// Fixed notation with the given decimals (0 to kMaxFixedDecimals), as C's "%.*f":
// the exact binary value rounded to nearest with ties to even (744.5 gives "744",
// 0.125 at 2 decimals "0.12"), the sign of a negative zero kept ("-0.0000").
QString fixedNumber(double value, int decimals);

// General notation with six significant digits, as C's "%g": 0.75, 0.333333, 1e-05,
// 1.23457e+08, 0.000976562 (a tie, to even), -0.
QString generalNumber(double value);

// Both write a nan as "nan" whatever its sign bit, and infinities as "inf", "-inf".
