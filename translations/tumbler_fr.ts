<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tumbler</source>
        <translation>À propos de Tumbler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Ferme la fenêtre À propos.</translation>
    </message>
    <message>
        <source>Tumbler logo</source>
        <translation>Logo de Tumbler</translation>
    </message>
    <message>
        <source>Picture: the program&apos;s name in blue letters.</source>
        <translation>Image&#xa0;: le nom du programme en lettres bleues.</translation>
    </message>
    <message>
        <source>Logo animation</source>
        <translation>Animation du logo</translation>
    </message>
    <message>
        <source>Animation: dots running along a line under the logo.</source>
        <translation>Animation&#xa0;: des points qui courent le long d’une ligne sous le logo.</translation>
    </message>
    <message>
        <source>Rolling die</source>
        <translation>Dé qui roule</translation>
    </message>
    <message>
        <source>Animation: a die showing its six faces in turn.</source>
        <translation>Animation&#xa0;: un dé qui montre tour à tour ses six faces.</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
</context>
<context>
    <name>CContextHelp</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossible d’ouvrir l’aide.</translation>
    </message>
</context>
<context>
    <name>CGame</name>
    <message>
        <source>Please select a valid combination of dice.
See the on-line help for rules, if necessary.
Thank you.</source>
        <translation>Veuillez choisir une combinaison de dés valable.
Au besoin, les règles sont dans l’aide en ligne.
Merci.</translation>
    </message>
    <message>
        <source>A Game is currently in progress.
Do you wish to end it?</source>
        <translation>Une partie est en cours.
Voulez-vous l’arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>There are no active players.
Please choose the players with Options-&gt;Select Players.</source>
        <translation>Aucun joueur n’est actif.
Choisissez les joueurs avec Options-&gt;Choisir les joueurs.</translation>
    </message>
    <message>
        <source>Logic error encountered.
Please contact Corvane</source>
        <translation>Une erreur de logique s’est produite.
Veuillez contacter Corvane</translation>
    </message>
    <message>
        <source>Your score could not be recorded: %1 is in use or cannot be read.</source>
        <translation>Votre score n’a pas pu être enregistré&#xa0;: %1 est occupé ou illisible.</translation>
    </message>
</context>
<context>
    <name>CGameChartDlg</name>
    <message>
        <source>Game Chart</source>
        <translation>Graphique de la partie</translation>
    </message>
    <message>
        <source>Scores by round</source>
        <translation>Scores par manche</translation>
    </message>
    <message>
        <source>Each player&apos;s score after every round, one column each.</source>
        <translation>Le score de chaque joueur après chaque manche, une colonne par joueur.</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>Closes the chart; the game goes on.</source>
        <translation>Ferme le graphique&#xa0;; la partie continue.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Manche %1</translation>
    </message>
    <message>
        <source>%1 after round %2: %3</source>
        <translation>%1 après la manche %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 has not played round %2</source>
        <translation>%1 n’a pas joué la manche %2</translation>
    </message>
    <message>
        <source>Round %1: the game is in progress.</source>
        <translation>Manche %1&#xa0;: la partie est en cours.</translation>
    </message>
    <message>
        <source>Game over after round %1: %2 won with %3 points.</source>
        <translation>Partie terminée après la manche %1&#xa0;: %2 gagne avec %3 points.</translation>
    </message>
    <message>
        <source>The game ended after round %1 without a winner.</source>
        <translation>La partie s’est terminée après la manche %1 sans gagnant.</translation>
    </message>
    <message>
        <source>No game yet: start one with File, New Game.</source>
        <translation>Pas encore de partie&#xa0;: commencez-en une avec Fichier, Nouvelle partie.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Turns, newest first</source>
        <translation>Tours, le plus récent d’abord</translation>
    </message>
    <message>
        <source>Every turn of the game: its round, its player, each roll&apos;s dice and what was kept, and the points banked or lost.</source>
        <translation>Chaque tour de la partie&#xa0;: sa manche, son joueur, les dés de chaque lancer et ce qui en a été gardé, et les points encaissés ou perdus.</translation>
    </message>
    <message>
        <source>Chart, table or turns</source>
        <translation>Graphique, tableau ou tours</translation>
    </message>
    <message>
        <source>The scores drawn as a chart or listed in a table, or every turn as it was played.</source>
        <translation>Les scores dessinés en graphique ou présentés en tableau, ou chaque tour tel qu’il a été joué.</translation>
    </message>
    <message>
        <source>T&amp;urns</source>
        <translation>T&amp;ours</translation>
    </message>
</context>
<context>
    <name>CGameDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Current Turn</source>
        <translation>Tour en cours</translation>
    </message>
    <message>
        <source>Current Dice</source>
        <translation>Dés en jeu</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;End Turn</source>
        <translation>Fin du &amp;tour</translation>
    </message>
    <message>
        <source>Held Dice</source>
        <translation>Dés mis de côté</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Roll#</source>
        <translation>Lancers</translation>
    </message>
    <message>
        <source>Commentator</source>
        <translation>Commentateur</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Turn#</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>A game is in progress.
Do you want to end it and quit Tumbler?</source>
        <translation>Une partie est en cours.
Voulez-vous l’arrêter et quitter Tumbler&#xa0;?</translation>
    </message>
    <message>
        <source>Network games are not available: Tumbler&apos;s network module is missing.</source>
        <translation>Les parties en réseau ne sont pas disponibles : le module réseau de Tumbler est absent.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
</context>
<context>
    <name>CGameDlgAccessibility</name>
    <message>
        <source>Points set aside in this turn so far.</source>
        <translation>Les points mis de côté jusqu’ici dans ce tour.</translation>
    </message>
    <message>
        <source>Rolls made in this turn.</source>
        <translation>Les lancers faits dans ce tour.</translation>
    </message>
    <message>
        <source>The round of the game being played.</source>
        <translation>La manche en cours.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a die and its face</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Sets the selected dice aside and rolls the others.</source>
        <translation>Met de côté les dés choisis et lance les autres.</translation>
    </message>
    <message>
        <source>From the third roll on, you may roll again only while every die in play scores.</source>
        <translation>À partir du troisième lancer, vous ne pouvez relancer que si chaque dé en jeu rapporte des points.</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>A line under the menu.</source>
        <translation>Une ligne sous le menu.</translation>
    </message>
    <message>
        <source>A die in play. Space or a click selects it to be set aside.</source>
        <translation>Un dé en jeu. La barre d’espace ou un clic le choisit pour le mettre de côté.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation>Fin du tour</translation>
    </message>
    <message>
        <source>Sets the selected dice aside and ends the turn, banking its points.</source>
        <translation>Met de côté les dés choisis et termine le tour en encaissant ses points.</translation>
    </message>
    <message>
        <source>A die set aside in this turn.</source>
        <translation>Un dé mis de côté dans ce tour.</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>Bulle</translation>
    </message>
    <message>
        <source>Picture: the bubble the commentator speaks in.</source>
        <translation>Image&#xa0;: la bulle dans laquelle parle le commentateur.</translation>
    </message>
    <message>
        <source>Commentator</source>
        <translation>Commentateur</translation>
    </message>
    <message>
        <source>Commentator&apos;s brain</source>
        <translation>Cerveau du commentateur</translation>
    </message>
    <message>
        <source>Picture: the brain behind the commentator.</source>
        <translation>Image&#xa0;: le cerveau derrière le commentateur.</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Every player&apos;s score. The current player&apos;s row is selected.</source>
        <translation>Le score de chaque joueur. La ligne du joueur dont c’est le tour est sélectionnée.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, choisi</translation>
    </message>
    <message>
        <source>Held die %1</source>
        <translation>Dé mis de côté %1</translation>
    </message>
    <message>
        <source>%1&apos;s turn (computer player).</source>
        <translation>À %1 de jouer (joueur ordinateur).</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>À %1 de jouer.</translation>
    </message>
    <message>
        <source>Rolled: %1.</source>
        <translation>Résultat du lancer : %1.</translation>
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
        <translation>Aucune aide n’est disponible pour cet élément.</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Qu’est-ce que c’est&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Tumbler Help</source>
        <translation>Aide de Tumbler</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Tapez un mot à chercher</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Mots-clés&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>I&amp;ndex</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>Contents and index</source>
        <translation>Sommaire et index</translation>
    </message>
    <message>
        <source>The help file&apos;s chapters, or its keywords.</source>
        <translation>Les chapitres du fichier d’aide, ou ses mots-clés.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The chapters and their topics. Choose a topic to read it.</source>
        <translation>Les chapitres et leurs rubriques. Choisissez une rubrique pour la lire.</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Type a word to find it among the keywords.</source>
        <translation>Tapez un mot pour le trouver parmi les mots-clés.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Empties the keyword filter.</source>
        <translation>Vide le filtre des mots-clés.</translation>
    </message>
    <message>
        <source>Keyword list</source>
        <translation>Liste des mots-clés</translation>
    </message>
    <message>
        <source>The keywords that match. Enter shows the topics of one.</source>
        <translation>Les mots-clés qui correspondent. Entrée affiche les rubriques de l’un d’eux.</translation>
    </message>
    <message>
        <source>Shows the topics of the chosen keyword.</source>
        <translation>Affiche les rubriques du mot-clé choisi.</translation>
    </message>
    <message>
        <source>Goes back to the page shown before.</source>
        <translation>Revient à la page affichée avant.</translation>
    </message>
    <message>
        <source>Goes forward again.</source>
        <translation>Avance de nouveau.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Rubrique</translation>
    </message>
    <message>
        <source>The help topic on show.</source>
        <translation>La rubrique d’aide affichée.</translation>
    </message>
    <message>
        <source>Topics Found</source>
        <translation>Rubriques trouvées</translation>
    </message>
    <message>
        <source>Topics for &lt;b&gt;%1&lt;/b&gt;:</source>
        <translation>Rubriques pour &lt;b&gt;%1&lt;/b&gt;&#xa0;:</translation>
    </message>
    <message>
        <source>Topic Not Found</source>
        <translation>Rubrique introuvable</translation>
    </message>
    <message>
        <source>This help file has no topic for the context number 0x%1. Choose a topic from the contents or the index.</source>
        <translation>Ce fichier d’aide n’a pas de rubrique pour le numéro de contexte 0x%1. Choisissez une rubrique dans le sommaire ou l’index.</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Clear High Scores</source>
        <translation>&amp;Effacer les scores</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>The ten best results: name, score, turns and comment.</source>
        <translation>Les dix meilleurs résultats&#xa0;: nom, score, manches et commentaire.</translation>
    </message>
    <message>
        <source>Closes the dialog.</source>
        <translation>Ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Deletes the high-score file, emptying the table.</source>
        <translation>Supprime le fichier des meilleurs scores et vide le tableau.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Manches</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>I won.</source>
        <translation>Gagné&#xa0;!</translation>
    </message>
    <message>
        <source>I have won.</source>
        <translation>J’ai gagné.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L’accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Un conflit de partage s’est produit lors de l’accès à %1.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Une erreur inconnue s’est produite lors de l’accès à %1.</translation>
    </message>
    <message>
        <source>Clear every high score? This cannot be undone.</source>
        <translation>Effacer tous les meilleurs scores&#xa0;? Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Rule &amp;book:</source>
        <translation>&amp;Livre de règles&#xa0;:</translation>
    </message>
    <message>
        <source>Rule book</source>
        <translation>Livre de règles</translation>
    </message>
    <message>
        <source>The rule book whose table is shown.</source>
        <translation>Le livre de règles dont le tableau est affiché.</translation>
    </message>
    <message>
        <source>Clear every high score of the %1 rules? This cannot be undone.</source>
        <translation>Effacer tous les meilleurs scores du livre de règles %1&#xa0;? Cela ne peut pas être annulé.</translation>
    </message>
</context>
<context>
    <name>CHintText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>all six dice</source>
        <translation>les six dés</translation>
    </message>
    <message>
        <source>Hint: keep %1, then roll 1 die (a %2 % chance to win).</source>
        <translation>Conseil&#xa0;: gardez %1, puis lancez 1 dé (%2&#xa0;% de chances de gagner).</translation>
    </message>
    <message>
        <source>Hint: keep %1, then roll 1 die (about %2 points expected).</source>
        <translation>Conseil&#xa0;: gardez %1, puis lancez 1 dé (environ %2 points à espérer).</translation>
    </message>
    <message>
        <source>1</source>
        <extracomment>The face of one die, then of several (the 5, both 5s)</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>6s</source>
        <translation>6</translation>
    </message>
    <message>
        <source>the %1</source>
        <comment>the only die of its face rolled</comment>
        <translation>le %1</translation>
    </message>
    <message>
        <source>a %1</source>
        <comment>one of several</comment>
        <translation>un %1</translation>
    </message>
    <message>
        <source>both %1</source>
        <comment>the only two of their face</comment>
        <translation>les deux %1</translation>
    </message>
    <message>
        <source>two %1</source>
        <comment>two of several</comment>
        <translation>deux %1</translation>
    </message>
    <message>
        <source>the three %1</source>
        <translation>les trois %1</translation>
    </message>
    <message>
        <source>three %1</source>
        <comment>three of several</comment>
        <translation>trois %1</translation>
    </message>
    <message>
        <source>the four %1</source>
        <translation>les quatre %1</translation>
    </message>
    <message>
        <source>four %1</source>
        <comment>four of five</comment>
        <translation>quatre %1</translation>
    </message>
    <message>
        <source>the five %1</source>
        <translation>les cinq %1</translation>
    </message>
    <message>
        <source>five %1</source>
        <comment>five of six</comment>
        <translation>cinq %1</translation>
    </message>
    <message>
        <source>Hint: keep %1, then bank %2 points, enough to win.</source>
        <translation>Conseil&#xa0;: gardez %1, puis encaissez %2 points, de quoi gagner.</translation>
    </message>
    <message>
        <source>Hint: keep %1, then bank %2 points.</source>
        <translation>Conseil&#xa0;: gardez %1, puis encaissez %2 points.</translation>
    </message>
    <message numerus="yes">
        <source>Hint: keep %1, then roll %n dice (a %2 % chance to win).</source>
        <translation>
            <numerusform>Conseil&#xa0;: gardez %1, puis lancez %n dé (%2&#xa0;% de chances de gagner).</numerusform>
            <numerusform>Conseil&#xa0;: gardez %1, puis lancez %n dés (%2&#xa0;% de chances de gagner).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: keep %1, then roll %n dice (about %2 points expected).</source>
        <translation>
            <numerusform>Conseil&#xa0;: gardez %1, puis lancez %n dé (environ %2 points à espérer).</numerusform>
            <numerusform>Conseil&#xa0;: gardez %1, puis lancez %n dés (environ %2 points à espérer).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHostNetworkGameDlg</name>
    <message>
        <source>Send your friends this invitation:</source>
        <translation>Envoyez cette invitation à vos amis&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>Network &amp;seats:</source>
        <translation>Places en &amp;réseau&#xa0;:</translation>
    </message>
    <message>
        <source>A seat still empty at the start is</source>
        <translation>Une place encore vide au départ est</translation>
    </message>
    <message>
        <source>played by a &amp;Normal computer</source>
        <translation>jouée par un ordinateur &amp;Normal</translation>
    </message>
    <message>
        <source>&amp;left out</source>
        <translation>&amp;laissée de côté</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Invitation</translation>
    </message>
    <message>
        <source>The link your friends open to join this game.</source>
        <translation>Le lien que vos amis ouvrent pour rejoindre cette partie.</translation>
    </message>
    <message>
        <source>Copies the invitation to the clipboard.</source>
        <translation>Copie l&apos;invitation dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The port your friends connect to, from 1 to 65535.</source>
        <translation>Le port auquel vos amis se connectent, de 1 à 65535.</translation>
    </message>
    <message>
        <source>Network seats</source>
        <translation>Places en réseau</translation>
    </message>
    <message>
        <source>Each network seat and the player who has taken it.</source>
        <translation>Chaque place en réseau et le joueur qui l&apos;a prise.</translation>
    </message>
    <message>
        <source>A Normal computer plays an empty seat.</source>
        <translation>Un ordinateur Normal joue une place vide.</translation>
    </message>
    <message>
        <source>An empty seat takes no part in the game.</source>
        <translation>Une place vide ne prend pas part à la partie.</translation>
    </message>
    <message>
        <source>Starts the game with the players who have joined.</source>
        <translation>Démarre la partie avec les joueurs qui l&apos;ont rejointe.</translation>
    </message>
    <message>
        <source>Closes the network seats and this dialog.</source>
        <translation>Ferme les places en réseau et cette fenêtre.</translation>
    </message>
    <message>
        <source>Host Network Game</source>
        <translation>Héberger une partie en réseau</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>(no port open)</source>
        <translation>(aucun port ouvert)</translation>
    </message>
    <message>
        <source>Waiting for a player</source>
        <translation>En attente d&apos;un joueur</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: another program may be using it. Please choose another.</source>
        <translation>Le port %1 ne peut pas être ouvert&#xa0;: un autre programme l&apos;utilise peut-être. Veuillez en choisir un autre.</translation>
    </message>
</context>
<context>
    <name>CHouseRulesDlg</name>
    <message>
        <source>House Rules</source>
        <translation>Règles maison</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3 in steps of %4.</source>
        <translation>%1&#xa0;: veuillez saisir un nombre de %2 à %3, par pas de %4.</translation>
    </message>
    <message>
        <source>Rule &amp;book:</source>
        <translation>&amp;Livre de règles&#xa0;:</translation>
    </message>
    <message>
        <source>Turns and Goal</source>
        <translation>Tours et objectif</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Objectif&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Minimum for a turn:</source>
        <translation>&amp;Minimum par tour&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum:</source>
        <translation>Minimum d’&amp;entrée&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Penalty, 3 busts:</source>
        <translation>&amp;Pénalité, 3 lancers nuls&#xa0;:</translation>
    </message>
    <message>
        <source>All Six Dice</source>
        <translation>Les six dés</translation>
    </message>
    <message>
        <source>Three p&amp;airs:</source>
        <translation>Trois pai&amp;res&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Straight:</source>
        <translation>&amp;Suite&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Two triples:</source>
        <translation>&amp;Deux brelans&#xa0;:</translation>
    </message>
    <message>
        <source>Si&amp;x of a kind:</source>
        <translation>Si&amp;x identiques&#xa0;:</translation>
    </message>
    <message>
        <source>Four and Five of a Kind</source>
        <translation>Quatre et cinq identiques</translation>
    </message>
    <message>
        <source>A fourth or fifth &amp;1 or 5 adds 100 or 50 more</source>
        <translation>Un quatrième ou cinquième &amp;1 ou 5 rapporte 100 ou 50 de plus</translation>
    </message>
    <message>
        <source>Each die past three &amp;doubles the triple</source>
        <translation>Chaque dé au-delà de trois dou&amp;ble le brelan</translation>
    </message>
    <message>
        <source>&amp;Fixed values</source>
        <translation>&amp;Valeurs fixes</translation>
    </message>
    <message>
        <source>F&amp;our:</source>
        <translation>&amp;Quatre&#xa0;:</translation>
    </message>
    <message>
        <source>Fi&amp;ve:</source>
        <translation>&amp;Cinq&#xa0;:</translation>
    </message>
    <message>
        <source>From the thi&amp;rd roll on, roll again only while every die scores</source>
        <translation>À partir du &amp;troisième lancer, relancer seulement si chaque dé compte</translation>
    </message>
    <message>
        <source>Six fresh dice o&amp;nce all six are set aside</source>
        <translation>Six dés &amp;neufs une fois les six mis de côté</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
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
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Choosing a book fills in all of its rules.</source>
        <translation>Choisir un livre remplit toutes ses règles.</translation>
    </message>
    <message>
        <source>The score that wins at the end of a round.</source>
        <translation>Le score qui l’emporte à la fin d’une manche.</translation>
    </message>
    <message>
        <source>The least a turn must be worth to count; 0 for none.</source>
        <translation>Le minimum qu’un tour doit valoir pour compter&#xa0;; 0 pour aucun.</translation>
    </message>
    <message>
        <source>The least a player&apos;s first bank of the game must be worth; 0 for none.</source>
        <translation>Le minimum que doit valoir le premier tour encaissé d’un joueur dans la partie&#xa0;; 0 pour aucun.</translation>
    </message>
    <message>
        <source>The points lost at a third bust in a row; 0 for none.</source>
        <translation>Les points perdus au troisième lancer nul d’affilée&#xa0;; 0 pour aucune pénalité.</translation>
    </message>
    <message>
        <source>What any four of a kind scores.</source>
        <translation>Ce que valent quatre dés identiques, quelle que soit leur face.</translation>
    </message>
    <message>
        <source>What any five of a kind scores.</source>
        <translation>Ce que valent cinq dés identiques, quelle que soit leur face.</translation>
    </message>
    <message>
        <source>Keeps these rules for the next game.</source>
        <translation>Garde ces règles pour la prochaine partie.</translation>
    </message>
    <message>
        <source>Closes the dialog and keeps the rules as they were.</source>
        <translation>Ferme la fenêtre et laisse les règles telles qu’elles étaient.</translation>
    </message>
    <message>
        <source>Opens the help on this dialog.</source>
        <translation>Ouvre l’aide de cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>CHyperlinkLabel</name>
    <message>
        <source>Please see &quot;Known Issues&quot; in the on-line help
</source>
        <translation>Consultez «&#xa0;Known Issues&#xa0;» dans l’aide en ligne
</translation>
    </message>
</context>
<context>
    <name>CJoinNetworkGameDlg</name>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Parties du réseau local&#xa0;:</translation>
    </message>
    <message>
        <source>Or paste an invitation &amp;link:</source>
        <translation>Ou collez un &amp;lien d&apos;invitation&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Parties du réseau local</translation>
    </message>
    <message>
        <source>Each game found: its host, its open seats and its address.</source>
        <translation>Chaque partie trouvée&#xa0;: son hôte, ses places libres et son adresse.</translation>
    </message>
    <message>
        <source>Invitation link</source>
        <translation>Lien d&apos;invitation</translation>
    </message>
    <message>
        <source>A link of the form tumbler://HOST:PORT/SECRET from the host.</source>
        <translation>Un lien de la forme tumbler://HOST:PORT/SECRET reçu de l&apos;hôte.</translation>
    </message>
    <message>
        <source>Joins by the link, or asks the chosen game&apos;s host.</source>
        <translation>Rejoint par le lien, ou demande à l&apos;hôte de la partie choisie.</translation>
    </message>
    <message>
        <source>Closes this dialog without joining.</source>
        <translation>Ferme cette fenêtre sans rejoindre de partie.</translation>
    </message>
    <message>
        <source>Join Network Game</source>
        <translation>Rejoindre une partie en réseau</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Open seats</source>
        <translation>Places libres</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>another version</source>
        <translation>autre version</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed here; a link still joins.</source>
        <translation>Les parties du réseau local ne peuvent pas être listées ici&#xa0;; un lien fonctionne quand même.</translation>
    </message>
    <message>
        <source>Looking for games on the local network...</source>
        <translation>Recherche de parties sur le réseau local…</translation>
    </message>
    <message>
        <source>Games found: %1</source>
        <translation>Parties trouvées&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Observer</translation>
    </message>
    <message>
        <source>Watches the game of the link without a seat.</source>
        <translation>Observe la partie du lien sans y prendre de place.</translation>
    </message>
</context>
<context>
    <name>CLiveLobby</name>
    <message>
        <source>The invitation link is not one of Tumbler&apos;s.</source>
        <translation>Ce lien d&apos;invitation n&apos;est pas un lien de Tumbler.</translation>
    </message>
    <message>
        <source>A game found on the local network is joined with its host&apos;s invitation link: ask the host for it and paste it below the list.</source>
        <translation>On rejoint une partie trouvée sur le réseau local avec le lien d&apos;invitation de son hôte : demandez-le à l&apos;hôte et collez-le sous la liste.</translation>
    </message>
    <message>
        <source>No port is open for the network game.</source>
        <translation>Aucun port n&apos;est ouvert pour la partie en réseau.</translation>
    </message>
</context>
<context>
    <name>CMailLink</name>
    <message>
        <source>Click to send mail to %1</source>
        <translation>Cliquez pour envoyer un message à %1</translation>
    </message>
    <message>
        <source>The E-mail message could not be initialized.
</source>
        <translation>Impossible de préparer le message électronique.
</translation>
    </message>
    <message>
        <source>or start your E-mail program manually and send to </source>
        <translation>ou lancez vous-même votre logiciel de messagerie et écrivez à </translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>You got a new high score!
Please enter a suitable comment related to your playing expertise.</source>
        <translation>Vous avez un nouveau meilleur score&#xa0;!
Veuillez saisir un commentaire digne de votre talent de joueur.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Adds your result to the high-score table with this comment.</source>
        <translation>Ajoute votre résultat au tableau des meilleurs scores avec ce commentaire.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Your comment for the high-score table, up to 30 characters.</source>
        <translation>Votre commentaire pour le tableau des scores, 30 caractères au plus.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nouveau meilleur score</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez saisir au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>CPlayerList</name>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 points</translation>
    </message>
    <message>
        <source>%1, current player</source>
        <translation>%1, c’est son tour</translation>
    </message>
</context>
<context>
    <name>CScoreChartPainter</name>
    <message>
        <source>Goal %1</source>
        <translation>Objectif %1</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
</context>
<context>
    <name>CScoreChartView</name>
    <message>
        <source>Score chart</source>
        <translation>Graphique des scores</translation>
    </message>
    <message>
        <source>No game has been played yet.</source>
        <translation>Aucune partie n’a encore été jouée.</translation>
    </message>
    <message>
        <source>After round %1: %2.</source>
        <translation>Après la manche %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>CSelectPlayersDlg</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Computer Skill Level</source>
        <translation>Niveau de l’ordinateur</translation>
    </message>
    <message>
        <source>Daring</source>
        <translation>Audacieux</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Prudent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>The six seats. Click a seat to show it under Properties.</source>
        <translation>Les six places. Cliquez sur une place pour l’afficher sous Propriétés.</translation>
    </message>
    <message>
        <source>The seat takes no part in the game.</source>
        <translation>Cette place ne participe pas à la partie.</translation>
    </message>
    <message>
        <source>A person plays this seat.</source>
        <translation>Une personne joue à cette place.</translation>
    </message>
    <message>
        <source>The computer plays this seat.</source>
        <translation>L’ordinateur joue à cette place.</translation>
    </message>
    <message>
        <source>The seat&apos;s name, up to 30 characters.</source>
        <translation>Le nom de la place, 30 caractères au plus.</translation>
    </message>
    <message>
        <source>The computer rolls on with few dice left.</source>
        <translation>L’ordinateur relance même avec peu de dés.</translation>
    </message>
    <message>
        <source>The computer plays a middle course.</source>
        <translation>L’ordinateur cherche le juste milieu.</translation>
    </message>
    <message>
        <source>The computer banks its points sooner.</source>
        <translation>L’ordinateur encaisse ses points plus tôt.</translation>
    </message>
    <message>
        <source>Closes the dialog; at least two seats must be active.</source>
        <translation>Ferme la fenêtre&#xa0;; au moins deux places doivent être actives.</translation>
    </message>
    <message>
        <source>Opens the help on this dialog.</source>
        <translation>Ouvre l’aide de cette fenêtre.</translation>
    </message>
    <message>
        <source>Select Players</source>
        <translation>Choisir les joueurs</translation>
    </message>
    <message>
        <source>Please select at least 2 active players.</source>
        <translation>Veuillez choisir au moins 2 joueurs actifs.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>The computer plays each turn for the most points it can expect.</source>
        <translation>L’ordinateur joue chaque tour de façon à espérer le plus de points possible.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>A player at another computer plays this seat in a network game.</source>
        <translation>Un joueur sur un autre ordinateur joue cette place dans une partie en réseau.</translation>
    </message>
</context>
<context>
    <name>CStatisticsDlg</name>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <translation>&amp;Effacer les statistiques</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>One row a player: games played, finished and won, points a turn, best turn, highest and average final score, and busts as a share of rolls.</source>
        <translation>Une ligne par joueur&#xa0;: parties jouées, terminées et gagnées, points par tour, meilleur tour, meilleur score final et score final moyen, et part des lancers nuls.</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>The column the players are sorted by.</source>
        <translation>La colonne selon laquelle les joueurs sont triés.</translation>
    </message>
    <message>
        <source>Forgets the statistics of every player, after asking.</source>
        <translation>Oublie les statistiques de tous les joueurs, après confirmation.</translation>
    </message>
    <message>
        <source>Closes the dialog.</source>
        <translation>Ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Plays as</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Parties terminées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Won %</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Share of games won</source>
        <translation>Part des parties gagnées</translation>
    </message>
    <message>
        <source>Per turn</source>
        <translation>Par tour</translation>
    </message>
    <message>
        <source>Points per turn</source>
        <translation>Points par tour</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Meilleur tour</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Highest final score</source>
        <translation>Meilleur score final</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Average final score</source>
        <translation>Score final moyen</translation>
    </message>
    <message>
        <source>Busts %</source>
        <translation>Lancers nuls</translation>
    </message>
    <message>
        <source>Busts as a share of rolls</source>
        <translation>Part des lancers nuls</translation>
    </message>
    <message>
        <source>Daring</source>
        <translation>Audacieux</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Prudent</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Computer, %1</source>
        <translation>Ordinateur, %1</translation>
    </message>
    <message>
        <source>Clear the statistics of every player? This cannot be undone.</source>
        <translation>Effacer les statistiques de tous les joueurs&#xa0;? Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Rule &amp;book:</source>
        <translation>&amp;Livre de règles&#xa0;:</translation>
    </message>
    <message>
        <source>Rule book</source>
        <translation>Livre de règles</translation>
    </message>
    <message>
        <source>The rule book whose games the statistics count.</source>
        <translation>Le livre de règles dont les statistiques comptent les parties.</translation>
    </message>
    <message>
        <source>Clear the statistics of every player under the %1 rules? This cannot be undone.</source>
        <translation>Effacer les statistiques de tous les joueurs du livre de règles %1&#xa0;? Cela ne peut pas être annulé.</translation>
    </message>
</context>
<context>
    <name>CStatisticsStore</name>
    <message>
        <source>The statistics file %1 is far larger than any this game writes.</source>
        <translation>Le fichier de statistiques %1 est bien plus gros que tous ceux qu’écrit ce jeu.</translation>
    </message>
    <message>
        <source>The statistics file %1 could not be read. It is left as it is, and the games played until Tumbler closes will not be added to it.</source>
        <translation>Le fichier de statistiques %1 n’a pas pu être lu. Il reste tel quel, et les parties jouées jusqu’à la fermeture de Tumbler n’y seront pas ajoutées.</translation>
    </message>
    <message>
        <source>The file %1 is not a statistics file of this game.</source>
        <translation>Le fichier %1 n’est pas un fichier de statistiques de ce jeu.</translation>
    </message>
    <message>
        <source>The statistics file %1 was written by a later version of Tumbler.</source>
        <translation>Le fichier de statistiques %1 a été écrit par une version plus récente de Tumbler.</translation>
    </message>
    <message>
        <source>The statistics file %1 is damaged and could not be read.</source>
        <translation>Le fichier de statistiques %1 est endommagé et n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 It could not be moved aside, so it is left as it is, and the games played until Tumbler closes will not be added to it.</source>
        <translation>%1 Il n’a pas pu être mis de côté&#xa0;; il reste donc tel quel, et les parties jouées jusqu’à la fermeture de Tumbler n’y seront pas ajoutées.</translation>
    </message>
    <message>
        <source>%1 It has been kept, unchanged, as %2 in the same folder, and a new record of statistics begins now.</source>
        <translation>%1 Il a été conservé tel quel sous le nom %2 dans le même dossier, et de nouvelles statistiques commencent maintenant.</translation>
    </message>
    <message>
        <source>The statistics could not be saved in %1. They are kept until Tumbler closes, and saving is tried again after each game.</source>
        <translation>Les statistiques n’ont pas pu être enregistrées dans %1. Elles sont gardées jusqu’à la fermeture de Tumbler, et l’enregistrement est retenté après chaque partie.</translation>
    </message>
    <message>
        <source>The statistics already hold %1 players, as many as they keep, so new players are not counted: the games of %2 are left out. Clear Statistics makes room.</source>
        <translation>Les statistiques comptent déjà %1 joueurs, le nombre maximal qu&apos;elles peuvent garder&#xa0;: les nouveaux joueurs ne sont donc pas comptés, et les parties de %2 sont laissées de côté. «&#xa0;Effacer les statistiques&#xa0;» fait de la place.</translation>
    </message>
    <message>
        <source>The statistics file %1 holds more players than the %2 this game keeps.</source>
        <translation>Le fichier de statistiques %1 contient plus de %2 joueurs, le nombre maximal que ce jeu conserve.</translation>
    </message>
</context>
<context>
    <name>CTurnLogTable</name>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Rolls</source>
        <translation>Lancers</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Round %1, %2</source>
        <translation>Manche %1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, kept %2 for %3</source>
        <translation>%1, garde %2 pour %3</translation>
    </message>
    <message>
        <source>%1, nothing scores</source>
        <translation>%1, rien ne compte</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Bust, %1 lost</source>
        <translation>Lancer nul, %1 perdus</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>Lancer nul</translation>
    </message>
    <message>
        <source>Banked %1</source>
        <translation>%1 encaissés</translation>
    </message>
    <message>
        <source>%1, below %2: nothing banked</source>
        <translation>%1, moins de %2&#xa0;: rien d’encaissé</translation>
    </message>
    <message>
        <source>Bust, %1 lost; the third in a row: %2 off the score</source>
        <translation>Lancer nul, %1 perdus&#xa0;; le troisième de suite&#xa0;: %2 retirés du score</translation>
    </message>
    <message>
        <source>Bust; the third in a row: %1 off the score</source>
        <translation>Lancer nul&#xa0;; le troisième de suite&#xa0;: %1 retirés du score</translation>
    </message>
</context>
<context>
    <name>CWebLink</name>
    <message>
        <source>Click to go to %1 Home Page</source>
        <translation>Cliquez pour ouvrir la page d’accueil %1</translation>
    </message>
    <message>
        <source>The web page could not be connected to.
</source>
        <translation>Impossible de se connecter à la page web.
</translation>
    </message>
    <message>
        <source>or start your browser manually and connect to </source>
        <translation>ou lancez vous-même votre navigateur et ouvrez </translation>
    </message>
</context>
<context>
    <name>CWindowGuest</name>
    <message>
        <source>Tumbler cannot reach the network game&apos;s host (%1).</source>
        <translation>Tumbler ne parvient pas à joindre l&apos;hôte de la partie en réseau (%1).</translation>
    </message>
    <message>
        <source>The host has left the network game. You are back at a game of your own.</source>
        <translation>L&apos;hôte a quitté la partie en réseau. Vous êtes de retour à votre propre partie.</translation>
    </message>
    <message>
        <source>The host did not let you in: %1</source>
        <translation>L&apos;hôte ne vous a pas laissé entrer : %1</translation>
    </message>
    <message>
        <source>The host plays another version of Tumbler&apos;s network game.</source>
        <translation>L&apos;hôte joue une autre version de la partie en réseau de Tumbler.</translation>
    </message>
    <message>
        <source>The host sent what this copy cannot follow.</source>
        <translation>L&apos;hôte a envoyé ce que ce Tumbler ne peut pas suivre.</translation>
    </message>
    <message>
        <source>The host has played every game of the network game. You are back at a game of your own.</source>
        <translation>L&apos;hôte a joué toutes les parties de la partie en réseau. Vous êtes de retour à votre propre partie.</translation>
    </message>
    <message>
        <source>You are at the network game&apos;s table. It begins when its host starts it.</source>
        <translation>Vous êtes à la table de la partie en réseau. Elle commence quand son hôte la lance.</translation>
    </message>
    <message>
        <source>The network game&apos;s host did not start the game in time.</source>
        <translation>L&apos;hôte de la partie en réseau n&apos;a pas lancé la partie à temps.</translation>
    </message>
    <message>
        <source>You are watching the network game. It begins when its host starts it.</source>
        <translation>Vous observez la partie en réseau. Elle commence quand son hôte la lance.</translation>
    </message>
</context>
<context>
    <name>CWindowHost</name>
    <message>
        <source>Please select at least 2 active players.</source>
        <translation>Veuillez choisir au moins 2 joueurs actifs.</translation>
    </message>
    <message>
        <source>The network game is over. The next game is played at this computer.</source>
        <translation>La partie en réseau est terminée. La prochaine partie se joue sur cet ordinateur.</translation>
    </message>
    <message>
        <source>%1 is back and plays the seat again.</source>
        <translation>%1 est de retour et joue de nouveau sa place.</translation>
    </message>
    <message>
        <source>%1 has lost the connection and is waited for %2 seconds.</source>
        <translation>%1 a perdu la connexion ; on l&apos;attend %2 secondes.</translation>
    </message>
    <message>
        <source>A Normal computer plays the seat until its player comes back.</source>
        <translation>Un ordinateur Normal joue la place jusqu&apos;au retour de son joueur.</translation>
    </message>
    <message>
        <source>No seat is marked Network in Select Players, so no friend can take one.</source>
        <translation>Aucune place n&apos;est marquée Réseau dans « Choisir les joueurs » : aucun ami ne peut en prendre une.</translation>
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
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Game &amp;Chart</source>
        <translation>&amp;Graphique de la partie</translation>
    </message>
    <message>
        <source>Hos&amp;t Network Game...</source>
        <translation>&amp;Héberger une partie en réseau…</translation>
    </message>
    <message>
        <source>&amp;Join Network Game...</source>
        <translation>Re&amp;joindre une partie en réseau…</translation>
    </message>
</context>
<context>
    <name>GameCommentary</name>
    <message>
        <source>Please start a new game using File-&gt;New Game.</source>
        <translation>Commencez une nouvelle partie avec Fichier-&gt;Nouvelle partie.</translation>
    </message>
    <message>
        <source>Rolling dice...</source>
        <translation>Les dés roulent…</translation>
    </message>
    <message>
        <source>%1, please select your dice.</source>
        <translation>%1, choisissez vos dés.</translation>
    </message>
    <message>
        <source>%1 did not get at least %2 points. Better luck next time.</source>
        <translation>%1 n’a pas atteint %2 points. Plus de chance la prochaine fois.</translation>
    </message>
    <message>
        <source>%1 Lost %n points.</source>
        <translation>%1 perd %n points.</translation>
    </message>
    <message>
        <source>%1 Scored %n points.</source>
        <translation>%1 marque %n points.</translation>
    </message>
    <message>
        <source>Game Over.
Winner is %1</source>
        <translation>Partie terminée.
Le gagnant est %1</translation>
    </message>
    <message>
        <source>%1 has nothing to score for the third time in a row and loses %n points.</source>
        <translation>%1 n’obtient rien pour la troisième fois de suite et perd %n points.</translation>
    </message>
    <message>
        <source>%1 rolled nothing to score. Better luck next time.</source>
        <translation>%1 n’a rien obtenu qui compte. Plus de chance la prochaine fois.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help &amp;Index</source>
        <translation>&amp;Index de l’aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>&amp;What&apos;s This?</source>
        <translation>&amp;Qu’est-ce que c’est&#xa0;?</translation>
    </message>
</context>
<context>
    <name>HouseRulesSetting</name>
    <message>
        <source>Some house rules in Tumbler.ini are unknown or out of range, and the game&apos;s own rule is kept for each:
%1
Choose Options &gt; House Rules to set them.</source>
        <translation>Certaines règles maison de Tumbler.ini sont inconnues ou hors limites&#xa0;; la règle du jeu lui-même est gardée pour chacune&#xa0;:
%1
Choisissez Options &gt; Règles maison pour les régler.</translation>
    </message>
    <message>
        <source>Tumbler — %1 rules</source>
        <extracomment>The game window&apos;s title under rules other than the game&apos;s own; %1 is the book&apos;s name</extracomment>
        <translation>Tumbler — règles&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Select Players</source>
        <translation>&amp;Choisir les joueurs</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>Computer S&amp;peed</source>
        <translation>&amp;Vitesse de l’ordinateur</translation>
    </message>
    <message>
        <source>&amp;House Rules...</source>
        <translation>&amp;Règles maison...</translation>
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
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
</context>
</TS>
