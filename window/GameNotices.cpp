/*
 * Queues message boxes and dialogs and shows them one at a time without blocking the game. Each
 * request becomes a notice, a function that opens its box and receives a callback to run on
 * closing. That callback leads through Closed to ShowNext, which opens the next notice or, with
 * none left, runs the all-shown handler. A notice that never ran its callback would hold up all
 * those behind it.
 */
#include "GameNotices.h"

#include "Game.h"
#include "GameTexts.h"
#include "HighScoresDlg.h"
#include "MessageBoxes.h"
#include "NewHighScoreDlg.h"

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        break;
    }
    return QMessageBox::Warning;
}

} // namespace

CGameNotices::CGameNotices(const DialogServices& services, IDataFile& scoreFile, QWidget* parent)
    : m_services(services), m_scoreFile(scoreFile), m_pParent(parent)
{}

void CGameNotices::ShowMessage(const std::string& text, MessageIcon icon)
{
    Enqueue([this, message = GameTexts::Message(text), icon](std::function<void()> closed) {
        m_services.boxes.Open(m_pParent, message, BoxIcon(icon), std::move(closed));
    });
}

void CGameNotices::AskWinnerComment()
{
    Enqueue([this](std::function<void()> closed) {
        auto* dlg = new CNewHighScoreDlg(m_services, m_pParent);
        // The dialog is still emitting its signal here, so deleteLater leaves it alive until
        // control is back in the event loop, and its comment can still be read.
        QObject::connect(dlg, &QDialog::finished, dlg, [this, dlg, closed = std::move(closed)] {
            dlg->deleteLater();
            // The game's answer queues the table; it opens once this one is closed.
            if (m_pGame)
                m_pGame->OnWinnerComment(dlg->Comment());
            // Comes last: while the game answers, m_bShowing must still be true, or Enqueue would
            // open the next dialog from inside that call.
            closed();
        });
        dlg->open();
    });
}

void CGameNotices::ShowHighScores()
{
    // The game and its rules are read when the notice opens, not when it is queued.
    Enqueue([this](std::function<void()> closed) {
        // The table the winner was just entered in: the game's own, or its book's, named.
        IDataFile* pFile = m_pGame ? &m_pGame->ScoreFileInPlay() : &m_scoreFile;
        auto* dlg = new CHighScoresDlg(m_services, pFile, m_pParent);
        if (m_pGame && !(m_pGame->Rules() == RuleSet{}))
            dlg->ShowBookOfFile(RecordBooks::Of(m_pGame->Rules()));
        QObject::connect(dlg, &QDialog::finished, dlg, [this, dlg, closed = std::move(closed)] {
            dlg->deleteLater();
            // Otherwise the next result would write the cleared entries back.
            if (dlg->HasClearedFile() && m_pGame)
                m_pGame->ResetHighScores();
            closed();
        });
        dlg->open();
    });
}

void CGameNotices::Enqueue(Notice notice)
{
    m_queue.push_back(std::move(notice));
    if (!m_bShowing)
        ShowNext();
}

void CGameNotices::ShowNext()
{
    if (m_queue.empty()) {
        if (m_allShown)
            m_allShown();
        return;
    }
    Notice notice = std::move(m_queue.front());
    m_queue.pop_front();
    // Set before the call, because a notice that closed at once would run Closed inside it, and
    // setting the flag afterwards would leave it stuck on.
    m_bShowing = true;
    notice([this] { Closed(); });
}

void CGameNotices::Closed()
{
    m_bShowing = false;
    ShowNext();
}
