#pragma once

#include <QString>

// The folders the file dialogs last saved into, kept across runs in the user's configuration
// folder ($XDG_CONFIG_HOME/sleevescribe/sleevescribe.conf).
enum class RememberedFolder
{
    Posts,
    Drafts,
};

// Empty when nothing was saved yet or the folder has gone.
QString RememberedFolderPath(RememberedFolder folder);
// Remembers the folder that holds `filePath`.
void RememberFolderOf(RememberedFolder folder, const QString& filePath);
