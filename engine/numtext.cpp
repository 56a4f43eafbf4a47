#include "numtext.h"

#include <charconv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// The "C" locale, made once: QApplication sets the process locale from the
// environment, and a German locale would otherwise read "0,5" as a number.
locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return loc;
}

// Room for the longest text either notation can give: a sign, the 309 integer
// digits of DBL_MAX in fixed notation, the point and the decimals.
constexpr int kMaxNumberText = 1 + (DBL_MAX_10_EXP + 1) + 1 + kMaxFixedDecimals;

// std::to_chars with a precision formats as printf does in the C locale, correctly
// rounded, without consulting any locale.
QString cFormatted(double value, std::chars_format format, int precision)
{
    if (std::isnan(value))
        return QStringLiteral("nan");  // to_chars would write "-nan" for a negative one
    char text[kMaxNumberText];
    const std::to_chars_result r =
        std::to_chars(text, text + sizeof text, value, format, precision);
    if (r.ec != std::errc())
        return QString();  // cannot happen: the buffer holds the longest text
    return QString::fromLatin1(text, int(r.ptr - text));
}

}  // namespace

double toDoublePrefix(const QString& text)
{
    // The text is taken as Latin-1, as the old library's conversion did; characters
    // outside Latin-1 cannot be part of a number and end the prefix anyway.
    const QByteArray bytes = text.toLatin1();
    return strtod_l(bytes.constData(), nullptr, cLocale());
}

QString fixedNumber(double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    else if (decimals > kMaxFixedDecimals)
        decimals = kMaxFixedDecimals;
    return cFormatted(value, std::chars_format::fixed, decimals);
}

QString generalNumber(double value)
{
    return cFormatted(value, std::chars_format::general, 6);
}
