#include "ui/DialogFont.h"

#include <array>
#include <utility>

namespace {

// "Times New Roman" needs no entry: fonts-liberation2 aliases it to Liberation Serif.
constexpr std::array<std::pair<const char*, const char*>, 1> kSubstitutes = {{
    {"MS Sans Serif", "Liberation Sans"},
}};

} // namespace

QFont DialogFont(const QString& family, int pointSize)
{
    QString resolved = family;
    for (const auto& [name, substitute] : kSubstitutes) {
        if (family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            resolved = QLatin1String(substitute);
        }
    }
    QFont font(resolved);
    font.setPointSize(pointSize);
    return font;
}
