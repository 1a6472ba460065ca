/*
 * Draws, measures and checks SVG pictures named by a file path, or by path#element for a single
 * element of the file. Each request splits the name and then takes the file's renderer from a map,
 * which parses the file on first use and keeps it for later requests.
 */
#include "SvgLibrary.h"

#include <QSvgRenderer>

namespace {

struct PictureRef
{
    QString file;
    QString element; // empty: the whole file
};

PictureRef Split(const QString& picture)
{
    // The last '#' divides the name: "a#b.svg#c" is element "c" of "a#b.svg". A path holding a '#'
    // therefore needs an element after it, or its own tail is taken for one.
    const qsizetype hash = picture.lastIndexOf(QLatin1Char('#'));
    if (hash < 0)
        return {picture, {}};
    return {picture.left(hash), picture.mid(hash + 1)};
}

} // namespace

CSvgLibrary& CSvgLibrary::Instance()
{
    static CSvgLibrary library;
    return library;
}

QSvgRenderer& CSvgLibrary::Renderer(const QString& path)
{
    // A new path gets an empty pointer here, filled just below. A file that fails to load keeps
    // its invalid renderer, so it is not read again.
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

QSizeF CSvgLibrary::PictureSize(const QString& picture)
{
    const PictureRef ref = Split(picture);
    QSvgRenderer& renderer = Renderer(ref.file);
    // Sizes are in the drawing's own units, not pixels; callers scale them to the space they have.
    return ref.element.isEmpty() ? renderer.viewBoxF().size() : renderer.boundsOnElement(ref.element).size();
}

bool CSvgLibrary::IsValid(const QString& picture)
{
    const PictureRef ref = Split(picture);
    QSvgRenderer& renderer = Renderer(ref.file);
    return renderer.isValid() && (ref.element.isEmpty() || renderer.elementExists(ref.element));
}
