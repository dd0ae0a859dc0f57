#include "dialogs/ProgramResources.h"

#include <array>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

// The resources live in a static library, whose registration the linker would otherwise drop.
// Outside any namespace: the registration function is declared where it is called.
static void RegisterResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace {

constexpr std::array<int, 2> kIconSizes = {16, 32};

// The bytes of a resource file; throws std::runtime_error when there is none of that name.
QByteArray ReadResource(const QString& path)
{
    RegisterResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("no resource " + path.toStdString());
    }
    return file.readAll();
}

} // namespace

QString LoadResourceString(int id)
{
    const QJsonObject table =
        QJsonDocument::fromJson(ReadResource(QStringLiteral(":/strings/strings.json"))).object();
    return table.value(QString::number(id)).toString();
}

QIcon LoadIconResource(int id)
{
    RegisterResources();
    QIcon icon;
    for (const int size : kIconSizes) {
        const QString path = QStringLiteral(":/icons/%1/%2.png").arg(id).arg(size);
        if (QFile::exists(path)) {
            icon.addFile(path, QSize(size, size));
        }
    }
    return icon;
}

QIcon ProgramIcon()
{
    if (QGuiApplication::windowIcon().isNull()) {
        QGuiApplication::setWindowIcon(LoadIconResource(kProgramIconId));
    }
    return QGuiApplication::windowIcon();
}
