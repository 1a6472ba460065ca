#include "HyperlinkLabel.h"

#include "DialogServices.h"
#include "LinkAccessible.h"
#include "MessageBoxes.h"
#include "ReadableColours.h"
#include "SvgLibrary.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <QWhatsThis>

#include <cmath>

namespace {

constexpr int kCursorSize = 32;
constexpr int kCursorHotX = 12; // the tip of the index finger
constexpr int kCursorHotY = 1;

const QColor kLinkColour(0, 0, 255);

int g_nRunningOpeners = 0;

// The address as one unbreakable word: the message is there so that the user
// can type it, and a line break after "https://" hides where it goes on.
QString Unbroken(const QString& address)
{
    static const QChar kWordJoiner(0x2060);
    QString joined;
    joined.reserve(address.size() * 2);
    for (qsizetype i = 0; i < address.size(); ++i) {
        // Never between the halves of a surrogate pair.
        if (i > 0 && !address[i].isLowSurrogate())
            joined += kWordJoiner;
        joined += address[i];
    }
    return joined;
}

} // namespace

CHyperlinkLabel::CHyperlinkLabel(const DialogServices& services, QWidget* parent)
    : QLabel(parent), m_boxes(services.boxes), m_linkCursor(MakeLinkCursor(services.library))
{
    CLinkAccessible::Install();
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves with no button held never reach us and the hand would not show.
    setMouseTracking(true);
}

CHyperlinkLabel::~CHyperlinkLabel() = default;

int CHyperlinkLabel::RunningOpeners()
{
    return g_nRunningOpeners;
}

QCursor CHyperlinkLabel::MakeLinkCursor(CSvgLibrary& library)
{
    // Drawn at the screen's resolution so the hand is as sharp as the system's own pointers.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const int side = static_cast<int>(std::ceil(kCursorSize * ratio));
    QPixmap pixmap = QPixmap::fromImage(library.Drawing(QStringLiteral(":/res/link-cursor.svg"), {side, side}));
    pixmap.setDevicePixelRatio(ratio);
    return QCursor(pixmap, qRound(kCursorHotX * ratio), qRound(kCursorHotY * ratio));
}

QString CHyperlinkLabel::FailureMessage() const
{
    const FailureLines lines = FailureTexts();
    return lines.first + tr("Please see \"Known Issues\" in the on-line help\n") + lines.last + Unbroken(text());
}

void CHyperlinkLabel::ShowFailure()
{
    m_boxes.Show(this, FailureMessage(), QMessageBox::Information);
}

void CHyperlinkLabel::LaunchDesktopOpener(const QString& target)
{
    // Not our child: an opener still running when the box closes is left to finish.
    auto* process = new QProcess;
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({target});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    ++g_nRunningOpeners;
    QPointer<CHyperlinkLabel> label(this);
    auto done = [process, label](bool opened) {
        --g_nRunningOpeners;
        process->deleteLater();
        if (!opened && label)
            label->ShowFailure();
    };
    QObject::connect(process, &QProcess::finished, process, [done](int exitCode, QProcess::ExitStatus status) {
        done(status == QProcess::NormalExit && exitCode == 0);
    });
    // A crash also ends in finished(); only a failed start never gets there.
    QObject::connect(process, &QProcess::errorOccurred, process, [done](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            done(false);
    });
    process->start();
}

bool CHyperlinkLabel::event(QEvent* e)
{
    // The tip is worded once, from the text the label has when it first comes into use.
    if (!m_bToolTipMade && (e->type() == QEvent::Show || e->type() == QEvent::Enter || e->type() == QEvent::ToolTip)) {
        m_bToolTipMade = true;
        setToolTip(ToolTipFor(text()));
    }
    return QLabel::event(e);
}

QColor CHyperlinkLabel::LinkColour() const
{
    return ReadableColours::Link(palette(), backgroundRole(), kLinkColour);
}

void CHyperlinkLabel::paintEvent(QPaintEvent*)
{
    if (!m_underlineFont) {
        m_underlineFont = parentWidget() ? parentWidget()->font() : font();
        m_underlineFont->setUnderline(true);
    }
    QPainter painter(this);
    // An address reads left to right whatever the desktop's direction: under a
    // right-to-left one its closing "/" would otherwise move to the front.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(*m_underlineFont);
    painter.setPen(LinkColour());
    const QRect drawn =
        painter.boundingRect(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        painter.setPen(QPen(LinkColour(), 0, Qt::DotLine));
        painter.drawRect(drawn.intersected(rect().adjusted(0, 0, -1, -1)));
    }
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
    Open();
    QLabel::mousePressEvent(e);
}

void CHyperlinkLabel::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Open();
            return;
        }
    }
    QLabel::keyPressEvent(e);
}

void CHyperlinkLabel::Open()
{
    if (!m_opener)
        LaunchDesktopOpener(text());
    else if (!m_opener(QUrl(text())))
        ShowFailure();
}
