// Conversions between the core's UTF-16 texts and Qt's strings.
#pragma once

#include <QString>
#include <string>

namespace drill {

inline QString ToQ(const std::u16string& s) { return QString::fromStdU16String(s); }
inline std::u16string FromQ(const QString& s) { return s.toStdU16String(); }

}  // namespace drill
