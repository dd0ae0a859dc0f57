#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Dialog units of a font, measured as the Windows dialog manager measures them: a horizontal unit
// is a quarter of the font's average character width (that of the 52 Latin letters), a vertical
// unit an eighth of its height. Results are rounded as MulDiv rounds them.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseWidth, int baseHeight);

    QRect MapRect(int x, int y, int width, int height) const;
    QSize MapSize(int width, int height) const;

    int baseWidth() const { return baseWidth_; }
    int baseHeight() const { return baseHeight_; }

private:
    int baseWidth_;
    int baseHeight_;
};
