/*
 * Builds the dialog from a table of rows and keeps it in step with the lobby, which owns the port,
 * the link and the seats. Changes flow one way: a handler asks the lobby to act, and the lobby's
 * listener calls redraw the fields from what it then reports. The dialog is registered as listener
 * from the end of its constructor to its destructor. It closes by accept once the lobby has
 * started the game, or by reject, which ends the hosting.
 */
#include "HostNetworkGameDlg.h"

#include "AccessibleTexts.h"
#include "ContextHelp.h"
#include "DialogItems.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "HelpTables.h"
#include "MessageBoxes.h"
#include "ScreenFit.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

using Kind = DialogKind;
using D = CHostNetworkGameDlg;

// The header's enum leaves these two out because they serve only inside this file: the constructor
// needs the ids to find the labels and tie them to their fields. They must differ from the enum's
// 1101 to 1108.
constexpr int kIdPortLabel = 1110;
constexpr int kIdSeatsLabel = 1111;

// clang-format off
constexpr DialogRow kRows[] = {
    // id                  kind                text                                                                   x    y    cx   cy
    {DialogRow::kNoId,     Kind::StaticText,   QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "Send your friends this invitation:"), 7, 7, 246, 8},
    {D::IDC_LINK,          Kind::Edit,         "",                                                                    7,   17,  190, 13},
    {D::IDC_COPY,          Kind::PushButton,   QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "&Copy"),                     203, 16,  50,  14},
    {kIdPortLabel,         Kind::Label,        QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "&Port:"),                    7,   38,  30,  8},
    {D::IDC_PORT,          Kind::Edit,         "",                                                                    40,  36,  40,  13},
    {kIdSeatsLabel,        Kind::Label,        QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "Network &seats:"),           7,   56,  246, 8},
    {D::IDC_SEATS,         Kind::ListView,     "",                                                                    7,   66,  246, 60},
    {DialogRow::kNoId,     Kind::Group,        QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "A seat still empty at the start is"), 7, 130, 246, 38},
    {D::IDC_EMPTY_COMPUTER, Kind::Radio,       QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "played by a &Normal computer"), 14, 141, 200, 10},
    {D::IDC_EMPTY_LEFT_OUT, Kind::Radio,       QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "&left out"),                 14,  153, 200, 10},
    {D::IDC_START,         Kind::DefaultButton, QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "S&tart"),                   147, 174, 50,  14},
    {D::IDC_CANCEL,        Kind::PushButton,   QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "Cancel"),                    203, 174, 50,  14},
};
constexpr AccessibleTexts::Entry kAccessibleTexts[] = {
    {D::IDC_LINK, QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "Invitation"),
     QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "The link your friends open to join this game.")},
    {D::IDC_COPY, "", QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "Copies the invitation to the clipboard.")},
    {D::IDC_PORT, QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "Port"),
     QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "The port your friends connect to, from 1 to 65535.")},
    {D::IDC_SEATS, QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "Network seats"),
     QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "Each network seat and the player who has taken it.")},
    {D::IDC_EMPTY_COMPUTER, "", QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "A Normal computer plays an empty seat.")},
    {D::IDC_EMPTY_LEFT_OUT, "", QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "An empty seat takes no part in the game.")},
    {D::IDC_START, "", QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "Starts the game with the players who have joined.")},
    {D::IDC_CANCEL, "", QT_TRANSLATE_NOOP("CHostNetworkGameDlg", "Closes the network seats and this dialog.")},
};
// clang-format on

constexpr DialogTable kTable{D::IDD, 260, 194, kRows};

// The width of the seat column, in dialog units; the player's name has the rest.
constexpr int kSeatColumnWidth = 100;

} // namespace

// The order matters: the controls are built, then looked up into the members, and only then does
// the lobby get its listener, since the callbacks write through those pointers.
CHostNetworkGameDlg::CHostNetworkGameDlg(const DialogServices& services, INetworkLobby& lobby, QWidget* pParent)
    : QDialog(pParent), m_boxes(services.boxes), m_lobby(lobby)
{
    setWindowTitle(tr("Host Network Game"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The font has to be settled first, as the dialog units and through them every size below are
    // measured from it.
    ScreenFit::FitFont(this, kTable.cx, kTable.cy);
    const DialogUnits units(font());
    setFixedSize(units.Size(kTable.cx, kTable.cy));
    BuildControls(this, units, 0, kTable, [this](const DialogRow& row, QRect&) { return CreateControl(row); });
    AccessibleTexts::Apply(this, kAccessibleTexts);

    m_editLink = qobject_cast<QLineEdit*>(DialogItems::Find(this, IDC_LINK));
    m_editLink->setReadOnly(true);
    m_editPort = qobject_cast<QLineEdit*>(DialogItems::Find(this, IDC_PORT));
    // Holds typing to 1 through 65535: 70000 cannot be entered. With a validator set, Qt also
    // holds back editingFinished until the text is acceptable, so an emptied field is not sent to
    // the lobby on leaving it.
    m_editPort->setValidator(new QIntValidator(1, 65535, m_editPort));
    m_listSeats = qobject_cast<QTreeWidget*>(DialogItems::Find(this, IDC_SEATS));
    m_listSeats->setHeaderLabels({tr("Seat"), tr("Player")});
    m_listSeats->header()->resizeSection(0, units.X(kSeatColumnWidth));
    m_radioComputer = qobject_cast<QRadioButton*>(DialogItems::Find(this, IDC_EMPTY_COMPUTER));
    // Matches the initial value of m_emptySeats.
    m_radioComputer->setChecked(true);
    m_btnCopy = qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_COPY));
    qobject_cast<QLabel*>(DialogItems::Find(this, kIdPortLabel))->setBuddy(m_editPort);
    qobject_cast<QLabel*>(DialogItems::Find(this, kIdSeatsLabel))->setBuddy(m_listSeats);

    connect(m_btnCopy, &QPushButton::clicked, this, &CHostNetworkGameDlg::OnCopy);
    // editingFinished comes on Enter or on leaving the field, not at each key, so typing 8080 does
    // not try to open 8, 80 and 808 on the way.
    connect(m_editPort, &QLineEdit::editingFinished, this, &CHostNetworkGameDlg::OnPortEdited);
    connect(qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_START)), &QPushButton::clicked, this,
            &CHostNetworkGameDlg::OnStart);
    connect(qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_CANCEL)), &QPushButton::clicked, this,
            &CHostNetworkGameDlg::reject);
    services.help.Attach(this, ContextMenuTable(kTable));

    // Listening starts before hosting so that no change made while the port opens is missed. The
    // two calls after it fill the fields even if the lobby announced nothing.
    m_lobby.SetListener(this);
    m_lobby.OpenHosting();
    OnInvitationChanged();
    OnSeatsChanged();
}

// The lobby is held by reference and lives on after the dialog, so it must drop its pointer to
// this listener.
CHostNetworkGameDlg::~CHostNetworkGameDlg()
{
    m_lobby.SetListener(nullptr);
}

// Makes the kinds that need a word of their own and returns null for the rest, such as the edits
// and the list.
QWidget* CHostNetworkGameDlg::CreateControl(const DialogRow& row)
{
    const QString text = DialogText(this, row.text);
    switch (row.kind) {
    case Kind::Label:
        return new QLabel(text, this);
    case Kind::Group: {
        auto* group = new QGroupBox(text, this);
        group->lower(); // under the radios it frames
        return group;
    }
    case Kind::Radio:
        return new QRadioButton(text, this);
    case Kind::DefaultButton: {
        auto* button = new QPushButton(text, this);
        button->setDefault(true);
        return button;
    }
    default:
        return nullptr;
    }
}

// Without a link the field shows a placeholder, and Copy is greyed so that it cannot be taken for
// an invitation.
void CHostNetworkGameDlg::OnInvitationChanged()
{
    const QString link = m_lobby.InvitationLink();
    m_editLink->setText(link.isEmpty() ? tr("(no port open)") : link);
    m_btnCopy->setEnabled(!link.isEmpty());
    // A port being typed is left alone while its field has the focus. Port 0 stands for none open
    // and shows as an empty field.
    if (!m_editPort->hasFocus())
        m_editPort->setText(m_lobby.Port() ? QString::number(m_lobby.Port()) : QString());
}

// Rebuilds the whole list at each change; clear deletes the old items, and each new one belongs to
// the tree it is created in.
void CHostNetworkGameDlg::OnSeatsChanged()
{
    m_listSeats->clear();
    for (const NetworkSeatView& seat : m_lobby.NetworkSeats())
        new QTreeWidgetItem(m_listSeats,
                            {seat.strSeat, seat.strPlayer.isEmpty() ? tr("Waiting for a player") : seat.strPlayer});
}

void CHostNetworkGameDlg::OnCopy()
{
    // Asks the lobby again instead of reading the field, which may hold the placeholder.
    if (const QString link = m_lobby.InvitationLink(); !link.isEmpty())
        QGuiApplication::clipboard()->setText(link);
}

// Moves the lobby to the typed port. If the lobby refuses, its own port goes back into the field,
// selected so that the next typing replaces it.
void CHostNetworkGameDlg::OnPortEdited()
{
    bool bNumber = false;
    const int port = m_editPort->text().toInt(&bNumber);
    // An unchanged port ends here, so merely tabbing through the field does not reopen it.
    if (!bNumber || port == m_lobby.Port())
        return;
    if (!m_lobby.SetPort(static_cast<quint16>(port))) {
        m_boxes.Show(this,
                     tr("Port %1 cannot be opened: another program may be using it. Please choose another.").arg(port),
                     QMessageBox::Warning);
        m_editPort->setText(QString::number(m_lobby.Port()));
        m_editPort->selectAll();
    }
}

void CHostNetworkGameDlg::OnStart()
{
    // Takes over a port not yet passed on; one already taken over compares equal and costs
    // nothing.
    OnPortEdited();
    m_emptySeats = m_radioComputer->isChecked() ? EmptySeatChoice::NormalComputer : EmptySeatChoice::LeftOut;
    const QString problem = m_lobby.StartHostedGame(m_emptySeats);
    // A text from the lobby means the game did not start, so the dialog stays open for another
    // try.
    if (!problem.isEmpty()) {
        m_boxes.Show(this, problem, QMessageBox::Warning);
        return;
    }
    accept();
}

// Cancel, Esc and the title bar's close button all arrive here, so each ends the hosting. OnStart
// leaves through accept instead and keeps the started game's network alive.
void CHostNetworkGameDlg::reject()
{
    m_lobby.CancelHosting();
    QDialog::reject();
}
