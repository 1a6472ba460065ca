/*
 * Works on copies of the controls' rectangles and moves the widgets once all are settled.
 * CollectItems records where the controls stand and which group box holds them, GrowToTexts
 * measures the texts, and Layout enlarges a rectangle and passes the growth on to neighbours and
 * enclosing boxes. Which control stands beyond which is read from the original rectangles, how far
 * it must move from the current ones, so earlier pushes are taken into account. GrowParent comes
 * last, from the final far edges.
 */
#include "DialogFit.h"

#include "DialogItems.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>

#include <algorithm>
#include <vector>

namespace {

// What a push leaves at most between two controls that stood further apart,
// and a group box at most around a control that grew towards its edge.
constexpr int kMaxKeptGap = 6;

// original stays as designed and gives order and gaps; rect takes the growth and the pushes.
struct Item
{
    QWidget* widget;
    QRect original;
    QRect rect;
    int container; // index of the smallest group box around it, or -1
};

QString VisibleText(const QString& text)
{
    // Drops an ampersand not followed by another, so mnemonic marks take no width: "Save && &Quit"
    // measures as "Save & Quit".
    QString shown = text;
    return shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

int LongestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The width a control's text needs, or 0 for one that shows none or wraps it.
int WidthNeeded(const QWidget* widget)
{
    if (const auto* check = qobject_cast<const QAbstractButton*>(widget);
        check && (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget))) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const QStyle::SubElement contents =
            qobject_cast<const QRadioButton*>(widget) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
        const QRect area = check->style()->subElementRect(contents, &option, check);
        return area.left() + check->fontMetrics().horizontalAdvance(VisibleText(check->text())) + 1;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        if (button->text().isEmpty())
            return 0;
        // The frame and margins around the text, as the style draws them; the
        // style's minimum button width is left out, only the text must not be cut.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int text = button->fontMetrics().horizontalAdvance(VisibleText(button->text()));
        // In a button 80 wide with contents of 70 the frame takes 10, so a text of 95 needs 105.
        return button->width() - contents.width() + text;
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title().isEmpty() ? 0 : group->minimumSizeHint().width();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || label->wordWrap())
            return 0;
        return LongestLine(label->fontMetrics(), label->text()) + 1;
    }
    return 0;
}

int HeightNeeded(const QWidget* widget, int width)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && label->wordWrap() && !label->text().isEmpty() ? label->heightForWidth(width) : 0;
}

class Layout
{
public:
    explicit Layout(std::vector<Item> items) : m_items(std::move(items)) {}

    void GrowFarEdge(std::size_t i, Qt::Orientation axis, int newFar)
    {
        if (newFar <= Far(m_items[i].rect, axis))
            return;
        SetFar(m_items[i].rect, axis, newFar);
        AfterFarEdgeMoved(i, axis);
    }

    // Pushes nothing and enlarges no group: the left edge moves out into the gap, and min keeps it
    // from moving in. The vertical axis is ignored.
    void GrowNearEdge(std::size_t i, Qt::Orientation axis, int newNear)
    {
        QRect& rect = m_items[i].rect;
        if (axis == Qt::Horizontal)
            rect.setLeft(std::min(rect.left(), newNear));
    }

    const std::vector<Item>& Items() const { return m_items; }

    // QRect's right() and bottom() are the last pixel inside: left 10 and width 20 give 29. Hence
    // the +1 and -1 wherever an edge and a width meet.
    static int Far(const QRect& r, Qt::Orientation axis) { return axis == Qt::Horizontal ? r.right() : r.bottom(); }
    static int Near(const QRect& r, Qt::Orientation axis) { return axis == Qt::Horizontal ? r.left() : r.top(); }

private:
    static void SetFar(QRect& r, Qt::Orientation axis, int far)
    {
        axis == Qt::Horizontal ? r.setRight(far) : r.setBottom(far);
    }

    static bool CrossOverlap(const QRect& a, const QRect& b, Qt::Orientation axis)
    {
        return axis == Qt::Horizontal ? a.top() <= b.bottom() && b.top() <= a.bottom()
                                      : a.left() <= b.right() && b.left() <= a.right();
    }

    bool Inside(std::size_t inner, std::size_t outer) const
    {
        for (int c = m_items[inner].container; c >= 0; c = m_items[static_cast<std::size_t>(c)].container)
            if (static_cast<std::size_t>(c) == outer)
                return true;
        return false;
    }

    // Those beside it on its level move along; the group around it grows.
    void AfterFarEdgeMoved(std::size_t i, Qt::Orientation axis)
    {
        // This reference and the one below stay valid through the recursion because m_items does
        // not change length.
        const Item& moved = m_items[i];
        for (std::size_t j = 0; j < m_items.size(); ++j) {
            const Item& other = m_items[j];
            if (j == i || other.container != moved.container)
                continue;
            // A control that did not start wholly beyond the old far edge stays put, as does one
            // that shares no row (or, growing downwards, no column) with the moved one now.
            if (Near(other.original, axis) <= Far(moved.original, axis) || !CrossOverlap(other.rect, moved.rect, axis))
                continue;
            const int gap = std::min(kMaxKeptGap, Near(other.original, axis) - Far(moved.original, axis) - 1);
            // With an old far edge of 99 and a neighbour at 110, 10 pixels lay between and 6 are
            // kept. If the edge is now 119, the neighbour moves by 119 + 1 + 6 - 110 = 16, to 126.
            const int overlap = Far(moved.rect, axis) + 1 + gap - Near(other.rect, axis);
            if (overlap > 0)
                Shift(j, axis, overlap);
        }
        if (moved.container >= 0) {
            const auto group = static_cast<std::size_t>(moved.container);
            // A control that ended 10 before the group's edge keeps 6, one that ended 3 before it
            // keeps 3. The group grows only if its edge is nearer than that.
            const int margin = std::min(kMaxKeptGap, Far(m_items[group].original, axis) - Far(moved.original, axis));
            GrowFarEdge(group, axis, Far(moved.rect, axis) + margin);
        }
    }

    void Shift(std::size_t j, Qt::Orientation axis, int by)
    {
        const QPoint step = axis == Qt::Horizontal ? QPoint(by, 0) : QPoint(0, by);
        m_items[j].rect.translate(step);
        // The contents of a group box are its siblings as widgets, not its children, so they have
        // to be moved along here, nested ones too.
        for (std::size_t k = 0; k < m_items.size(); ++k)
            if (Inside(k, j))
                m_items[k].rect.translate(step);
        // Whatever stood beyond j may have to make way in turn; the pushes run one way, away from
        // the control that grew.
        AfterFarEdgeMoved(j, axis);
    }

    std::vector<Item> m_items;
};

std::vector<Item> CollectItems(QWidget* parent)
{
    std::vector<Item> items;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (DialogItems::IsItem(child))
            items.push_back({child, child->geometry(), child->geometry(), -1});
    // The smallest group box whose rectangle holds the control's.
    for (Item& item : items) {
        int best = -1;
        for (std::size_t g = 0; g < items.size(); ++g) {
            const Item& group = items[g];
            if (&group == &item || !qobject_cast<QGroupBox*>(group.widget) || !group.original.contains(item.original))
                continue;
            // A box within the best one so far replaces it, so the innermost wins whichever comes
            // first in the list. Without any, -1 means the control stands directly on the parent.
            if (best < 0 || items[static_cast<std::size_t>(best)].original.contains(group.original))
                best = static_cast<int>(g);
        }
        item.container = best;
    }
    return items;
}

void GrowParent(QWidget* parent, const std::vector<Item>& items)
{
    int oldRight = 0, oldBottom = 0, newRight = 0, newBottom = 0;
    for (const Item& item : items) {
        oldRight = std::max(oldRight, item.original.right());
        oldBottom = std::max(oldBottom, item.original.bottom());
        newRight = std::max(newRight, item.rect.right());
        newBottom = std::max(newBottom, item.rect.bottom());
    }
    // Adds what the furthest edge gained, which keeps the margin: from 290 to 310, a parent 300
    // wide becomes 320.
    const QSize grown(parent->width() + std::max(0, newRight - oldRight),
                      parent->height() + std::max(0, newBottom - oldBottom));
    if (grown == parent->size())
        return;
    // Equal minimum and maximum mean a fixed size, which resize() could not exceed.
    if (parent->minimumSize() == parent->maximumSize())
        parent->setFixedSize(grown);
    else
        parent->resize(grown);
}

} // namespace

void DialogFit::GrowToTexts(QWidget* parent)
{
    Layout layout(CollectItems(parent));
    for (std::size_t i = 0; i < layout.Items().size(); ++i) {
        const Item& item = layout.Items()[i];
        const int width = WidthNeeded(item.widget);
        // A right-aligned label ending at 99 that needs 60 gets its left edge at 40; other
        // controls keep their left edge and grow to the right.
        if (width > item.rect.width()) {
            const auto* label = qobject_cast<const QLabel*>(item.widget);
            // A label that stands right-aligned before its field grows towards the gap on its left.
            if (label && (label->alignment() & Qt::AlignRight))
                layout.GrowNearEdge(i, Qt::Horizontal, item.rect.right() + 1 - width);
            else
                layout.GrowFarEdge(i, Qt::Horizontal, item.rect.left() + width - 1);
        }
        // item refers into the layout, so the height is worked out for the width as it stands now.
        const int height = HeightNeeded(item.widget, item.rect.width());
        if (height > item.rect.height())
            layout.GrowFarEdge(i, Qt::Vertical, item.rect.top() + height - 1);
    }
    // Widgets are left alone until here, so the measuring above saw them all at their design size.
    for (const Item& item : layout.Items())
        if (item.rect != item.original)
            item.widget->setGeometry(item.rect);
    GrowParent(parent, layout.Items());
}
