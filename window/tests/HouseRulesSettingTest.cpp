/*
 * Follows the house rules from the settings into the game and back. Two tests call
 * HouseRulesSetting directly on a profile held in memory, to check what Save writes and what Load
 * accepts or refuses. The others build a RulesWindow, which fills the profile first and then
 * creates the real game window over it, and look at messages, title, game state and stored
 * entries. Questions the window asks are answered from a queue, so an answer has to be queued
 * before the step that asks.
 */
#include "DialogItems.h"
#include "DieButton.h"
#include "FakeDialogServices.h"
#include "GameDlg.h"
#include "GameDlgLayout.h"
#include "HouseRulesDlg.h"
#include "HouseRulesSetting.h"
#include "MemoryDataFile.h"
#include "MemoryProfile.h"
#include "RuleBooks.h"
#include "RuleSetText.h"
#include "ScriptedSeeds.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>

namespace {

using Entries = QList<QPair<QString, QString>>;

// Returns a copy of the book. The name has to be one that Find knows, because the result is
// dereferenced without a check.
RuleSet Farkle()
{
    return *RuleBooks::Find("Farkle");
}

// The game window of Ann and Cid over settings that hold these entries, its questions answered in turn.
struct RulesWindow
{
    // The seats and entries must be in the profile before the window is created, as the window
    // takes its rules and title from there. Ann is a person, so the game waits for her moves; Cid
    // is played by the computer.
    explicit RulesWindow(const Entries& entries = {})
    {
        profile.WriteSeats({"Ann;HUMAN;NORMAL", "Cid;COMPUTER;NORMAL"});
        for (const auto& [entry, value] : entries)
            profile.WriteProfileString("", entry.toStdString(), value.toStdString());
        // A question takes one answer from the front of the queue, and No once the queue is empty.
        // Other boxes get OK and use up no answer. The lambda holds this, so the object has to
        // stay where it was built.
        services.boxes.script = [this](const QString&, QMessageBox::Icon icon) {
            const bool bYes = !answers.empty() && answers.front();
            if (icon == QMessageBox::Question && !answers.empty())
                answers.pop_front();
            return icon == QMessageBox::Question ? (bYes ? QMessageBox::Yes : QMessageBox::No) : QMessageBox::Ok;
        };
        dlg = std::make_unique<CGameDlg>(services, seeds, profile, scores);
        dlg->SetTimings(0.0, 0);
    }

    // The fallback "(none)" tells an entry that was not written from one that holds a value.
    std::string Stored(const char* entry) { return profile.GetProfileString("", entry, "(none)"); }

    // Options > House Rules, the book chosen as the player does and OK clicked.
    void ChooseBook(const QString& book)
    {
        // The dialog is modal, so trigger() below does not return until it closes. The timer is
        // therefore set first and fires inside the dialog's own event loop.
        QTimer::singleShot(0, dlg.get(), [book] {
            auto* rules = qobject_cast<CHouseRulesDlg*>(QApplication::activeModalWidget());
            QVERIFY(rules);
            QComboBox* combo = rules->m_comboBook;
            combo->setFocus();
            // The book is looked up by the item's data, not by the text shown. It has to be in the
            // list, because the loop stops only when the current index reaches the target.
            const int target = combo->findData(book);
            // One arrow key per step, so the box changes through its own key handling, as it would
            // for a player.
            while (combo->currentIndex() != target)
                QTest::keyClick(combo, target > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
            rules->accept();
        });
        dlg->findChild<QAction*>("actionHouseRules")->trigger();
    }

    // The window gets the four objects declared first. Members are destroyed in reverse order, so
    // dlg, declared last, goes before the things it uses.
    FakeDialogServices services;
    ScriptedSeeds seeds;
    MemoryProfile profile;
    MemoryDataFile scores;
    std::deque<bool> answers;
    std::unique_ptr<CGameDlg> dlg;
};

} // namespace

// RuleSet has to be declared to be a table column. Entries needs no such line, since Qt registers
// its own containers of known types by itself.
Q_DECLARE_METATYPE(RuleSet)

// The house rules as the settings keep them, what a hand-edited line costs,
// the window's title, and choosing rules during a game.
class HouseRulesSettingTest : public QObject
{
    Q_OBJECT

private slots:
    void chosenRulesComeBackFromTheSettings_data();
    void chosenRulesComeBackFromTheSettings();
    void handEditedRulesAreTakenRuleByRule_data();
    void handEditedRulesAreTakenRuleByRule();
    void refusedRulesAreToldOnceAndLeftInTheFile();
    void titleNamesTheBookInPlay_data();
    void titleNamesTheBookInPlay();
    void rulesChangedDuringAGameAskFirst_data();
    void rulesChangedDuringAGameAskFirst();
    void commentatorSaysTheMinimumInForce();
};

void HouseRulesSettingTest::chosenRulesComeBackFromTheSettings_data()
{
    QTest::addColumn<RuleSet>("rules");
    QTest::addColumn<QString>("book");
    QTest::addColumn<bool>("bRuleSet"); // each rule written out too
    // A default RuleSet is the Tumbler book, so it is stored under that name.
    QTest::newRow("Tumbler") << RuleSet{} << "Tumbler" << false;
    QTest::newRow("Farkle") << Farkle() << "Farkle" << false;
    QTest::newRow("custom")
        << RuleSetText::Parse("goal=5000,many-of-a-kind=double-triple,fresh-dice=off,three-bust-penalty=500").rules
        << "Custom" << true;
    // The second argument of Parse is the set of rules to start from. One rule changed is enough
    // for the result to match no book, so it is stored as Custom with its rules written out.
    QTest::newRow("Farkle with a third-roll rule")
        << RuleSetText::Parse("third-roll-rule=on", Farkle()).rules << "Custom" << true;
}

void HouseRulesSettingTest::chosenRulesComeBackFromTheSettings()
{
    QFETCH(RuleSet, rules);
    QFETCH(QString, book);
    QFETCH(bool, bRuleSet);
    MemoryProfile profile;
    // A custom line left from before is not read for a named book.
    profile.WriteProfileString("", HouseRulesSetting::kRuleSetEntry, "goal=2000");
    // Save picks the book's name from the rules alone; nothing tells it which book they came from.
    HouseRulesSetting::Save(profile, rules);
    QCOMPARE(profile.GetProfileString("", HouseRulesSetting::kBookEntry, ""), book.toStdString());
    // For a named book the old goal=2000 line is emptied, and for custom rules it is replaced by
    // the full list.
    QCOMPARE(profile.GetProfileString("", HouseRulesSetting::kRuleSetEntry, "?"),
             bRuleSet ? RuleSetText::Format(rules) : std::string());
    // Loading what was just saved has to give equal rules, with nothing refused.
    const HouseRulesSetting::Loaded loaded = HouseRulesSetting::Load(profile);
    QCOMPARE(loaded.rules, rules);
    QVERIFY(loaded.refused.empty());
}

void HouseRulesSettingTest::handEditedRulesAreTakenRuleByRule_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("rules"); // onto the game's own
    QTest::addColumn<QStringList>("refused");
    QTest::newRow("nothing stored") << ""
                                    << ""
                                    << "" << QStringList{};
    // Upper and lower case and the spaces around a book's name make no difference.
    QTest::newRow("a book in other letters") << " farkle "
                                             << "" << RuleSetText::Format(Farkle()).c_str() << QStringList{};
    // An unknown book leaves the game's own rules in force and is reported together with its entry
    // name.
    QTest::newRow("an unknown book") << "Farkel"
                                     << ""
                                     << "" << QStringList{"HouseRules=Farkel"};
    // Spaces around names and values are dropped, and the empty piece between the two commas is
    // skipped without being reported.
    QTest::newRow("custom, loosely written") << "custom"
                                             << " goal = 5000 ,, straight=1000 "
                                             << "goal=5000,straight=1000" << QStringList{};
    // A refused piece does not spoil its neighbours: the goal before the two bad pieces and the
    // fresh-dice rule after them are both taken.
    QTest::newRow("custom, two rules refused")
        << "Custom"
        << "goal=5000,minimum-bank=351,colour=red,fresh-dice=off"
        << "goal=5000,fresh-dice=off" << QStringList{"minimum-bank=351", "colour=red"};
    QTest::newRow("custom with no rules") << "Custom"
                                          << ""
                                          << "" << QStringList{};
    // A rule name with no equals sign and value is refused as it stands.
    QTest::newRow("a piece without a value") << "Custom"
                                             << "goal"
                                             << "" << QStringList{"goal"};
    // A reported piece is cut after 40 characters: the 9 of "straight=" and 31 of the 60 nines,
    // followed by three dots.
    QTest::newRow("a long piece, cut short")
        << "Custom"
        << "straight=" + QString(60, '9') << "" << QStringList{"straight=" + QString(31, '9') + "..."};
}

void HouseRulesSettingTest::handEditedRulesAreTakenRuleByRule()
{
    QFETCH(QString, book);
    QFETCH(QString, line);
    QFETCH(QString, rules);
    QFETCH(QStringList, refused);
    MemoryProfile profile;
    // Rows without a book leave the entry out altogether, so Load meets a missing entry there. The
    // rule line is written in every row.
    if (!book.isEmpty())
        profile.WriteProfileString("", HouseRulesSetting::kBookEntry, book.toStdString());
    profile.WriteProfileString("", HouseRulesSetting::kRuleSetEntry, line.toStdString());
    const HouseRulesSetting::Loaded loaded = HouseRulesSetting::Load(profile);
    // The expected rules go through Parse as well, so a row lists just what differs from the
    // game's own rules.
    QCOMPARE(loaded.rules, RuleSetText::Parse(rules.toStdString()).rules);
    // Copied into a QStringList to match the column's type. The order counts: refused pieces are
    // expected as they stood in the line.
    QStringList said;
    for (const std::string& piece : loaded.refused)
        said << QString::fromStdString(piece);
    QCOMPARE(said, refused);
    // The report is empty exactly when nothing was refused, so there is no message to show in that
    // case.
    QCOMPARE(HouseRulesSetting::Report(loaded.refused).isEmpty(), refused.isEmpty());
}

// One message over the window for everything refused, and the file as the player left it.
void HouseRulesSettingTest::refusedRulesAreToldOnceAndLeftInTheFile()
{
    const QString line = "goal=5000,minimum-bank=351,colour=red";
    RulesWindow w({{"HouseRules", "Custom"}, {"HouseRuleSet", line}});
    w.dlg->show();
    // The message does not have to be there as soon as show() returns, so the test lets events run
    // until it arrives.
    QTRY_COMPARE(w.services.boxes.texts.size(), 1);
    const QString text = w.services.boxes.texts.first();
    // The line breaks on both sides make sure that each refused rule stands on a line of its own,
    // in the order of the settings line.
    QVERIFY2(text.contains("\nminimum-bank=351\ncolour=red\n"), qPrintable(text));
    QCOMPARE(w.services.boxes.icons.first(), QMessageBox::Warning);
    // The one good piece of the three still counts for the next game.
    QCOMPARE(w.dlg->Game().NextRules(), RuleSetText::Parse("goal=5000").rules);

    // Showing the window again must not repeat the message. The short wait gives a second one time
    // to appear before the count is checked.
    w.dlg->hide();
    w.dlg->show();
    QTest::qWait(20);
    QCOMPARE(w.services.boxes.texts.size(), 1);
    // The line keeps its refused pieces, so loading did not write a cleaned-up version back.
    QCOMPARE(w.Stored("HouseRuleSet"), line.toStdString());
    QCOMPARE(w.Stored("HouseRules"), std::string("Custom"));
}

void HouseRulesSettingTest::titleNamesTheBookInPlay_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("title");
    QTest::newRow("nothing stored") << Entries{} << "Tumbler";
    QTest::newRow("Tumbler") << Entries{{"HouseRules", "Tumbler"}} << "Tumbler";
    QTest::newRow("Farkle") << Entries{{"HouseRules", "Farkle"}} << QString::fromUtf8("Tumbler — Farkle rules");
    QTest::newRow("custom") << Entries{{"HouseRules", "Custom"}, {"HouseRuleSet", "goal=5000"}}
                            << QString::fromUtf8("Tumbler — Custom rules");
    // The title goes by the rules and not by the stored name: a goal of 10000 is Tumbler's own, so
    // these custom rules equal that book and nothing is added.
    QTest::newRow("custom, Tumbler's own")
        << Entries{{"HouseRules", "Custom"}, {"HouseRuleSet", "goal=10000"}} << "Tumbler";
}

void HouseRulesSettingTest::titleNamesTheBookInPlay()
{
    QFETCH(Entries, entries);
    QFETCH(QString, title);
    // The window is not shown here, so the title has to be right as soon as it is built.
    RulesWindow w(entries);
    QCOMPARE(w.dlg->windowTitle(), title);
}

void HouseRulesSettingTest::rulesChangedDuringAGameAskFirst_data()
{
    QTest::addColumn<bool>("bPlaying");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("bYes");
    QTest::addColumn<bool>("bAsked");
    QTest::addColumn<bool>("bNewGame");
    QTest::addColumn<QString>("inForce");
    // The queued Yes stays unused in this row and in the last one, as no question is expected in
    // either.
    QTest::newRow("between games: kept for the next") << false << "Farkle" << true << false << false << "Farkle";
    QTest::newRow("in a game, Yes: a new game under them") << true << "Farkle" << true << true << true << "Farkle";
    QTest::newRow("in a game, No: the game and its rules go on")
        << true << "Farkle" << false << true << false << "Tumbler";
    // Choosing the book already in force changes nothing, so the running game goes on without a
    // question.
    QTest::newRow("in a game, the same rules: nothing asked")
        << true << "Tumbler" << true << false << false << "Tumbler";
}

void HouseRulesSettingTest::rulesChangedDuringAGameAskFirst()
{
    QFETCH(bool, bPlaying);
    QFETCH(QString, chosen);
    QFETCH(bool, bYes);
    QFETCH(bool, bAsked);
    QFETCH(bool, bNewGame);
    QFETCH(QString, inForce);
    RulesWindow w;
    w.dlg->show();
    if (bPlaying) {
        w.seeds.PushRoll({1, 2, 3, 4, 6, 6});
        w.dlg->findChild<QAction*>("actionNewGame")->trigger();
        QVERIFY(w.dlg->Game().IsGameInProgress());
    }
    // The number before the choice. A game is in progress both after Yes and after No, so only
    // this count tells a new game from the old one.
    const int nGame = w.dlg->Record().GameNumber();
    // Queued first because the question comes up inside ChooseBook, before it returns.
    w.answers.push_back(bYes);
    w.ChooseBook(chosen);

    QCOMPARE(w.services.boxes.texts.size(), bAsked ? 1 : 0);
    if (bAsked)
        QCOMPARE(w.services.boxes.texts.first(), QString("A Game is currently in progress.\nDo you wish to end it?"));
    QCOMPARE(w.dlg->Game().IsGameInProgress(), bPlaying);
    QCOMPARE(w.dlg->Record().GameNumber(), nGame + (bNewGame ? 1 : 0));
    const RuleSet rules = *RuleBooks::Find(inForce.toStdString());
    // NextRules is what the following game will use. After a No it has to be Tumbler still, even
    // though Farkle was picked in the dialog.
    QCOMPARE(w.dlg->Game().NextRules(), rules);
    // What the player chose is stored only when it is taken.
    QCOMPARE(w.Stored("HouseRules"), bAsked && !bYes ? std::string("(none)") : chosen.toStdString());
    // The record of the new game must carry the chosen rules too, not just the setting for games
    // to come.
    if (bNewGame)
        QCOMPARE(w.dlg->Record().Rules(), rules);
}

void HouseRulesSettingTest::commentatorSaysTheMinimumInForce()
{
    RulesWindow w({{"HouseRules", "Custom"}, {"HouseRuleSet", "minimum-bank=500"}});
    w.dlg->show();
    // The 5 in the first slot is worth 50 points. Ending the turn with it falls short of the 500
    // set above, and the line has to name that 500 and not the usual 350.
    w.seeds.PushRoll({5, 2, 3, 3, 4, 6});
    w.dlg->findChild<QAction*>("actionNewGame")->trigger();
    // Clicks count only once Ann may pick, so the test waits for the roll to finish.
    QTRY_VERIFY(w.dlg->Game().CanPersonSelectDice());
    QTest::mouseClick(w.dlg->DieButton(0), Qt::LeftButton);
    w.dlg->EndTurnButton()->click();
    const auto* commentator = qobject_cast<QLabel*>(DialogItems::Find(w.dlg.get(), GameDlgLayout::kCommentator));
    QCOMPARE(commentator->text(), QString("Ann did not get at least 500 points. Better luck next time."));
}

QTEST_MAIN(HouseRulesSettingTest)
#include "HouseRulesSettingTest.moc"
