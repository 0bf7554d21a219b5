// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "descriptor.h"
#include "transfer.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <sys/stat.h>

// What copying and moving by rename share.
namespace TransferDetail {

std::function<int(const QByteArray &)> &nameCheck();
qint64 nanosOf(const timespec &time);
bool sameEntry(const struct stat &a, const struct stat &b);
QString joined(const QString &folder, const QByteArray &name);
Job::UndoStep stepOf(const QString &from, const QString &to, const struct stat &made);

} // namespace TransferDetail

struct Transfer::Fd : Descriptor
{
    using Descriptor::Descriptor;
};

struct Transfer::Source
{
    std::shared_ptr<Fd> parent; // the folder holding it
    QByteArray name;
    QString path;
    struct stat st = {};
};

struct Transfer::Target
{
    std::shared_ptr<Fd> folder;
    dev_t device = 0;
    QString folderPath;
    QByteArray name;
    bool replace = false; // the person chose to replace what has the name
    QString path() const { return TransferDetail::joined(folderPath, name); }
};

// A source whose copy took its name; it goes once the copy is on disk.
struct Transfer::Pending
{
    QString source;
    QString destination;
    struct stat sourceStatus;
    struct stat status; // of the copy
};
