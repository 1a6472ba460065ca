#pragma once

#include <QString>

#include <string_view>

// Names and comments are kept as the bytes their files hold. Those written by
// this program are UTF-8; older files and hand edits are often in a Western
// single-byte encoding, whose bytes would otherwise show as U+FFFD.
class StoredText
{
public:
    // UTF-8 when the bytes are valid UTF-8 throughout, Windows-1252 otherwise.
    static QString ToDisplay(std::string_view bytes);
    static QString FromWindows1252(std::string_view bytes);
};
