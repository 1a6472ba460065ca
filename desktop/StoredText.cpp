/*
 * Turns stored bytes into text for the screen: the whole text is tried as UTF-8, and one error
 * sends all of it through the Windows-1252 table instead, so the two are never mixed. Text that
 * could upset the order of its neighbours is then wrapped in isolating marks on request.
 */
#include "StoredText.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// 0x80 to 0x9F; the five bytes Windows-1252 leaves unassigned map to the C1
// control of the same number, as browsers do.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString StoredText::ToDisplay(std::string_view bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return utf8.hasError() ? FromWindows1252(bytes) : text;
}

QString StoredText::ToIsolatedDisplay(std::string_view bytes)
{
    return Isolated(ToDisplay(bytes));
}

QString StoredText::Isolated(const QString& text)
{
    // One such character anywhere is enough. The isolating marks count too, so text that has been
    // through here and was wrapped is wrapped again by a second call.
    const bool bSwaysDirection = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            return false;
        }
    });
    // U+2068 lets the text take its direction from its own first strong letter, and U+2069 ends
    // its effect.
    return bSwaysDirection ? QChar(0x2068) + text + QChar(0x2069) : text;
}

QString StoredText::FromWindows1252(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        // A plain char may be signed, which would make bytes from 0x80 up negative and miss the
        // range test. Byte 0x99 takes entry 25, U+2122; 0xE9 lies outside the table and stays
        // U+00E9.
        const auto byte = static_cast<unsigned char>(c);
        text += QChar(byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte));
    }
    return text;
}
