/*
 * Turns a request for an icon at some size and mode into a pixmap and remembers the result.
 * paint() works out the device pixels and goes through pixmap(), which looks in the shared Art
 * before it asks the library for a drawing or derives a grey one. Clones share one Art, which
 * holds the library by reference, so the library must outlive every copy of the icon.
 */
#include "SvgIconEngine.h"

#include "SvgLibrary.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

struct CSvgIconEngine::Art
{
    CSvgLibrary& library;
    QString picture;
    QHash<quint64, QPixmap> drawn;
};

QIcon CSvgIconEngine::MakeIcon(CSvgLibrary& library, const QString& picture)
{
    return QIcon(new CSvgIconEngine(std::make_shared<Art>(Art{library, picture, {}})));
}

CSvgIconEngine::CSvgIconEngine(std::shared_ptr<Art> art) : m_art(std::move(art)) {}

QPixmap CSvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/)
{
    if (size.isEmpty())
        return {};
    // Width fills the top 32 bits, height starts at bit 8 and mode takes the low 8: 32x16 Normal
    // is (32 << 32) | (16 << 8) | 0.
    const quint64 key = (quint64(quint32(size.width())) << 32) | (quint64(quint16(size.height())) << 8) | quint64(mode);
    if (const auto it = m_art->drawn.constFind(key); it != m_art->drawn.constEnd())
        return *it;

    QPixmap drawing;
    if (mode == QIcon::Normal || mode == QIcon::Active || mode == QIcon::Selected) {
        drawing = QPixmap::fromImage(m_art->library.Drawing(m_art->picture, size));
    } else {
        // Greyed the way the style greys every other picture.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        // The inner call asks for Normal, which takes the branch above, so the recursion is one
        // level deep and caches the plain drawing too.
        drawing = QApplication::style()->generatedIconPixmap(mode, pixmap(size, QIcon::Normal, QIcon::Off), &option);
    }
    m_art->drawn.insert(key, drawing);
    return drawing;
}

void CSvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal dpr = painter->device()->devicePixelRatioF();
    QPixmap drawing = pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state);
    // Set on a copy, so the cached pixmap keeps its own ratio. A 16x16 rect at ratio 1.5 is drawn
    // from 24x24 pixels.
    drawing.setDevicePixelRatio(dpr);
    painter->drawPixmap(rect, drawing);
}

QSize CSvgIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    return size;
}

QIconEngine* CSvgIconEngine::clone() const
{
    return new CSvgIconEngine(m_art);
}

QString CSvgIconEngine::key() const
{
    return QStringLiteral("CSvgIconEngine");
}

bool CSvgIconEngine::isNull()
{
    return !m_art->library.IsValid(m_art->picture);
}
