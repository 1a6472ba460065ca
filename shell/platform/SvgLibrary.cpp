#include "SvgLibrary.h"

#include <QSvgRenderer>

CSvgLibrary& CSvgLibrary::Instance()
{
    static CSvgLibrary library;
    return library;
}

QSvgRenderer& CSvgLibrary::Renderer(const QString& path)
{
    std::unique_ptr<QSvgRenderer>& renderer = m_parsed[path];
    if (!renderer)
        renderer = std::make_unique<QSvgRenderer>(path);
    return *renderer;
}
