#include "AboutDlg.h"

#include "ContextHelp.h"
#include "HelpTables.h"

#include "AboutAddresses.h"
#include "AccessibleTexts.h"
#include "DiceArt.h"
#include "DialogItems.h"
#include "DialogUnits.h"
#include "FrameAnimation.h"
#include "SvgLibrary.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

struct AboutControl {
    enum class Kind { DefaultButton, StaticText, WebLink, MailLink, Picture, Animation, EtchedLine };

    int id; // -1 for a control without one
    Kind kind;
    const char* text; // the caption, or the picture's resource
    int x, y, cx, cy; // dialog units
    quint32 helpId;
};

namespace {

using Kind = AboutControl::Kind;

constexpr const char* kTitle = "About Tumbler";
constexpr int kWidth = 282;
constexpr int kHeight = 100;

// clang-format off
constexpr AboutControl kControls[] = {
    // id                           kind                  text                              x     y    cx    cy   help ID
    {1,                              Kind::DefaultButton,  "OK",                             225,  5,   50,   15,  0x80640001},
    {CAboutDlg::IDC_NAME_VERSION,    Kind::StaticText,     "Tumbler v1.0",                   78,   5,   55,   8,   0x80640414},
    {CAboutDlg::IDC_MAKER_NAME,      Kind::StaticText,     AboutAddresses::kMakerName,       15,   50,  40,   8,   0x80640417},
    {CAboutDlg::IDC_POSTAL_ADDRESS,  Kind::StaticText,     AboutAddresses::kPostalAddress,   15,   60,  134,  8,   0x80640418},
    {CAboutDlg::IDC_WEB_LINK,        Kind::WebLink,        AboutAddresses::kHomePage,        15,   70,  88,   8,   0x80640410},
    {CAboutDlg::IDC_MAIL_LINK,       Kind::MailLink,       AboutAddresses::kMail,            15,   80,  110,  8,   0x80640411},
    {CAboutDlg::IDC_LOGO,            Kind::Picture,        ":/res/logo.svg",                 170,  50,  103,  39,  0x80640413},
    {CAboutDlg::IDC_LOGO_ANIMATION,  Kind::Animation,      "",                               170,  84,  10,   6,   0x806403F3},
    {-1,                             Kind::EtchedLine,     "",                               5,    95,  270,  1,   0x8064FFFF},
    {CAboutDlg::IDC_DIE_ANIMATION,   Kind::Animation,      "",                               25,   10,  20,   20,  0x806403FD},
};
// The links describe themselves through their tooltips.
constexpr AccessibleTexts::Entry kAccessibleTexts[] = {
    {1,                              "",               "Closes the About box."},
    {CAboutDlg::IDC_LOGO,            "Tumbler logo",   "Picture: the program's name in blue letters."},
    {CAboutDlg::IDC_LOGO_ANIMATION,  "Logo animation", "Animation: dots running along a line under the logo."},
    {CAboutDlg::IDC_DIE_ANIMATION,   "Rolling die",    "Animation: a die showing its six faces in turn."},
};
// clang-format on

const QStringList kDieClip = {DieFacePicture(1), DieFacePicture(2), DieFacePicture(3),
                               DieFacePicture(4), DieFacePicture(5), DieFacePicture(6)};
const QStringList kLineClip = {
    QStringLiteral(":/res/clip-line-1.svg"),
    QStringLiteral(":/res/clip-line-2.svg"),
    QStringLiteral(":/res/clip-line-3.svg"),
};

// The picture fills as much of its rectangle as its shape allows, drawn at
// the screen's own resolution so it stays sharp on high-density displays.
QPixmap RenderPicture(const QString& resource, QSize box, qreal ratio)
{
    QSize size = CSvgLibrary::Instance().PictureSize(resource).toSize();
    size.scale(box, Qt::KeepAspectRatio);
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    QPixmap pixmap = QPixmap::fromImage(CSvgLibrary::Instance().Drawing(resource, pixels));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* pParent)
    : QDialog(pParent)
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    const DialogUnits units(font());
    setFixedSize(units.Size(kWidth, kHeight));
    for (const AboutControl& control : kControls) {
        QWidget* widget = CreateControl(control);
        units.Place(widget, control.x, control.y, control.cx, control.cy);
        // The addresses are ours to change and the desktop's font is not the one the
        // widths were chosen for: a text never gets cut off, its label grows instead.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
            if (needed > label->width())
                label->resize(needed, label->height());
        }
        DialogItems::Set(widget, control.id, control.helpId);
        if (control.kind == Kind::Picture)
            static_cast<QLabel*>(widget)->setPixmap(
                RenderPicture(QString::fromLatin1(control.text), widget->size(), devicePixelRatioF()));
    }
    AccessibleTexts::Apply(this, kAccessibleTexts);
    CContextHelp::Instance().Attach(this, kAboutDlgHelp);

    OnInitDialog();
}

CAboutDlg::~CAboutDlg() = default;

QWidget* CAboutDlg::CreateControl(const AboutControl& control)
{
    const QString text = QString::fromLatin1(control.text);
    switch (control.kind) {
    case Kind::DefaultButton: {
        auto* button = new QPushButton(text, this);
        button->setDefault(true);
        connect(button, &QPushButton::clicked, this, &QDialog::accept);
        return button;
    }
    case Kind::StaticText: {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case Kind::WebLink:
    case Kind::MailLink: {
        CHyperlinkLabel* link = control.kind == Kind::WebLink ? static_cast<CHyperlinkLabel*>(&m_webLink)
                                                              : static_cast<CHyperlinkLabel*>(&m_mailLink);
        link->setParent(this);
        link->setText(text);
        return link;
    }
    case Kind::Picture: {
        auto* picture = new QLabel(this);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    case Kind::Animation:
        return new CFrameAnimation(this);
    case Kind::EtchedLine: {
        auto* line = new QFrame(this);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setAccessibleName(QStringLiteral("Separator"));
        return line;
    }
    }
    return nullptr;
}

bool CAboutDlg::OnInitDialog()
{
    auto* die = static_cast<CFrameAnimation*>(DialogItems::Find(this, IDC_DIE_ANIMATION));
    // Reachable with Tab, so that F1 can be asked about it.
    die->setFocusPolicy(Qt::TabFocus);
    die->Open(kDieClip);

    auto* line = static_cast<CFrameAnimation*>(DialogItems::Find(this, IDC_LOGO_ANIMATION));
    // It marks the lower left corner of the logo, whatever room the logo leaves.
    line->SetAlignment(Qt::AlignLeft | Qt::AlignBottom);
    line->SetWholePixels(true);
    line->Open(kLineClip);
    return true;
}
