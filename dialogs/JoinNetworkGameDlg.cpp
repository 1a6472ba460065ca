/*
 * Lets the player pick a game found on the local network or paste an invitation link, and passes
 * the choice to the lobby. The constructor builds the controls from a table, then registers the
 * dialog as the lobby's listener and starts the search. From then on the lobby reports through
 * OnGamesFoundChanged, which refills the list, and UpdateJoinButton decides from the selection and
 * the link which buttons are enabled. OnJoin and OnWatch rely on those enabled states instead of
 * checking the input again. Every way of closing the dialog stops the search.
 */
#include "JoinNetworkGameDlg.h"

#include "AccessibleTexts.h"
#include "ContextHelp.h"
#include "DialogItems.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "HelpTables.h"
#include "JoinLinkText.h"
#include "ScreenFit.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using Kind = DialogKind;
using D = CJoinNetworkGameDlg;

// The two labels have ids only so that the constructor can find them again and give them their
// buddies; the ids must differ from the IDC values in the header.
constexpr int kIdGamesLabel = 1126;
constexpr int kIdLinkLabel = 1127;

// clang-format off
constexpr DialogRow kRows[] = {
    // id                kind                 text                                                                  x    y    cx   cy
    {kIdGamesLabel,      Kind::Label,         QT_TRANSLATE_NOOP("CJoinNetworkGameDlg", "&Games on the local network:"), 7, 7, 246, 8},
    {D::IDC_GAMES,       Kind::ListView,      "",                                                                   7,   17,  246, 80},
    {D::IDC_STATE,       Kind::StaticText,    "",                                                                   7,   100, 246, 16},
    {kIdLinkLabel,       Kind::Label,         QT_TRANSLATE_NOOP("CJoinNetworkGameDlg", "Or paste an invitation &link:"), 7, 120, 246, 8},
    {D::IDC_LINK,        Kind::Edit,          "",                                                                   7,   130, 246, 13},
    {D::IDC_WATCH,       Kind::PushButton,    QT_TRANSLATE_NOOP("CJoinNetworkGameDlg", "&Watch"),                   91,  152, 50,  14},
    {D::IDC_JOIN,        Kind::DefaultButton, QT_TRANSLATE_NOOP("CJoinNetworkGameDlg", "&Join"),                    147, 152, 50,  14},
    {D::IDC_CANCEL,      Kind::PushButton,    QT_TRANSLATE_NOOP("CJoinNetworkGameDlg", "Cancel"),                   203, 152, 50,  14},
};
// The list and the link field have no text in kRows, so their names are given here; the buttons
// leave the name empty and add only a description.
constexpr AccessibleTexts::Entry kAccessibleTexts[] = {
    {D::IDC_GAMES, QT_TRANSLATE_NOOP("CJoinNetworkGameDlg", "Games on the local network"),
     QT_TRANSLATE_NOOP("CJoinNetworkGameDlg", "Each game found: its host, its open seats and its address.")},
    {D::IDC_LINK, QT_TRANSLATE_NOOP("CJoinNetworkGameDlg", "Invitation link"),
     QT_TRANSLATE_NOOP("CJoinNetworkGameDlg", "A link of the form tumbler://HOST:PORT/SECRET from the host.")},
    {D::IDC_JOIN, "", QT_TRANSLATE_NOOP("CJoinNetworkGameDlg", "Joins by the link, or asks the chosen game's host.")},
    {D::IDC_WATCH, "", QT_TRANSLATE_NOOP("CJoinNetworkGameDlg", "Watches the game of the link without a seat.")},
    {D::IDC_CANCEL, "", QT_TRANSLATE_NOOP("CJoinNetworkGameDlg", "Closes this dialog without joining.")},
};
// clang-format on

constexpr DialogTable kTable{D::IDD, 260, 172, kRows};

// Column widths in dialog units: host, open seats; the address has the rest.
constexpr int kHostColumnWidth = 90;
// With the list 246 units wide, 90 and 76 leave about 80 for the address, less the frame.
constexpr int kSeatsColumnWidth = 76;

} // namespace

// Keeps a reference to the lobby, which must outlive the dialog because the destructor still calls
// it.
CJoinNetworkGameDlg::CJoinNetworkGameDlg(const DialogServices& services, INetworkLobby& lobby, const QString& link,
                                         QWidget* pParent)
    : QDialog(pParent), m_lobby(lobby)
{
    setWindowTitle(tr("Join Network Game"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The font is fitted before the units are made, since every size and position below is
    // measured from it.
    ScreenFit::FitFont(this, kTable.cx, kTable.cy);
    const DialogUnits units(font());
    setFixedSize(units.Size(kTable.cx, kTable.cy));
    BuildControls(this, units, 0, kTable, [this](const DialogRow& row, QRect&) { return CreateControl(row); });
    AccessibleTexts::Apply(this, kAccessibleTexts);

    m_listGames = qobject_cast<QTreeWidget*>(DialogItems::Find(this, IDC_GAMES));
    m_listGames->setHeaderLabels({tr("Host"), tr("Open seats"), tr("Address")});
    m_listGames->header()->resizeSection(0, units.X(kHostColumnWidth));
    m_listGames->header()->resizeSection(1, units.X(kSeatsColumnWidth));
    m_labelState = qobject_cast<QLabel*>(DialogItems::Find(this, IDC_STATE));
    m_editLink = qobject_cast<QLineEdit*>(DialogItems::Find(this, IDC_LINK));
    // The limit is set before the text, so a longer link handed in by the caller is cut to it as
    // well.
    m_editLink->setMaxLength(JoinLinkText::kMaxLength);
    m_editLink->setText(link);
    m_btnJoin = qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_JOIN));
    m_btnWatch = qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_WATCH));
    // The buddies make the accelerators in the labels' texts, G and L, move the focus to the list
    // and the link field.
    qobject_cast<QLabel*>(DialogItems::Find(this, kIdGamesLabel))->setBuddy(m_listGames);
    qobject_cast<QLabel*>(DialogItems::Find(this, kIdLinkLabel))->setBuddy(m_editLink);

    // Activating a row goes through OnJoin like the button, so a well-formed link in the field is
    // used even then, not the row.
    connect(m_listGames, &QTreeWidget::itemSelectionChanged, this, &CJoinNetworkGameDlg::UpdateJoinButton);
    connect(m_listGames, &QTreeWidget::itemActivated, this, &CJoinNetworkGameDlg::OnJoin);
    connect(m_editLink, &QLineEdit::textChanged, this, &CJoinNetworkGameDlg::UpdateJoinButton);
    connect(m_btnJoin, &QPushButton::clicked, this, &CJoinNetworkGameDlg::OnJoin);
    connect(m_btnWatch, &QPushButton::clicked, this, &CJoinNetworkGameDlg::OnWatch);
    connect(qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_CANCEL)), &QPushButton::clicked, this,
            &CJoinNetworkGameDlg::reject);
    services.help.Attach(this, ContextMenuTable(kTable));

    // The listener is set only once all controls exist, because OnGamesFoundChanged uses them
    // without a null check.
    m_lobby.SetListener(this);
    m_lobby.LookForGames();
    // Called by hand so that the list, the state line and the buttons are right from the start,
    // even if the lobby has nothing to report yet.
    OnGamesFoundChanged();
}

// The lobby holds a plain pointer to this dialog, so it is taken back before the dialog is gone.
CJoinNetworkGameDlg::~CJoinNetworkGameDlg()
{
    m_lobby.SetListener(nullptr);
}

QWidget* CJoinNetworkGameDlg::CreateControl(const DialogRow& row)
{
    const QString text = DialogText(this, row.text);
    switch (row.kind) {
    case Kind::Label:
        return new QLabel(text, this);
    case Kind::DefaultButton: {
        auto* button = new QPushButton(text, this);
        button->setDefault(true);
        return button;
    }
    // Null leaves the row to BuildControls; the list, the state text, the link field and the other
    // buttons are made that way.
    default:
        return nullptr;
    }
}

// Rebuilds the whole list at each report and carries the selection over by the game's id, since
// rows may have moved, come or gone.
void CJoinNetworkGameDlg::OnGamesFoundChanged()
{
    // The id is copied out before clear(), which deletes the items.
    const QTreeWidgetItem* current = m_listGames->currentItem();
    const QString chosen = current ? current->data(0, Qt::UserRole).toString() : QString();
    m_games = m_lobby.GamesFound();
    m_listGames->clear();
    for (const NetworkGameListing& game : m_games) {
        const QString seats = game.bSameVersion ? QString::number(game.nOpenSeats) : tr("another version");
        auto* item = new QTreeWidgetItem(m_listGames, {game.strHost, seats, game.strAddress});
        // The id travels with the row because JoinFound wants it; the address is only shown.
        item->setData(0, Qt::UserRole, game.strId);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // A full game or one of another version stays visible but cannot be chosen. If the chosen
        // game has just filled up, it is not selected again, and Join goes off unless a link is
        // there.
        if (!game.bSameVersion || game.nOpenSeats == 0)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        if (game.strId == chosen && (item->flags() & Qt::ItemIsSelectable))
            m_listGames->setCurrentItem(item);
    }
    // Tested before the empty list, which would otherwise claim that a search is going on when
    // none can.
    if (m_lobby.LocalNetwork() == LocalNetworkState::Unavailable)
        m_labelState->setText(tr("Games on the local network cannot be listed here; a link still joins."));
    else if (m_games.empty())
        m_labelState->setText(tr("Looking for games on the local network..."));
    else
        m_labelState->setText(tr("Games found: %1").arg(m_games.size()));
    UpdateJoinButton();
}

// Any text in the link field outranks the list: "abc" with a game selected disables Join, while
// blanks alone are trimmed to nothing and leave the decision to the selection.
void CJoinNetworkGameDlg::UpdateJoinButton()
{
    const QString link = m_editLink->text().trimmed();
    const bool bGameChosen = !m_listGames->selectedItems().isEmpty();
    m_btnJoin->setEnabled(link.isEmpty() ? bGameChosen : JoinLinkText::IsWellFormed(link));
    // Without a link the host could only be asked for a seat.
    m_btnWatch->setEnabled(JoinLinkText::IsWellFormed(link));
}

void CJoinNetworkGameDlg::OnJoin()
{
    // Activating a row gets here even while the button is disabled. With an empty link, an enabled
    // button also means that a row is selected, which constFirst() below relies on.
    if (!m_btnJoin->isEnabled())
        return;
    const QString link = m_editLink->text().trimmed();
    if (!link.isEmpty())
        m_lobby.JoinByLink(link);
    else
        m_lobby.JoinFound(m_listGames->selectedItems().constFirst()->data(0, Qt::UserRole).toString());
    // accept() does not pass through reject(), so the search has to be stopped here too.
    m_lobby.StopLooking();
    accept();
}

// Has no fallback to the selected game: the button is enabled only by a well-formed link.
void CJoinNetworkGameDlg::OnWatch()
{
    if (!m_btnWatch->isEnabled())
        return;
    m_lobby.WatchByLink(m_editLink->text().trimmed());
    m_lobby.StopLooking();
    accept();
}

// Cancel, Esc and the close box all end here.
void CJoinNetworkGameDlg::reject()
{
    m_lobby.StopLooking();
    QDialog::reject();
}
