#include "Game.h"
#include "GameCommentary.h"
#include "GameTexts.h"
#include "Player.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using Line = GameCommentary::Line;
Q_DECLARE_METATYPE(Line)

class GameTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void commentaryReadsAsTheRulesWriteIt_data();
    void commentaryReadsAsTheRulesWriteIt();
    void translatedTextsKeepWhatFillsThem_data();
    void translatedTextsKeepWhatFillsThem();
};

// Without a translation the window shows exactly what the rules write to the
// trace; a name that looks like a placeholder stays as it is.
void GameTextsTest::commentaryReadsAsTheRulesWriteIt_data()
{
    QTest::addColumn<Line>("line");
    QTest::addColumn<QString>("name");
    const QList<QPair<const char*, Line>> lines = {
        {"new game prompt", Line::NewGamePrompt},
        {"rolling", Line::Rolling},
        {"select dice", Line::SelectDice},
        {"too few points", Line::TooFewPoints},
        {"lost", Line::Lost},
        {"scored", Line::Scored},
        {"game over", Line::GameOver},
    };
    for (const auto& [what, line] : lines)
        for (const QString& name : {QStringLiteral("Ann"), QStringLiteral("%n and %1 Ölmann")})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(what), name))) << line << name;
}

void GameTextsTest::commentaryReadsAsTheRulesWriteIt()
{
    QFETCH(Line, line);
    QFETCH(QString, name);
    const Player player(name.toStdString(), PlayerWords::kHuman, PlayerWords::kNormal);
    const GameCommentary commentary{line, &player, 350};
    QCOMPARE(GameTexts::Commentary(commentary), QString::fromStdString(commentary.Text()));
}

void GameTextsTest::translatedTextsKeepWhatFillsThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de scored") << "de"
                               << "scored"
                               << "Ann erzielt 350 Punkte.";
    QTest::newRow("fr game over") << "fr"
                                  << "won"
                                  << "Partie terminée.\nLe gagnant est Ann";
    QTest::newRow("de file name") << "de"
                                  << "file"
                                  << "Dein Ergebnis konnte nicht eingetragen werden: Tumbler.dat wird gerade benutzt "
                                     "oder ist nicht lesbar.";
    QTest::newRow("fr question") << "fr"
                                 << "question"
                                 << QString::fromUtf8("Une partie est en cours.\nVoulez-vous l’arrêter\u00a0?");
}

void GameTextsTest::translatedTextsKeepWhatFillsThem()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/tumbler_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const Player ann("Ann", PlayerWords::kHuman, PlayerWords::kNormal);
    QString text;
    if (shown == QLatin1String("scored"))
        text = GameTexts::Commentary({Line::Scored, &ann, 350});
    else if (shown == QLatin1String("won"))
        text = GameTexts::Commentary({Line::GameOver, &ann, 0});
    else if (shown == QLatin1String("file"))
        text = GameTexts::Message(CGame::ScoreNotRecordedText("Tumbler.dat"));
    else
        text = GameTexts::Message(CGame::kEndGameQuestion);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(text, expected);
}

QTEST_MAIN(GameTextsTest)
#include "GameTextsTest.moc"
