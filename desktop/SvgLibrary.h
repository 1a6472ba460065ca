#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

#include <memory>
#include <unordered_map>

class CArtCache;
class QImage;
class QPainter;
class QRectF;
class QSize;
class QSizeF;
class QSvgRenderer;

// Our SVG art, each file parsed once for the whole run and shared by every
// picture drawn from it. GUI thread only.
//
// A picture is a whole file (":/res/brain.svg") or one element of one
// (":/res/dice.svg#face3"): pictures drawn side by side cost one file.
class CSvgLibrary
{
public:
    explicit CSvgLibrary(CArtCache& cache);
    ~CSvgLibrary();
    CSvgLibrary(const CSvgLibrary&) = delete;
    CSvgLibrary& operator=(const CSvgLibrary&) = delete;

    QSvgRenderer& Renderer(const QString& path);

    // Draws the picture scaled to fill the target.
    void Render(const QString& picture, QPainter* painter, const QRectF& target);
    // The picture drawn to fill an image of that many pixels; from the art cache
    // (see CArtCache) when it holds that drawing, and kept there when it does not.
    QImage Drawing(const QString& picture, QSize pixels);
    // Its size in the file's own units.
    QSizeF PictureSize(const QString& picture);
    // Whether the file parsed and holds the element (or the art cache has a drawing of it).
    bool IsValid(const QString& picture);

    // The picture as an icon drawn at whatever size it is asked for (see
    // CSvgIconEngine). An icon made anew would draw every size anew and fill
    // Qt's pixmap cache with the drawings: every caller asking for a picture shares one.
    QIcon Icon(const QString& picture);

private:
    CArtCache& m_cache;
    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> m_parsed;
    QHash<QString, QIcon> m_icons;
};
