// SPDX-License-Identifier: GPL-3.0-or-later
// Moving within one file system: a rename that never replaces unless the
// person chose so, and folders that merge by moving what they hold.
#include "transfer.h"
#include "transfer_p.h"

#include "copyengine.h"
#include "fileactions.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

using namespace TransferDetail;

namespace {

// Every name in an open folder but "." and "..".
bool namesIn(int folder, QList<QByteArray> *names)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        names->append(QByteArray(name));
    }
    const int error = errno;
    ::closedir(dir);
    errno = error;
    return error == 0;
}

} // namespace

Transfer::Outcome Transfer::rename(Job::Control &control, const Source &source, Target &target)
{
    const int from = source.parent->get(), to = target.folder->get();
    for (bool again = false;; again = true) {
        if (control.isCancelled())
            return Outcome::Cancelled;
        const auto &check = nameCheck();
        int error = check ? check(target.name) : 0;
        if (error == 0) {
            if (!target.replace)
                error = FileActions::renameNoReplace(from, source.name, to, target.name);
            else if (::renameat(from, source.name.constData(), to, target.name.constData()) != 0)
                error = errno;
        }
        if (error == 0) {
            // A rename keeps the entry as it was looked at a moment ago;
            // after a question it is looked at again.
            struct stat made = source.st;
            if (again && ::fstatat(to, target.name.constData(), &made, AT_SYMLINK_NOFOLLOW) != 0)
                made = source.st;
            Job::UndoStep step = stepOf(source.path, target.path(), made);
            step.replaced = target.replace;
            control.record(step);
            control.addDone(0, 1);
            return Outcome::Done;
        }
        if (error == EXDEV) {
            m_crossDevice.insert({quint64(source.st.st_dev), quint64(target.device)});
            // What was counted as one rename is a tree to copy.
            const CopyEngine::Stats stats = CopyEngine::count({source.path}, control.cancelFlag());
            control.addToTotal(stats.bytes, stats.items - 1);
            return Outcome::CrossDevice;
        }
        if (error == EEXIST || error == ENOTEMPTY) {
            struct stat existing;
            if (::fstatat(to, target.name.constData(), &existing, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // gone meanwhile
            if (S_ISDIR(existing.st_mode) && S_ISDIR(source.st.st_mode))
                return mergeByRename(control, source, target);
            if (sameEntry(existing, source.st)) {
                control.refused(Job::OntoItself);
                return Outcome::Skipped;
            }
            switch (conflict(control, source.path, target.path())) {
            case Job::Replace:
                target.replace = true;
                continue;
            case Job::KeepBoth:
                target.name = freeName(to, target.name, S_ISDIR(source.st.st_mode));
                continue;
            case Job::Cancel:
                return Outcome::Cancelled;
            default:
                control.skipped(Job::Exists);
                control.addDone(0, 1);
                return Outcome::Skipped;
            }
        }
        switch (failure(control, error, source.path, target.path())) {
        case Job::Retry:
            continue;
        case Job::Cancel:
            return Outcome::Cancelled;
        default:
            control.addDone(0, 1);
            return Outcome::Skipped;
        }
    }
}

Transfer::Outcome Transfer::mergeByRename(Job::Control &control, const Source &source,
                                          const Target &target)
{
    // Both are folders: what the source holds goes into the one that has its name.
    std::shared_ptr<Fd> from, to;
    QList<QByteArray> names;
    for (;;) {
        from = std::make_shared<Fd>(::openat(source.parent->get(), source.name.constData(),
                                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        int error = from->isOpen() ? 0 : errno;
        if (error == 0 && !namesIn(from->get(), &names))
            error = errno;
        if (error == 0) {
            to = std::make_shared<Fd>(::openat(target.folder->get(), target.name.constData(),
                                               O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            error = to->isOpen() ? 0 : errno;
        }
        if (error == 0)
            break;
        names.clear();
        switch (failure(control, error, source.path, target.path())) {
        case Job::Retry:
            continue;
        case Job::Cancel:
            return Outcome::Cancelled;
        default:
            return Outcome::Skipped;
        }
    }
    struct stat toSt;
    if (::fstat(to->get(), &toSt) != 0)
        return Outcome::Skipped;
    control.addToTotal(0, names.size());
    bool complete = true;
    for (const QByteArray &name : std::as_const(names)) {
        if (control.isCancelled())
            return Outcome::Cancelled;
        Source child{from, name, joined(source.path, name)};
        if (::fstatat(from->get(), name.constData(), &child.st, AT_SYMLINK_NOFOLLOW) != 0) {
            control.addDone(0, 1); // gone since the folder was read
            continue;
        }
        Target childTarget{to, toSt.st_dev, target.path(), name};
        const Outcome outcome = transfer(control, child, childTarget);
        if (outcome == Outcome::Cancelled)
            return outcome;
        complete = complete && outcome == Outcome::Done;
    }
    control.addDone(0, 1);
    if (!complete)
        return Outcome::Skipped;
    // Emptied; it goes with the batch, after whatever was copied out of it.
    m_pending.push_back({source.path, target.path(), source.st, toSt});
    return Outcome::Done;
}
