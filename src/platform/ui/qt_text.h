// Code page 1251 text crossing into Qt widgets and back.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "text/cp1251_codec.h"

namespace zelta {

inline QString ToQString(std::string_view cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }
inline std::string FromQString(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

}  // namespace zelta
