// File names typed without a folder.
#pragma once

#include <QString>

// A name that holds neither "/" nor a backslash lies in `folder`: the folder's
// absolute path, "/" and the name (even when the folder is the root). Any other
// name is returned as typed.
QString completedPath(const QString& name, const QString& folder);
