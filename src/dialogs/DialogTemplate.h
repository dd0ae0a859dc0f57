#pragma once

#include <cstdint>
#include <QByteArray>
#include <QString>
#include <vector>

enum class ControlKind
{
    Edit,
    MultiLineEdit,
    PushButton,
    Label,
    GroupBox,
    RadioButton,
    CheckBox,
    ListBox,
    Icon,
};

// The control styles a template may carry, named in the template as the dialog manager names them.
enum class ControlStyle
{
    TabStop,
    Hidden,
    Border,
    DefaultButton,
    VerticalScroll,
    AutoVerticalScroll,
    AutoHorizontalScroll,
    Sort,
    Notify,
    NoIntegralHeight,
    RightAligned,
    NoPrefix,
};

enum class WindowStyle
{
    Popup,
    Caption,
    SystemMenu,
    ModalFrame,
    Visible,
    AppWindow,
};

template <typename Style> class StyleSet
{
public:
    constexpr void Add(Style style) { bits_ |= Bit(style); }
    constexpr bool Has(Style style) const { return (bits_ & Bit(style)) != 0; }

    // One bit for each style, by its place in the enumeration: the form the build compiles.
    static constexpr StyleSet FromBits(std::uint32_t bits)
    {
        StyleSet styles;
        styles.bits_ = bits;
        return styles;
    }
    constexpr std::uint32_t Bits() const { return bits_; }

    bool operator==(const StyleSet&) const = default;

private:
    static constexpr std::uint32_t Bit(Style style) { return 1U << static_cast<unsigned>(style); }

    std::uint32_t bits_ = 0;
};

// One control; position and size are in dialog units of the template's font.
struct ControlTemplate
{
    static constexpr int kNoId = -1;

    ControlKind kind = ControlKind::Label;
    int id = kNoId;
    QString name; // the widget's object name without its class
    QString text; // for an icon, the number of its icon resource
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    StyleSet<ControlStyle> styles;

    bool operator==(const ControlTemplate&) const = default;
};

struct DialogTemplate
{
    int id = 0;
    QString caption;
    QString fontFamily;
    int fontPointSize = 0;
    int width = 0;
    int height = 0;
    StyleSet<WindowStyle> styles;
    std::vector<ControlTemplate> controls; // template order, which is also the Tab order

    bool operator==(const DialogTemplate&) const = default;
};

// Reads one template from its JSON text. Throws std::runtime_error naming what is wrong: an
// unknown kind or style, a missing or mistyped member, or two controls with one identifier.
DialogTemplate ParseDialogTemplate(const QByteArray& json);
