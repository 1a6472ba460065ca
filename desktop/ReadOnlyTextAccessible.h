#pragma once

#include <QAccessibleWidget>

class QWidget;

// A line edit or a text view that shows text and takes none, as a screen
// reader should find it: text that is read only and not editable (Qt's own
// says both of a read-only line edit, and makes a text browser one label),
// read by character, word or line as the caret moves.
class CReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    // From now on the widget, a QLineEdit or a QTextEdit, is seen through this interface.
    static void Mark(QWidget* widget);

    explicit CReadOnlyTextAccessible(QWidget* widget);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString PlainText() const;
};
