#pragma once

#include <QByteArray>
#include <QIcon>
#include <QString>

// The program's resources, compiled in: dialog templates, the string table and the icons.

// The bytes of a resource file; throws std::runtime_error when there is none of that name.
QByteArray ReadResource(const QString& path);

// String `id` of the string table; empty when the table has no such string.
QString LoadResourceString(int id);

// Icon resource `id` with its 16 x 16 and 32 x 32 images; a null icon when there is none.
QIcon LoadIconResource(int id);

inline constexpr int kProgramIconId = 128;
inline constexpr int kAboutCommandStringId = 101;
