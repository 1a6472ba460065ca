<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tumbler</source>
        <translation>Über Tumbler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Schließt das Info-Fenster.</translation>
    </message>
    <message>
        <source>Tumbler logo</source>
        <translation>Tumbler-Logo</translation>
    </message>
    <message>
        <source>Picture: the program&apos;s name in blue letters.</source>
        <translation>Bild: der Name des Programms in blauen Buchstaben.</translation>
    </message>
    <message>
        <source>Logo animation</source>
        <translation>Logo-Animation</translation>
    </message>
    <message>
        <source>Animation: dots running along a line under the logo.</source>
        <translation>Animation: Punkte, die unter dem Logo an einer Linie entlanglaufen.</translation>
    </message>
    <message>
        <source>Rolling die</source>
        <translation>Rollender Würfel</translation>
    </message>
    <message>
        <source>Animation: a die showing its six faces in turn.</source>
        <translation>Animation: ein Würfel, der nacheinander seine sechs Seiten zeigt.</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
</context>
<context>
    <name>CContextHelp</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>CGame</name>
    <message>
        <source>Please select a valid combination of dice.
See the on-line help for rules, if necessary.
Thank you.</source>
        <translation>Bitte wähle eine gültige Kombination von Würfeln.
Die Regeln findest du bei Bedarf in der Online-Hilfe.
Danke schön.</translation>
    </message>
    <message>
        <source>A Game is currently in progress.
Do you wish to end it?</source>
        <translation>Gerade läuft ein Spiel.
Möchtest du es beenden?</translation>
    </message>
    <message>
        <source>There are no active players.
Please choose the players with Options-&gt;Select Players.</source>
        <translation>Es spielt niemand mit.
Bitte wähle die Spieler unter Optionen-&gt;Spieler wählen.</translation>
    </message>
    <message>
        <source>Logic error encountered.
Please contact Corvane</source>
        <translation>Ein Logikfehler ist aufgetreten.
Bitte wende dich an Corvane</translation>
    </message>
    <message>
        <source>Your score could not be recorded: %1 is in use or cannot be read.</source>
        <translation>Dein Ergebnis konnte nicht eingetragen werden: %1 wird gerade benutzt oder ist nicht lesbar.</translation>
    </message>
</context>
<context>
    <name>CGameChartDlg</name>
    <message>
        <source>Game Chart</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Scores by round</source>
        <translation>Punkte nach Runden</translation>
    </message>
    <message>
        <source>Each player&apos;s score after every round, one column each.</source>
        <translation>Die Punkte jedes Spielers nach jeder Runde, eine Spalte je Spieler.</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>Closes the chart; the game goes on.</source>
        <translation>Schließt das Diagramm; das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>%1 after round %2: %3</source>
        <translation>%1 nach Runde %2: %3</translation>
    </message>
    <message>
        <source>%1 has not played round %2</source>
        <translation>%1 hat Runde %2 nicht gespielt</translation>
    </message>
    <message>
        <source>Round %1: the game is in progress.</source>
        <translation>Runde %1: Das Spiel läuft.</translation>
    </message>
    <message>
        <source>Game over after round %1: %2 won with %3 points.</source>
        <translation>Spielende nach Runde %1: %2 gewinnt mit %3 Punkten.</translation>
    </message>
    <message>
        <source>The game ended after round %1 without a winner.</source>
        <translation>Das Spiel endete nach Runde %1 ohne Sieger.</translation>
    </message>
    <message>
        <source>No game yet: start one with File, New Game.</source>
        <translation>Noch kein Spiel: Starte eines mit Datei, Neues Spiel.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Turns, newest first</source>
        <translation>Züge, der neueste zuerst</translation>
    </message>
    <message>
        <source>Every turn of the game: its round, its player, each roll&apos;s dice and what was kept, and the points banked or lost.</source>
        <translation>Jeder Zug des Spiels: seine Runde, sein Spieler, die Würfel jedes Wurfs und was davon behalten wurde, und die gesicherten oder verlorenen Punkte.</translation>
    </message>
    <message>
        <source>Chart, table or turns</source>
        <translation>Diagramm, Tabelle oder Züge</translation>
    </message>
    <message>
        <source>The scores drawn as a chart or listed in a table, or every turn as it was played.</source>
        <translation>Die Punkte als Diagramm gezeichnet oder als Tabelle aufgelistet, oder jeder Zug, wie er gespielt wurde.</translation>
    </message>
    <message>
        <source>T&amp;urns</source>
        <translation>&amp;Züge</translation>
    </message>
</context>
<context>
    <name>CGameDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Current Turn</source>
        <translation>Aktueller Zug</translation>
    </message>
    <message>
        <source>Current Dice</source>
        <translation>Würfel im Spiel</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>&amp;End Turn</source>
        <translation>Zug &amp;beenden</translation>
    </message>
    <message>
        <source>Held Dice</source>
        <translation>Beiseitegelegte Würfel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Roll#</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Commentator</source>
        <translation>Kommentator</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Turn#</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>A game is in progress.
Do you want to end it and quit Tumbler?</source>
        <translation>Gerade läuft ein Spiel.
Möchtest du es beenden und Tumbler schließen?</translation>
    </message>
    <message>
        <source>Network games are not available: Tumbler&apos;s network module is missing.</source>
        <translation>Netzwerkspiele sind nicht verfügbar: Das Netzwerkmodul von Tumbler fehlt.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>CGameDlgAccessibility</name>
    <message>
        <source>Points set aside in this turn so far.</source>
        <translation>Die in diesem Zug bisher beiseitegelegten Punkte.</translation>
    </message>
    <message>
        <source>Rolls made in this turn.</source>
        <translation>Die Würfe in diesem Zug.</translation>
    </message>
    <message>
        <source>The round of the game being played.</source>
        <translation>Die Runde, die gerade gespielt wird.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a die and its face</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sets the selected dice aside and rolls the others.</source>
        <translation>Legt die gewählten Würfel beiseite und würfelt mit den übrigen.</translation>
    </message>
    <message>
        <source>From the third roll on, you may roll again only while every die in play scores.</source>
        <translation>Ab dem dritten Wurf darfst du nur weiterwürfeln, solange jeder Würfel im Spiel Punkte bringt.</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>A line under the menu.</source>
        <translation>Eine Linie unter dem Menü.</translation>
    </message>
    <message>
        <source>A die in play. Space or a click selects it to be set aside.</source>
        <translation>Ein Würfel im Spiel. Mit der Leertaste oder einem Klick wählst du ihn zum Beiseitelegen.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation>Zug beenden</translation>
    </message>
    <message>
        <source>Sets the selected dice aside and ends the turn, banking its points.</source>
        <translation>Legt die gewählten Würfel beiseite und beendet den Zug; seine Punkte werden gutgeschrieben.</translation>
    </message>
    <message>
        <source>A die set aside in this turn.</source>
        <translation>Ein in diesem Zug beiseitegelegter Würfel.</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>Sprechblase</translation>
    </message>
    <message>
        <source>Picture: the bubble the commentator speaks in.</source>
        <translation>Bild: die Sprechblase des Kommentators.</translation>
    </message>
    <message>
        <source>Commentator</source>
        <translation>Kommentator</translation>
    </message>
    <message>
        <source>Commentator&apos;s brain</source>
        <translation>Gehirn des Kommentators</translation>
    </message>
    <message>
        <source>Picture: the brain behind the commentator.</source>
        <translation>Bild: das Gehirn hinter dem Kommentator.</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Every player&apos;s score. The current player&apos;s row is selected.</source>
        <translation>Die Punkte aller Spieler. Ausgewählt ist die Zeile des Spielers, der am Zug ist.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>Held die %1</source>
        <translation>Beiseitegelegter Würfel %1</translation>
    </message>
    <message>
        <source>%1&apos;s turn (computer player).</source>
        <translation>%1 ist am Zug (Computerspieler).</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>Rolled: %1.</source>
        <translation>Gewürfelt: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the faces of a roll</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>CHelpViewer</name>
    <message>
        <source>No help is available for this item.</source>
        <translation>Für dieses Element gibt es keine Hilfe.</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Was ist das?</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Tumbler Help</source>
        <translation>Tumbler-Hilfe</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Stichwörter:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>I&amp;ndex</source>
        <translation>I&amp;ndex</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Contents and index</source>
        <translation>Inhalt und Index</translation>
    </message>
    <message>
        <source>The help file&apos;s chapters, or its keywords.</source>
        <translation>Die Kapitel der Hilfedatei oder ihre Stichwörter.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The chapters and their topics. Choose a topic to read it.</source>
        <translation>Die Kapitel und ihre Themen. Wähle ein Thema, um es zu lesen.</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Type a word to find it among the keywords.</source>
        <translation>Gib ein Wort ein, um es unter den Stichwörtern zu finden.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Empties the keyword filter.</source>
        <translation>Leert den Stichwortfilter.</translation>
    </message>
    <message>
        <source>Keyword list</source>
        <translation>Stichwortliste</translation>
    </message>
    <message>
        <source>The keywords that match. Enter shows the topics of one.</source>
        <translation>Die passenden Stichwörter. Die Eingabetaste zeigt die Themen eines Stichworts.</translation>
    </message>
    <message>
        <source>Shows the topics of the chosen keyword.</source>
        <translation>Zeigt die Themen des gewählten Stichworts.</translation>
    </message>
    <message>
        <source>Goes back to the page shown before.</source>
        <translation>Geht zurück zur vorher gezeigten Seite.</translation>
    </message>
    <message>
        <source>Goes forward again.</source>
        <translation>Geht wieder vorwärts.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>The help topic on show.</source>
        <translation>Das angezeigte Hilfethema.</translation>
    </message>
    <message>
        <source>Topics Found</source>
        <translation>Gefundene Themen</translation>
    </message>
    <message>
        <source>Topics for &lt;b&gt;%1&lt;/b&gt;:</source>
        <translation>Themen zu &lt;b&gt;%1&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>Topic Not Found</source>
        <translation>Thema nicht gefunden</translation>
    </message>
    <message>
        <source>This help file has no topic for the context number 0x%1. Choose a topic from the contents or the index.</source>
        <translation>Diese Hilfedatei hat kein Thema zur Kontextnummer 0x%1. Wähle ein Thema aus dem Inhalt oder dem Index.</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Clear High Scores</source>
        <translation>Bestenliste &amp;löschen</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>The ten best results: name, score, turns and comment.</source>
        <translation>Die zehn besten Ergebnisse: Name, Punkte, Runden und Kommentar.</translation>
    </message>
    <message>
        <source>Closes the dialog.</source>
        <translation>Schließt das Fenster.</translation>
    </message>
    <message>
        <source>Deletes the high-score file, emptying the table.</source>
        <translation>Löscht die Datei der Bestenliste und leert die Tabelle.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>I won.</source>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>I have won.</source>
        <translation>Ich habe gewonnen.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein Sperrkonflikt aufgetreten.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Clear every high score? This cannot be undone.</source>
        <translation>Die ganze Bestenliste löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Rule &amp;book:</source>
        <translation>Regel&amp;werk:</translation>
    </message>
    <message>
        <source>Rule book</source>
        <translation>Regelwerk</translation>
    </message>
    <message>
        <source>The rule book whose table is shown.</source>
        <translation>Das Regelwerk, dessen Bestenliste gezeigt wird.</translation>
    </message>
    <message>
        <source>Clear every high score of the %1 rules? This cannot be undone.</source>
        <translation>Die ganze Bestenliste des Regelwerks %1 löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>CHintText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>all six dice</source>
        <translation>alle sechs Würfel</translation>
    </message>
    <message>
        <source>Hint: keep %1, then roll 1 die (a %2 % chance to win).</source>
        <translation>Tipp: Behalte %1 und würfle dann mit 1 Würfel (%2&#xa0;% Siegchance).</translation>
    </message>
    <message>
        <source>Hint: keep %1, then roll 1 die (about %2 points expected).</source>
        <translation>Tipp: Behalte %1 und würfle dann mit 1 Würfel (etwa %2 Punkte zu erwarten).</translation>
    </message>
    <message>
        <source>1</source>
        <extracomment>The face of one die, then of several (the 5, both 5s)</extracomment>
        <translation>Eins</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>Einsen</translation>
    </message>
    <message>
        <source>2</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>Zweien</translation>
    </message>
    <message>
        <source>3</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>Dreien</translation>
    </message>
    <message>
        <source>4</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>5</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>Fünfen</translation>
    </message>
    <message>
        <source>6</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>6s</source>
        <translation>Sechsen</translation>
    </message>
    <message>
        <source>the %1</source>
        <comment>the only die of its face rolled</comment>
        <translation>die %1</translation>
    </message>
    <message>
        <source>a %1</source>
        <comment>one of several</comment>
        <translation>eine %1</translation>
    </message>
    <message>
        <source>both %1</source>
        <comment>the only two of their face</comment>
        <translation>beide %1</translation>
    </message>
    <message>
        <source>two %1</source>
        <comment>two of several</comment>
        <translation>zwei %1</translation>
    </message>
    <message>
        <source>the three %1</source>
        <translation>die drei %1</translation>
    </message>
    <message>
        <source>three %1</source>
        <comment>three of several</comment>
        <translation>drei %1</translation>
    </message>
    <message>
        <source>the four %1</source>
        <translation>die vier %1</translation>
    </message>
    <message>
        <source>four %1</source>
        <comment>four of five</comment>
        <translation>vier %1</translation>
    </message>
    <message>
        <source>the five %1</source>
        <translation>die fünf %1</translation>
    </message>
    <message>
        <source>five %1</source>
        <comment>five of six</comment>
        <translation>fünf %1</translation>
    </message>
    <message>
        <source>Hint: keep %1, then bank %2 points, enough to win.</source>
        <translation>Tipp: Behalte %1 und sichere dann %2 Punkte, das reicht zum Sieg.</translation>
    </message>
    <message>
        <source>Hint: keep %1, then bank %2 points.</source>
        <translation>Tipp: Behalte %1 und sichere dann %2 Punkte.</translation>
    </message>
    <message numerus="yes">
        <source>Hint: keep %1, then roll %n dice (a %2 % chance to win).</source>
        <translation>
            <numerusform>Tipp: Behalte %1 und würfle dann mit %n Würfel (%2&#xa0;% Siegchance).</numerusform>
            <numerusform>Tipp: Behalte %1 und würfle dann mit %n Würfeln (%2&#xa0;% Siegchance).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: keep %1, then roll %n dice (about %2 points expected).</source>
        <translation>
            <numerusform>Tipp: Behalte %1 und würfle dann mit %n Würfel (etwa %2 Punkte zu erwarten).</numerusform>
            <numerusform>Tipp: Behalte %1 und würfle dann mit %n Würfeln (etwa %2 Punkte zu erwarten).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHostNetworkGameDlg</name>
    <message>
        <source>Send your friends this invitation:</source>
        <translation>Schick deinen Freunden diese Einladung:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Network &amp;seats:</source>
        <translation>Netzwerk&amp;plätze:</translation>
    </message>
    <message>
        <source>A seat still empty at the start is</source>
        <translation>Ein beim Start noch leerer Platz wird</translation>
    </message>
    <message>
        <source>played by a &amp;Normal computer</source>
        <translation>von einem &amp;Normal-Computer gespielt</translation>
    </message>
    <message>
        <source>&amp;left out</source>
        <translation>&amp;ausgelassen</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Einladung</translation>
    </message>
    <message>
        <source>The link your friends open to join this game.</source>
        <translation>Der Link, den deine Freunde öffnen, um diesem Spiel beizutreten.</translation>
    </message>
    <message>
        <source>Copies the invitation to the clipboard.</source>
        <translation>Kopiert die Einladung in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The port your friends connect to, from 1 to 65535.</source>
        <translation>Der Port, mit dem sich deine Freunde verbinden, von 1 bis 65535.</translation>
    </message>
    <message>
        <source>Network seats</source>
        <translation>Netzwerkplätze</translation>
    </message>
    <message>
        <source>Each network seat and the player who has taken it.</source>
        <translation>Jeder Netzwerkplatz und wer ihn eingenommen hat.</translation>
    </message>
    <message>
        <source>A Normal computer plays an empty seat.</source>
        <translation>Ein Normal-Computer spielt einen leeren Platz.</translation>
    </message>
    <message>
        <source>An empty seat takes no part in the game.</source>
        <translation>Ein leerer Platz nimmt nicht am Spiel teil.</translation>
    </message>
    <message>
        <source>Starts the game with the players who have joined.</source>
        <translation>Startet das Spiel mit den beigetretenen Spielern.</translation>
    </message>
    <message>
        <source>Closes the network seats and this dialog.</source>
        <translation>Schließt die Netzwerkplätze und dieses Fenster.</translation>
    </message>
    <message>
        <source>Host Network Game</source>
        <translation>Netzwerkspiel hosten</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>(no port open)</source>
        <translation>(kein Port offen)</translation>
    </message>
    <message>
        <source>Waiting for a player</source>
        <translation>Wartet auf einen Spieler</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: another program may be using it. Please choose another.</source>
        <translation>Port %1 kann nicht geöffnet werden: Vielleicht benutzt ihn ein anderes Programm. Bitte wähle einen anderen.</translation>
    </message>
</context>
<context>
    <name>CHouseRulesDlg</name>
    <message>
        <source>House Rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3 in steps of %4.</source>
        <translation>%1: Bitte gib eine Zahl von %2 bis %3 in Schritten von %4 ein.</translation>
    </message>
    <message>
        <source>Rule &amp;book:</source>
        <translation>Regel&amp;werk:</translation>
    </message>
    <message>
        <source>Turns and Goal</source>
        <translation>Züge und Ziel</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>&amp;Minimum for a turn:</source>
        <translation>&amp;Mindestens je Zug:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum:</source>
        <translation>&amp;Einstieg mindestens:</translation>
    </message>
    <message>
        <source>&amp;Penalty, 3 busts:</source>
        <translation>S&amp;trafe, 3 Nullwürfe:</translation>
    </message>
    <message>
        <source>All Six Dice</source>
        <translation>Alle sechs Würfel</translation>
    </message>
    <message>
        <source>Three p&amp;airs:</source>
        <translation>Drei P&amp;aare:</translation>
    </message>
    <message>
        <source>&amp;Straight:</source>
        <translation>&amp;Straße:</translation>
    </message>
    <message>
        <source>&amp;Two triples:</source>
        <translation>Zwe&amp;i Drillinge:</translation>
    </message>
    <message>
        <source>Si&amp;x of a kind:</source>
        <translation>Se&amp;chs Gleiche:</translation>
    </message>
    <message>
        <source>Four and Five of a Kind</source>
        <translation>Vier und fünf Gleiche</translation>
    </message>
    <message>
        <source>A fourth or fifth &amp;1 or 5 adds 100 or 50 more</source>
        <translation>Eine vierte oder fünfte &amp;1 oder 5 bringt 100 oder 50 mehr</translation>
    </message>
    <message>
        <source>Each die past three &amp;doubles the triple</source>
        <translation>Jeder Würfel über drei &amp;verdoppelt den Drilling</translation>
    </message>
    <message>
        <source>&amp;Fixed values</source>
        <translation>&amp;Feste Werte</translation>
    </message>
    <message>
        <source>F&amp;our:</source>
        <translation>Vie&amp;r:</translation>
    </message>
    <message>
        <source>Fi&amp;ve:</source>
        <translation>Fü&amp;nf:</translation>
    </message>
    <message>
        <source>From the thi&amp;rd roll on, roll again only while every die scores</source>
        <translation>Ab dem &amp;dritten Wurf nur weiterwürfeln, solange jeder Würfel zählt</translation>
    </message>
    <message>
        <source>Six fresh dice o&amp;nce all six are set aside</source>
        <translation>Sechs neue Würfel, sobald alle sechs beiseite&amp;gelegt sind</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tumbler</source>
        <translation>Tumbler</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Choosing a book fills in all of its rules.</source>
        <translation>Die Wahl eines Regelwerks setzt alle seine Regeln ein.</translation>
    </message>
    <message>
        <source>The score that wins at the end of a round.</source>
        <translation>Der Punktestand, der am Ende einer Runde gewinnt.</translation>
    </message>
    <message>
        <source>The least a turn must be worth to count; 0 for none.</source>
        <translation>So viel muss ein Zug mindestens bringen, damit er zählt; 0 für keine Grenze.</translation>
    </message>
    <message>
        <source>The least a player&apos;s first bank of the game must be worth; 0 for none.</source>
        <translation>So viel muss der erste gesicherte Zug eines Spielers im Spiel mindestens bringen; 0 für keine Grenze.</translation>
    </message>
    <message>
        <source>The points lost at a third bust in a row; 0 for none.</source>
        <translation>Die Punkte, die beim dritten Nullwurf in Folge abgezogen werden; 0 für keine Strafe.</translation>
    </message>
    <message>
        <source>What any four of a kind scores.</source>
        <translation>So viel zählen vier Gleiche jeder Augenzahl.</translation>
    </message>
    <message>
        <source>What any five of a kind scores.</source>
        <translation>So viel zählen fünf Gleiche jeder Augenzahl.</translation>
    </message>
    <message>
        <source>Keeps these rules for the next game.</source>
        <translation>Übernimmt diese Regeln für das nächste Spiel.</translation>
    </message>
    <message>
        <source>Closes the dialog and keeps the rules as they were.</source>
        <translation>Schließt das Fenster und lässt die Regeln, wie sie waren.</translation>
    </message>
    <message>
        <source>Opens the help on this dialog.</source>
        <translation>Öffnet die Hilfe zu diesem Fenster.</translation>
    </message>
</context>
<context>
    <name>CHyperlinkLabel</name>
    <message>
        <source>Please see &quot;Known Issues&quot; in the on-line help
</source>
        <translation>Bitte lies unter „Known Issues“ in der Online-Hilfe nach
</translation>
    </message>
</context>
<context>
    <name>CJoinNetworkGameDlg</name>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Spiele im lokalen Netzwerk:</translation>
    </message>
    <message>
        <source>Or paste an invitation &amp;link:</source>
        <translation>Oder füge einen Einladungs&amp;link ein:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Spiele im lokalen Netzwerk</translation>
    </message>
    <message>
        <source>Each game found: its host, its open seats and its address.</source>
        <translation>Jedes gefundene Spiel: wer es hostet, seine freien Plätze und seine Adresse.</translation>
    </message>
    <message>
        <source>Invitation link</source>
        <translation>Einladungslink</translation>
    </message>
    <message>
        <source>A link of the form tumbler://HOST:PORT/SECRET from the host.</source>
        <translation>Ein Link der Form tumbler://HOST:PORT/SECRET vom Host.</translation>
    </message>
    <message>
        <source>Joins by the link, or asks the chosen game&apos;s host.</source>
        <translation>Tritt über den Link bei oder fragt den Host des gewählten Spiels.</translation>
    </message>
    <message>
        <source>Closes this dialog without joining.</source>
        <translation>Schließt dieses Fenster, ohne beizutreten.</translation>
    </message>
    <message>
        <source>Join Network Game</source>
        <translation>Netzwerkspiel beitreten</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Open seats</source>
        <translation>Freie Plätze</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>another version</source>
        <translation>andere Version</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed here; a link still joins.</source>
        <translation>Spiele im lokalen Netzwerk können hier nicht aufgelistet werden; ein Link funktioniert trotzdem.</translation>
    </message>
    <message>
        <source>Looking for games on the local network...</source>
        <translation>Suche nach Spielen im lokalen Netzwerk …</translation>
    </message>
    <message>
        <source>Games found: %1</source>
        <translation>Gefundene Spiele: %1</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Zuschauen</translation>
    </message>
    <message>
        <source>Watches the game of the link without a seat.</source>
        <translation>Schaut dem Spiel des Links ohne eigenen Platz zu.</translation>
    </message>
</context>
<context>
    <name>CLiveLobby</name>
    <message>
        <source>The invitation link is not one of Tumbler&apos;s.</source>
        <translation>Der Einladungslink ist keiner von Tumbler.</translation>
    </message>
    <message>
        <source>A game found on the local network is joined with its host&apos;s invitation link: ask the host for it and paste it below the list.</source>
        <translation>Einem im lokalen Netzwerk gefundenen Spiel trittst du mit dem Einladungslink seines Gastgebers bei: Bitte den Gastgeber darum und füge ihn unter der Liste ein.</translation>
    </message>
    <message>
        <source>No port is open for the network game.</source>
        <translation>Für das Netzwerkspiel ist kein Port geöffnet.</translation>
    </message>
</context>
<context>
    <name>CMailLink</name>
    <message>
        <source>Click to send mail to %1</source>
        <translation>Klicke hier, um eine E-Mail an %1 zu schreiben</translation>
    </message>
    <message>
        <source>The E-mail message could not be initialized.
</source>
        <translation>Die E-Mail konnte nicht angelegt werden.
</translation>
    </message>
    <message>
        <source>or start your E-mail program manually and send to </source>
        <translation>oder starte dein E-Mail-Programm selbst und schreibe an </translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>You got a new high score!
Please enter a suitable comment related to your playing expertise.</source>
        <translation>Du hast einen neuen Highscore!
Bitte gib einen passenden Kommentar zu deiner Spielkunst ein.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Adds your result to the high-score table with this comment.</source>
        <translation>Trägt dein Ergebnis mit diesem Kommentar in die Bestenliste ein.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Your comment for the high-score table, up to 30 characters.</source>
        <translation>Dein Kommentar für die Bestenliste, bis zu 30 Zeichen.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Neuer Highscore</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte gib höchstens %1 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>CPlayerList</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 Punkte</translation>
    </message>
    <message>
        <source>%1, current player</source>
        <translation>%1, am Zug</translation>
    </message>
</context>
<context>
    <name>CScoreChartPainter</name>
    <message>
        <source>Goal %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
</context>
<context>
    <name>CScoreChartView</name>
    <message>
        <source>Score chart</source>
        <translation>Punktediagramm</translation>
    </message>
    <message>
        <source>No game has been played yet.</source>
        <translation>Es wurde noch kein Spiel gespielt.</translation>
    </message>
    <message>
        <source>After round %1: %2.</source>
        <translation>Nach Runde %1: %2.</translation>
    </message>
</context>
<context>
    <name>CSelectPlayersDlg</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Computer Skill Level</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Daring</source>
        <translation>Wagemutig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Vorsichtig</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>The six seats. Click a seat to show it under Properties.</source>
        <translation>Die sechs Plätze. Klicke auf einen Platz, um ihn unter Eigenschaften zu zeigen.</translation>
    </message>
    <message>
        <source>The seat takes no part in the game.</source>
        <translation>Dieser Platz spielt nicht mit.</translation>
    </message>
    <message>
        <source>A person plays this seat.</source>
        <translation>Ein Mensch spielt auf diesem Platz.</translation>
    </message>
    <message>
        <source>The computer plays this seat.</source>
        <translation>Der Computer spielt auf diesem Platz.</translation>
    </message>
    <message>
        <source>The seat&apos;s name, up to 30 characters.</source>
        <translation>Der Name des Platzes, bis zu 30 Zeichen.</translation>
    </message>
    <message>
        <source>The computer rolls on with few dice left.</source>
        <translation>Der Computer würfelt auch mit wenigen Würfeln weiter.</translation>
    </message>
    <message>
        <source>The computer plays a middle course.</source>
        <translation>Der Computer geht einen Mittelweg.</translation>
    </message>
    <message>
        <source>The computer banks its points sooner.</source>
        <translation>Der Computer sichert seine Punkte früher.</translation>
    </message>
    <message>
        <source>Closes the dialog; at least two seats must be active.</source>
        <translation>Schließt das Fenster; mindestens zwei Plätze müssen mitspielen.</translation>
    </message>
    <message>
        <source>Opens the help on this dialog.</source>
        <translation>Öffnet die Hilfe zu diesem Fenster.</translation>
    </message>
    <message>
        <source>Select Players</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>Please select at least 2 active players.</source>
        <translation>Bitte wähle mindestens 2 aktive Spieler.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>The computer plays each turn for the most points it can expect.</source>
        <translation>Der Computer spielt jeden Zug so, dass er die meisten Punkte erwarten kann.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>A player at another computer plays this seat in a network game.</source>
        <translation>Ein Spieler an einem anderen Computer spielt diesen Platz in einem Netzwerkspiel.</translation>
    </message>
</context>
<context>
    <name>CStatisticsDlg</name>
    <message>
        <source>&amp;Sort by:</source>
        <translation>Sortieren &amp;nach:</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <translation>Statistik &amp;löschen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>One row a player: games played, finished and won, points a turn, best turn, highest and average final score, and busts as a share of rolls.</source>
        <translation>Eine Zeile je Spieler: gespielte, beendete und gewonnene Spiele, Punkte pro Zug, bester Zug, höchstes und durchschnittliches Endergebnis und Fehlwürfe als Anteil der Würfe.</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>The column the players are sorted by.</source>
        <translation>Die Spalte, nach der die Spieler sortiert sind.</translation>
    </message>
    <message>
        <source>Forgets the statistics of every player, after asking.</source>
        <translation>Vergisst nach einer Rückfrage die Statistik aller Spieler.</translation>
    </message>
    <message>
        <source>Closes the dialog.</source>
        <translation>Schließt das Fenster.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Plays as</source>
        <translation>Spielt als</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Beendete Spiele</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Won %</source>
        <translation>Siegquote</translation>
    </message>
    <message>
        <source>Share of games won</source>
        <translation>Anteil gewonnener Spiele</translation>
    </message>
    <message>
        <source>Per turn</source>
        <translation>Pro Zug</translation>
    </message>
    <message>
        <source>Points per turn</source>
        <translation>Punkte pro Zug</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchstwert</translation>
    </message>
    <message>
        <source>Highest final score</source>
        <translation>Höchstes Endergebnis</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Average final score</source>
        <translation>Durchschnittliches Endergebnis</translation>
    </message>
    <message>
        <source>Busts %</source>
        <translation>Fehlwurfquote</translation>
    </message>
    <message>
        <source>Busts as a share of rolls</source>
        <translation>Fehlwürfe als Anteil der Würfe</translation>
    </message>
    <message>
        <source>Daring</source>
        <translation>Wagemutig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Vorsichtig</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Computer, %1</source>
        <translation>Computer, %1</translation>
    </message>
    <message>
        <source>Clear the statistics of every player? This cannot be undone.</source>
        <translation>Die Statistik aller Spieler löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Rule &amp;book:</source>
        <translation>Regel&amp;werk:</translation>
    </message>
    <message>
        <source>Rule book</source>
        <translation>Regelwerk</translation>
    </message>
    <message>
        <source>The rule book whose games the statistics count.</source>
        <translation>Das Regelwerk, dessen Spiele die Statistik zählt.</translation>
    </message>
    <message>
        <source>Clear the statistics of every player under the %1 rules? This cannot be undone.</source>
        <translation>Die Statistik aller Spieler im Regelwerk %1 löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>CStatisticsStore</name>
    <message>
        <source>The statistics file %1 is far larger than any this game writes.</source>
        <translation>Die Statistikdatei %1 ist viel größer als jede, die dieses Spiel schreibt.</translation>
    </message>
    <message>
        <source>The statistics file %1 could not be read. It is left as it is, and the games played until Tumbler closes will not be added to it.</source>
        <translation>Die Statistikdatei %1 konnte nicht gelesen werden. Sie bleibt, wie sie ist, und die Spiele bis zum Beenden von Tumbler kommen nicht hinzu.</translation>
    </message>
    <message>
        <source>The file %1 is not a statistics file of this game.</source>
        <translation>Die Datei %1 ist keine Statistikdatei dieses Spiels.</translation>
    </message>
    <message>
        <source>The statistics file %1 was written by a later version of Tumbler.</source>
        <translation>Die Statistikdatei %1 wurde von einer neueren Version von Tumbler geschrieben.</translation>
    </message>
    <message>
        <source>The statistics file %1 is damaged and could not be read.</source>
        <translation>Die Statistikdatei %1 ist beschädigt und konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 It could not be moved aside, so it is left as it is, and the games played until Tumbler closes will not be added to it.</source>
        <translation>%1 Sie konnte nicht beiseitegelegt werden; sie bleibt daher, wie sie ist, und die Spiele bis zum Beenden von Tumbler kommen nicht hinzu.</translation>
    </message>
    <message>
        <source>%1 It has been kept, unchanged, as %2 in the same folder, and a new record of statistics begins now.</source>
        <translation>%1 Sie wurde unverändert als %2 im selben Ordner aufbewahrt, und eine neue Statistik beginnt jetzt.</translation>
    </message>
    <message>
        <source>The statistics could not be saved in %1. They are kept until Tumbler closes, and saving is tried again after each game.</source>
        <translation>Die Statistik konnte nicht in %1 gespeichert werden. Sie bleibt bis zum Beenden von Tumbler erhalten, und nach jedem Spiel wird erneut gespeichert.</translation>
    </message>
    <message>
        <source>The statistics already hold %1 players, as many as they keep, so new players are not counted: the games of %2 are left out. Clear Statistics makes room.</source>
        <translation>Die Statistik führt bereits %1 Spieler, so viele, wie sie fassen kann; darum werden neue Spieler nicht gezählt: Die Spiele von %2 bleiben unberücksichtigt. „Statistik löschen“ schafft Platz.</translation>
    </message>
    <message>
        <source>The statistics file %1 holds more players than the %2 this game keeps.</source>
        <translation>Die Statistikdatei %1 führt mehr als die %2 Spieler, die dieses Spiel fassen kann.</translation>
    </message>
</context>
<context>
    <name>CTurnLogTable</name>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Rolls</source>
        <translation>Würfe</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Round %1, %2</source>
        <translation>Runde %1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, kept %2 for %3</source>
        <translation>%1, behalten: %2 für %3</translation>
    </message>
    <message>
        <source>%1, nothing scores</source>
        <translation>%1, keine Punkte</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>Am Zug</translation>
    </message>
    <message>
        <source>Bust, %1 lost</source>
        <translation>Nullwurf, %1 verloren</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>Nullwurf</translation>
    </message>
    <message>
        <source>Banked %1</source>
        <translation>%1 gesichert</translation>
    </message>
    <message>
        <source>%1, below %2: nothing banked</source>
        <translation>%1, unter %2: nichts gesichert</translation>
    </message>
    <message>
        <source>Bust, %1 lost; the third in a row: %2 off the score</source>
        <translation>Nullwurf, %1 verloren; der dritte in Folge: %2 vom Punktestand abgezogen</translation>
    </message>
    <message>
        <source>Bust; the third in a row: %1 off the score</source>
        <translation>Nullwurf; der dritte in Folge: %1 vom Punktestand abgezogen</translation>
    </message>
</context>
<context>
    <name>CWebLink</name>
    <message>
        <source>Click to go to %1 Home Page</source>
        <translation>Klicke hier, um die Homepage %1 zu öffnen</translation>
    </message>
    <message>
        <source>The web page could not be connected to.
</source>
        <translation>Die Webseite konnte nicht geöffnet werden.
</translation>
    </message>
    <message>
        <source>or start your browser manually and connect to </source>
        <translation>oder starte deinen Browser selbst und öffne </translation>
    </message>
</context>
<context>
    <name>CWindowGuest</name>
    <message>
        <source>Tumbler cannot reach the network game&apos;s host (%1).</source>
        <translation>Tumbler erreicht den Gastgeber des Netzwerkspiels nicht (%1).</translation>
    </message>
    <message>
        <source>The host has left the network game. You are back at a game of your own.</source>
        <translation>Der Gastgeber hat das Netzwerkspiel verlassen. Du bist wieder bei deinem eigenen Spiel.</translation>
    </message>
    <message>
        <source>The host did not let you in: %1</source>
        <translation>Der Gastgeber hat dich nicht eingelassen: %1</translation>
    </message>
    <message>
        <source>The host plays another version of Tumbler&apos;s network game.</source>
        <translation>Der Gastgeber spielt eine andere Version von Tumblers Netzwerkspiel.</translation>
    </message>
    <message>
        <source>The host sent what this copy cannot follow.</source>
        <translation>Der Gastgeber hat etwas gesendet, dem dieses Tumbler nicht folgen kann.</translation>
    </message>
    <message>
        <source>The host has played every game of the network game. You are back at a game of your own.</source>
        <translation>Der Gastgeber hat jedes Spiel des Netzwerkspiels gespielt. Du bist wieder bei deinem eigenen Spiel.</translation>
    </message>
    <message>
        <source>You are at the network game&apos;s table. It begins when its host starts it.</source>
        <translation>Du sitzt am Tisch des Netzwerkspiels. Es beginnt, sobald sein Gastgeber es startet.</translation>
    </message>
    <message>
        <source>The network game&apos;s host did not start the game in time.</source>
        <translation>Der Gastgeber des Netzwerkspiels hat das Spiel nicht rechtzeitig gestartet.</translation>
    </message>
    <message>
        <source>You are watching the network game. It begins when its host starts it.</source>
        <translation>Du schaust dem Netzwerkspiel zu. Es beginnt, sobald sein Gastgeber es startet.</translation>
    </message>
</context>
<context>
    <name>CWindowHost</name>
    <message>
        <source>Please select at least 2 active players.</source>
        <translation>Bitte wähle mindestens 2 aktive Spieler.</translation>
    </message>
    <message>
        <source>The network game is over. The next game is played at this computer.</source>
        <translation>Das Netzwerkspiel ist vorbei. Das nächste Spiel wird an diesem Computer gespielt.</translation>
    </message>
    <message>
        <source>%1 is back and plays the seat again.</source>
        <translation>%1 ist zurück und spielt den Platz wieder.</translation>
    </message>
    <message>
        <source>%1 has lost the connection and is waited for %2 seconds.</source>
        <translation>%1 hat die Verbindung verloren; es wird %2 Sekunden gewartet.</translation>
    </message>
    <message>
        <source>A Normal computer plays the seat until its player comes back.</source>
        <translation>Ein normaler Computer spielt den Platz, bis sein Spieler zurückkommt.</translation>
    </message>
    <message>
        <source>No seat is marked Network in Select Players, so no friend can take one.</source>
        <translation>In „Spieler wählen“ ist kein Platz als Netzwerk markiert, also kann kein Freund einen einnehmen.</translation>
    </message>
</context>
<context>
    <name>DisplayNumbers</name>
    <message>
        <source>%1 %</source>
        <comment>a share in percent, as in 12.5 %</comment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Game &amp;Chart</source>
        <translation>&amp;Spielverlauf</translation>
    </message>
    <message>
        <source>Hos&amp;t Network Game...</source>
        <translation>Netzwerkspiel &amp;hosten …</translation>
    </message>
    <message>
        <source>&amp;Join Network Game...</source>
        <translation>Netzwerkspiel bei&amp;treten …</translation>
    </message>
</context>
<context>
    <name>GameCommentary</name>
    <message>
        <source>Please start a new game using File-&gt;New Game.</source>
        <translation>Starte ein neues Spiel mit Datei-&gt;Neues Spiel.</translation>
    </message>
    <message>
        <source>Rolling dice...</source>
        <translation>Es wird gewürfelt …</translation>
    </message>
    <message>
        <source>%1, please select your dice.</source>
        <translation>%1, bitte wähle deine Würfel.</translation>
    </message>
    <message>
        <source>%1 did not get at least %2 points. Better luck next time.</source>
        <translation>%1 hat keine %2 Punkte geschafft. Mehr Glück beim nächsten Mal!</translation>
    </message>
    <message>
        <source>%1 Lost %n points.</source>
        <translation>%1 verliert %n Punkte.</translation>
    </message>
    <message>
        <source>%1 Scored %n points.</source>
        <translation>%1 erzielt %n Punkte.</translation>
    </message>
    <message>
        <source>Game Over.
Winner is %1</source>
        <translation>Spiel vorbei.
Es gewinnt %1</translation>
    </message>
    <message>
        <source>%1 has nothing to score for the third time in a row and loses %n points.</source>
        <translation>%1 würfelt zum dritten Mal in Folge nichts, was zählt, und verliert %n Punkte.</translation>
    </message>
    <message>
        <source>%1 rolled nothing to score. Better luck next time.</source>
        <translation>%1 hat nichts gewürfelt, das zählt. Mehr Glück beim nächsten Mal!</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help &amp;Index</source>
        <translation>Hilfe&amp;index</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;What&apos;s This?</source>
        <translation>&amp;Was ist das?</translation>
    </message>
</context>
<context>
    <name>HouseRulesSetting</name>
    <message>
        <source>Some house rules in Tumbler.ini are unknown or out of range, and the game&apos;s own rule is kept for each:
%1
Choose Options &gt; House Rules to set them.</source>
        <translation>Einige Hausregeln in Tumbler.ini sind unbekannt oder liegen außerhalb ihres Bereichs; für jede gilt die Regel des Spiels selbst:
%1
Unter Optionen &gt; Hausregeln kannst du sie einstellen.</translation>
    </message>
    <message>
        <source>Tumbler — %1 rules</source>
        <extracomment>The game window&apos;s title under rules other than the game&apos;s own; %1 is the book&apos;s name</extracomment>
        <translation>Tumbler — Regeln: %1</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Select Players</source>
        <translation>&amp;Spieler wählen</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>Computer S&amp;peed</source>
        <translation>&amp;Computertempo</translation>
    </message>
    <message>
        <source>&amp;House Rules...</source>
        <translation>&amp;Hausregeln...</translation>
    </message>
</context>
<context>
    <name>RecordBooks</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>SpeedMenu</name>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
</context>
</TS>
