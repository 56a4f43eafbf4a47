// File names: typed without a folder, and where a name leads on disk.
#pragma once

#include <QString>

// A name that holds neither "/" nor a backslash lies in `folder`: the folder's
// absolute path, "/" and the name (even when the folder is the root). Any other
// name is returned as typed.
QString completedPath(const QString& name, const QString& folder);

// True when the name leads, through any symbolic links, to a regular file. A FIFO,
// a device or a folder is none: opening one can wait for ever, and reading one may
// never end.
bool isRegularFile(const QString& path);

// True when both names lead to the same file: symbolic links, "." and ".." resolved.
// A name that does not exist yet leads to the place where it would be created, so
// two such names that would create one file are the same too.
bool sameFile(const QString& a, const QString& b);
