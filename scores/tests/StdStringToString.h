#pragma once

#include <QByteArray>
#include <QTest>

#include <string>

// Lets QCOMPARE show std::string values, escaped and cut short, since the
// tests compare bytes that are binary or a megabyte long.
namespace QTest {
template <>
inline char* toString<std::string>(const std::string& text)
{
    constexpr size_t kShown = 120;
    QByteArray shown;
    for (unsigned char c : text.substr(0, kShown)) {
        if (c >= 0x20 && c < 0x7f && c != '\\')
            shown += char(c);
        else
            shown += "\\x" + QByteArray::number(c, 16).rightJustified(2, '0');
    }
    if (text.size() > kShown)
        shown += "... (" + QByteArray::number(qulonglong(text.size())) + " bytes)";
    return qstrdup(("\"" + shown + "\"").constData());
}
} // namespace QTest
