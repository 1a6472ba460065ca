#pragma once

#include "HelpPair.h"
#include "HelpViewer.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

class IMessageBoxes;
class QDialog;
class QWidget;

// The program's context help, the same for every dialog: F1, Shift+F1 and the
// title-bar help button show a control's popup, a right-click offers "What's This?"
// through the dialog's table, a dialog that ends closes the help, and the two
// commands open a topic or the contents. Failing requests say
// "Failed to launch help.", except a right-click, which stays silent.
class CContextHelp
{
public:
    static constexpr const char* kFailedToLaunchHelp = QT_TRANSLATE_NOOP("CContextHelp", "Failed to launch help.");

    enum class TitleBarHelp { Shown, None };

    explicit CContextHelp(IMessageBoxes& boxes, const QString& helpFile = {});
    CContextHelp(const CContextHelp&) = delete;
    CContextHelp& operator=(const CContextHelp&) = delete;

    void SetHelpFile(const QString& path) { m_viewer.SetHelpFile(path); }
    const QString& HelpFilePath() const { return m_viewer.HelpFilePath(); }
    CHelpViewer& Viewer() { return m_viewer; }

    // Attaching a dialog again only replaces its table. The game window, which
    // has a minimize button, asks for no title-bar help button.
    void Attach(QDialog* dialog, std::vector<HelpPair> table, TitleBarHelp titleBarHelp = TitleBarHelp::Shown);

    bool Help(quint32 contextId, QWidget* window = nullptr); // a topic, e.g. the Help button's 0x20087
    bool HelpIndex(QWidget* window = nullptr);               // the contents and index; touches nothing else

    // The handlers the dialogs' filters call.
    void OnHelpInfo(QDialog* dialog, QWidget* control, std::optional<QPoint> at = std::nullopt);
    void OnContextMenu(QWidget* control, const std::vector<HelpPair>& table, std::optional<QPoint> at);
    void OnDestroy();

private:
    static quint32 PopupIdOf(QWidget* control);
    static void CancelModes();
    static QWidget* MessageParent(QWidget* window);

    IMessageBoxes& m_boxes;
    CHelpViewer m_viewer;
};
