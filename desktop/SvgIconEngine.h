#pragma once

#include <QIconEngine>

#include <memory>

class CSvgLibrary;

// An icon drawn from one of our SVG pictures (see CSvgLibrary) at whatever
// size and screen scale it is asked for. Qt's own SVG icon engine is a plugin
// that loads at start-up and reads each file twice; this one draws from the
// file as parsed once for the run. The library hands out one icon per picture
// (CSvgLibrary::Icon), and it keeps every size it has drawn.
class CSvgIconEngine : public QIconEngine
{
public:
    static QIcon MakeIcon(CSvgLibrary& library, const QString& picture);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    struct Art;
    explicit CSvgIconEngine(std::shared_ptr<Art> art);

    std::shared_ptr<Art> m_art;
};
