/*
 * Measures a dialog's direct children with their own style and font and describes each misfit in a
 * line of text. A first pass holds every shown item against the client area and its text against
 * its own width, or its height if the text wraps; a second pass compares the items in pairs. Both
 * use the geometry the widgets have at the time of the call, so the layout must be in place
 * before.
 */
#pragma once

#include "DialogItems.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QTreeWidget>

// What a player would see wrong in a laid-out dialog, in words: a text cut
// short by its control or a list's column header, a control beyond the client area, or two controls on
// top of one another (a group box may hold controls; a picture may lie under
// a text). Empty when the layout is sound.
inline QStringList LaidOutTextFaults(const QWidget* dialog)
{
    QStringList faults;
    QList<const QWidget*> items;
    // isHidden() is true only for items hidden themselves, so a dialog that is not shown yet can
    // be measured; isVisible() would leave nothing to check.
    for (const QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (DialogItems::IsItem(child) && !child->isHidden())
            items << child;
    // Mnemonic marks take no room on screen: "&Roll" counts as "Roll", and "A && B" loses one
    // ampersand to become "A & B".
    auto visible = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); };
    auto name = [&](const QWidget* w) {
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        const auto* label = qobject_cast<const QLabel*>(w);
        const auto* group = qobject_cast<const QGroupBox*>(w);
        const QString text = button ? button->text() : label ? label->text() : group ? group->title() : QString();
        return QStringLiteral("control %1 \"%2\"").arg(DialogItems::IdOf(w)).arg(visible(text));
    };
    const QRect client(QPoint(0, 0), dialog->size());
    for (const QWidget* w : items) {
        if (!client.contains(w->geometry()))
            faults << name(w) + QStringLiteral(" leaves the client area");
        // Stays 0 for a kind of control without a branch below, which therefore never counts as
        // too narrow.
        int needs = 0;
        QStyleOptionButton option;
        option.initFrom(w);
        if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
            option.text = radio->text();
            needs = w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w).left() +
                    w->fontMetrics().horizontalAdvance(visible(radio->text()));
        } else if (const auto* button = qobject_cast<const QPushButton*>(w); button && !button->text().isEmpty()) {
            option.text = button->text();
            // The style's share is the width less the contents: a 75 px button with 69 px of
            // contents and a 72 px text needs 6 + 72 = 78 px and is reported.
            const QRect contents = w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w);
            needs = w->width() - contents.width() + w->fontMetrics().horizontalAdvance(visible(button->text()));
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w); group && !group->title().isEmpty()) {
            needs = group->minimumSizeHint().width();
        } else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->pixmap().isNull()) {
            // A wrapping label has no fixed width to ask for, so its height is checked instead.
            needs = label->wordWrap() ? 0 : w->fontMetrics().horizontalAdvance(label->text());
            if (label->wordWrap() && label->heightForWidth(w->width()) > w->height())
                faults << name(w) + QStringLiteral(" wraps onto more lines than it has room for");
        }
        if (needs > w->width())
            faults << name(w) + QStringLiteral(" needs %1 px, has %2").arg(needs).arg(w->width());
        if (const auto* list = qobject_cast<const QTreeWidget*>(w)) {
            // The header's text and the style's margins; a sort arrow may share the room.
            const QHeaderView* header = list->header();
            const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int i = 0; i < header->count(); ++i) {
                const QString text = list->headerItem()->text(i);
                const int textNeeds = header->fontMetrics().horizontalAdvance(text) + margins;
                // With a 48 px text and 4 px margins, a 56 px section passes and a 55 px one is
                // reported.
                if (!header->isSectionHidden(i) && textNeeds > header->sectionSize(i))
                    faults << name(w) + QStringLiteral(" header \"%1\" needs %2 px, has %3")
                                            .arg(text)
                                            .arg(textNeeds)
                                            .arg(header->sectionSize(i));
            }
        }
    }
    auto isPicture = [](const QWidget* w) {
        const auto* label = qobject_cast<const QLabel*>(w);
        return label && !label->pixmap().isNull();
    };
    for (qsizetype i = 0; i < items.size(); ++i)
        for (qsizetype j = i + 1; j < items.size(); ++j) {
            const QRect a = items[i]->geometry(), b = items[j]->geometry();
            if (!a.intersects(b) || isPicture(items[i]) || isPicture(items[j]))
                continue;
            // Only a group box that holds the other control completely is excused; one whose frame
            // cuts through it is reported. Both directions are tried because either of the pair
            // may be the group.
            const bool aHolds = qobject_cast<const QGroupBox*>(items[i]) && a.contains(b);
            const bool bHolds = qobject_cast<const QGroupBox*>(items[j]) && b.contains(a);
            if (!aHolds && !bHolds)
                faults << name(items[i]) + QStringLiteral(" overlaps ") + name(items[j]);
        }
    return faults;
}
