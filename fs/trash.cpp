// SPDX-License-Identifier: GPL-3.0-or-later
// What goes into the trash and comes out of it, and what the info files and
// the size cache say about it.
#include "trash.h"

#include "pathcodec.h"
#include "trashcan_p.h"
#include "treewalk.h"

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Trash {

using namespace Detail;

namespace {

const QByteArray InfoSuffix = QByteArrayLiteral(".trashinfo");
// An info file's name must fit the file system's limit too.
constexpr qsizetype MaxTrashName = NAME_MAX - 10;
constexpr qint64 MaxInfoSize = 64 * 1024;

// "notes.txt" -> "notes.2.txt", cut to fit with the info file's suffix.
QByteArray trashName(const QByteArray &name, int number)
{
    QByteArray stem = name;
    QByteArray extension;
    const qsizetype dot = name.lastIndexOf('.');
    if (number > 1 && dot > 0) {
        stem = name.left(dot);
        extension = name.mid(dot);
    }
    const QByteArray tag = number > 1 ? '.' + QByteArray::number(number) : QByteArray();
    qsizetype room = MaxTrashName - tag.size() - extension.size();
    if (room < 1) { // an extension as long as the name allows
        extension.clear();
        room = MaxTrashName - tag.size();
    }
    if (stem.size() > room) {
        // Cut between characters, not inside one.
        while (room > 1 && (uchar(stem.at(room)) & 0xC0) == 0x80)
            --room;
        stem.truncate(room);
    }
    return stem + tag + extension;
}

QByteArray dateText(const QDateTime &when)
{
    return QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toLatin1();
}

bool readAt(int folder, const QByteArray &name, QByteArray *text)
{
    Descriptor fd(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.isOpen())
        return false;
    text->resize(MaxInfoSize);
    qsizetype total = 0;
    for (;;) {
        const ssize_t got = ::read(fd.get(), text->data() + total, size_t(MaxInfoSize - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0 || (total += got) == MaxInfoSize)
            break;
    }
    text->truncate(total);
    return true;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// Where a trashed entry came from, from its info file.
bool originOf(const OpenCan &open, const QByteArray &name, QString *original, QDateTime *deleted,
              qint64 *infoTime = nullptr)
{
    QByteArray text;
    if (!readAt(open.info.get(), name + InfoSuffix, &text))
        return false;
    QByteArray path;
    if (!parseInfo(text, &path, deleted) || path.isEmpty())
        return false;
    // An info file on a volume is anyone's to write: it may not send a
    // restore outside that volume, by a whole path or by "..".
    const QByteArray top = bytesOf(open.can.topdir);
    if (path.split('/').contains(".."))
        return false;
    if (path.startsWith('/') && !open.can.home && path != top &&
        !path.startsWith(top.endsWith('/') ? top : top + '/'))
        return false;
    *original = path.startsWith('/')
                    ? PathCodec::decode(path)
                    : FileActions::joinPath(open.can.topdir, PathCodec::decode(path));
    if (infoTime) {
        struct stat status;
        *infoTime = ::fstatat(open.info.get(), (name + InfoSuffix).constData(), &status,
                              AT_SYMLINK_NOFOLLOW) == 0
                        ? qint64(status.st_mtim.tv_sec)
                        : -1;
    }
    return true;
}

// The size cache of trashed folders: "size mtime name" a line, the mtime
// being the info file's, so a stale line is known by it.
struct CachedSize
{
    qint64 size;
    qint64 infoTime;
};

QMutex &sizesLock()
{
    static QMutex lock;
    return lock;
}

QHash<QByteArray, CachedSize> readSizes(int root)
{
    QHash<QByteArray, CachedSize> sizes;
    QByteArray text;
    if (!readAt(root, "directorysizes", &text))
        return sizes;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        bool sizeOk = false, timeOk = false;
        if (fields.size() != 3)
            continue;
        const CachedSize entry{fields[0].toLongLong(&sizeOk), fields[1].toLongLong(&timeOk)};
        if (sizeOk && timeOk)
            sizes.insert(decodePath(fields[2]), entry);
    }
    return sizes;
}

// Writes the cache anew with name's line set (size >= 0) or dropped, and
// without lines whose entry has left. Replaced in one step, as another
// program may be reading it.
void updateSizes(const OpenCan &open, const QByteArray &name, qint64 size, qint64 infoTime)
{
    QMutexLocker locker(&sizesLock());
    QHash<QByteArray, CachedSize> sizes = readSizes(open.root.get());
    if (size < 0 && !sizes.contains(name))
        return;
    sizes.remove(name);
    if (size >= 0)
        sizes.insert(name, {size, infoTime});
    QByteArray text;
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        struct stat status;
        if (::fstatat(open.info.get(), (it.key() + InfoSuffix).constData(), &status,
                      AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        text += QByteArray::number(it->size) + ' ' + QByteArray::number(it->infoTime) + ' ' +
                encodePath(it.key()) + '\n';
    }
    const QByteArray temporary =
        "directorysizes." + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    Descriptor fd(::openat(open.root.get(), temporary.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.isOpen())
        return;
    const bool written = writeAll(fd.get(), text);
    fd.reset();
    if (!written ||
        ::renameat(open.root.get(), temporary.constData(), open.root.get(), "directorysizes") != 0)
        ::unlinkat(open.root.get(), temporary.constData(), 0);
}

// The trash folder that holds the trashed entry, open; its name in files/.
FileResult openTrashed(const QString &trashedPath, OpenCan *open, QByteArray *name)
{
    const Can can = canOf(trashedPath);
    if (can.path.isEmpty())
        return FileResult::failure(FileResult::Missing, trashedPath, ENOENT);
    if (!openExisting(can, open))
        return FileResult::fromErrno(errno, trashedPath);
    *name = bytesOf(FileActions::nameOf(trashedPath));
    return {};
}

} // namespace

FileResult moveToTrash(const QString &path, QString *trashedPath)
{
    const QString folder = FileActions::folderOf(path);
    const QString name = FileActions::nameOf(path);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return FileResult::failure(FileResult::Busy, path, EBUSY);
    if (isInTrash(path))
        return FileResult::failure(FileResult::InTrash, path);
    Descriptor dir(FileActions::openFolder(folder));
    if (!dir.isOpen())
        return FileResult::fromErrno(-dir.get(), path);
    const QByteArray entry = bytesOf(name);
    const FileActions::Identity identity = FileActions::identityAt(dir.get(), entry);
    if (!identity.valid)
        return FileResult::fromErrno(errno, path);

    OpenCan open;
    QByteArray real;
    if (const int error = openCanFor(dir.get(), folder, &open, &real))
        return FileResult::failure(error == -EROFS ? FileResult::ReadOnly : FileResult::NoTrash,
                                   path, -error);
    // The trash itself, reached by another path.
    for (const int part : {open.root.get(), open.files.get(), open.info.get()}) {
        struct stat status;
        if (::fstat(part, &status) == 0 && status.st_dev == identity.device &&
            status.st_ino == identity.inode)
            return FileResult::failure(FileResult::InTrash, path);
    }

    QByteArray original = real == "/" ? '/' + entry : real + '/' + entry;
    if (!open.can.home) {
        const QByteArray top = bytesOf(open.can.topdir);
        const QByteArray prefix = top.endsWith('/') ? top : top + '/';
        if (original.startsWith(prefix))
            original = original.mid(prefix.size());
    }
    const QByteArray info = infoText(original, QDateTime::currentDateTime());

    // The info file claims the name: whoever makes it first owns it.
    for (int number = 1; number < 100000; ++number) {
        const QByteArray candidate = trashName(entry, number);
        const QByteArray infoName = candidate + InfoSuffix;
        Descriptor fd(::openat(open.info.get(), infoName.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.isOpen()) {
            if (errno == EEXIST)
                continue;
            return FileResult::fromErrno(errno, path);
        }
        if (!writeAll(fd.get(), info)) {
            const int error = errno;
            ::unlinkat(open.info.get(), infoName.constData(), 0);
            return FileResult::fromErrno(error, path);
        }
        fd.reset();
        const int error =
            FileActions::renameNoReplace(dir.get(), entry, open.files.get(), candidate);
        if (error) {
            ::unlinkat(open.info.get(), infoName.constData(), 0);
            if (error == EEXIST) // an entry left there without its info
                continue;
            return FileResult::fromErrno(error, path);
        }
        const QString trashed =
            FileActions::joinPath(FileActions::joinPath(open.can.path, QStringLiteral("files")),
                                  PathCodec::decode(candidate));
        if (trashedPath)
            *trashedPath = trashed;
        if (identity.isDir()) {
            TreeWalk::Counter counter;
            struct stat status;
            if (counter.add(open.files.get(), candidate) == 0 &&
                ::fstatat(open.info.get(), infoName.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
                updateSizes(open, candidate, counter.totals().diskBytes, status.st_mtim.tv_sec);
        }
        FileResult result;
        result.path = trashed;
        return result;
    }
    return FileResult::failure(FileResult::Exists, path, EEXIST);
}

QList<Item> list(const Can &can)
{
    QList<Item> items;
    OpenCan open;
    if (!openExisting(can, &open))
        return items;
    const QHash<QByteArray, CachedSize> sizes = readSizes(open.root.get());
    const QString filesPath = FileActions::joinPath(can.path, QStringLiteral("files"));

    Descriptor files(::openat(open.files.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR *dir = files.isOpen() ? ::fdopendir(files.get()) : nullptr;
    if (!dir)
        return items;
    files.release();
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        Item item;
        item.trashedPath = FileActions::joinPath(filesPath, PathCodec::decode(name));
        item.identity = FileActions::identityAt(open.files.get(), name);
        if (!item.identity.valid)
            continue;
        qint64 infoTime = -1;
        originOf(open, name, &item.originalPath, &item.deleted, &infoTime);
        if (!item.identity.isDir()) {
            item.size = item.identity.size;
        } else if (const auto cached = sizes.constFind(name);
                   cached != sizes.cend() && cached->infoTime == infoTime) {
            item.size = cached->size;
        }
        items.append(item);
    }
    ::closedir(dir);
    return items;
}

QList<Item> listAll()
{
    QList<Item> items;
    for (const Can &can : reachable())
        items += list(can);
    return items;
}

FileResult restore(const QString &trashedPath, const QString &asPath, QString *restoredPath)
{
    OpenCan open;
    QByteArray name;
    if (FileResult opened = openTrashed(trashedPath, &open, &name); !opened.ok())
        return opened;
    if (!FileActions::identityAt(open.files.get(), name).valid)
        return FileResult::fromErrno(errno, trashedPath);
    QString target = asPath;
    if (target.isEmpty()) {
        QDateTime deleted;
        if (!originOf(open, name, &target, &deleted))
            return FileResult::failure(FileResult::UnknownOrigin, trashedPath);
    }
    const QString folder = FileActions::folderOf(target);
    Descriptor dir(FileActions::openFolder(folder));
    if (!dir.isOpen() && dir.get() == -ENOENT) {
        // The folder it came from went too: make it again.
        const QByteArray bytes = bytesOf(folder);
        for (qsizetype slash = bytes.indexOf('/', 1); slash >= 0;
             slash = bytes.indexOf('/', slash + 1))
            ::mkdir(bytes.left(slash).constData(), 0777);
        ::mkdir(bytes.constData(), 0777);
        dir.reset(FileActions::openFolder(folder));
    }
    if (!dir.isOpen())
        return FileResult::fromErrno(-dir.get(), target);
    if (const int error = FileActions::renameNoReplace(open.files.get(), name, dir.get(),
                                                       bytesOf(FileActions::nameOf(target))))
        return FileResult::fromErrno(error,
                                     error == EEXIST || error == EXDEV ? target : trashedPath);
    ::unlinkat(open.info.get(), (name + InfoSuffix).constData(), 0);
    updateSizes(open, name, -1, 0);
    if (restoredPath)
        *restoredPath = target;
    FileResult result;
    result.path = target;
    return result;
}

FileResult erase(const QString &trashedPath, const FileActions::Progress &progress)
{
    OpenCan open;
    QByteArray name;
    if (FileResult opened = openTrashed(trashedPath, &open, &name); !opened.ok())
        return opened;
    const FileResult removed =
        FileActions::removeTreeAt(open.files.get(), name, trashedPath, progress);
    if (!removed.ok() && removed.error != FileResult::Missing)
        return removed;
    // The info last: an entry is never left in files/ without one.
    ::unlinkat(open.info.get(), (name + InfoSuffix).constData(), 0);
    updateSizes(open, name, -1, 0);
    return {};
}

FileResult emptyCan(const Can &can, const FileActions::Progress &progress)
{
    qint64 removed = 0;
    const FileActions::Progress counted = [&](qint64 done) {
        return !progress || progress(removed + done);
    };
    for (const Item &item : list(can)) {
        qint64 done = 0;
        const FileResult erased = erase(item.trashedPath, [&](qint64 n) {
            done = n;
            return counted(n);
        });
        removed += done;
        if (!erased.ok())
            return erased;
    }
    // Info files of entries that left by other means, and the size cache.
    OpenCan open;
    if (!openExisting(can, &open))
        return {};
    Descriptor info(::openat(open.info.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (DIR *dir = info.isOpen() ? ::fdopendir(info.get()) : nullptr) {
        info.release();
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name.endsWith(InfoSuffix) &&
                !FileActions::identityAt(open.files.get(), name.chopped(InfoSuffix.size())).valid)
                ::unlinkat(open.info.get(), name.constData(), 0);
        }
        ::closedir(dir);
    }
    ::unlinkat(open.root.get(), "directorysizes", 0);
    return {};
}

QByteArray infoText(const QByteArray &path, const QDateTime &deleted)
{
    return "[Trash Info]\nPath=" + encodePath(path) + "\nDeletionDate=" + dateText(deleted) + '\n';
}

bool parseInfo(const QByteArray &text, QByteArray *path, QDateTime *deleted)
{
    bool inGroup = false;
    bool found = false;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inGroup = line == "[Trash Info]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inGroup || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (key == "Path") {
            *path = decodePath(value);
            found = true;
        } else if (key == "DeletionDate") {
            const QString date = QString::fromLatin1(value);
            *deleted = QDateTime::fromString(date, Qt::ISODate);
            if (!deleted->isValid()) // as some early writers had it
                *deleted = QLocale::c().toDateTime(date, QStringLiteral("yyyyMMdd'T'HH:mm:ss"));
        }
    }
    return found;
}

QByteArray encodePath(const QByteArray &bytes)
{
    return bytes.toPercentEncoding("/");
}

QByteArray decodePath(const QByteArray &text)
{
    return QByteArray::fromPercentEncoding(text);
}

} // namespace Trash
