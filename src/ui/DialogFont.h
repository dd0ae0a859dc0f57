#pragma once

#include <QFont>
#include <QString>

// The font a dialog template names. Families that fontconfig has no alias for are replaced by
// their metric-compatible twins, so that text measures and wraps as the template's layout expects.
QFont DialogFont(const QString& family, int pointSize);
