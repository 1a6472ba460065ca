#pragma once

#include "DialogServices.h"
#include "GameDialogsInterface.h"

#include <deque>
#include <functional>

class CGame;
class IDataFile;
class QWidget;

// What the game tells its player, shown in the window without waiting: each
// box or dialog opens over the window once the one before it has closed, and
// the winner's comment goes back to the game when its dialog closes.
class CGameNotices : public IGameDialogs
{
public:
    CGameNotices(const DialogServices& services, IDataFile& scoreFile, QWidget* parent);

    void SetGame(CGame* pGame) { m_pGame = pGame; }
    // Runs each time the last notice has closed and nothing more is to be shown.
    void SetAllShownHandler(std::function<void()> handler) { m_allShown = std::move(handler); }
    bool IsShowing() const { return m_bShowing || !m_queue.empty(); }

    void ShowMessage(const std::string& text, MessageIcon icon) override;
    void AskWinnerComment() override;
    void ShowHighScores() override;

private:
    // A notice opens, and calls its argument once closed.
    using Notice = std::function<void(std::function<void()> closed)>;
    void Enqueue(Notice notice);
    void ShowNext();
    void Closed();

    const DialogServices m_services;
    IDataFile& m_scoreFile;
    QWidget* m_pParent;
    CGame* m_pGame = nullptr;
    std::deque<Notice> m_queue;
    bool m_bShowing = false;
    std::function<void()> m_allShown;
};
