// SPDX-License-Identifier: GPL-3.0-or-later
// Where the trash folders are, and opening them without being led
// elsewhere by a link or by another person's folder.
#include "trashcan_p.h"

#include "pathcodec.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSet>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcTrash, "vantrel.trash")

namespace Trash {

using namespace Detail;

namespace {

QByteArray uid()
{
    return QByteArray::number(::getuid());
}

QByteArray userTrashName()
{
    return ".Trash-" + uid();
}

// A folder of the trash, opened without following a link.
int openInside(int folder, const char *name)
{
    return ::openat(folder, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Makes the folder if missing, then opens it; -1 with errno on failure.
int makeInside(int folder, const char *name)
{
    if (::mkdirat(folder, name, 0700) != 0 && errno != EEXIST)
        return -1;
    return openInside(folder, name);
}

bool ownedByUs(int fd)
{
    struct stat status;
    return ::fstat(fd, &status) == 0 && status.st_uid == ::getuid();
}

bool openParts(OpenCan *open, bool make)
{
    const auto part = make ? makeInside : openInside;
    open->files.reset(part(open->root.get(), "files"));
    open->info.reset(part(open->root.get(), "info"));
    return open->files.isOpen() && open->info.isOpen();
}

QString homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return PathCodec::decode(home);
    const passwd *entry = ::getpwuid(::getuid());
    return entry ? PathCodec::decode(QByteArray(entry->pw_dir)) : QStringLiteral("/");
}

// The home trash, made when make is set; -errno on failure.
int openHome(OpenCan *open, bool make)
{
    open->can = {homeTrash(), FileActions::folderOf(homeTrash()), true};
    const QByteArray path = bytesOf(open->can.path);
    if (make) {
        // The data folder and those above it are the person's; only the
        // trash itself is private.
        for (qsizetype slash = path.indexOf('/', 1); slash > 0;
             slash = path.indexOf('/', slash + 1))
            ::mkdir(path.left(slash).constData(), 0777);
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
            return -errno;
    }
    open->root.reset(::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!open->root.isOpen())
        return -errno;
    if (!openParts(open, make))
        return -errno;
    return 0;
}

// $topdir/.Trash/$uid, when an administrator made .Trash safe to share:
// a real folder (not a link) with the sticky bit, so nobody removes what
// another put there.
int openAdminCan(int top, const QString &topdir, OpenCan *open, bool make)
{
    struct stat status;
    if (::fstatat(top, ".Trash", &status, AT_SYMLINK_NOFOLLOW) != 0)
        return -errno;
    if (!S_ISDIR(status.st_mode) || !(status.st_mode & S_ISVTX)) {
        qCWarning(lcTrash).noquote()
            << "Not using" << FileActions::joinPath(topdir, QStringLiteral(".Trash"))
            << (S_ISLNK(status.st_mode) ? "(a link)" : "(not a folder with the sticky bit)");
        return -EPERM;
    }
    Descriptor shared(openInside(top, ".Trash"));
    if (!shared.isOpen())
        return -errno;
    const QByteArray id = uid();
    open->root.reset(make ? makeInside(shared.get(), id.constData())
                          : openInside(shared.get(), id.constData()));
    if (!open->root.isOpen())
        return -errno;
    if (!ownedByUs(open->root.get()))
        return -EPERM;
    open->can = {FileActions::joinPath(topdir, QStringLiteral(".Trash/") + QString::fromLatin1(id)),
                 topdir, false};
    return openParts(open, make) ? 0 : -errno;
}

// $topdir/.Trash-$uid, the person's own; it must be theirs and no link.
int openUserCan(int top, const QString &topdir, OpenCan *open, bool make)
{
    const QByteArray name = userTrashName();
    open->root.reset(make ? makeInside(top, name.constData()) : openInside(top, name.constData()));
    if (!open->root.isOpen())
        return -errno;
    if (!ownedByUs(open->root.get()))
        return -EPERM;
    open->can = {FileActions::joinPath(topdir, QString::fromLatin1(name)), topdir, false};
    return openParts(open, make) ? 0 : -errno;
}

int openTopCan(const QString &topdir, OpenCan *open, bool make)
{
    Descriptor top(FileActions::openFolder(topdir));
    if (!top.isOpen())
        return top.get();
    if (openAdminCan(top.get(), topdir, open, make) == 0)
        return 0;
    *open = OpenCan();
    return openUserCan(top.get(), topdir, open, make);
}

QByteArray realPath(const QByteArray &path)
{
    char *real = ::realpath(path.constData(), nullptr);
    if (!real)
        return {};
    const QByteArray result(real);
    std::free(real);
    return result;
}

// The top folder of the volume holding the real folder: the last one up
// that is still on its device.
QByteArray topOf(const QByteArray &real, dev_t device)
{
    QByteArray top = real;
    while (top != "/") {
        const qsizetype slash = top.lastIndexOf('/');
        const QByteArray parent = slash <= 0 ? QByteArray("/") : top.left(slash);
        struct stat status;
        if (::stat(parent.constData(), &status) != 0 || status.st_dev != device)
            break;
        top = parent;
    }
    return top;
}

} // namespace

namespace Detail {

QByteArray bytesOf(const QString &path)
{
    return PathCodec::encode(path);
}

int openCanFor(int folder, const QString &folderPath, OpenCan *open, QByteArray *real)
{
    struct stat status;
    if (::fstat(folder, &status) != 0)
        return -errno;
    *real = realPath(bytesOf(folderPath));
    if (real->isEmpty())
        return -errno;
    const int home = openHome(open, true);
    struct stat files;
    if (home == 0 && ::fstat(open->files.get(), &files) == 0 && files.st_dev == status.st_dev)
        return 0;
    *open = OpenCan();
    const QString topdir = PathCodec::decode(topOf(*real, status.st_dev));
    return openTopCan(topdir, open, true);
}

bool openExisting(const Can &can, OpenCan *open)
{
    open->can = can;
    open->root.reset(::open(bytesOf(can.path).constData(),
                            O_PATH | O_DIRECTORY | O_CLOEXEC | (can.home ? 0 : O_NOFOLLOW)));
    return open->root.isOpen() && openParts(open, false);
}

} // namespace Detail

QString homeTrash()
{
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    const QString base = data.startsWith('/') ? PathCodec::decode(data)
                                              : homeFolder() + QStringLiteral("/.local/share");
    return FileActions::joinPath(base, QStringLiteral("Trash"));
}

Can canOf(const QString &trashedPath)
{
    const QString files = FileActions::folderOf(trashedPath);
    if (FileActions::nameOf(files) != QLatin1String("files"))
        return {};
    const QString can = FileActions::folderOf(files);
    if (can == homeTrash())
        return {can, FileActions::folderOf(can), true};
    const QString id = QString::fromLatin1(uid());
    const QString name = FileActions::nameOf(can);
    if (name == QString::fromLatin1(userTrashName()))
        return {can, FileActions::folderOf(can), false};
    const QString shared = FileActions::folderOf(can);
    if (name == id && FileActions::nameOf(shared) == QLatin1String(".Trash"))
        return {can, FileActions::folderOf(shared), false};
    return {};
}

bool isInTrash(const QString &path)
{
    const QString home = homeTrash();
    const QString own = QString::fromLatin1(userTrashName());
    const QString id = QString::fromLatin1(uid());
    for (QString at = path; at.size() > 1; at = FileActions::folderOf(at)) {
        const QString name = FileActions::nameOf(at);
        if (at == home || name == own ||
            (name == id &&
             FileActions::nameOf(FileActions::folderOf(at)) == QLatin1String(".Trash")))
            return true;
    }
    return false;
}

FileResult canFor(const QString &path, Can *can)
{
    const QString folder = FileActions::folderOf(path);
    Descriptor dir(FileActions::openFolder(folder));
    if (!dir.isOpen())
        return FileResult::fromErrno(-dir.get(), path);
    OpenCan open;
    QByteArray real;
    if (const int error = openCanFor(dir.get(), folder, &open, &real))
        return FileResult::failure(FileResult::NoTrash, path, -error);
    *can = open.can;
    return {};
}

QList<Can> reachable()
{
    QList<Can> cans;
    QSet<QPair<quint64, quint64>> seen;
    const auto add = [&](const OpenCan &open) {
        struct stat status;
        if (::fstat(open.root.get(), &status) != 0 ||
            seen.contains({quint64(status.st_dev), quint64(status.st_ino)}))
            return;
        seen.insert({quint64(status.st_dev), quint64(status.st_ino)});
        cans.append(open.can);
    };
    {
        OpenCan home;
        if (openHome(&home, false) == 0)
            add(home);
    }

    // Local volumes only: a network one may never answer, and its trash
    // is the home trash's business.
    static const QSet<QByteArray> skipped = {
        "proc",      "sysfs",       "devpts",   "cgroup",   "cgroup2",    "securityfs", "debugfs",
        "tracefs",   "bpf",         "mqueue",   "pstore",   "configfs",   "fusectl",    "hugetlbfs",
        "autofs",    "binfmt_misc", "efivarfs", "nsfs",     "rpc_pipefs", "devtmpfs",   "nfs",
        "nfs4",      "cifs",        "smb3",     "smbfs",    "9p",         "afs",        "ceph",
        "glusterfs", "sshfs",       "davfs",    "squashfs", "iso9660",    "ramfs"};
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return cans;
    for (const QByteArray &line : mounts.readAll().split('\n')) {
        const qsizetype dash = line.indexOf(" - ");
        const QList<QByteArray> fields = line.left(dash).split(' ');
        if (dash < 0 || fields.size() < 5)
            continue;
        const QByteArray type = line.mid(dash + 3).split(' ').value(0);
        if (skipped.contains(type) ||
            (type.startsWith("fuse.") && type != "fuse.fuseblk" && type != "fuseblk"))
            continue;
        // Spaces, tabs, newlines and backslashes come as octal escapes.
        QByteArray point;
        const QByteArray &escaped = fields[4];
        for (qsizetype i = 0; i < escaped.size(); ++i) {
            if (escaped[i] == '\\' && i + 3 < escaped.size()) {
                bool ok = false;
                const int value = escaped.mid(i + 1, 3).toInt(&ok, 8);
                if (ok) {
                    point += char(value);
                    i += 3;
                    continue;
                }
            }
            point += escaped[i];
        }
        OpenCan open;
        if (openTopCan(PathCodec::decode(point), &open, false) == 0)
            add(open);
    }
    return cans;
}

} // namespace Trash
