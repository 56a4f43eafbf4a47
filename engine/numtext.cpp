#include "numtext.h"

#include <clocale>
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

}  // namespace

double toDoublePrefix(const QString& text)
{
    // The text is taken as Latin-1, as the old library's conversion did; characters
    // outside Latin-1 cannot be part of a number and end the prefix anyway.
    const QByteArray bytes = text.toLatin1();
    return strtod_l(bytes.constData(), nullptr, cLocale());
}
