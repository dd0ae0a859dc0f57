/*
 * Converts dialog units to pixels with two base values, either measured from a font or given
 * directly.
 */
#include "dialogs/DialogUnits.h"

#include <QFontMetrics>

namespace {

// number * numerator / denominator, rounded half away from zero.
int MulDiv(int number, int numerator, int denominator)
{
    // Widened before multiplying, so that the product cannot overflow int.
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    // Division truncates toward zero, so the half takes the product's sign: 42 / 4 gives 11 and
    // -42 / 4 gives -11.
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

int AverageCharWidth(const QFontMetrics& metrics)
{
    // Dividing the 52 letters' width by 26 gives twice the average, which the next step halves,
    // rounding up: 338 gives 13, then 7.
    const int extent = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (extent / 26 + 1) / 2;
}

} // namespace

DialogUnits::DialogUnits(const QFont& font)
    : DialogUnits(AverageCharWidth(QFontMetrics(font)), QFontMetrics(font).height())
{}

DialogUnits::DialogUnits(int baseWidth, int baseHeight)
    : baseWidth_(baseWidth), baseHeight_(baseHeight)
{}

QRect DialogUnits::MapRect(int x, int y, int width, int height) const
{
    return {QPoint(MulDiv(x, baseWidth_, 4), MulDiv(y, baseHeight_, 8)), MapSize(width, height)};
}

QSize DialogUnits::MapSize(int width, int height) const
{
    return {MulDiv(width, baseWidth_, 4), MulDiv(height, baseHeight_, 8)};
}
