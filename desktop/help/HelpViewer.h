#pragma once

#include "HelpFile.h"
#include "HelpPair.h"

#include <QDateTime>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class CHelpWindow;
class QMenu;
class QWidget;

// Plays the part of the desktop help engine: popups by context number, the
// one-item "What's This?" menu, topics and the contents in a help window of
// our own, and closing it all again. The file is read afresh whenever it has
// changed on disk; every request but Quit fails when it cannot be read.
class CHelpViewer
{
public:
    struct Popup
    {
        quint32 contextId = 0;
        QString html;
        QPointer<QWidget> control;
    };

    static constexpr const char* kWhatsThisItem = QT_TRANSLATE_NOOP("CHelpViewer", "What's This?");

    CHelpViewer() = default;
    explicit CHelpViewer(const QString& helpFile) : m_path(helpFile) {}
    ~CHelpViewer();
    CHelpViewer(const CHelpViewer&) = delete;
    CHelpViewer& operator=(const CHelpViewer&) = delete;

    void SetHelpFile(const QString& path);
    const QString& HelpFilePath() const { return m_path; }

    bool ShowContents();
    bool ShowTopic(quint32 contextId);
    bool ShowTopicNamed(const QString& name);
    // At the given screen position, or over the middle of the control.
    bool ShowPopup(quint32 contextId, QWidget* control, std::optional<QPoint> at = std::nullopt);
    // False, and no menu, when the control's id has no row in the table.
    bool ShowContextMenu(QWidget* control, const std::vector<HelpPair>& table, std::optional<QPoint> at = std::nullopt);
    void Quit();

    // What the viewer last did, so callers can see the outcome without the screen.
    const std::optional<Popup>& LastPopup() const { return m_lastPopup; }
    CHelpWindow* Window() const;
    QMenu* ContextMenu() const;

private:
    bool LoadFile();
    CHelpWindow* OpenWindow();
    static void ShowPopupText(const QPoint& at, const QString& html, QWidget* control);

    QString m_path;
    CHelpFile m_file;
    bool m_loaded = false;
    QDateTime m_loadedStamp;
    qint64 m_loadedSize = -1;

    QPointer<CHelpWindow> m_window;
    QPointer<QMenu> m_menu;
    std::optional<Popup> m_lastPopup;
};
