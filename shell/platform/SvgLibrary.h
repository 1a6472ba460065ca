#pragma once

#include <QHashFunctions>
#include <QString>

#include <memory>
#include <unordered_map>

class QSvgRenderer;

// Our SVG art, each file parsed once for the whole run and shared by every
// picture drawn from it. GUI thread only.
class CSvgLibrary
{
public:
    static CSvgLibrary& Instance();

    QSvgRenderer& Renderer(const QString& path);

private:
    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> m_parsed;
};
