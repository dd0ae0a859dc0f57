#include "dialogs/DialogFont.h"

#include <array>
#include <QFontDatabase>
#include <QStringList>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, const char*>, 2> kTwins = {{
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
}};

} // namespace

// A family the system lacks would send the font matcher on a search through every font for a
// fallback, the slowest step of a dialog's start; naming the twin outright skips it.
QFont DialogFont(const QString& family, int pointSize)
{
    QString resolved = family;
    for (const auto& [name, twin] : kTwins) {
        if (family.compare(QLatin1String(name), Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QStringList installed = QFontDatabase::families();
        if (!installed.contains(family, Qt::CaseInsensitive) &&
            installed.contains(QLatin1String(twin), Qt::CaseInsensitive)) {
            resolved = QLatin1String(twin);
        }
    }
    QFont font(resolved);
    font.setPointSize(pointSize);
    return font;
}
