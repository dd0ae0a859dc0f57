/*
 * Stores one folder for posts and one for drafts in the user's settings, opening them afresh for
 * each call.
 */
#include "ui/RememberedFolders.h"

#include <QFileInfo>
#include <QSettings>

namespace {

QString Key(RememberedFolder folder)
{
    return folder == RememberedFolder::Posts ? QStringLiteral("folders/posts")
                                             : QStringLiteral("folders/drafts");
}

QSettings UserSettings()
{
    return {QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("sleevescribe"),
            QStringLiteral("sleevescribe")};
}

} // namespace

QString RememberedFolderPath(RememberedFolder folder)
{
    const QString path = UserSettings().value(Key(folder)).toString();
    // Checked at each reading, since the folder may have been removed between runs.
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

void RememberFolderOf(RememberedFolder folder, const QString& filePath)
{
    // The temporary QSettings writes its change out when destroyed.
    UserSettings().setValue(Key(folder), QFileInfo(filePath).absolutePath());
}
