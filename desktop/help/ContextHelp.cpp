#include "ContextHelp.h"

#include "MessageBoxes.h"
#include "DialogHelpFilter.h"
#include "DialogItems.h"
#include "HelpTables.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QWhatsThis>
#include <QWidget>

CContextHelp::CContextHelp(IMessageBoxes& boxes, const QString& helpFile) : m_boxes(boxes), m_viewer(helpFile) {}

void CContextHelp::Attach(QDialog* dialog, std::vector<HelpPair> table, TitleBarHelp titleBarHelp)
{
    if (auto* filter = dialog->findChild<CDialogHelpFilter*>(QString(), Qt::FindDirectChildrenOnly)) {
        filter->SetTable(std::move(table));
    } else {
        filter = new CDialogHelpFilter(dialog, std::move(table), *this);
        // A dialog that has run its course is gone as far as the user can
        // tell, even while its object lives on in the caller.
        QObject::connect(dialog, &QDialog::finished, filter, [this] { OnDestroy(); });
    }
    if (titleBarHelp == TitleBarHelp::Shown && !dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint)) {
        const bool visible = dialog->isVisible();
        dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, true);
        if (visible)
            dialog->show();
    }
}

bool CContextHelp::Help(quint32 contextId, QWidget* window)
{
    CancelModes();
    if (m_viewer.ShowTopic(contextId))
        return true;
    m_boxes.Show(MessageParent(window), QCoreApplication::translate("CContextHelp", kFailedToLaunchHelp));
    return false;
}

bool CContextHelp::HelpIndex(QWidget* window)
{
    CancelModes();
    if (m_viewer.ShowContents())
        return true;
    m_boxes.Show(MessageParent(window), QCoreApplication::translate("CContextHelp", kFailedToLaunchHelp));
    return false;
}

void CContextHelp::OnHelpInfo(QDialog* dialog, QWidget* control, std::optional<QPoint> at)
{
    CancelModes();
    if (!m_viewer.ShowPopup(PopupIdOf(control), control, at))
        m_boxes.Show(dialog, QCoreApplication::translate("CContextHelp", kFailedToLaunchHelp));
}

void CContextHelp::OnContextMenu(QWidget* control, const std::vector<HelpPair>& table, std::optional<QPoint> at)
{
    m_viewer.ShowContextMenu(control, table, at); // a right-click that fails stays silent
}

void CContextHelp::OnDestroy()
{
    m_viewer.Quit();
}

quint32 CContextHelp::PopupIdOf(QWidget* control)
{
    const quint32 helpId = DialogItems::HelpIdOf(control);
    // A group box without an id is explained like every other control without one,
    // whether or not the dialog gave it that number.
    if (helpId == 0 && DialogItems::IdOf(control) == -1 && qobject_cast<QGroupBox*>(control))
        return kStaticControlHelp;
    return helpId;
}

void CContextHelp::CancelModes()
{
    // Help takes over from any menu still open, any drag under way and the
    // What's This pointer, which would take the first key meant for a message box.
    if (QWhatsThis::inWhatsThisMode())
        QWhatsThis::leaveWhatsThisMode();
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        popup->close();
        if (QApplication::activePopupWidget() == popup)
            break;
    }
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget* grabber = QWidget::keyboardGrabber())
        grabber->releaseKeyboard();
}

QWidget* CContextHelp::MessageParent(QWidget* window)
{
    if (window)
        return window;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}
