#pragma once

#include <QByteArray>

#include <cstdio>
#include <functional>
#include <vector>

// Qt reads its scale variables (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS,
// QT_FONT_DPI, QT_WAYLAND_FORCE_DPI) when the application is made and takes
// any number: zero or "nan" leaves a window of no size, a huge factor a window
// that takes gigabytes, and either holds the single-instance lock against
// every later start. Before that, each is kept within 0.5 to 8 times the
// normal size, and so is their product, with one line on standard error for
// each change.
class CScaleEnvironment
{
public:
    static constexpr double kSmallest = 0.5;
    static constexpr double kLargest = 8.0;

    struct Change
    {
        const char* name;
        QByteArray value; // a null value unsets the variable
        QByteArray line;  // what standard error is told, without the newline
    };
    // A null result stands for a variable that is not set.
    using Reader = std::function<QByteArray(const char* name)>;

    static std::vector<Change> Changes(const Reader& read);
    // Reads and changes this process's environment.
    static void Bound(std::FILE* errors);
};
