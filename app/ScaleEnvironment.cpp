/*
 * Works out which of Qt's scale variables must change, then applies that to the environment.
 * Changes reads through the function it is given and only returns a list, while Bound supplies the
 * real environment and carries the list out. The screen factors and the DPI come first, since the
 * limit on the global factor depends on their product.
 */
#include "ScaleEnvironment.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kNormalDpi = 96.0;
constexpr const char* kScaleFactor = "QT_SCALE_FACTOR";
constexpr const char* kScreenFactors = "QT_SCREEN_SCALE_FACTORS";
constexpr const char* kDpiVariables[] = {"QT_FONT_DPI", "QT_WAYLAND_FORCE_DPI"};

QByteArray Number(double value)
{
    return QByteArray::number(value, 'g', 6);
}

QByteArray Outside(const char* name, const QByteArray& value, const QByteArray& used, double normal = 1.0)
{
    return QByteArray("tumbler: ") + name + '=' + value + " is outside " +
           Number(CScaleEnvironment::kSmallest * normal) + " to " + Number(CScaleEnvironment::kLargest * normal) +
           "; " + used + " is used";
}

// What Qt would make of a factor, bounded: nothing for a factor Qt ignores or
// one that cannot size anything, the nearest bound for one outside them.
struct Factor
{
    // Empty with bChanged false means the text is no number and can stay; empty with bChanged true
    // means a number that has to be removed.
    std::optional<double> used;
    bool bChanged = false;
};

Factor BoundFactor(const QByteArray& text, double normal = 1.0)
{
    bool bNumber = false;
    const double value = text.trimmed().toDouble(&bNumber);
    if (!bNumber)
        return {};
    if (std::isnan(value) || value <= 0.0)
        return {std::nullopt, true};
    // For a DPI, normal is 96: 960 gives 10, which is held to 8.
    const double bounded = std::clamp(value / normal, CScaleEnvironment::kSmallest, CScaleEnvironment::kLargest);
    return {bounded, bounded != value / normal};
}

// Each entry is a factor, or a screen's name, '=' and a factor.
double BoundScreenFactors(const QByteArray& text, std::vector<CScaleEnvironment::Change>& changes)
{
    // Starting at 1 means that screens all scaled below 1 leave the global factor no extra room:
    // with 0.5 alone, 1 is returned.
    double largest = 1.0;
    bool bChanged = false;
    QList<QByteArray> kept;
    for (const QByteArray& entry : text.split(';')) {
        const qsizetype at = entry.lastIndexOf('=');
        const QByteArray screen = at < 0 ? QByteArray() : entry.left(at + 1);
        const Factor factor = BoundFactor(entry.mid(at + 1));
        bChanged = bChanged || factor.bChanged;
        if (factor.used) {
            largest = std::max(largest, *factor.used);
            // With "A=20;1.5" the result is "A=8;1.5" and 8 is returned. The screen's name keeps
            // its '=', and entries within bounds keep their exact text.
            kept << (factor.bChanged ? screen + Number(*factor.used) : entry);
        } else if (!factor.bChanged) {
            kept << entry;
        }
    }
    if (bChanged) {
        const QByteArray value = kept.join(';');
        // When no entry is left, a null value unsets the variable instead of setting it to
        // nothing.
        changes.push_back({kScreenFactors, value.isEmpty() ? QByteArray() : value,
                           Outside(kScreenFactors, text, value.isEmpty() ? QByteArray("1") : value)});
    }
    return largest;
}

// Qt reads these as it reads any whole number from the environment: in C's
// bases (0x300 is 768, 0140 is 96), and not at all past 13 characters.
std::optional<int> DpiAsQtReadsIt(const QByteArray& text)
{
    constexpr qsizetype kLongestQtReads = 13;
    bool bNumber = false;
    // Base 0 picks the base from the prefix, as C does.
    const int dpi = text.trimmed().toInt(&bNumber, 0);
    if (!bNumber || text.size() > kLongestQtReads || dpi == 0)
        return std::nullopt;
    return dpi;
}

double BoundDpi(const char* name, const QByteArray& text, std::vector<CScaleEnvironment::Change>& changes)
{
    const std::optional<int> dpi = DpiAsQtReadsIt(text);
    if (!dpi)
        return 1.0;
    const Factor factor = BoundFactor(QByteArray::number(*dpi), kNormalDpi);
    if (!factor.used) {
        // Only a negative number gets here, since zero and unreadable text have already returned.
        // The variable is unset and counts as the normal 96.
        changes.push_back({name, QByteArray(), Outside(name, text, Number(kNormalDpi), kNormalDpi)});
        return 1.0;
    }
    if (factor.bChanged) {
        // Turned back into a whole DPI: 30 is 0.3125 of normal, is raised to 0.5 and becomes 48;
        // 960 becomes 768.
        const QByteArray used = QByteArray::number(std::lround(*factor.used * kNormalDpi));
        changes.push_back({name, used, Outside(name, text, used, kNormalDpi)});
    }
    return *factor.used;
}

} // namespace

std::vector<CScaleEnvironment::Change> CScaleEnvironment::Changes(const Reader& read)
{
    std::vector<Change> changes;
    double others = 1.0;
    if (const QByteArray screens = read(kScreenFactors); !screens.isNull())
        others *= BoundScreenFactors(screens, changes);
    double dpiScale = 1.0;
    // The larger DPI scale counts, not the product of the two; one below 1 counts as 1.
    for (const char* name : kDpiVariables)
        if (const QByteArray dpi = read(name); !dpi.isNull())
            dpiScale = std::max(dpiScale, BoundDpi(name, dpi, changes));
    others *= dpiScale;

    const QByteArray text = read(kScaleFactor);
    const Factor factor = text.isNull() ? Factor{} : BoundFactor(text);
    const double global = factor.used.value_or(1.0);
    // This holds for an unset global factor too, as it counts as 1. Screens at 4 and a DPI of 192
    // make 8, so a global 2 would give 16 and is set to 8 / 8 = 1. With the others at 8 * 8 = 64
    // it becomes 0.125, under kSmallest, because here the product decides.
    if (global * others > kLargest) {
        // Qt multiplies them: the global factor takes what the others leave.
        const QByteArray used = Number(kLargest / others);
        changes.push_back({kScaleFactor, used,
                           "tumbler: the scale variables multiply to " + Number(global * others) + ", above " +
                               Number(kLargest) + "; " + kScaleFactor + '=' + used + " is used"});
    } else if (factor.bChanged) {
        // Null when the factor was zero, negative or nan: the variable is unset and the message
        // names 1.
        const QByteArray used = factor.used ? Number(*factor.used) : QByteArray();
        changes.push_back({kScaleFactor, used, Outside(kScaleFactor, text, used.isNull() ? QByteArray("1") : used)});
    }
    return changes;
}

void CScaleEnvironment::Bound(std::FILE* errors)
{
    const auto read = [](const char* name) {
        // Set but empty stays apart from unset: Qt ignores the one as the other, and so do we.
        return qEnvironmentVariableIsSet(name) ? QByteArray("") + qgetenv(name) : QByteArray();
    };
    for (const Change& change : Changes(read)) {
        if (change.value.isNull())
            qunsetenv(change.name);
        else
            qputenv(change.name, change.value);
        std::fprintf(errors, "%s\n", change.line.constData());
    }
}
