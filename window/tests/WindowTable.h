/*
 * Runs a real CGameDlg on scripted dice, a profile in memory and message boxes answered from a
 * queue. A test seats the players through the constructor, queues each roll before the command
 * that draws it, and drives the window by clicks and actions. The free functions read the dice
 * back or play a common step. Timings start at zero, so a test that needs a lasting pause calls
 * SetTimings.
 */
#pragma once

#include "DataFile.h"
#include "DialogItems.h"
#include "DieButton.h"
#include "FakeDialogServices.h"
#include "GameDlg.h"
#include "GameDlgLayout.h"
#include "MemoryProfile.h"
#include "ScriptedSeeds.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <memory>
#include <vector>

using Dice = std::vector<int>;

const char* const kAnn = "Ann;HUMAN;NORMAL";
const char* const kCid = "Cid;COMPUTER;NORMAL";

struct Box
{
    QString text;
    QMessageBox::Icon icon;
};

// The game window in a scratch working directory, its boxes answered by script.
class WindowTable
{
public:
    explicit WindowTable(std::initializer_list<const char*> seats)
    {
        // Comes before the dialog is created, so that relative file names lead into the scratch
        // directory from the start.
        QDir::setCurrent(m_dir.path());
        // At most kSeatCount seats may be given, as i indexes kValueNames. Seats left over are
        // written as INACTIVE.
        int i = 0;
        for (const char* s : seats)
            m_profile.WriteProfileString("", PlayerSeats::kValueNames[static_cast<std::size_t>(i++)], s);
        for (; i < PlayerSeats::kSeatCount; ++i)
            m_profile.WriteProfileString("", PlayerSeats::kValueNames[static_cast<std::size_t>(i)],
                                         "-;INACTIVE;NORMAL");
        // Each box is recorded and uses up one answer, even a plain message, which returns Ok
        // regardless. An empty queue means Yes, so {false} refuses the first question and accepts
        // later ones. The captured pointer relies on the table staying in place: the unique_ptr
        // member and the declared destructor leave it neither copy nor move.
        services.boxes.script = [this](const QString& text, QMessageBox::Icon icon) {
            boxes.push_back({text, icon});
            const bool yes = answers.empty() || answers.front();
            if (!answers.empty())
                answers.pop_front();
            return icon == QMessageBox::Question ? (yes ? QMessageBox::Yes : QMessageBox::No) : QMessageBox::Ok;
        };
        dlg = std::make_unique<CGameDlg>(services, seeds, m_profile, m_scores);
        dlg->SetTimings(0.0, 0);
        dlg->show();
    }
    ~WindowTable()
    {
        // The dialog goes first because it was given the profile and the scores, which are
        // declared after it and would otherwise be destroyed before it.
        dlg.reset();
        // Leaves the scratch directory before m_dir removes it.
        QDir::setCurrent(m_oldDir);
    }

    // The name must be the object name of an existing action, as findChild gives null for any
    // other.
    void Trigger(const char* action) { dlg->findChild<QAction*>(action)->trigger(); }
    void NewGame(const Dice& firstRoll)
    {
        seeds.PushRoll(firstRoll);
        Trigger("actionNewGame");
    }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    QString FieldText(int id) const { return qobject_cast<QLineEdit*>(DialogItems::Find(dlg.get(), id))->text(); }
    QString Commentator() const
    {
        return qobject_cast<QLabel*>(DialogItems::Find(dlg.get(), GameDlgLayout::kCommentator))->text();
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    FakeDialogServices services;
    ScriptedSeeds seeds;
    std::unique_ptr<CGameDlg> dlg;
    std::vector<Box> boxes;
    std::deque<bool> answers;

private:
    // Read before the constructor's body changes the directory.
    QString m_oldDir = QDir::currentPath();
    QTemporaryDir m_dir;
    MemoryProfile m_profile;
    DataFile m_scores;
};

inline Dice InPlay(const CGameDlg& dlg)
{
    Dice values;
    for (const auto& d : dlg.Display().Tray().View().dice)
        if (d.bInPlay)
            values.push_back(d.value);
    return values;
}

// Each die's value, whether it is out of play ("-"), selected ("s") and its button checked ("c").
inline QString DiceShown(const CGameDlg& dlg)
{
    // A selected 5 in play with its button checked reads "5sc", and a 1 out of play reads "1-".
    // Selection comes from the tray and the check mark from the button, so a mismatch between them
    // is visible.
    QStringList dice;
    for (int slot = 0; slot < CGame::kDice; ++slot) {
        const auto& d = dlg.Display().Tray().View().dice[static_cast<std::size_t>(slot)];
        dice << QStringLiteral("%1%2%3%4")
                    .arg(d.value)
                    .arg(d.bInPlay ? "" : "-")
                    .arg(d.bSelected ? "s" : "")
                    .arg(dlg.DieButton(slot)->isChecked() ? "c" : "");
    }
    return dice.join(' ');
}

// Sets the dice of these slots aside and rolls the rest to the given values.
inline void RollKeeping(WindowTable& t, const QList<int>& aside, const Dice& next)
{
    for (int slot : aside)
        t.Click(t.dlg->DieButton(slot));
    // Queued before the click, which may draw it at once.
    t.seeds.PushRoll(next);
    t.dlg->RollButton()->click();
}
