#pragma once

#include <QProxyStyle>

class CSvgLibrary;

// The desktop's own style with pieces of its own:
// - group frames drawn as an etched line whose top
//   runs through the middle of a plain (not bold) title. Fusion draws them from
//   a bitmap and its titles in a bold face, both loaded at the first frame;
// - list header sections drawn flat, with filled edges: the base styles stroke
//   their edges as lines, which the raster engine hands to worker threads;
// - the menu bar's overflow arrow drawn from our own art, so that building a
//   menu bar loads no image plugin;
// - the message boxes' pictures drawn from our own art, sharp at any scale,
//   and their buttons without pictures.
class CDialogStyle : public QProxyStyle
{
public:
    explicit CDialogStyle(CSvgLibrary& library);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    CSvgLibrary& m_library;
};
