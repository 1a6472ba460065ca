/*
 * Resolves picture names to parsed SVG files and draws from them. Drawing() tries the art cache
 * first and only on a miss goes through Render() and Renderer(), which parses the file on first
 * use. Icons made here call back into Drawing() and IsValid(), so they depend on this object
 * staying alive.
 */
#include "SvgLibrary.h"

#include "ArtCache.h"
#include "SvgIconEngine.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

struct PictureRef
{
    QString file;
    QString element; // empty: the whole file
};

// Cuts at the last '#': ":/res/dice.svg#face3" gives file ":/res/dice.svg" and element "face3".
PictureRef Split(const QString& picture)
{
    const qsizetype hash = picture.lastIndexOf(QLatin1Char('#'));
    if (hash < 0)
        return {picture, {}};
    return {picture.left(hash), picture.mid(hash + 1)};
}

} // namespace

CSvgLibrary::CSvgLibrary(CArtCache& cache) : m_cache(cache) {}

CSvgLibrary::~CSvgLibrary() = default;

QSvgRenderer& CSvgLibrary::Renderer(const QString& path)
{
    // A file that fails to parse keeps its entry as well, so it is not read again and IsValid()
    // goes on reporting it through the renderer.
    std::unique_ptr<QSvgRenderer>& renderer = m_parsed[path];
    if (!renderer)
        renderer = std::make_unique<QSvgRenderer>(path);
    return *renderer;
}

void CSvgLibrary::Render(const QString& picture, QPainter* painter, const QRectF& target)
{
    const PictureRef ref = Split(picture);
    QSvgRenderer& renderer = Renderer(ref.file);
    if (ref.element.isEmpty())
        renderer.render(painter, target);
    else
        renderer.render(painter, ref.element, target);
}

QImage CSvgLibrary::Drawing(const QString& picture, QSize pixels)
{
    QImage drawing = m_cache.Find(picture, pixels);
    if (!drawing.isNull())
        return drawing;
    drawing = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is handed to the cache and returned.
        QPainter painter(&drawing);
        Render(picture, &painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    m_cache.Keep(picture, drawing);
    return drawing;
}

QSizeF CSvgLibrary::PictureSize(const QString& picture)
{
    const PictureRef ref = Split(picture);
    QSvgRenderer& renderer = Renderer(ref.file);
    return ref.element.isEmpty() ? renderer.viewBoxF().size() : renderer.boundsOnElement(ref.element).size();
}

bool CSvgLibrary::IsValid(const QString& picture)
{
    // A cached drawing answers without parsing the file.
    if (m_cache.Holds(picture))
        return true;
    const PictureRef ref = Split(picture);
    QSvgRenderer& renderer = Renderer(ref.file);
    return renderer.isValid() && (ref.element.isEmpty() || renderer.elementExists(ref.element));
}

QIcon CSvgLibrary::Icon(const QString& picture)
{
    auto it = m_icons.find(picture);
    if (it == m_icons.end())
        it = m_icons.insert(picture, CSvgIconEngine::MakeIcon(*this, picture));
    return *it;
}
