/*
 * Compares the wording the window shows with the wording the rules produce. GameTexts turns a
 * GameCommentary or a message of the rules into a QString, and the tests check it against the
 * rules' English, against names that reverse the text direction, and against German and French
 * translations. Each test comes as a pair: the _data function fills a table of named rows, and
 * QTest then runs its partner once per row, which fetches the columns by the same names. The
 * translation test changes state shared by the application, so it takes its translator out again
 * before it compares.
 */
#include "Game.h"
#include "GameCommentary.h"
#include "GameTexts.h"
#include "Player.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using Line = GameCommentary::Line;
// QTest stores table cells as QVariant, so a Line can be a column only once Qt's meta-type system
// knows it.
Q_DECLARE_METATYPE(Line)

class GameTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void commentaryReadsAsTheRulesWriteIt_data();
    void commentaryReadsAsTheRulesWriteIt();
    void namesInLinesKeepTheirDirection_data();
    void namesInLinesKeepTheirDirection();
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
        {"bust penalty", Line::BustPenalty},
        {"nothing to score", Line::NothingToScore},
    };
    // Two names for each of the nine lines give 18 rows. The second name holds %1, %2 and %n,
    // which a chain of arg() calls would fill in by mistake, and an Ö that must survive the trip
    // through UTF-8. The row title passes both strings to one arg() call, which replaces in a
    // single pass, so the markers inside the name stay there too.
    for (const auto& [what, line] : lines)
        for (const QString& name : {QStringLiteral("Ann"), QStringLiteral("%n, %2 and %1 Ölmann")})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(what), name))) << line << name;
}

void GameTextsTest::commentaryReadsAsTheRulesWriteIt()
{
    QFETCH(Line, line);
    QFETCH(QString, name);
    // The commentary below receives this player's address, so the player has to outlive it.
    const Player player(name.toStdString(), PlayerWords::kHuman, PlayerWords::kNormal);
    // The least in force, as under house rules, not the game's own 350.
    const GameCommentary commentary{line, &player, 350, 500};
    // The expected text is computed, not spelled out: a change of wording on one side alone fails
    // here. With 350 scored and a least of 500, a mix-up of the two numbers shows as well.
    QCOMPARE(GameTexts::Commentary(commentary), QString::fromStdString(commentary.Text()));
}

// A name that turns the text's direction is set apart in the window's line, so
// the words after it read as written; the trace keeps the rules' bytes.
void GameTextsTest::namesInLinesKeepTheirDirection_data()
{
    QTest::addColumn<Line>("line");
    QTest::addColumn<QString>("expected");
    // U+202E forces what follows to run right to left. U+2068 and U+2069 open and close an
    // isolate, which ends that effect at the end of the name.
    const QString bob = QChar(0x2068) + QStringLiteral(u"Bob\u202e") + QChar(0x2069);
    QTest::newRow("select dice") << Line::SelectDice << bob + QStringLiteral(", please select your dice.");
    QTest::newRow("scored") << Line::Scored << bob + QStringLiteral(" Scored 350 points.");
    // Here the name comes last, while in the two rows above it opens the line.
    QTest::newRow("game over") << Line::GameOver << QStringLiteral("Game Over.\nWinner is ") + bob;
}

void GameTextsTest::namesInLinesKeepTheirDirection()
{
    QFETCH(Line, line);
    QFETCH(QString, expected);
    // The bytes e2 80 ae are U+202E in UTF-8, the same name as in the expected texts.
    const Player player("Bob\xe2\x80\xae", PlayerWords::kHuman, PlayerWords::kNormal);
    const GameCommentary commentary{line, &player, 350};
    QCOMPARE(GameTexts::Commentary(commentary), expected);
    // The rules' own text has to hold the name byte for byte, and the next check makes sure that
    // no U+2068, e2 81 a8 in UTF-8, has slipped into it.
    QVERIFY(commentary.Text().find("Bob\xe2\x80\xae") != std::string::npos);
    QVERIFY(commentary.Text().find("\xe2\x81\xa8") == std::string::npos);
    // A file name is set apart in the same way: d7 90 is the Hebrew letter alef, which runs right
    // to left without any control character.
    const QString message = GameTexts::Message(CWinnerEntry::ScoreNotRecordedText("\xd7\x90.dat"));
    QVERIFY(message.contains(QChar(0x2068) + QStringLiteral(u"\u05d0.dat") + QChar(0x2069)));
}

void GameTextsTest::translatedTextsKeepWhatFillsThem_data()
{
    QTest::addColumn<QString>("language");
    // A key that picks the branch in the test function. A key unknown there falls through to the
    // last branch, the question about ending the game.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de scored") << "de"
                               << "scored"
                               << "Ann erzielt 350 Punkte.";
    QTest::newRow("de too few points") << "de"
                                       << "too few"
                                       << QString::fromUtf8(
                                              "Ann hat keine 350 Punkte geschafft. Mehr Glück beim nächsten Mal!");
    QTest::newRow("fr too few of 500") << "fr"
                                       << "too few of 500"
                                       << QString::fromUtf8(
                                              "Ann n’a pas atteint 500 points. Plus de chance la prochaine fois.");
    QTest::newRow("fr game over") << "fr"
                                  << "won"
                                  << "Partie terminée.\nLe gagnant est Ann";
    // The comparison is exact, so this row also shows that a plain left-to-right file name gets no
    // isolate marks.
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
    // A missing translation ends the row here, before anything is installed.
    QVERIFY(translator.load(QStringLiteral(":/i18n/tumbler_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const Player ann("Ann", PlayerWords::kHuman, PlayerWords::kNormal);
    QString text;
    // The text must be built while the translator is installed, because the lookup happens during
    // these calls. The third value is the points scored and the fourth the least needed, so the
    // "too few" rows pass 0 points and expect 350 or 500 in the sentence.
    if (shown == QLatin1String("scored"))
        text = GameTexts::Commentary({Line::Scored, &ann, 350});
    else if (shown == QLatin1String("too few"))
        text = GameTexts::Commentary({Line::TooFewPoints, &ann, 0, 350});
    else if (shown == QLatin1String("too few of 500"))
        text = GameTexts::Commentary({Line::TooFewPoints, &ann, 0, 500});
    else if (shown == QLatin1String("won"))
        text = GameTexts::Commentary({Line::GameOver, &ann, 0});
    else if (shown == QLatin1String("file"))
        text = GameTexts::Message(CWinnerEntry::ScoreNotRecordedText("Tumbler.dat"));
    else
        text = GameTexts::Message(CGame::kEndGameQuestion);
    // The text is finished by now. Removing the translator first matters because QCOMPARE returns
    // from the function when it fails.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(text, expected);
}

QTEST_MAIN(GameTextsTest)
#include "GameTextsTest.moc"
