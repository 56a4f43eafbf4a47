#include "paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Where a name leads: the canonical path of an existing file; for one that does not
// exist, the canonical path of the folder it would be created in and its own name,
// through the target of a dangling symbolic link; the cleaned absolute path when
// not even the folder exists.
QString resolvedPath(const QString& path)
{
    QFileInfo info(path);
    // A dangling link leads on to its target; the bound ends a loop of links.
    for (int links = 0; links < 40 && !info.exists() && info.isSymLink(); ++links)
        info.setFile(info.symLinkTarget());
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = info.absoluteDir().canonicalPath();
    if (!folder.isEmpty())
        return QDir(folder).filePath(info.fileName());
    return QDir::cleanPath(info.absoluteFilePath());
}

}  // namespace

QString completedPath(const QString& name, const QString& folder)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return name;
    return QDir(folder).absolutePath() + "/" + name;
}

bool isRegularFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool sameFile(const QString& a, const QString& b)
{
    return resolvedPath(a) == resolvedPath(b);
}
