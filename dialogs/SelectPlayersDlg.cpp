#include "SelectPlayersDlg.h"

#include "ContextHelp.h"
#include "HelpTables.h"

#include "AccessibleTexts.h"
#include "MessageBoxes.h"
#include "DialogItems.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "PlayerSeats.h"
#include "ScreenFit.h"
#include "StoredText.h"
#include "SvgLibrary.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using D = CSelectPlayersDlg;

using Kind = DialogKind;

// In creation order; SetTabOrder gives the Tab key its own.
// clang-format off
constexpr DialogRow kRows[] = {
    // id, kind, text, x, y, cx, cy
    {D::IDC_PLAYERS, Kind::SeatList, "", 5, 5, 105, 145},
    {DialogRow::kNoId, Kind::Group, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Properties"), 115, 5, 115, 145},
    {D::IDC_TYPE_INACTIVE, Kind::Radio, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Inactive"), 125, 41, 41, 10},
    {D::IDC_TYPE_HUMAN, Kind::Radio, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Human"), 125, 55, 43, 10},
    {D::IDC_TYPE_COMPUTER, Kind::Radio, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Computer"), 125, 70, 46, 10},
    {D::IDC_TYPE_NETWORK, Kind::Radio, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Network"), 174, 41, 46, 10},
    {D::IDC_NAME, Kind::Edit, "", 145, 15, 80, 12},
    {D::IDC_SKILL_GROUP, Kind::Group, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Computer Skill Level"), 120, 90, 105, 55},
    {D::IDC_SKILL_DARING, Kind::Radio, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Daring"), 125, 100, 37, 10},
    {D::IDC_SKILL_NORMAL, Kind::Radio, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Normal"), 125, 111, 38, 10},
    {D::IDC_SKILL_CAUTIOUS, Kind::Radio, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Cautious"), 125, 122, 43, 10},
    {D::IDC_SKILL_EXPERT, Kind::Radio, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Expert"), 125, 133, 37, 10},
    {D::IDC_EXIT, Kind::DefaultButton, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "E&xit"), 5, 155, 50, 14},
    {DialogRow::kNoId, Kind::Group, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Type"), 120, 30, 105, 55},
    {D::IDC_HELP, Kind::Button, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "&Help"), 180, 155, 50, 14},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Name"), 120, 17, 20, 8},
};
// clang-format on

constexpr DialogTable kTable{D::IDD, 237, 175, kRows};

// The skill level means something only for a computer seat: greyed until one is shown.
bool StartsGreyed(int nId)
{
    return nId == D::IDC_SKILL_GROUP || nId == D::IDC_SKILL_DARING || nId == D::IDC_SKILL_NORMAL ||
           nId == D::IDC_SKILL_CAUTIOUS || nId == D::IDC_SKILL_EXPERT;
}

// Translated in the dialog's context, as its table is.
constexpr AccessibleTexts::Entry kAccessibleTexts[] = {
    {D::IDC_PLAYERS, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Players"),
     QT_TRANSLATE_NOOP("CSelectPlayersDlg", "The six seats. Click a seat to show it under Properties.")},
    {D::IDC_TYPE_INACTIVE, "", QT_TRANSLATE_NOOP("CSelectPlayersDlg", "The seat takes no part in the game.")},
    {D::IDC_TYPE_HUMAN, "", QT_TRANSLATE_NOOP("CSelectPlayersDlg", "A person plays this seat.")},
    {D::IDC_TYPE_COMPUTER, "", QT_TRANSLATE_NOOP("CSelectPlayersDlg", "The computer plays this seat.")},
    {D::IDC_TYPE_NETWORK, "",
     QT_TRANSLATE_NOOP("CSelectPlayersDlg", "A player at another computer plays this seat in a network game.")},
    {D::IDC_NAME, QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Name"),
     QT_TRANSLATE_NOOP("CSelectPlayersDlg", "The seat's name, up to 30 characters.")},
    {D::IDC_SKILL_DARING, "", QT_TRANSLATE_NOOP("CSelectPlayersDlg", "The computer rolls on with few dice left.")},
    {D::IDC_SKILL_NORMAL, "", QT_TRANSLATE_NOOP("CSelectPlayersDlg", "The computer plays a middle course.")},
    {D::IDC_SKILL_CAUTIOUS, "", QT_TRANSLATE_NOOP("CSelectPlayersDlg", "The computer banks its points sooner.")},
    {D::IDC_SKILL_EXPERT, "",
     QT_TRANSLATE_NOOP("CSelectPlayersDlg", "The computer plays each turn for the most points it can expect.")},
    {D::IDC_EXIT, "", QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Closes the dialog; at least two seats must be active.")},
    {D::IDC_HELP, "", QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Opens the help on this dialog.")},
};

// A seat's picture in words, for those who cannot see it; in SeatImage order.
const char* const kSeatPictureWords[] = {
    QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Computer"), QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Human"),
    QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Inactive"), QT_TRANSLATE_NOOP("CSelectPlayersDlg", "Network")};

// The list's icon spacing, two seats a row, three rows without scrolling.
constexpr int kIconCellHeight = 46;

constexpr int kSeatPictureSize = 32;

// An SVG icon is drawn afresh at the screen's scale, so the pictures stay sharp at 150 and 200 %.
QIcon LoadSeatPicture(CSvgLibrary& library, const QString& path)
{
    return library.Icon(path);
}

// The words of the type and skill radios in button order. Text that is none
// of the other words shows as the third button, and the third button writes
// the third word.
const char* const kTypeWords[] = {PlayerWords::kInactive, PlayerWords::kHuman, PlayerWords::kComputer,
                                  PlayerWords::kNetwork};
const char* const kSkillWords[] = {PlayerWords::kDaring, PlayerWords::kNormal, PlayerWords::kCautious,
                                   PlayerWords::kExpert};
const int kTypeImages[] = {D::kImageNone, D::kImagePeople, D::kImageComputer, D::kImageNetwork};
constexpr int kOtherWordRadio = 2;

template <std::size_t N>
int RadioOf(const std::string& text, const char* const (&words)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (i != kOtherWordRadio && text == words[i])
            return static_cast<int>(i);
    return kOtherWordRadio;
}

template <std::size_t N>
const char* WordOf(int nRadio, const char* const (&words)[N])
{
    return nRadio >= 0 && static_cast<std::size_t>(nRadio) < N ? words[nRadio] : words[kOtherWordRadio];
}

} // namespace

CSelectPlayersDlg::CSelectPlayersDlg(const DialogServices& services, PlayerSeats& players, QWidget* pParent)
    : QDialog(pParent), m_services(services), m_players(players)
{
    setWindowTitle(tr("Select Players"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);

    m_imageList[kImageComputer] = LoadSeatPicture(m_services.library, QStringLiteral(":/res/seat-computer-32.svg"));
    m_imageList[kImagePeople] = LoadSeatPicture(m_services.library, QStringLiteral(":/res/seat-people-32.svg"));
    m_imageList[kImageNone] = LoadSeatPicture(m_services.library, QStringLiteral(":/res/seat-none-32.svg"));
    m_imageList[kImageNetwork] = LoadSeatPicture(m_services.library, QStringLiteral(":/res/seat-network-32.svg"));

    CreateControls();
    m_services.help.Attach(this, ContextMenuTable(kTable));
}

void CSelectPlayersDlg::CreateControls()
{
    ScreenFit::FitFont(this, kTable.cx, kTable.cy);
    const DialogUnits units(font());
    setFixedSize(units.Size(kTable.cx, kTable.cy));
    BuildControls(this, units, 0, kTable, [this](const DialogRow& row, QRect&) { return CreateControl(row); });
    // Group boxes frame the radios beside them; kept underneath, they
    // neither hide them nor take their clicks.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->lower();

    AccessibleTexts::Apply(this, kAccessibleTexts);

    auto item = [this](int nId) { return DialogItems::Find(this, nId); };
    m_editName = static_cast<QLineEdit*>(item(IDC_NAME));
    m_listPlayers = static_cast<QListWidget*>(item(IDC_PLAYERS));
    m_boxSkill = static_cast<QGroupBox*>(item(IDC_SKILL_GROUP));
    m_editName->setMaxLength(kMaxNameLength);

    m_listPlayers->setViewMode(QListView::IconMode);
    m_listPlayers->setMovement(QListView::Static);
    m_listPlayers->setResizeMode(QListView::Adjust);
    m_listPlayers->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_listPlayers->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listPlayers->setWordWrap(true);
    // Two seats a row must fit even beside a scroll bar (the list wraps before
    // its last pixel), or the first layout needs the scroll bar and keeps it.
    const int innerWidth = m_listPlayers->width() - 2 * m_listPlayers->frameWidth();
    const int scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_listPlayers);
    const int cellWidth = (innerWidth - scrollBarWidth - 1) / 2;
    m_listPlayers->setGridSize(QSize(cellWidth, units.Y(kIconCellHeight)));
    m_listPlayers->viewport()->installEventFilter(this);

    m_groupType = new QButtonGroup(this);
    m_groupType->addButton(static_cast<QAbstractButton*>(item(IDC_TYPE_INACTIVE)), 0);
    m_groupType->addButton(static_cast<QAbstractButton*>(item(IDC_TYPE_HUMAN)), 1);
    m_groupType->addButton(static_cast<QAbstractButton*>(item(IDC_TYPE_COMPUTER)), 2);
    m_groupType->addButton(static_cast<QAbstractButton*>(item(IDC_TYPE_NETWORK)), 3);
    m_groupSkill = new QButtonGroup(this);
    m_groupSkill->addButton(static_cast<QAbstractButton*>(item(IDC_SKILL_DARING)), 0);
    m_groupSkill->addButton(static_cast<QAbstractButton*>(item(IDC_SKILL_NORMAL)), 1);
    m_groupSkill->addButton(static_cast<QAbstractButton*>(item(IDC_SKILL_CAUTIOUS)), 2);
    m_groupSkill->addButton(static_cast<QAbstractButton*>(item(IDC_SKILL_EXPERT)), 3);

    SetTabOrder();

    connect(m_groupType, &QButtonGroup::idClicked, this, &CSelectPlayersDlg::OnTypeChanged);
    connect(m_groupSkill, &QButtonGroup::idClicked, this, &CSelectPlayersDlg::OnSkillChanged);
    connect(m_editName, &QLineEdit::textChanged, this, &CSelectPlayersDlg::OnNameChanged);
    connect(static_cast<QPushButton*>(item(IDC_EXIT)), &QPushButton::clicked, this, &CSelectPlayersDlg::OnOK);
    connect(static_cast<QPushButton*>(item(IDC_HELP)), &QPushButton::clicked, this, &CSelectPlayersDlg::OnHelp);
}

QWidget* CSelectPlayersDlg::CreateControl(const DialogRow& row)
{
    const QString text = DialogText(this, row.text);
    QWidget* control = nullptr;
    switch (row.kind) {
    case Kind::SeatList:
        control = new QListWidget(this);
        break;
    case Kind::Group:
        control = new QGroupBox(text, this);
        break;
    case Kind::Label: {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        control = label;
        break;
    }
    case Kind::Edit:
        control = new QLineEdit(this);
        break;
    case Kind::Radio:
        control = new QRadioButton(text, this);
        control->setFocusPolicy(Qt::ClickFocus);
        break;
    case Kind::DefaultButton:
    case Kind::Button: {
        auto* button = new QPushButton(text, this);
        button->setDefault(row.kind == Kind::DefaultButton);
        control = button;
        break;
    }
    default:
        return nullptr;
    }
    control->setEnabled(!StartsGreyed(row.id));
    return control;
}

// Tab goes list, Name, the type buttons, the skill buttons, Exit, Help, whichever order the
// controls were made in. Of each radio group only the checked button is a Tab stop, so Tab
// lands on it and the arrow keys move the choice within the group; a greyed group is passed by.
void CSelectPlayersDlg::SetTabOrder()
{
    static constexpr int kTabOrder[] = {
        IDC_PLAYERS,      IDC_NAME,         IDC_TYPE_INACTIVE,  IDC_TYPE_HUMAN,   IDC_TYPE_COMPUTER, IDC_TYPE_NETWORK,
        IDC_SKILL_DARING, IDC_SKILL_NORMAL, IDC_SKILL_CAUTIOUS, IDC_SKILL_EXPERT, IDC_EXIT,          IDC_HELP,
    };
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(DialogItems::Find(this, kTabOrder[i - 1]), DialogItems::Find(this, kTabOrder[i]));

    for (QButtonGroup* group : {m_groupType, m_groupSkill}) {
        MakeTabStop(group, group->buttons().first()); // until a button is checked
        connect(group, &QButtonGroup::buttonToggled, this, [group](QAbstractButton* button, bool bChecked) {
            if (bChecked)
                MakeTabStop(group, button);
        });
    }
}

void CSelectPlayersDlg::MakeTabStop(QButtonGroup* group, QAbstractButton* stop)
{
    for (QAbstractButton* button : group->buttons())
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void CSelectPlayersDlg::showEvent(QShowEvent* event)
{
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

bool CSelectPlayersDlg::OnInitDialog()
{
    UpdateData(false);

    // The list's "Player" and "Score" columns would not show in icon view, so it has none.

    // The selected seat stays marked while the Name field has the focus.
    QPalette palette = m_listPlayers->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    m_listPlayers->setPalette(palette);
    m_listPlayers->setIconSize(QSize(kSeatPictureSize, kSeatPictureSize));

    for (int i = 0; i < m_players.GetSize(); ++i) {
        Player* p = m_players.GetAt(i);
        const int image = p->IsType(PlayerWords::kComputer)  ? kImageComputer
                          : p->IsType(PlayerWords::kHuman)   ? kImagePeople
                          : p->IsType(PlayerWords::kNetwork) ? kImageNetwork
                                                             : kImageNone;
        auto* seat = new QListWidgetItem(m_imageList[image], StoredText::ToDisplay(p->GetName()), m_listPlayers);
        seat->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(p)));
        // Sized to its label, a renamed seat shrinks and its picture moves, while the list
        // repaints only the new, smaller rectangle. Filling its whole cell, a seat covers all
        // it drew before; the label stays right under the picture, as a fresh list lays it.
        seat->setSizeHint(m_listPlayers->gridSize());
        seat->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        seat->setData(Qt::AccessibleDescriptionRole, tr(kSeatPictureWords[image]));
    }
    SelectFirstItem();
    ShowSelectedPlayer();

    m_listPlayers->setFocus();
    return true;
}

bool CSelectPlayersDlg::UpdateData(bool bSaveAndValidate)
{
    if (bSaveAndValidate) {
        m_strName = m_editName->text();
        m_nType = m_groupType->checkedId();
        m_nSkill = m_groupSkill->checkedId();
        return true;
    }
    const bool bWasExchanging = std::exchange(m_bExchanging, true);
    if (m_editName->text() != m_strName) {
        FitNameLimit(m_strName);
        m_editName->setText(m_strName);
    }
    CheckRadio(m_groupType, m_nType);
    CheckRadio(m_groupSkill, m_nSkill);
    m_bExchanging = bWasExchanging;
    return true;
}

// A stored name may be longer than the user could type: it is shown whole, and
// the field takes no more characters until it is shorter than the limit.
void CSelectPlayersDlg::FitNameLimit(const QString& strName)
{
    m_editName->setMaxLength(std::max(kMaxNameLength, static_cast<int>(strName.size())));
}

void CSelectPlayersDlg::CheckRadio(QButtonGroup* group, int nIndex)
{
    if (QAbstractButton* button = group->button(nIndex)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; none checked needs a moment without.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

bool CSelectPlayersDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The list settles its selection on the release first (a click on empty
    // space clears it there); the panel follows after that, and only a click
    // moves it: keyboard moves leave it showing the seat clicked last.
    if (watched == m_listPlayers->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_bDeliveringClick) {
        m_bDeliveringClick = true;
        QCoreApplication::sendEvent(watched, event);
        m_bDeliveringClick = false;
        OnClickList();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QListWidgetItem* CSelectPlayersDlg::SelectedItem() const
{
    for (int i = 0; i < m_listPlayers->count(); ++i)
        if (m_listPlayers->item(i)->isSelected())
            return m_listPlayers->item(i);
    return nullptr;
}

Player* CSelectPlayersDlg::SelectedPlayer() const
{
    const QListWidgetItem* seat = SelectedItem();
    return seat ? static_cast<Player*>(seat->data(Qt::UserRole).value<void*>()) : nullptr;
}

// Selects without moving the keyboard's current item, as the list's own selection state would.
void CSelectPlayersDlg::SelectFirstItem()
{
    if (QListWidgetItem* first = m_listPlayers->item(0))
        first->setSelected(true);
}

void CSelectPlayersDlg::EnableSkills(bool bEnable)
{
    m_boxSkill->setEnabled(bEnable);
    for (QAbstractButton* button : m_groupSkill->buttons())
        button->setEnabled(bEnable);
}

void CSelectPlayersDlg::OnClickList()
{
    ShowSelectedPlayer();
}

void CSelectPlayersDlg::ShowSelectedPlayer()
{
    if (!SelectedItem())
        SelectFirstItem();
    UpdateData(true);
    const Player* p = SelectedPlayer();
    if (!p)
        return; // no seats at all
    m_nType = RadioOf(p->GetType(), kTypeWords);
    UpdateData(false);
    OnTypeChanged();
}

void CSelectPlayersDlg::OnTypeChanged()
{
    if (m_bExchanging)
        return;
    UpdateData(true);
    QListWidgetItem* seat = SelectedItem();
    if (!seat) {
        ShowSelectedPlayer(); // it puts seat 1 back into the selected state
        return;
    }
    Player* p = SelectedPlayer();
    p->SetType(WordOf(m_nType, kTypeWords));
    const int image = kTypeImages[static_cast<std::size_t>(RadioOf(p->GetType(), kTypeWords))];
    seat->setIcon(m_imageList[static_cast<std::size_t>(image)]);
    seat->setData(Qt::AccessibleDescriptionRole, tr(kSeatPictureWords[image]));
    if (p->IsType(PlayerWords::kComputer)) {
        m_nSkill = RadioOf(p->GetSkill(), kSkillWords);
        EnableSkills(true);
    } else {
        m_nSkill = -1; // the record keeps its skill for a later switch back
        EnableSkills(false);
    }
    m_strName = StoredText::ToDisplay(p->GetName());
    UpdateData(false);
}

void CSelectPlayersDlg::OnSkillChanged()
{
    if (m_bExchanging)
        return;
    UpdateData(true);
    Player* p = SelectedPlayer();
    if (!p) {
        ShowSelectedPlayer(); // it puts seat 1 back into the selected state
        return;
    }
    p->SetSkill(WordOf(m_nSkill, kSkillWords));
}

void CSelectPlayersDlg::OnNameChanged()
{
    if (m_bExchanging)
        return;
    FitNameLimit(m_editName->text());
    UpdateData(true);
    QListWidgetItem* seat = SelectedItem();
    if (!seat) {
        ShowSelectedPlayer(); // it puts seat 1 back into the selected state
        return;
    }
    SelectedPlayer()->SetName(m_strName.toStdString());
    seat->setText(m_strName);
}

void CSelectPlayersDlg::OnOK()
{
    const int nActive = static_cast<int>(m_players.ActivePlayers().size());
    if (nActive < 2) {
        m_services.boxes.Show(this, tr("Please select at least 2 active players."), QMessageBox::Information);
        return;
    }
    UpdateData(true);
    accept();
}

// The Select Players help topic opens here once the help viewer exists.
void CSelectPlayersDlg::OnHelp()
{
    m_services.help.Help(kSelectPlayersTopic, this);
}
