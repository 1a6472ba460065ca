// The game window's side of a network game: the lobby loaded at the first
// Host or Join, and the window's game played from the network's seats and
// seeds while one lasts.
#include "GameDlg.h"

#include "MessageBoxes.h"
#include "NetworkLobby.h"
#include "SeatSource.h"

#include <QAction>
#include <QMessageBox>

void CGameDlg::SetNetworkLobbySource(LobbySource source)
{
    m_lobbySource = std::move(source);
    for (const char* name : {"actionHostNetworkGame", "actionJoinNetworkGame"})
        findChild<QAction*>(QString::fromLatin1(name))->setEnabled(m_pLobby != nullptr || m_lobbySource != nullptr);
}

// The module is loaded here, once: a source that gives no lobby greys the commands for good.
bool CGameDlg::TakeLobby()
{
    if (m_pLobby)
        return true;
    if (!m_lobbySource)
        return false;
    m_pOwnedLobby = std::exchange(m_lobbySource, nullptr)(*this);
    SetNetworkLobby(m_pOwnedLobby.get());
    if (!m_pLobby)
        m_services.boxes.Show(this, tr("Network games are not available: Tumbler's network module is missing."),
                              QMessageBox::Warning);
    return m_pLobby != nullptr;
}

void CGameDlg::OnRollOrEndTurn(bool bBank)
{
    if (m_pNetwork && m_pNetwork->TakeOwnMove(m_game, bBank))
        return;
    if (bBank)
        m_game.OnEndTurn();
    else
        m_game.OnRoll();
}

INetworkWindow::SeatWords CGameDlg::LocalSeats() const
{
    return m_pNetwork ? SeatWords{} : CLocalLineUp::WordsOf(m_game);
}

// The first person at this window gives the copy its name.
std::string CGameDlg::PlayerName() const
{
    for (int i = 0; i < m_game.Seats().GetSize(); ++i)
        if (m_game.Seats().GetAt(i)->Type() == SeatType::Human)
            return m_game.Seats().GetAt(i)->GetName();
    return tr("Player").toStdString();
}

void CGameDlg::PlayOnNetwork(INetworkPlay& play, const SeatWords& seats, bool bKeepsHighScores)
{
    m_game.EndGame();
    BackToLocalPlay();
    m_localLineUp.Replace(m_game, seats);
    m_pNetwork = &play;
    m_bPauseOverWaiting = false;
    m_seeds.Use(&play.Seeds());
    m_game.SetSeatSource(&play.Seats());
    m_game.SetKeepsHighScores(bKeepsHighScores);
    m_game.FillPlayerList();
}

void CGameDlg::StartNetworkGame()
{
    if (m_pNetwork)
        StartNewGame();
}

void CGameDlg::NetworkStepDue()
{
    if (!m_pNetwork || !m_pNetwork->CanStep(m_game))
        return;
    if (std::exchange(m_bPauseOverWaiting, false))
        OnPauseOver();
    else if (!m_game.IsPausing())
        OnTick();
}

// A game played to its end stays shown, its list and its chart, until the next one.
void CGameDlg::EndNetworkPlay(const QString& strWhy)
{
    if (m_pNetwork) {
        const bool bCutShort = m_game.IsGameInProgress() || !m_record.IsFinished();
        if (bCutShort)
            m_game.EndGame();
        BackToLocalPlay();
        if (bCutShort)
            m_game.FillPlayerList();
        m_display.UpdateHintCommand();
    }
    if (!strWhy.isEmpty())
        m_services.boxes.Open(this, strWhy, QMessageBox::Information, {});
}

void CGameDlg::BackToLocalPlay()
{
    if (!m_pNetwork)
        return;
    m_pNetwork = nullptr;
    m_bPauseOverWaiting = false;
    m_seeds.Use(nullptr);
    m_game.SetSeatSource(nullptr);
    m_game.SetKeepsHighScores(true);
    m_localLineUp.Restore(m_game);
}
