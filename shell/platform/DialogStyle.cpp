#include "DialogStyle.h"

#include "SvgIconEngine.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

namespace {

// Group frames of ours are never checkable; a checkable one is left to the base style.
const QStyleOptionGroupBox* PlainGroupBox(QStyle::ComplexControl control, const QStyleOptionComplex* option)
{
    if (control != QStyle::CC_GroupBox)
        return nullptr;
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!group || (group->subControls & QStyle::SC_GroupBoxCheckBox))
        return nullptr;
    return group;
}

// The title's box: the text with a space's gap on either side, one average
// character in from the frame's left edge.
QRect TitleRect(const QStyleOptionGroupBox& group)
{
    if (group.text.isEmpty())
        return {};
    const QFontMetrics& metrics = group.fontMetrics;
    const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
    const QSize text = metrics.size(Qt::TextShowMnemonic, group.text);
    const int width = std::min(text.width() + 2 * gap, group.rect.width() - 2 * metrics.averageCharWidth());
    return {group.rect.left() + metrics.averageCharWidth(), group.rect.top(), std::max(width, 0), metrics.height()};
}

// A rectangle's outline in one colour, its top edge left open between gapLeft and gapRight.
void DrawOutline(QPainter* painter, const QRect& r, const QColor& color, int gapLeft, int gapRight)
{
    painter->setPen(QPen(color, 1));
    if (gapLeft < gapRight) {
        painter->drawLine(r.left(), r.top(), gapLeft, r.top());
        painter->drawLine(gapRight, r.top(), r.right(), r.top());
    } else {
        painter->drawLine(r.topLeft(), r.topRight());
    }
    painter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
}

// The etched line: a shadow with a highlight one pixel below and right of it.
// Drawn as lines, not clipped, because a clip region with a hole in it is the
// slow path of the raster engine.
void DrawEtchedFrame(QPainter* painter, const QRect& frame, const QRect& title, const QPalette& palette)
{
    const int gapLeft = title.isEmpty() ? 0 : title.left();
    const int gapRight = title.isEmpty() ? 0 : title.right();
    painter->save();
    DrawOutline(painter, frame.adjusted(1, 1, 0, 0), palette.color(QPalette::Light), gapLeft, gapRight);
    DrawOutline(painter, frame.adjusted(0, 0, -1, -1), palette.color(QPalette::Dark), gapLeft, gapRight);
    painter->restore();
}

} // namespace

CDialogStyle::CDialogStyle() = default;

void CDialogStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    const QStyleOptionGroupBox* group = PlainGroupBox(control, option);
    if (!group) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Laying out the title is most of the cost; a repaint of a control inside
    // the frame (a die, every frame of a roll) leaves the title's row alone.
    const QRect titleRow(group->rect.topLeft(), QSize(group->rect.width(), group->fontMetrics.height()));
    const bool titleInView = !painter->hasClipping() || painter->clipBoundingRect().intersects(titleRow);
    const QRect title = titleInView ? subControlRect(control, option, SC_GroupBoxLabel, widget) : QRect();
    if (group->subControls & SC_GroupBoxFrame)
        DrawEtchedFrame(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), title, group->palette);
    if ((group->subControls & SC_GroupBoxLabel) && !title.isEmpty()) {
        const bool enabled = group->state & State_Enabled;
        QPalette palette = group->palette;
        if (group->textColor.isValid() && enabled)
            palette.setColor(QPalette::WindowText, group->textColor);
        drawItemText(painter, title, Qt::AlignCenter | Qt::TextShowMnemonic, palette, enabled, group->text,
                     QPalette::WindowText);
    }
}

QRect CDialogStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                   const QWidget* widget) const
{
    const QStyleOptionGroupBox* group = PlainGroupBox(control, option);
    if (!group)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const int titleHeight = group->fontMetrics.height();
    const QRect frame = group->rect.adjusted(0, titleHeight / 2, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxLabel:
        return TitleRect(*group);
    case SC_GroupBoxContents: {
        const int margin = group->fontMetrics.averageCharWidth() / 2 + 2;
        return group->rect.adjusted(margin, titleHeight + margin / 2, -margin, -margin);
    }
    default:
        return {};
    }
}

QIcon CDialogStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        static const QIcon more = CSvgIconEngine::Icon(QStringLiteral(":/res/more.svg"));
        return more;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
