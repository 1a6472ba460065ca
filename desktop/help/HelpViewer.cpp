#include "HelpViewer.h"

#include "DialogItems.h"
#include "HelpMarkup.h"
#include "HelpWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QTextDocumentFragment>
#include <QWhatsThis>
#include <QWidget>

namespace {

// Shown for a context number that has no popup text, when the file offers no
// text of its own for context 0 either.
const char* const kNoPopupText = QT_TRANSLATE_NOOP("CHelpViewer", "No help is available for this item.");

// The first matching row wins. Only a row with both numbers zero ends the search, so control id 0
// with a nonzero help number is still an ordinary row. An empty result differs from a row whose
// help number is 0, which does lead to a popup.
std::optional<quint32> TableHelpId(const std::vector<HelpPair>& table, int controlId)
{
    for (const HelpPair& pair : table) {
        if (pair.controlId == 0 && pair.helpId == 0)
            break; // the end marker, should a table carry one
        if (pair.controlId == controlId)
            return pair.helpId;
    }
    return std::nullopt;
}

// An explicit position wins, then the middle of the control, and with neither the mouse position.
QPoint PointAt(QWidget* control, std::optional<QPoint> at)
{
    if (at)
        return *at;
    if (control)
        return control->mapToGlobal(control->rect().center());
    return QCursor::pos();
}

} // namespace

CHelpViewer::~CHelpViewer()
{
    // A viewer that outlives the application leaves its window to it.
    if (m_window && QCoreApplication::instance())
        delete m_window.data();
}

CHelpWindow* CHelpViewer::Window() const
{
    return m_window;
}

QMenu* CHelpViewer::ContextMenu() const
{
    return m_menu;
}

// Only marks the file as not loaded; the next request reads it, and an open window keeps its old
// pages until then.
void CHelpViewer::SetHelpFile(const QString& path)
{
    if (path == m_path)
        return;
    m_path = path;
    m_loaded = false;
}

bool CHelpViewer::LoadFile()
{
    const QFileInfo info(m_path);
    if (m_path.isEmpty() || !info.isFile()) {
        m_loaded = false;
        return false;
    }
    if (m_loaded && info.lastModified() == m_loadedStamp && info.size() == m_loadedSize)
        return true;
    // Reads into a local object, so a file that fails to load leaves m_file and the open window's
    // pages as they were. The request still fails, and the next one tries again.
    CHelpFile file;
    if (!file.Load(m_path)) {
        m_loaded = false;
        return false;
    }
    m_file = std::move(file);
    m_loaded = true;
    m_loadedStamp = info.lastModified();
    m_loadedSize = info.size();
    // An open window has its own copy of the file and must be given the new one; a new window gets
    // it in OpenWindow.
    if (m_window)
        m_window->SetFile(m_file);
    return true;
}

CHelpWindow* CHelpViewer::OpenWindow()
{
    // Our dialogs run modally, and a modal dialog blocks every window but its
    // own; so the help window belongs to the dialog that is running now.
    QWidget* owner = QApplication::activeModalWidget();
    if (!m_window) {
        m_window = new CHelpWindow(owner);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->SetFile(m_file);
    } else if (owner && m_window->parentWidget() != owner) {
        // Passing the window flags keeps it a separate window; setParent without them would embed
        // it in the dialog. Reparenting also hides the widget, so the show() below is needed, and
        // the geometry is put back by hand.
        const QRect geometry = m_window->geometry();
        m_window->setParent(owner, m_window->windowFlags());
        m_window->setGeometry(geometry);
    }
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

bool CHelpViewer::ShowContents()
{
    if (!LoadFile())
        return false;
    OpenWindow()->ShowContents();
    return true;
}

bool CHelpViewer::ShowTopic(quint32 contextId)
{
    if (!LoadFile())
        return false;
    CHelpWindow* window = OpenWindow();
    // An unknown number still opens the window, on a page that names the number, and counts as
    // success. ShowTopicNamed instead fails on an unknown name before any window opens.
    if (const CHelpFile::Topic* topic = m_file.TopicForContext(contextId))
        window->ShowTopic(topic->name);
    else
        window->ShowMissingContext(contextId);
    return true;
}

bool CHelpViewer::ShowTopicNamed(const QString& name)
{
    if (!LoadFile() || !m_file.TopicNamed(name))
        return false;
    OpenWindow()->ShowTopic(name);
    return true;
}

// Qt's popup is a nameless pane that a screen reader passes over: it is made a
// notification named with its text, which a screen reader says as it appears.
// The name is in place before the reader, told of the popup, comes to ask.
void CHelpViewer::ShowPopupText(const QPoint& at, const QString& html, QWidget* control)
{
    static const bool bInstalled = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className == QLatin1String("QWhatsThat") && object->isWidgetType())
                return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(bInstalled);
    QWhatsThis::showText(at, html, control);
    QWidget* popup = QApplication::activePopupWidget();
    if (popup && popup->inherits("QWhatsThat"))
        popup->setAccessibleName(QTextDocumentFragment::fromHtml(html).toPlainText().simplified());
}

bool CHelpViewer::ShowPopup(quint32 contextId, QWidget* control, std::optional<QPoint> at)
{
    if (!LoadFile())
        return false;
    // The Select Players seat list carries the game window's list number, and
    // is explained as a list of seats where the file has that text.
    if (control && contextId == DialogItems::HelpIdOf(control)) {
        const quint32 own = DialogItems::OwnHelpIdOf(control);
        if (own != 0 && m_file.PopupText(own))
            contextId = own;
    }
    const QString* text = m_file.PopupText(contextId);
    if (!text)
        text = m_file.PopupText(0);
    const QString html =
        text
            ? HelpMarkup::ToHtml(*text)
            : QStringLiteral("<p>%1</p>").arg(QCoreApplication::translate("CHelpViewer", kNoPopupText).toHtmlEscaped());
    m_lastPopup = Popup{contextId, html, control};
    ShowPopupText(PointAt(control, at), html, control);
    return true;
}

bool CHelpViewer::ShowContextMenu(QWidget* control, const std::vector<HelpPair>& table, std::optional<QPoint> at)
{
    if (!control || !LoadFile())
        return false;
    const std::optional<quint32> helpId = TableHelpId(table, DialogItems::IdOf(control));
    if (!helpId)
        return false;
    if (m_menu)
        m_menu->close();
    const QPoint where = PointAt(control, at);
    auto* menu = new QMenu(control);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> target(control);
    QAction* whatsThis = menu->addAction(QCoreApplication::translate("CHelpViewer", kWhatsThisItem));
    // The position is fixed when the menu opens, so the popup appears there and not where the
    // mouse is when the item is chosen. The control may be gone by then, hence the guarded
    // pointer.
    QObject::connect(whatsThis, &QAction::triggered, menu, [this, target, id = *helpId, where] {
        if (target)
            ShowPopup(id, target, where);
    });
    m_menu = menu;
    // popup() returns at once, so true means the menu is up, not that its item was chosen.
    menu->popup(where);
    return true;
}

// The loaded file is kept, so a later request need not read it again if it is unchanged.
void CHelpViewer::Quit()
{
    QWhatsThis::hideText();
    if (m_menu)
        m_menu->close();
    if (m_window)
        m_window->close();
}
