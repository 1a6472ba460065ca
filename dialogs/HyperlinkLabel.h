#pragma once

#include <QCursor>
#include <QFont>
#include <QLabel>

#include <functional>
#include <optional>

class CSvgLibrary;
class IMessageBoxes;
class QUrl;
struct DialogServices;

// A static text that behaves like a link: blue (or the palette's link colour
// where blue does not read) and underlined, a pointing hand
// over it, a tooltip saying what a click does, and a click that hands the
// label's own text to the desktop to open. Tab reaches it, and Enter or Space
// opens it as a click does.
class CHyperlinkLabel : public QLabel
{
    Q_OBJECT

public:
    ~CHyperlinkLabel() override;

    // How a click on this label opens its target; an empty opener restores the desktop's
    // own, xdg-open, whose exit status decides whether the failure message shows.
    using UrlOpener = std::function<bool(const QUrl&)>;
    void SetUrlOpener(UrlOpener opener) { m_opener = std::move(opener); }
    // How many runs of the desktop's opener have not ended yet.
    static int RunningOpeners();
    // Blue where blue reads on the label's ground, the palette's link colour where it does not.
    QColor LinkColour() const;
    // What a click does.
    void Open();

protected:
    explicit CHyperlinkLabel(const DialogServices& services, QWidget* parent = nullptr);

    virtual QString ToolTipFor(const QString& text) const = 0;

    struct FailureLines
    {
        QString first; // ends in a line break
        QString last;  // followed directly by the label's text
    };
    virtual FailureLines FailureTexts() const = 0;

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // What the label tells the user to do by hand when its text could not be opened.
    QString FailureMessage() const;
    void ShowFailure();
    // Runs xdg-open on the text without waiting: a browser may take its time to start.
    void LaunchDesktopOpener(const QString& target);
    static QCursor MakeLinkCursor(CSvgLibrary& library);

    IMessageBoxes& m_boxes;
    UrlOpener m_opener;
    QCursor m_linkCursor;
    std::optional<QFont> m_underlineFont; // the parent's font when first painted
    bool m_bToolTipMade = false;
};
