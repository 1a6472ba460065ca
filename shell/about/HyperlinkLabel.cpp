#include "HyperlinkLabel.h"

#include "AppMessageBox.h"
#include "SvgLibrary.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <QWhatsThis>

#include <cmath>

namespace {

constexpr int kCursorSize = 32;
constexpr int kCursorHotX = 12; // the tip of the index finger
constexpr int kCursorHotY = 1;

const QColor kLinkColour(0, 0, 255);

CHyperlinkLabel::UrlOpener& TheOpener()
{
    static CHyperlinkLabel::UrlOpener opener;
    return opener;
}

} // namespace

CHyperlinkLabel::CHyperlinkLabel(QWidget* parent)
    : QLabel(parent), m_linkCursor(MakeLinkCursor())
{
    setTextFormat(Qt::PlainText);
    // Without tracking, moves with no button held never reach us and the hand would not show.
    setMouseTracking(true);
}

CHyperlinkLabel::~CHyperlinkLabel() = default;

void CHyperlinkLabel::SetUrlOpener(UrlOpener opener)
{
    TheOpener() = std::move(opener);
}

QCursor CHyperlinkLabel::MakeLinkCursor()
{
    // Drawn at the screen's resolution so the hand is as sharp as the system's own pointers.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const int side = static_cast<int>(std::ceil(kCursorSize * ratio));
    QPixmap pixmap =
        QPixmap::fromImage(CSvgLibrary::Instance().Drawing(QStringLiteral(":/res/link-cursor.svg"), {side, side}));
    pixmap.setDevicePixelRatio(ratio);
    return QCursor(pixmap, qRound(kCursorHotX * ratio), qRound(kCursorHotY * ratio));
}

QString CHyperlinkLabel::FailureMessage() const
{
    const FailureLines lines = FailureTexts();
    return QString::fromLatin1(lines.first) + QStringLiteral("Please see \"Known Issues\" in the on-line help\n") +
           QString::fromLatin1(lines.last) + text();
}

bool CHyperlinkLabel::event(QEvent* e)
{
    // The tip is worded once, from the text the label has when it first comes into use.
    if (!m_bToolTipMade && (e->type() == QEvent::Show || e->type() == QEvent::Enter ||
                            e->type() == QEvent::ToolTip)) {
        m_bToolTipMade = true;
        setToolTip(ToolTipFor(text()));
    }
    return QLabel::event(e);
}

void CHyperlinkLabel::paintEvent(QPaintEvent*)
{
    if (!m_underlineFont) {
        m_underlineFont = parentWidget() ? parentWidget()->font() : font();
        m_underlineFont->setUnderline(true);
    }
    QPainter painter(this);
    painter.setFont(*m_underlineFont);
    painter.setPen(kLinkColour);
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

void CHyperlinkLabel::mouseMoveEvent(QMouseEvent* e)
{
    // The help pointer stays until the user has picked the control to explain.
    if (!QWhatsThis::inWhatsThisMode())
        setCursor(m_linkCursor);
    QLabel::mouseMoveEvent(e);
}

void CHyperlinkLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(e);
        return;
    }
    if (QWhatsThis::inWhatsThisMode())
        return;
    const QUrl target(text());
    const bool opened = TheOpener() ? TheOpener()(target) : QDesktopServices::openUrl(target);
    if (!opened)
        AppMessageBox::Show(this, FailureMessage(), QMessageBox::Information);
    QLabel::mousePressEvent(e);
}
