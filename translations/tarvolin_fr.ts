<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>tarvolin::AddExerciseRow</name>
    <message>
        <source>Add your own, e.g. Dumbbell rows</source>
        <translation>Ajoutez-en un, p. ex. Rowing haltère</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Fewer reps for the new exercise</source>
        <translation>Moins de répétitions pour le nouvel exercice</translation>
    </message>
    <message>
        <source>More reps for the new exercise</source>
        <translation>Plus de répétitions pour le nouvel exercice</translation>
    </message>
    <message>
        <source>Reps per break</source>
        <translation>Répétitions par pause</translation>
    </message>
    <message>
        <source>That&apos;s the maximum of %1. Remove one to add another.</source>
        <translation>Maximum atteint (%1). Retirez-en un pour en ajouter un autre.</translation>
    </message>
    <message>
        <source>%1 is already in your list.</source>
        <translation>%1 figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>New exercise</source>
        <translation>Nouvel exercice</translation>
    </message>
</context>
<context>
    <name>tarvolin::AppDelegate</name>
    <message>
        <source>There is no tray here to keep Tarvolin in. To see today&apos;s reps in the top bar, turn on Tarvolin&apos;s GNOME Shell extension in the Extensions app, or with: gnome-extensions enable tarvolin@tarvolin.org</source>
        <translation>Il n&apos;y a pas de zone de notification ici pour garder Tarvolin. Pour voir les répétitions du jour dans la barre supérieure, activez l&apos;extension GNOME Shell de Tarvolin dans l&apos;application Extensions, ou avec&#xa0;: gnome-extensions enable tarvolin@tarvolin.org</translation>
    </message>
    <message>
        <source>The folder to share the day through</source>
        <translation>Le dossier par lequel partager la journée</translation>
    </message>
</context>
<context>
    <name>tarvolin::BreakDots</name>
    <message numerus="yes">
        <source>%1 of the last %2 breaks done</source>
        <translation>
            <numerusform>Pauses faites&#xa0;: %1 sur %2</numerusform>
            <numerusform>Pauses faites&#xa0;: %1 sur les %2 dernières</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::Buddy</name>
    <message>
        <source>Keep it up</source>
        <translation>Continuez comme ça</translation>
    </message>
    <message>
        <source>You skipped the last one</source>
        <translation>Dernière pause sautée</translation>
    </message>
</context>
<context>
    <name>tarvolin::CommandLine</name>
    <message>
        <source>a running copy holds the session bus name but did not answer</source>
        <translation>une instance en cours détient le nom sur le bus de session mais n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Print today&apos;s figures on one line and exit (read from data.json).</source>
        <translation>Afficher les chiffres du jour sur une ligne et quitter (lus dans data.json).</translation>
    </message>
    <message>
        <source>With --status: print them as a JSON object.</source>
        <translation>Avec --status&#xa0;: les afficher sous forme d&apos;objet JSON.</translation>
    </message>
    <message>
        <source>Exercise breaks when you come back to your desk.

Without options it starts Tarvolin, or brings the running copy&apos;s window forward.
--log-now, --pause, --resume and --show ask the running copy, starting it
first if none runs.</source>
        <translation>Des pauses sportives quand vous revenez à votre bureau.

Sans option, lance Tarvolin ou met au premier plan la fenêtre de l&apos;instance en cours.
--log-now, --pause, --resume et --show s&apos;adressent à l&apos;instance en cours et la
lancent d&apos;abord si aucune ne tourne.</translation>
    </message>
    <message>
        <source>Ask for a set of the next exercise now.</source>
        <translation>Demander maintenant une série du prochain exercice.</translation>
    </message>
    <message>
        <source>Pause reminders.</source>
        <translation>Suspendre les rappels.</translation>
    </message>
    <message>
        <source>Resume reminders.</source>
        <translation>Reprendre les rappels.</translation>
    </message>
    <message>
        <source>Show the main window.</source>
        <translation>Afficher la fenêtre principale.</translation>
    </message>
    <message>
        <source>Usage: tarvolin [options]</source>
        <translation>Utilisation&#xa0;: tarvolin [options]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show and --status at a time</source>
        <translation type="vanished">une seule option à la fois parmi --log-now, --pause, --resume, --show et --status</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json s&apos;utilise avec --status</translation>
    </message>
    <message>
        <source>%1 (see tarvolin --help)</source>
        <translation>%1 (voir tarvolin --help)</translation>
    </message>
    <message>
        <source>Write every day&apos;s figures as CSV or JSON and exit (read from data.json).</source>
        <translation>Écrire les chiffres de chaque jour en CSV ou JSON et quitter (lus dans data.json).</translation>
    </message>
    <message>
        <source>Write today&apos;s log as CSV or JSON and exit.</source>
        <translation>Écrire le journal du jour en CSV ou JSON et quitter.</translation>
    </message>
    <message>
        <source>%1 takes csv or json, not &apos;%2&apos;</source>
        <translation>%1 accepte csv ou json, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --status and --export at a time</source>
        <translation type="vanished">une seule option à la fois parmi --log-now, --pause, --resume, --show, --status et --export</translation>
    </message>
    <message>
        <source>Pause reminders for a while: 30m, 1h, 1h30m (up to 24h).</source>
        <translation>Suspendre les rappels un moment&#xa0;: 30m, 1h, 1h30m (24h au plus).</translation>
    </message>
    <message>
        <source>Pause reminders until a time of day (HH:MM), or tomorrow.</source>
        <translation>Suspendre les rappels jusqu&apos;à une heure (HH:MM), ou jusqu&apos;à demain (tomorrow).</translation>
    </message>
    <message>
        <source>--pause-for takes a duration from 1m to 24h, such as 30m, 1h or 1h30m</source>
        <translation>--pause-for accepte une durée de 1m à 24h, comme 30m, 1h ou 1h30m</translation>
    </message>
    <message>
        <source>--pause-until takes a time of day as HH:MM, or tomorrow</source>
        <translation>--pause-until accepte une heure au format HH:MM, ou tomorrow</translation>
    </message>
    <message>
        <source>Share the day with your other computers through a folder a sync service keeps alike, or stop: off.</source>
        <translation>Partager la journée avec vos autres ordinateurs par un dossier qu&apos;un service de synchronisation garde identique, ou arrêter : off.</translation>
    </message>
    <message>
        <source>--sync-folder takes a folder that is there, or off</source>
        <translation>--sync-folder prend un dossier qui existe, ou off</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --sync-folder, --status and --export at a time</source>
        <translation>une seule option parmi --log-now, --pause, --resume, --show, --sync-folder, --status et --export à la fois</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardHeader</name>
    <message>
        <source>Paused</source>
        <translation>Suspendu</translation>
    </message>
    <message>
        <source>Away · %1</source>
        <translation>Absence · %1</translation>
    </message>
    <message>
        <source>At desk · idle %1</source>
        <translation>Au bureau · inactivité %1</translation>
    </message>
    <message>
        <source>Step away, come back stronger.</source>
        <translation>Levez-vous, revenez en forme.</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Suspendu jusqu&apos;à %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardView</name>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Quitter Tarvolin</translation>
    </message>
</context>
<context>
    <name>tarvolin::DayColumn</name>
    <message>
        <source>%1 percent of goal</source>
        <translation>%1 pour cent de l&apos;objectif</translation>
    </message>
    <message>
        <source>no record</source>
        <translation>aucune donnée</translation>
    </message>
    <message>
        <source>rest day</source>
        <translation>jour de repos</translation>
    </message>
    <message>
        <source>Rest</source>
        <extracomment>A day off without a record in the week strip, instead of its percentage.</extracomment>
        <translation>Repos</translation>
    </message>
</context>
<context>
    <name>tarvolin::Display</name>
    <message>
        <source>no display to show a window on: start it from a desktop session, or set DISPLAY (for example under Xvfb: xvfb-run ./scripts/run-app.sh)</source>
        <translation>aucun affichage où ouvrir une fenêtre&#xa0;: lancez-le depuis une session de bureau, ou définissez DISPLAY (par exemple sous Xvfb&#xa0;: xvfb-run ./scripts/run-app.sh)</translation>
    </message>
</context>
<context>
    <name>tarvolin::Duration</name>
    <message>
        <source>%1h %2m</source>
        <extracomment>Hours and minutes, as short as the status pill and the log need them.</extracomment>
        <translation>%1&#xa0;h %2&#xa0;min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1&#xa0;s</translation>
    </message>
</context>
<context>
    <name>tarvolin::Exercise</name>
    <message>
        <source>Pull-ups</source>
        <translation>Tractions</translation>
    </message>
    <message>
        <source>Press-ups</source>
        <translation>Pompes</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Dips</translation>
    </message>
    <message>
        <source>Squats</source>
        <translation>Squats</translation>
    </message>
    <message>
        <source>lower case</source>
        <extracomment>Translate as &quot;lower case&quot; if an exercise&apos;s name is written in lower case inside a sentence in this language (as in English), as anything else (say &quot;as written&quot;) if names keep their capital letters there (as German nouns do).</extracomment>
        <translation>lower case</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseBarRow</name>
    <message numerus="yes">
        <source>%1 sets · %2 skipped</source>
        <extracomment>%1 sets done and %2 skipped, e.g. &quot;2 sets · 1 skipped&quot;; the plural follows the sets.</extracomment>
        <translation>
            <numerusform>%1 série · sautées&#xa0;: %2</numerusform>
            <numerusform>%1 séries · sautées&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 reps, %3</source>
        <translation>
            <numerusform>%1&#xa0;: %2 répétition, %3</numerusform>
            <numerusform>%1&#xa0;: %2 répétitions, %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseCard</name>
    <message>
        <source>By exercise</source>
        <translation>Par exercice</translation>
    </message>
    <message>
        <source>Today&apos;s reps for each exercise, with sets done and skipped.</source>
        <translation>Répétitions du jour par exercice, avec les séries faites et sautées.</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseChip</name>
    <message>
        <source>Next</source>
        <extracomment>The badge on the exercise that comes next.</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>%1, %2 reps today, next</source>
        <translation>%1, répétitions du jour&#xa0;: %2, exercice suivant</translation>
    </message>
    <message>
        <source>%1, %2 reps today</source>
        <translation>%1, répétitions du jour&#xa0;: %2</translation>
    </message>
    <message>
        <source>Make %1 next</source>
        <translation>Choisir %1 comme prochain exercice</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseEditor</name>
    <message>
        <source>Exercises · order &amp; reps per break</source>
        <translation>Exercices · ordre et répétitions par pause</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Glisser pour réordonner</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Glisser pour réordonner</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Déplacer %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move it</source>
        <translation>Alt+Haut et Alt+Bas pour le déplacer</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Remove %1 from the rotation</source>
        <translation>Retirer %1 de la rotation</translation>
    </message>
    <message>
        <source>Keep at least one exercise</source>
        <translation>Il faut au moins un exercice</translation>
    </message>
</context>
<context>
    <name>tarvolin::HeroPanel</name>
    <message>
        <source>Last 10 breaks</source>
        <translation>10 dernières pauses</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>%1 sur %2 répétition aujourd&apos;hui</numerusform>
            <numerusform>%1 sur %2 répétitions aujourd&apos;hui</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::LogPanel</name>
    <message>
        <source>%1 · away %2</source>
        <translation>%1 · absence de %2</translation>
    </message>
    <message>
        <source>%1 · logged manually</source>
        <translation>%1 · saisie manuelle</translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation>Série sautée&#xa0;: %1</translation>
    </message>
    <message>
        <source>No breaks yet. Get up, walk past the bar, come back.</source>
        <translation>Aucune pause pour l&apos;instant. Levez-vous, passez devant la barre, revenez.</translation>
    </message>
    <message>
        <source>Today&apos;s log</source>
        <translation>Journal du jour</translation>
    </message>
    <message>
        <source>Reset day</source>
        <translation>Réinitialiser la journée</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Reps, then the exercise: &quot;12 press-ups&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <extracomment>A log entry from another of the user&apos;s computers, named after it: &quot;10:00 · away 15 min · on laptop&quot;.</extracomment>
        <translation>%1 · sur %2</translation>
    </message>
</context>
<context>
    <name>tarvolin::MainWindow</name>
    <message>
        <source>About Tarvolin</source>
        <translation>À propos de Tarvolin</translation>
    </message>
    <message>
        <source>Tarvolin %1
Step away, come back stronger.</source>
        <translation>Tarvolin %1
Levez-vous, revenez en forme.</translation>
    </message>
    <message>
        <source>Hide Tarvolin</source>
        <translation>Masquer Tarvolin</translation>
    </message>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Quitter Tarvolin</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>tarvolin::NoticeCard</name>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
</context>
<context>
    <name>tarvolin::Percent</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, &quot;8%&quot;: languages that set a space before the sign (German, French) write &quot;%1 %&quot; with a no-break space.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>tarvolin::PillSwitch</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>tarvolin::ProgressRing</name>
    <message>
        <source>of goal</source>
        <translation>de l&apos;objectif</translation>
    </message>
    <message>
        <source>%1 percent of today&apos;s goal</source>
        <translation>%1 pour cent de l&apos;objectif du jour</translation>
    </message>
</context>
<context>
    <name>tarvolin::PromptPanel</name>
    <message>
        <source>Tarvolin — break</source>
        <extracomment>The prompt window&apos;s title: what the window switcher and a screen reader announce.</extracomment>
        <translation>Tarvolin — pause</translation>
    </message>
</context>
<context>
    <name>tarvolin::PromptView</name>
    <message>
        <source>Fewer reps</source>
        <translation>Moins de répétitions</translation>
    </message>
    <message>
        <source>More reps</source>
        <translation>Plus de répétitions</translation>
    </message>
    <message>
        <source>Swap exercise</source>
        <translation>Changer d&apos;exercice</translation>
    </message>
    <message>
        <source>Skip this one</source>
        <translation>Sauter cette série</translation>
    </message>
    <message>
        <source>Full round</source>
        <translation>Circuit complet</translation>
    </message>
    <message>
        <source>Every exercise before you sit back down.</source>
        <translation>Tous les exercices avant de vous rasseoir.</translation>
    </message>
    <message>
        <source>Skip this round</source>
        <translation>Sauter ce circuit</translation>
    </message>
    <message>
        <source>Welcome back · away %1</source>
        <extracomment>The caption over the prompt, drawn in capitals; %1 is a time such as &quot;12 min&quot;.</extracomment>
        <translation>Bon retour · absence de %1</translation>
    </message>
    <message>
        <source>Log a set</source>
        <translation>Noter une série</translation>
    </message>
    <message>
        <source>Before you sit back down.</source>
        <translation>Avant de vous rasseoir.</translation>
    </message>
    <message>
        <source>Nice. How many?</source>
        <translation>Bien joué. Combien&#x202f;?</translation>
    </message>
    <message>
        <source>Done — log %1</source>
        <translation>Terminé — noter %1</translation>
    </message>
    <message>
        <source>Mark %1 as not done</source>
        <translation type="vanished">Marquer %1 comme non fait</translation>
    </message>
    <message>
        <source>Mark %1 as done</source>
        <translation>Marquer %1 comme fait</translation>
    </message>
    <message>
        <source>Fewer %1</source>
        <translation>%1&#xa0;: moins</translation>
    </message>
    <message>
        <source>More %1</source>
        <translation>%1&#xa0;: plus</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message numerus="yes">
        <source>Done — log round (%1 reps)</source>
        <translation>
            <numerusform>Terminé — noter le circuit (%1)</numerusform>
            <numerusform>Terminé — noter le circuit (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::RecentBreaks</name>
    <message>
        <source>No breaks yet today.</source>
        <translation>Aucune pause aujourd&apos;hui pour l&apos;instant.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>faite</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>sautée</translation>
    </message>
</context>
<context>
    <name>tarvolin::RemovedSection</name>
    <message>
        <source>Removed · click to add back</source>
        <translation>Retirés · cliquez pour les rajouter</translation>
    </message>
    <message>
        <source>Add %1 back to the rotation</source>
        <translation>Remettre %1 dans la rotation</translation>
    </message>
</context>
<context>
    <name>tarvolin::RhythmRows</name>
    <message>
        <source>Active from</source>
        <translation>Actif à partir de</translation>
    </message>
    <message>
        <source>Active until</source>
        <translation>Actif jusqu&apos;à</translation>
    </message>
    <message>
        <source>Rest days keep my streak</source>
        <translation>Les jours de repos gardent ma série</translation>
    </message>
    <message>
        <source>A day off below the goal does not end the streak</source>
        <translation>Un jour de repos sous l&apos;objectif n&apos;interrompt pas la série</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Jours travaillés</translation>
    </message>
    <message>
        <source>Days off raise no prompt</source>
        <translation>Les jours de repos, pas de rappel</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Active hours</source>
        <translation>Heures actives</translation>
    </message>
    <message>
        <source>When breaks are asked for; the same time twice: all day</source>
        <translation>Quand les pauses sont demandées ; deux fois la même heure : toute la journée</translation>
    </message>
</context>
<context>
    <name>tarvolin::SettingsPanel</name>
    <message numerus="yes">
        <source>All %1 every break</source>
        <translation>
            <numerusform>%1 exercice à chaque pause</numerusform>
            <numerusform>Les %1 exercices à chaque pause</numerusform>
        </translation>
    </message>
    <message>
        <source>Away after</source>
        <translation>Absent après</translation>
    </message>
    <message>
        <source>Minutes with no keyboard or mouse</source>
        <translation>Minutes sans clavier ni souris</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objectif quotidien</translation>
    </message>
    <message>
        <source>Total reps, all exercises</source>
        <translation>Total des répétitions, tous exercices</translation>
    </message>
    <message>
        <source>Do a full round of every exercise each time you come back</source>
        <translation>Faire un circuit complet à chaque retour</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Suspendre les rappels</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Test it: simulate stepping away</source>
        <translation>Tester&#xa0;: simuler une absence</translation>
    </message>
</context>
<context>
    <name>tarvolin::Spoken</name>
    <message>
        <source>, then </source>
        <extracomment>Read between two exercises of the rotation, for the arrow drawn there.</extracomment>
        <translation>, puis </translation>
    </message>
    <message>
        <source>about </source>
        <extracomment>Read for the tilde before an estimate, as in &quot;~11 breaks&quot;.</extracomment>
        <translation>environ </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatsView</name>
    <message>
        <source>Goal smashed.</source>
        <translation>Objectif pulvérisé.</translation>
    </message>
    <message>
        <source>Great rhythm.</source>
        <translation>Très bon rythme.</translation>
    </message>
    <message>
        <source>Keep it rolling.</source>
        <translation>Continuez sur cette lancée.</translation>
    </message>
    <message>
        <source>Warming up.</source>
        <translation>Échauffement en cours.</translation>
    </message>
    <message>
        <source>Fresh start.</source>
        <translation>Nouveau départ.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Auj.</translation>
    </message>
    <message>
        <source>Hit your goal to start a streak</source>
        <translation>Atteignez l&apos;objectif pour enchaîner les jours</translation>
    </message>
    <message>
        <source>1 day on goal</source>
        <translation>Objectif atteint 1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%1 days in a row on goal</source>
        <translation>
            <numerusform>Objectif atteint %1 jour d&apos;affilée</numerusform>
            <numerusform>Objectif atteint %1 jours d&apos;affilée</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusItem</name>
    <message>
        <source>Tarvolin — paused</source>
        <translation>Tarvolin — suspendu</translation>
    </message>
    <message>
        <source>Tarvolin — next up: %1</source>
        <translation>Tarvolin — à suivre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Break held: in a call</source>
        <translation>Pause différée&#xa0;: en appel</translation>
    </message>
    <message>
        <source>Break held: presenting</source>
        <translation>Pause différée&#xa0;: présentation</translation>
    </message>
    <message>
        <source>Break held: Do Not Disturb</source>
        <translation>Pause différée&#xa0;: Ne pas déranger</translation>
    </message>
    <message numerus="yes">
        <source>Today: %1 / %2 reps</source>
        <translation>
            <numerusform>Aujourd&apos;hui&#xa0;: %1 / %2 répétition</numerusform>
            <numerusform>Aujourd&apos;hui&#xa0;: %1 / %2 répétitions</numerusform>
        </translation>
    </message>
    <message>
        <source>Next up: %1 (%2)</source>
        <translation>À suivre&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Open Tarvolin</source>
        <translation>Ouvrir Tarvolin</translation>
    </message>
    <message>
        <source>Log a set now…</source>
        <translation>Noter une série maintenant…</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Reprendre les rappels</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Suspendre les rappels</translation>
    </message>
    <message>
        <source>Hold breaks during calls and Do Not Disturb</source>
        <translation>Différer les pauses en appel et en Ne pas déranger</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tarvolin — paused until %1</source>
        <translation>Tarvolin — suspendu jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Suspendu jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>Suspendre pendant 1 heure</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Suspendre jusqu&apos;à demain</translation>
    </message>
    <message>
        <source>Tarvolin — resting until %1</source>
        <translation>Tarvolin — au repos jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Tarvolin — resting</source>
        <translation>Tarvolin — au repos</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>Au repos</translation>
    </message>
    <message>
        <source>Resting until %1</source>
        <translation>Au repos jusqu&apos;à %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusReport</name>
    <message>
        <source>%1/%2 reps · next up: %3</source>
        <translation>%1/%2 répétitions · à suivre&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot tell where data.json is: no home folder</source>
        <translation>impossible de situer data.json&#xa0;: pas de dossier personnel</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read %1: not a Tarvolin document</source>
        <translation>impossible de lire %1&#xa0;: ce n&apos;est pas un document Tarvolin</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>suspendu</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>suspendu jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>resting until %1</source>
        <translation>au repos jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>resting</source>
        <translation>au repos</translation>
    </message>
</context>
<context>
    <name>tarvolin::StepperRow</name>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuer %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Augmenter %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::SyncRows</name>
    <message>
        <source>This computer&apos;s name</source>
        <translation>Nom de cet ordinateur</translation>
    </message>
    <message>
        <source>Share my day with my other computers</source>
        <translation>Partager ma journée avec mes autres ordinateurs</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Choisir un autre dossier…</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>Through a folder a sync service keeps alike, such as Syncthing or Nextcloud</source>
        <translation>Par un dossier qu&apos;un service de synchronisation garde identique, comme Syncthing ou Nextcloud</translation>
    </message>
    <message>
        <source>%1 is not there: waiting for it</source>
        <translation>%1 est introuvable : en attente</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabBar</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabButton</name>
    <message>
        <source>%1 tab</source>
        <translation>Onglet %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::TileSet</name>
    <message>
        <source>Reps today</source>
        <translation>Répétitions du jour</translation>
    </message>
    <message>
        <source>Breaks taken</source>
        <translation>Pauses faites</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pauses sautées</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Temps d&apos;absence</translation>
    </message>
</context>
<context>
    <name>tarvolin::TodayPanel</name>
    <message>
        <source>Full round</source>
        <translation>Circuit complet</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <extracomment>Drawn in capitals above today&apos;s figures.</extracomment>
        <translation>À suivre&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 breaks</source>
        <extracomment>%1 is the number of breaks, drawn bold.</extracomment>
        <translation>
            <numerusform>%1 pause</numerusform>
            <numerusform>%1 pauses</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal smashed 🎉</source>
        <translation>Objectif pulvérisé 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%1 to go · ~%2 breaks</source>
        <extracomment>%1 reps still to do, %2 breaks at the usual reps per break.</extracomment>
        <translation>
            <numerusform>Encore %1 · ~%2 pause</numerusform>
            <numerusform>Encore %1 · ~%2 pauses</numerusform>
        </translation>
    </message>
    <message>
        <source>Full-round mode: every break is all %1, in this order.</source>
        <translation>Mode circuit complet&#xa0;: à chaque pause, tous les exercices (%1), dans cet ordre.</translation>
    </message>
    <message>
        <source>Each break rotates %1. Click one to make it next.</source>
        <extracomment>%1 is the rotation, the exercises joined by arrows.</extracomment>
        <translation>Rotation à chaque pause&#xa0;: %1. Cliquez sur un exercice pour qu&apos;il soit le prochain.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Log a set now</source>
        <translation>Noter une série maintenant</translation>
    </message>
    <message numerus="yes">
        <source>/ %1 reps</source>
        <translation>
            <numerusform>/ %1 répétition</numerusform>
            <numerusform>/ %1 répétitions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps</source>
        <translation>
            <numerusform>%1 sur %2 répétition</numerusform>
            <numerusform>%1 sur %2 répétitions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>%1 sur %2 répétition aujourd&apos;hui</numerusform>
            <numerusform>%1 sur %2 répétitions aujourd&apos;hui</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
</context>
<context>
    <name>tarvolin::Weekday</name>
    <message>
        <source>Mon</source>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>whole name, read out</comment>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>whole name, read out</comment>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>whole name, read out</comment>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>whole name, read out</comment>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>whole name, read out</comment>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>whole name, read out</comment>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>whole name, read out</comment>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day and a time to come: &quot;Mon 08:00&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
