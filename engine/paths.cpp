#include "paths.h"

#include <QDir>

QString completedPath(const QString& name, const QString& folder)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return name;
    return QDir(folder).absolutePath() + "/" + name;
}
