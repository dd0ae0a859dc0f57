#pragma once

#include <QIcon>
#include <QString>

// The program's resources, compiled in: the string table and the icons. (The dialog templates are
// compiled into tables of their own: dialogs/BuiltInTemplates.h.)

// String `id` of the string table; empty when the table has no such string.
QString LoadResourceString(int id);

// Icon resource `id` with its 16 x 16 and 32 x 32 images; a null icon when there is none.
QIcon LoadIconResource(int id);

inline constexpr int kProgramIconId = 128;

// The program's icon, loaded once and kept as the application's, which every window shows.
QIcon ProgramIcon();
inline constexpr int kAboutCommandStringId = 101;
// The Biography list's context menu, the Edit dialog's caption and the reference questions.
inline constexpr int kCopyNameStringId = 102;
inline constexpr int kEditReferenceStringId = 103;
inline constexpr int kDeleteReferenceStringId = 104;
inline constexpr int kAddReferenceStringId = 105;
inline constexpr int kEditReferenceCaptionStringId = 106;
inline constexpr int kDeleteQuestionStringId = 107;    // %1: the artist's name
inline constexpr int kEditKnownQuestionStringId = 108; // %1: the message of the known name
