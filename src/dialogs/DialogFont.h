#pragma once

#include <QFont>
#include <QString>

// The font a dialog template names, or, where the system lacks that family, its metric-compatible
// twin when installed, so that text measures and wraps as the template's layout expects.
QFont DialogFont(const QString& family, int pointSize);
