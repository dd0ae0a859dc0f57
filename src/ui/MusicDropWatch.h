#pragma once

#include <filesystem>
#include <functional>
#include <QWidget>
#include <vector>

// Calls `onDrop` with the local files and folders dropped anywhere on `window`, its edits and
// boxes included, which would otherwise take the drop as text. Drops of anything else reach the
// widgets as before.
void WatchMusicDrops(QWidget& window,
                     std::function<void(std::vector<std::filesystem::path>)> onDrop);
