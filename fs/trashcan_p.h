// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "descriptor.h"
#include "trash.h"

#include <QByteArray>
#include <QString>

// The trash folders, found and opened: shared by what puts entries into
// them and what takes entries out.
namespace Trash::Detail {

// A trash folder, open, with its files/ and info/.
struct OpenCan
{
    Can can;
    Descriptor root;
    Descriptor files;
    Descriptor info;
};

QByteArray bytesOf(const QString &path);

// The trash for entries of the folder, made if missing, and the folder's
// real path; -errno, or -ENOENT for no trash.
int openCanFor(int folder, const QString &folderPath, OpenCan *open, QByteArray *real);

// A trash folder that is there, with its files/ and info/; false with errno.
bool openExisting(const Can &can, OpenCan *open);

} // namespace Trash::Detail
