// Number texts read the way the C library's strtod reads them.
#pragma once

#include <QString>

// Skips leading white space, reads the longest prefix that forms a number with a
// point as the decimal separator (whatever the process locale), ignores the rest,
// and gives 0.0 when no number begins the text.
double toDoublePrefix(const QString& text);
