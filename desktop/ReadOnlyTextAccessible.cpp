/*
 * Gives screen readers their own interface to marked line edits and text views. Mark installs a
 * factory and sets a property on the widget; when Qt asks for an interface, the factory answers
 * for marked widgets and leaves the others to Qt. The interface keeps no copy of the text: each
 * call casts the widget to QLineEdit or QTextEdit and reads or moves what is there now.
 */
#include "ReadOnlyTextAccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

namespace {

const char* const kMarked = "readOnlyTextAccessible";

// Qt asks with the object's class name and then with those of its bases, so a subclass is matched
// too. Returning nullptr lets Qt go on looking.
QAccessibleInterface* ReadOnlyTextFor(const QString& className, QObject* object)
{
    if ((className == QLatin1String("QLineEdit") || className == QLatin1String("QTextBrowser")) &&
        object->property(kMarked).toBool())
        return new CReadOnlyTextAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

// Call this before anything asks for the widget's interface: Qt caches the first one it makes for
// an object.
void CReadOnlyTextAccessible::Mark(QWidget* widget)
{
    static const bool bInstalled = [] {
        QAccessible::installFactory(ReadOnlyTextFor);
        return true;
    }();
    Q_UNUSED(bInstalled);
    widget->setProperty(kMarked, true);
}

// The role is that of a text field though nothing can be typed; state() carries the difference.
CReadOnlyTextAccessible::CReadOnlyTextAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText)
{}

QAccessible::State CReadOnlyTextAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.editable = false;
    s.multiLine = qobject_cast<const QTextEdit*>(widget()) != nullptr;
    return s;
}

QString CReadOnlyTextAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return PlainText();
    return QAccessibleWidget::text(t);
}

void* CReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast is needed because the result is a void pointer: the text interface is the second
    // base, so its address is not that of the object.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString CReadOnlyTextAccessible::PlainText() const
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget()))
        return edit->text();
    if (const auto* view = qobject_cast<const QTextEdit*>(widget()))
        return view->toPlainText();
    return {};
}

void CReadOnlyTextAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (const auto* view = qobject_cast<const QTextEdit*>(widget())) {
        const QTextCursor cursor = view->textCursor();
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int CReadOnlyTextAccessible::selectionCount() const
{
    int start = 0, end = 0;
    selection(0, &start, &end);
    // Without a selection a text cursor's start and end both lie at the caret, so an empty range
    // counts as none.
    return start != end ? 1 : 0;
}

void CReadOnlyTextAccessible::addSelection(int startOffset, int endOffset)
{
    // A text cursor holds a single selection, so adding one replaces the one before.
    setSelection(0, startOffset, endOffset);
}

void CReadOnlyTextAccessible::removeSelection(int)
{
    // Putting the caret where it already is drops the selection, as the anchor moves along with
    // it.
    setCursorPosition(cursorPosition());
}

void CReadOnlyTextAccessible::setSelection(int, int startOffset, int endOffset)
{
    if (auto* view = qobject_cast<QTextEdit*>(widget())) {
        QTextCursor cursor = view->textCursor();
        cursor.setPosition(startOffset);
        // The first call moves anchor and caret together, this one the caret alone: 3 and 8 leave
        // the anchor at 3 and the caret at 8.
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        // textCursor() returned a copy, so the view changes only here.
        view->setTextCursor(cursor);
    }
}

int CReadOnlyTextAccessible::cursorPosition() const
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget()))
        return edit->cursorPosition();
    if (const auto* view = qobject_cast<const QTextEdit*>(widget()))
        return view->textCursor().position();
    return 0;
}

void CReadOnlyTextAccessible::setCursorPosition(int position)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) {
        edit->setCursorPosition(position);
    } else if (auto* view = qobject_cast<QTextEdit*>(widget())) {
        QTextCursor cursor = view->textCursor();
        cursor.setPosition(position);
        view->setTextCursor(cursor);
    }
}

QString CReadOnlyTextAccessible::text(int startOffset, int endOffset) const
{
    // The end offset is exclusive: 4 to 9 gives the five characters 4 to 8.
    return PlainText().mid(startOffset, endOffset - startOffset);
}

// A view's lines are the lines it shows, so that a screen reader reads a long
// paragraph as the reader sees it wrapped.
QString CReadOnlyTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                              int* endOffset) const
{
    const auto* view = qobject_cast<const QTextEdit*>(widget());
    if (!view || boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    const QTextBlock block = view->document()->findBlock(offset);
    const QTextLayout* layout = block.layout();
    // The layout counts from the start of its block, the caller from the start of the document. In
    // a block at 100, offset 130 asks for 30; a line starting at 25 with 40 characters then gives
    // 125 to 165.
    const QTextLine line = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
    // An offset past the text has no block, and a block not yet laid out has no lines; both take
    // the default way.
    if (!line.isValid())
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = block.position() + line.textStart();
    *endOffset = *startOffset + line.textLength();
    return text(*startOffset, *endOffset);
}

int CReadOnlyTextAccessible::characterCount() const
{
    return static_cast<int>(PlainText().size());
}

QRect CReadOnlyTextAccessible::characterRect(int offset) const
{
    const auto* view = qobject_cast<const QTextEdit*>(widget());
    if (!view)
        return {};
    // A cursor apart from the view's own, so that asking for a place doesn't move the caret.
    QTextCursor cursor(view->document());
    cursor.setPosition(offset);
    const QRect local = view->cursorRect(cursor);
    // cursorRect answers in the viewport's coordinates, while accessibility works in those of the
    // screen.
    return QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int CReadOnlyTextAccessible::offsetAtPoint(const QPoint& point) const
{
    const auto* view = qobject_cast<const QTextEdit*>(widget());
    if (!view)
        return -1;
    return view->cursorForPosition(view->viewport()->mapFromGlobal(point)).position();
}

void CReadOnlyTextAccessible::scrollToSubstring(int startIndex, int)
{
    if (auto* view = qobject_cast<QTextEdit*>(widget())) {
        QTextCursor cursor(view->document());
        cursor.setPosition(startIndex);
        // ensureCursorVisible scrolls to the view's own cursor, so the caret has to move there
        // first, which also drops any selection.
        view->setTextCursor(cursor);
        view->ensureCursorVisible();
    }
}

// One run without attributes over the whole text: screen readers split what they say by these runs.
QString CReadOnlyTextAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
