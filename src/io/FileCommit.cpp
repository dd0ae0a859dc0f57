#include "io/FileCommit.h"

#include "io/Windows1251.h"

#include <array>
#include <cerrno>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <system_error>
#include <utility>

namespace {

using std::filesystem::perms;

constexpr std::array<std::pair<perms, QFileDevice::Permission>, 9> kPermissionBits{{
    {perms::owner_read, QFileDevice::ReadOwner},
    {perms::owner_write, QFileDevice::WriteOwner},
    {perms::owner_exec, QFileDevice::ExeOwner},
    {perms::group_read, QFileDevice::ReadGroup},
    {perms::group_write, QFileDevice::WriteGroup},
    {perms::group_exec, QFileDevice::ExeGroup},
    {perms::others_read, QFileDevice::ReadOther},
    {perms::others_write, QFileDevice::WriteOther},
    {perms::others_exec, QFileDevice::ExeOther},
}};

// QSaveFile copies the bits as Qt sees them, and Qt counts a file that root may write as
// writable by its owner; the file's own mode bits are what must survive.
QFileDevice::Permissions PermissionsOf(perms mode)
{
    QFileDevice::Permissions permissions;
    for (const auto& [bit, permission] : kPermissionBits) {
        if ((mode & bit) != perms::none) {
            permissions |= permission;
        }
    }
    return permissions;
}

std::string ErrnoText(int error)
{
    return EncodeWindows1251(std::generic_category().message(error)).bytes;
}

// Qt reports a read-only or directory target in words of its own that name the path again, and
// some failures, such as a name too long for the temporary file, only as "Unknown error"; the
// system's words are shorter and what users know. `error` is errno right after the failed call.
std::string FailureReason(const QSaveFile& file, const QFileInfo& target, int error)
{
    if (target.isDir()) {
        return ErrnoText(EISDIR);
    }
    if (target.exists() && !target.isWritable()) {
        return ErrnoText(EACCES);
    }
    const QString text = file.errorString();
    if (!text.isEmpty() && text != QCoreApplication::translate("QIODevice", "Unknown error")) {
        return EncodeWindows1251(text.toStdString()).bytes;
    }
    return ErrnoText(error != 0 ? error : EIO);
}

} // namespace

std::optional<std::string> CommitFile(const std::filesystem::path& path, std::string_view bytes)
{
    const std::string& native = path.native();
    const QString name =
        QFile::decodeName(QByteArray(native.data(), static_cast<qsizetype>(native.size())));
    const QFileInfo target(name);
    QSaveFile file(name);
    errno = 0;
    // Unbuffered, so that a short write (a full disk, a file size limit) shows at once: Qt's
    // buffered flush accepts a partial write, and the commit would then rename a cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return FailureReason(file, target, errno);
    }
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(path, statusError);
    if (!statusError && std::filesystem::exists(status)) {
        file.setPermissions(PermissionsOf(status.permissions()));
    }
    for (std::size_t written = 0; written < bytes.size();) {
        errno = 0;
        const qint64 count =
            file.write(bytes.data() + written, static_cast<qint64>(bytes.size() - written));
        if (count <= 0) {
            const int error = errno;
            file.cancelWriting();
            file.commit(); // removes the temporary file
            return FailureReason(file, target, error);
        }
        written += static_cast<std::size_t>(count);
    }
    errno = 0;
    if (!file.commit()) {
        return FailureReason(file, target, errno);
    }
    return std::nullopt;
}
