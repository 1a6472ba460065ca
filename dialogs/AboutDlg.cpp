/*
 * Builds the About box from a table of rows measured in dialog units. The constructor settles the
 * font and the window size, then BuildControls calls back into CreateControl, which has NewControl
 * make the widget and widens its rectangle if the text needs more room. The clips are opened last,
 * because OnInitDialog looks the animation controls up by their ids. Pictures and animation frames
 * are drawn through the SVG library that the caller passes in, so the library must outlive the
 * box.
 */
#include "AboutDlg.h"

#include "ContextHelp.h"
#include "HelpTables.h"

#include "AboutAddresses.h"
#include "AccessibleTexts.h"
#include "DiceArt.h"
#include "DialogItems.h"
#include "DialogServices.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "FrameAnimation.h"
#include "ScreenFit.h"
#include "SvgLibrary.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

using Kind = DialogKind;
using D = CAboutDlg;

// Only marked for translation here; the constructor's tr() looks it up when a box is built, so the
// language in use at that moment counts.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("CAboutDlg", "About Tumbler");

// clang-format off
constexpr DialogRow kRows[] = {
    // id                        kind                  text                              x     y    cx    cy
    {D::IDC_OK,                  Kind::DefaultButton,  QT_TRANSLATE_NOOP("CAboutDlg", "OK"), 225,  5,   50,   15},
    {D::IDC_NAME_VERSION,        Kind::StaticText,     "Tumbler v1.0",                   78,   5,   55,   8},
    {D::IDC_MAKER_NAME,          Kind::StaticText,     AboutAddresses::kMakerName,       15,   50,  40,   8},
    {D::IDC_POSTAL_ADDRESS,      Kind::StaticText,     AboutAddresses::kPostalAddress,   15,   60,  134,  8},
    {D::IDC_WEB_LINK,            Kind::WebLink,        AboutAddresses::kHomePage,        15,   70,  88,   8},
    {D::IDC_MAIL_LINK,           Kind::MailLink,       AboutAddresses::kMail,            15,   80,  110,  8},
    {D::IDC_LOGO,                Kind::Picture,        ":/res/logo.svg",                 170,  50,  103,  39},
    {D::IDC_LOGO_ANIMATION,      Kind::Animation,      "",                               170,  84,  10,   6},
    {DialogRow::kNoId,           Kind::Line,           "",                               5,    95,  270,  1},
    {D::IDC_DIE_ANIMATION,       Kind::Animation,      "",                               25,   10,  20,   20},
};
// The size is in dialog units, like the rows. The OK button ends at 225 + 50 = 275 and the line at
// 5 + 270 = 275, which leaves a margin of 7 on the right.
constexpr DialogTable kTable{D::IDD, 282, 100, kRows};
// The links describe themselves through their tooltips.
constexpr AccessibleTexts::Entry kAccessibleTexts[] = {
    {CAboutDlg::IDC_OK, "", QT_TRANSLATE_NOOP("CAboutDlg", "Closes the About box.")},
    {CAboutDlg::IDC_LOGO, QT_TRANSLATE_NOOP("CAboutDlg", "Tumbler logo"),
     QT_TRANSLATE_NOOP("CAboutDlg", "Picture: the program's name in blue letters.")},
    {CAboutDlg::IDC_LOGO_ANIMATION, QT_TRANSLATE_NOOP("CAboutDlg", "Logo animation"),
     QT_TRANSLATE_NOOP("CAboutDlg", "Animation: dots running along a line under the logo.")},
    {CAboutDlg::IDC_DIE_ANIMATION, QT_TRANSLATE_NOOP("CAboutDlg", "Rolling die"),
     QT_TRANSLATE_NOOP("CAboutDlg", "Animation: a die showing its six faces in turn.")},
};
// clang-format on

const QStringList kDieClip = {DieFacePicture(1), DieFacePicture(2), DieFacePicture(3),
                              DieFacePicture(4), DieFacePicture(5), DieFacePicture(6)};
// Three frames of 200 ms loop in 0.6 s, the die's six in 1.2 s.
const QStringList kLineClip = {
    QStringLiteral(":/res/clip-line-1.svg"),
    QStringLiteral(":/res/clip-line-2.svg"),
    QStringLiteral(":/res/clip-line-3.svg"),
};

// The picture fills as much of its rectangle as its shape allows, drawn at
// the screen's own resolution so it stays sharp on high-density displays.
QPixmap RenderPicture(CSvgLibrary& library, const QString& resource, QSize box, qreal ratio)
{
    // The fit is worked out in logical pixels: a picture of 200 by 100 in a box of 150 by 60
    // becomes 120 by 60.
    QSize size = library.PictureSize(resource).toSize();
    size.scale(box, Qt::KeepAspectRatio);
    // At a ratio of 1.5 those 120 by 60 are drawn as 180 by 90 device pixels. Fractions are
    // rounded up, so 103 at a ratio of 1.25 gives 129 and not 128.
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    QPixmap pixmap = QPixmap::fromImage(library.Drawing(resource, pixels));
    // Tells Qt that the extra pixels mean sharpness, not size. Without it the example would show
    // at 180 by 90 logical pixels and overflow its box.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

CAboutDlg::CAboutDlg(const DialogServices& services, QWidget* pParent)
    : QDialog(pParent), m_library(services.library), m_webLink(services), m_mailLink(services)
{
    setWindowTitle(tr(kTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // The font has to be settled before the units are taken from it. Every position and the fixed
    // window size are multiples of those units, so a later change of font would leave the texts
    // and their rectangles out of step.
    ScreenFit::FitFont(this, kTable.cx, kTable.cy);
    const DialogUnits units(font());
    setFixedSize(units.Size(kTable.cx, kTable.cy));
    BuildControls(this, units, 0, kTable,
                  [this](const DialogRow& row, QRect& rect) { return CreateControl(row, rect); });
    AccessibleTexts::Apply(this, kAccessibleTexts);
    services.help.Attach(this, ContextMenuTable(kTable));

    // Comes after BuildControls, since it needs the animation controls to exist. Called from a
    // constructor, the virtual call runs this class's version even if a derived class overrides
    // it.
    OnInitDialog();
}

CAboutDlg::~CAboutDlg() = default;

QWidget* CAboutDlg::NewControl(const DialogRow& row, const QRect& rect)
{
    // Names, addresses and resource paths are used as they stand and should keep to ASCII to show
    // as written. The button takes its text through DialogText instead, being the one row marked
    // for translation.
    const QString text = QString::fromLatin1(row.text);
    switch (row.kind) {
    case Kind::DefaultButton: {
        auto* button = new QPushButton(DialogText(this, row.text), this);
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
        // The links are members of the dialog, not heap objects. Members are destroyed before the
        // QDialog base deletes its remaining children, and a dying widget takes itself off its
        // parent's list, so giving them a parent does not delete them twice.
        CHyperlinkLabel* link = row.kind == Kind::WebLink ? static_cast<CHyperlinkLabel*>(&m_webLink)
                                                          : static_cast<CHyperlinkLabel*>(&m_mailLink);
        link->setParent(this);
        link->setText(text);
        return link;
    }
    case Kind::Picture: {
        auto* picture = new QLabel(this);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setPixmap(RenderPicture(m_library, text, rect.size(), devicePixelRatioF()));
        return picture;
    }
    case Kind::Animation:
        // Created without frames, the row's text being empty; OnInitDialog opens the clip.
        return new CFrameAnimation(m_library, this);
    case Kind::Line: {
        auto* line = new QFrame(this);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setAccessibleName(tr("Separator"));
        return line;
    }
    // None of the kinds in kRows gets here. CreateControl copes with the null, as qobject_cast
    // turns it into a null label.
    default:
        return nullptr;
    }
}

// The addresses are ours to change and the desktop's font is not the one the
// widths were chosen for: a text never gets cut off, its label grows instead.
QWidget* CAboutDlg::CreateControl(const DialogRow& row, QRect& rect)
{
    QWidget* widget = NewControl(row, rect);
    // A text 57 pixels wide in a rectangle of 40 widens it to 58, while one of 30 leaves it at 40.
    // The logo is a QLabel too but holds no text, so it keeps its rectangle. The rectangle belongs
    // to the caller, which is how the new width gets back to it.
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
        rect.setWidth(std::max(rect.width(), label->fontMetrics().horizontalAdvance(label->text()) + 1));
    return widget;
}

bool CAboutDlg::OnInitDialog()
{
    // The cast is unchecked and relies on NewControl making a CFrameAnimation for every row of
    // kind Animation. The same goes for the line below.
    auto* die = static_cast<CFrameAnimation*>(DialogItems::Find(this, IDC_DIE_ANIMATION));
    // Reachable with Tab, so that F1 can be asked about it.
    die->setFocusPolicy(Qt::TabFocus);
    die->Open(kDieClip);

    auto* line = static_cast<CFrameAnimation*>(DialogItems::Find(this, IDC_LOGO_ANIMATION));
    // It marks the lower left corner of the logo, whatever room the logo leaves.
    line->SetAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Squares of whole pixels seldom fill the strip exactly, which is why the alignment above
    // matters: the spare room goes to the top and the right.
    line->SetWholePixels(true);
    line->Open(kLineClip);
    return true;
}
