/*
 * Turns the JSON text of one dialog template into a DialogTemplate, or throws at the first thing
 * that does not fit, so a caller never gets a half-filled one. ParseDialogTemplate reads the
 * dialog's own members, then hands the entries of its control list to ParseControl in order. Both
 * use typed readers that check a member's presence and type before converting it, and name tables
 * that turn words into enumerators. A description of the place travels down with the calls, so
 * that the exception can say which dialog and control it concerns.
 */
#include "dialogs/DialogTemplate.h"

#include <algorithm>
#include <array>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Rows are found by name, so their order here is free; a name must match exactly, case included.
constexpr std::array<std::pair<const char*, ControlKind>, 9> kKindNames = {{
    {"edit", ControlKind::Edit},
    {"multiline-edit", ControlKind::MultiLineEdit},
    {"button", ControlKind::PushButton},
    {"label", ControlKind::Label},
    {"groupbox", ControlKind::GroupBox},
    {"radio", ControlKind::RadioButton},
    {"checkbox", ControlKind::CheckBox},
    {"listbox", ControlKind::ListBox},
    {"icon", ControlKind::Icon},
}};

constexpr std::array<std::pair<const char*, ControlStyle>, 12> kControlStyleNames = {{
    {"tabstop", ControlStyle::TabStop},
    {"hidden", ControlStyle::Hidden},
    {"border", ControlStyle::Border},
    {"default", ControlStyle::DefaultButton},
    {"vscroll", ControlStyle::VerticalScroll},
    {"autovscroll", ControlStyle::AutoVerticalScroll},
    {"autohscroll", ControlStyle::AutoHorizontalScroll},
    {"sort", ControlStyle::Sort},
    {"notify", ControlStyle::Notify},
    {"nointegralheight", ControlStyle::NoIntegralHeight},
    {"right", ControlStyle::RightAligned},
    {"noprefix", ControlStyle::NoPrefix},
}};

constexpr std::array<std::pair<const char*, WindowStyle>, 6> kWindowStyleNames = {{
    {"popup", WindowStyle::Popup},
    {"caption", WindowStyle::Caption},
    {"sysmenu", WindowStyle::SystemMenu},
    {"modalframe", WindowStyle::ModalFrame},
    {"visible", WindowStyle::Visible},
    {"appwindow", WindowStyle::AppWindow},
}};

// Being noreturn, it lets the readers below go straight on to the value after a failed check. A
// message reads like "dialog template 5, control 2: 'x' is missing".
[[noreturn]] void Fail(const QString& where, const QString& what)
{
    throw std::runtime_error(QString(where + QStringLiteral(": ") + what).toStdString());
}

// The value type follows from the table, so one search serves kinds, control styles and window
// styles. A name without a row throws instead of falling back to a default.
template <typename Value, std::size_t N>
Value Lookup(const std::array<std::pair<const char*, Value>, N>& table, const QString& name,
             const QString& where)
{
    const auto found = std::find_if(table.begin(), table.end(), [&name](const auto& entry) {
        return name == QLatin1String(entry.first);
    });
    if (found == table.end()) {
        Fail(where, QStringLiteral("unknown name '%1'").arg(name));
    }
    return found->second;
}

// Only an absent key fails here. A JSON null counts as present and is turned down by the type
// check of the calling reader.
QJsonValue Member(const QJsonObject& object, const char* key, const QString& where)
{
    QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined()) {
        Fail(where, QStringLiteral("'%1' is missing").arg(QLatin1String(key)));
    }
    return value;
}

int IntMember(const QJsonObject& object, const char* key, const QString& where)
{
    const QJsonValue value = Member(object, key, where);
    // toInt() gives 0 for a number with a fraction or outside int's range, so 2.5 is compared with
    // 0 and fails, while 7.0 passes as 7. The isDouble() test must stay: a text converts to 0 both
    // ways and would compare equal.
    if (!value.isDouble() || value.toDouble() != static_cast<double>(value.toInt())) {
        Fail(where, QStringLiteral("'%1' is not a whole number").arg(QLatin1String(key)));
    }
    return value.toInt();
}

QString StringMember(const QJsonObject& object, const char* key, const QString& where)
{
    const QJsonValue value = Member(object, key, where);
    if (!value.isString()) {
        Fail(where, QStringLiteral("'%1' is not a text").arg(QLatin1String(key)));
    }
    return value.toString();
}

QJsonObject ObjectMember(const QJsonObject& object, const char* key, const QString& where)
{
    const QJsonValue value = Member(object, key, where);
    if (!value.isObject()) {
        Fail(where, QStringLiteral("'%1' is not an object").arg(QLatin1String(key)));
    }
    return value.toObject();
}

QJsonArray ArrayMember(const QJsonObject& object, const char* key, const QString& where)
{
    const QJsonValue value = Member(object, key, where);
    if (!value.isArray()) {
        Fail(where, QStringLiteral("'%1' is not a list").arg(QLatin1String(key)));
    }
    return value.toArray();
}

// The list itself is required, though it may be empty. Order and repeats make no difference, since
// each style sets one bit: "tabstop" and "border" set bits 0 and 2, which makes 5.
template <typename Style, std::size_t N>
StyleSet<Style> ParseStyles(const QJsonObject& object,
                            const std::array<std::pair<const char*, Style>, N>& names,
                            const QString& where)
{
    StyleSet<Style> styles;
    for (const auto& name : ArrayMember(object, "styles", where)) {
        if (!name.isString()) {
            Fail(where, QStringLiteral("a style is not a text"));
        }
        styles.Add(Lookup(names, name.toString(), where));
    }
    return styles;
}

ControlTemplate ParseControl(const QJsonObject& object, const QString& where)
{
    ControlTemplate control;
    control.kind = Lookup(kKindNames, StringMember(object, "kind", where), where);
    // The identifier is the one optional member: without it the control keeps kNoId. When present,
    // it must be a whole number like the others.
    if (object.contains(QLatin1String("id"))) {
        control.id = IntMember(object, "id", where);
    }
    control.name = StringMember(object, "name", where);
    control.text = StringMember(object, "text", where);
    control.x = IntMember(object, "x", where);
    control.y = IntMember(object, "y", where);
    control.width = IntMember(object, "width", where);
    control.height = IntMember(object, "height", where);
    control.styles = ParseStyles(object, kControlStyleNames, where);
    return control;
}

} // namespace

DialogTemplate ParseDialogTemplate(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        Fail(QStringLiteral("dialog template"),
             QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset));
    }
    // A list at the top level is valid JSON too, but object() would then give an empty object and
    // the error would wrongly speak of a missing id.
    if (!document.isObject()) {
        Fail(QStringLiteral("dialog template"), QStringLiteral("not an object"));
    }
    const QJsonObject root = document.object();

    DialogTemplate dialog;
    // Read before the other members, because the messages about them carry this number.
    dialog.id = IntMember(root, "id", QStringLiteral("dialog template"));
    const QString dialogWhere = QStringLiteral("dialog template %1").arg(dialog.id);
    dialog.caption = StringMember(root, "caption", dialogWhere);
    const QJsonObject font = ObjectMember(root, "font", dialogWhere);
    dialog.fontFamily = StringMember(font, "family", dialogWhere);
    dialog.fontPointSize = IntMember(font, "pointSize", dialogWhere);
    dialog.width = IntMember(root, "width", dialogWhere);
    dialog.height = IntMember(root, "height", dialogWhere);
    dialog.styles = ParseStyles(root, kWindowStyleNames, dialogWhere);

    std::set<int> ids;
    for (const auto& value : ArrayMember(root, "controls", dialogWhere)) {
        // The size is the number of controls already stored, so the entry being read is counted
        // from 1: with two stored, it is control 3.
        const QString controlWhere =
            dialogWhere + QStringLiteral(", control %1").arg(dialog.controls.size() + 1);
        if (!value.isObject()) {
            Fail(controlWhere, QStringLiteral("not an object"));
        }
        ControlTemplate control = ParseControl(value.toObject(), controlWhere);
        // insert() reports false in second when the set already holds the identifier. Controls
        // without one skip the test, so many of them can share a template.
        if (control.id != ControlTemplate::kNoId && !ids.insert(control.id).second) {
            Fail(controlWhere, QStringLiteral("identifier %1 is used twice").arg(control.id));
        }
        dialog.controls.push_back(std::move(control));
    }
    return dialog;
}
