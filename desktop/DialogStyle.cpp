#include "DialogStyle.h"

#include "SvgLibrary.h"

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

// A rectangle's outline in one colour, its top edge left open between gapLeft
// and gapRight. Filled one-pixel rectangles rather than lines: the raster
// engine strokes a line a span per pixel, and hands a line of a hundred
// pixels or so to worker threads and waits for them to finish it.
void DrawOutline(QPainter* painter, const QRect& r, const QColor& color, int gapLeft, int gapRight)
{
    if (gapLeft < gapRight) {
        painter->fillRect(QRect(QPoint(r.left(), r.top()), QPoint(gapLeft, r.top())), color);
        painter->fillRect(QRect(QPoint(gapRight, r.top()), QPoint(r.right(), r.top())), color);
    } else {
        painter->fillRect(QRect(r.topLeft(), QPoint(r.right(), r.top())), color);
    }
    painter->fillRect(QRect(r.topLeft(), QPoint(r.left(), r.bottom())), color);
    painter->fillRect(QRect(QPoint(r.left(), r.bottom()), r.bottomRight()), color);
    painter->fillRect(QRect(QPoint(r.right(), r.top()), r.bottomRight()), color);
}

// The etched line: a shadow with a highlight one pixel below and right of it.
// Drawn as lines, not clipped, because a clip region with a hole in it is the
// slow path of the raster engine.
void DrawEtchedFrame(QPainter* painter, const QRect& frame, const QRect& title, const QPalette& palette)
{
    const int gapLeft = title.isEmpty() ? 0 : title.left();
    const int gapRight = title.isEmpty() ? 0 : title.right();
    DrawOutline(painter, frame.adjusted(1, 1, 0, 0), palette.color(QPalette::Light), gapLeft, gapRight);
    DrawOutline(painter, frame.adjusted(0, 0, -1, -1), palette.color(QPalette::Dark), gapLeft, gapRight);
}

// A list header's section: flat, with a line at its right and bottom edges
// (filled, for the reason given above).
void DrawHeaderSection(QPainter* painter, const QRect& r, const QPalette& palette)
{
    painter->fillRect(r, palette.button());
    const QColor edge = palette.color(QPalette::Mid);
    painter->fillRect(QRect(QPoint(r.left(), r.bottom()), r.bottomRight()), edge);
    painter->fillRect(QRect(QPoint(r.right(), r.top() + 2), QPoint(r.right(), r.bottom() - 3)), edge);
}

// Our own art in place of the base style's standard pictures: the menu bar's
// overflow arrow, so that building a menu bar loads no image plugin, and the
// message boxes' pictures, which without an icon theme are bitmaps of a few
// sizes, soft when scaled.
const char* OwnPicture(QStyle::StandardPixmap standard)
{
    switch (standard) {
    case QStyle::SP_ToolBarHorizontalExtensionButton:
        return ":/res/more.svg";
    case QStyle::SP_MessageBoxQuestion:
        return ":/res/message-icons.svg#question";
    case QStyle::SP_MessageBoxInformation:
        return ":/res/message-icons.svg#information";
    case QStyle::SP_MessageBoxWarning:
        return ":/res/message-icons.svg#warning";
    case QStyle::SP_MessageBoxCritical:
        return ":/res/message-icons.svg#critical";
    default:
        return nullptr;
    }
}

} // namespace

CDialogStyle::CDialogStyle(CSvgLibrary& library) : m_library(library) {}

void CDialogStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element == CE_HeaderSection) {
        DrawHeaderSection(painter, option->rect, option->palette);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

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

int CDialogStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    // The dialogs' buttons carry words alone; the base styles'
    // pictures for them are bitmaps, soft when scaled.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon CDialogStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (const char* picture = OwnPicture(standardIcon))
        return m_library.Icon(QString::fromLatin1(picture));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
