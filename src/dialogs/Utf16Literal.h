#pragma once

#include <QStringView>
#include <string>

// The text as a C++ UTF-16 string literal that reads back as the same code units: printable ASCII
// as itself, every other unit (quotes, backslashes, controls, non-ASCII, lone surrogates) as a
// four-digit hex escape. A hex escape takes every hex digit after it, so the literal is split in
// two where a hex digit follows one.
std::string Utf16Literal(QStringView text);
