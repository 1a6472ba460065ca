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
    // As ToDisplay, set apart by U+2068 and U+2069 when it holds right-to-left
    // letters or direction controls, so that what stands beside it in a row
    // or a spoken line keeps its own order.
    static QString ToIsolatedDisplay(std::string_view bytes);
    // The same for a text already shown, such as a name put into a sentence.
    static QString Isolated(const QString& text);
};
