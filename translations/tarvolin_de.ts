<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>tarvolin::AddExerciseRow</name>
    <message>
        <source>Add your own, e.g. Dumbbell rows</source>
        <translation>Eigene hinzufügen, z. B. Kurzhantelrudern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Fewer reps for the new exercise</source>
        <translation>Weniger Wiederholungen für die neue Übung</translation>
    </message>
    <message>
        <source>More reps for the new exercise</source>
        <translation>Mehr Wiederholungen für die neue Übung</translation>
    </message>
    <message>
        <source>Reps per break</source>
        <translation>Wiederholungen pro Pause</translation>
    </message>
    <message>
        <source>That&apos;s the maximum of %1. Remove one to add another.</source>
        <translation>Maximum von %1 erreicht. Zum Hinzufügen erst eine Übung entfernen.</translation>
    </message>
    <message>
        <source>%1 is already in your list.</source>
        <translation>%1 ist bereits in deiner Liste.</translation>
    </message>
    <message>
        <source>New exercise</source>
        <translation>Neue Übung</translation>
    </message>
</context>
<context>
    <name>tarvolin::AppDelegate</name>
    <message>
        <source>There is no tray here to keep Tarvolin in. To see today&apos;s reps in the top bar, turn on Tarvolin&apos;s GNOME Shell extension in the Extensions app, or with: gnome-extensions enable tarvolin@tarvolin.org</source>
        <translation>Hier gibt es keinen Infobereich, in dem Tarvolin bleiben kann. Um die heutigen Wiederholungen in der oberen Leiste zu sehen, schalte die GNOME-Shell-Erweiterung von Tarvolin in der Anwendung „Erweiterungen“ ein oder führe aus: gnome-extensions enable tarvolin@tarvolin.org</translation>
    </message>
    <message>
        <source>The folder to share the day through</source>
        <translation>Der Ordner, über den der Tag geteilt wird</translation>
    </message>
</context>
<context>
    <name>tarvolin::BreakDots</name>
    <message numerus="yes">
        <source>%1 of the last %2 breaks done</source>
        <translation>
            <numerusform>%1 von %2 Pause erledigt</numerusform>
            <numerusform>%1 der letzten %2 Pausen erledigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::Buddy</name>
    <message>
        <source>Keep it up</source>
        <translation>Weiter so</translation>
    </message>
    <message>
        <source>You skipped the last one</source>
        <translation>Letzte Pause übersprungen</translation>
    </message>
</context>
<context>
    <name>tarvolin::CommandLine</name>
    <message>
        <source>a running copy holds the session bus name but did not answer</source>
        <translation>eine laufende Instanz belegt den Namen auf dem Sitzungsbus, hat aber nicht geantwortet</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Print today&apos;s figures on one line and exit (read from data.json).</source>
        <translation>Die Zahlen von heute in einer Zeile ausgeben und beenden (aus data.json gelesen).</translation>
    </message>
    <message>
        <source>With --status: print them as a JSON object.</source>
        <translation>Mit --status: als JSON-Objekt ausgeben.</translation>
    </message>
    <message>
        <source>Exercise breaks when you come back to your desk.

Without options it starts Tarvolin, or brings the running copy&apos;s window forward.
--log-now, --pause, --resume and --show ask the running copy, starting it
first if none runs.</source>
        <translation>Bewegungspausen, wenn du an den Schreibtisch zurückkommst.

Ohne Optionen wird Tarvolin gestartet oder das Fenster der laufenden Instanz nach vorn geholt.
--log-now, --pause, --resume und --show wenden sich an die laufende Instanz und
starten sie zuerst, wenn keine läuft.</translation>
    </message>
    <message>
        <source>Ask for a set of the next exercise now.</source>
        <translation>Jetzt nach einem Satz der nächsten Übung fragen.</translation>
    </message>
    <message>
        <source>Pause reminders.</source>
        <translation>Erinnerungen anhalten.</translation>
    </message>
    <message>
        <source>Resume reminders.</source>
        <translation>Erinnerungen fortsetzen.</translation>
    </message>
    <message>
        <source>Show the main window.</source>
        <translation>Das Hauptfenster anzeigen.</translation>
    </message>
    <message>
        <source>Usage: tarvolin [options]</source>
        <translation>Aufruf: tarvolin [Optionen]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show and --status at a time</source>
        <translation type="vanished">nur eine von --log-now, --pause, --resume, --show und --status auf einmal</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json gehört zu --status</translation>
    </message>
    <message>
        <source>%1 (see tarvolin --help)</source>
        <translation>%1 (siehe tarvolin --help)</translation>
    </message>
    <message>
        <source>Write every day&apos;s figures as CSV or JSON and exit (read from data.json).</source>
        <translation>Die Zahlen jedes Tages als CSV oder JSON ausgeben und beenden (aus data.json gelesen).</translation>
    </message>
    <message>
        <source>Write today&apos;s log as CSV or JSON and exit.</source>
        <translation>Das heutige Protokoll als CSV oder JSON ausgeben und beenden.</translation>
    </message>
    <message>
        <source>%1 takes csv or json, not &apos;%2&apos;</source>
        <translation>%1 erwartet csv oder json, nicht „%2“</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --status and --export at a time</source>
        <translation type="vanished">nur eine von --log-now, --pause, --resume, --show, --status oder --export zugleich</translation>
    </message>
    <message>
        <source>Pause reminders for a while: 30m, 1h, 1h30m (up to 24h).</source>
        <translation>Erinnerungen eine Weile anhalten: 30m, 1h, 1h30m (bis 24h).</translation>
    </message>
    <message>
        <source>Pause reminders until a time of day (HH:MM), or tomorrow.</source>
        <translation>Erinnerungen bis zu einer Uhrzeit (HH:MM) oder bis morgen (tomorrow) anhalten.</translation>
    </message>
    <message>
        <source>--pause-for takes a duration from 1m to 24h, such as 30m, 1h or 1h30m</source>
        <translation>--pause-for erwartet eine Dauer von 1m bis 24h, etwa 30m, 1h oder 1h30m</translation>
    </message>
    <message>
        <source>--pause-until takes a time of day as HH:MM, or tomorrow</source>
        <translation>--pause-until erwartet eine Uhrzeit als HH:MM oder tomorrow</translation>
    </message>
    <message>
        <source>Share the day with your other computers through a folder a sync service keeps alike, or stop: off.</source>
        <translation>Den Tag mit deinen anderen Computern über einen Ordner teilen, den ein Sync-Dienst abgleicht, oder damit aufhören: off.</translation>
    </message>
    <message>
        <source>--sync-folder takes a folder that is there, or off</source>
        <translation>--sync-folder braucht einen vorhandenen Ordner oder off</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --sync-folder, --status and --export at a time</source>
        <translation>nur eine von --log-now, --pause, --resume, --show, --sync-folder, --status und --export auf einmal</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardHeader</name>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Away · %1</source>
        <translation>Abwesend · %1</translation>
    </message>
    <message>
        <source>At desk · idle %1</source>
        <translation>Am Platz · %1 inaktiv</translation>
    </message>
    <message>
        <source>Step away, come back stronger.</source>
        <translation>Kurz weg, stärker zurück.</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Angehalten bis %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardView</name>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Tarvolin beenden</translation>
    </message>
</context>
<context>
    <name>tarvolin::DayColumn</name>
    <message>
        <source>%1 percent of goal</source>
        <translation>%1 Prozent des Ziels</translation>
    </message>
    <message>
        <source>no record</source>
        <translation>keine Einträge</translation>
    </message>
    <message>
        <source>rest day</source>
        <translation>Ruhetag</translation>
    </message>
    <message>
        <source>Rest</source>
        <extracomment>A day off without a record in the week strip, instead of its percentage.</extracomment>
        <translation>Frei</translation>
    </message>
</context>
<context>
    <name>tarvolin::Display</name>
    <message>
        <source>no display to show a window on: start it from a desktop session, or set DISPLAY (for example under Xvfb: xvfb-run ./scripts/run-app.sh)</source>
        <translation>keine Anzeige, auf der ein Fenster erscheinen kann: starte es aus einer Desktop-Sitzung oder setze DISPLAY (zum Beispiel unter Xvfb: xvfb-run ./scripts/run-app.sh)</translation>
    </message>
</context>
<context>
    <name>tarvolin::Duration</name>
    <message>
        <source>%1h %2m</source>
        <extracomment>Hours and minutes, as short as the status pill and the log need them.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>tarvolin::Exercise</name>
    <message>
        <source>Pull-ups</source>
        <translation>Klimmzüge</translation>
    </message>
    <message>
        <source>Press-ups</source>
        <translation>Liegestütze</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Dips</translation>
    </message>
    <message>
        <source>Squats</source>
        <translation>Kniebeugen</translation>
    </message>
    <message>
        <source>lower case</source>
        <extracomment>Translate as &quot;lower case&quot; if an exercise&apos;s name is written in lower case inside a sentence in this language (as in English), as anything else (say &quot;as written&quot;) if names keep their capital letters there (as German nouns do).</extracomment>
        <translation>as written</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseBarRow</name>
    <message numerus="yes">
        <source>%1 sets · %2 skipped</source>
        <extracomment>%1 sets done and %2 skipped, e.g. &quot;2 sets · 1 skipped&quot;; the plural follows the sets.</extracomment>
        <translation>
            <numerusform>%1 Satz · %2 übersprungen</numerusform>
            <numerusform>%1 Sätze · %2 übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 reps, %3</source>
        <translation>
            <numerusform>%1: %2 Wiederholung, %3</numerusform>
            <numerusform>%1: %2 Wiederholungen, %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseCard</name>
    <message>
        <source>By exercise</source>
        <translation>Je Übung</translation>
    </message>
    <message>
        <source>Today&apos;s reps for each exercise, with sets done and skipped.</source>
        <translation>Heutige Wiederholungen je Übung, mit erledigten und übersprungenen Sätzen.</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseChip</name>
    <message>
        <source>Next</source>
        <extracomment>The badge on the exercise that comes next.</extracomment>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>%1, %2 reps today, next</source>
        <translation>%1, heute %2 Wiederholungen, als Nächstes</translation>
    </message>
    <message>
        <source>%1, %2 reps today</source>
        <translation>%1, heute %2 Wiederholungen</translation>
    </message>
    <message>
        <source>Make %1 next</source>
        <translation>%1 als nächste Übung wählen</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseEditor</name>
    <message>
        <source>Exercises · order &amp; reps per break</source>
        <translation>Übungen · Reihenfolge &amp; Wiederholungen pro Pause</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Zum Umsortieren ziehen</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Zum Umsortieren ziehen</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move it</source>
        <translation>Mit Alt+Hoch und Alt+Runter verschieben</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Remove %1 from the rotation</source>
        <translation>%1 aus der Reihenfolge entfernen</translation>
    </message>
    <message>
        <source>Keep at least one exercise</source>
        <translation>Mindestens eine Übung muss bleiben</translation>
    </message>
</context>
<context>
    <name>tarvolin::HeroPanel</name>
    <message>
        <source>Last 10 breaks</source>
        <translation>Letzte 10 Pausen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>Heute %1 von %2 Wiederholungen</numerusform>
            <numerusform>Heute %1 von %2 Wiederholungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::LogPanel</name>
    <message>
        <source>%1 · away %2</source>
        <translation>%1 · %2 abwesend</translation>
    </message>
    <message>
        <source>%1 · logged manually</source>
        <translation>%1 · manuell eingetragen</translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation>%1 übersprungen</translation>
    </message>
    <message>
        <source>No breaks yet. Get up, walk past the bar, come back.</source>
        <translation>Noch keine Pausen. Aufstehen, kurz weggehen, zurückkommen.</translation>
    </message>
    <message>
        <source>Today&apos;s log</source>
        <translation>Heutiges Protokoll</translation>
    </message>
    <message>
        <source>Reset day</source>
        <translation>Tag zurücksetzen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Reps, then the exercise: &quot;12 press-ups&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <extracomment>A log entry from another of the user&apos;s computers, named after it: &quot;10:00 · away 15 min · on laptop&quot;.</extracomment>
        <translation>%1 · auf %2</translation>
    </message>
</context>
<context>
    <name>tarvolin::MainWindow</name>
    <message>
        <source>About Tarvolin</source>
        <translation>Über Tarvolin</translation>
    </message>
    <message>
        <source>Tarvolin %1
Step away, come back stronger.</source>
        <translation>Tarvolin %1
Kurz weg, stärker zurück.</translation>
    </message>
    <message>
        <source>Hide Tarvolin</source>
        <translation>Tarvolin ausblenden</translation>
    </message>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Tarvolin beenden</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>tarvolin::NoticeCard</name>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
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
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>tarvolin::ProgressRing</name>
    <message>
        <source>of goal</source>
        <translation>vom Ziel</translation>
    </message>
    <message>
        <source>%1 percent of today&apos;s goal</source>
        <translation>%1 Prozent des Tagesziels</translation>
    </message>
</context>
<context>
    <name>tarvolin::PromptPanel</name>
    <message>
        <source>Tarvolin — break</source>
        <extracomment>The prompt window&apos;s title: what the window switcher and a screen reader announce.</extracomment>
        <translation>Tarvolin — Pause</translation>
    </message>
</context>
<context>
    <name>tarvolin::PromptView</name>
    <message>
        <source>Fewer reps</source>
        <translation>Weniger Wiederholungen</translation>
    </message>
    <message>
        <source>More reps</source>
        <translation>Mehr Wiederholungen</translation>
    </message>
    <message>
        <source>Swap exercise</source>
        <translation>Übung tauschen</translation>
    </message>
    <message>
        <source>Skip this one</source>
        <translation>Diesmal überspringen</translation>
    </message>
    <message>
        <source>Full round</source>
        <translation>Volle Runde</translation>
    </message>
    <message>
        <source>Every exercise before you sit back down.</source>
        <translation>Alle Übungen, bevor du dich wieder setzt.</translation>
    </message>
    <message>
        <source>Skip this round</source>
        <translation>Diese Runde überspringen</translation>
    </message>
    <message>
        <source>Welcome back · away %1</source>
        <extracomment>The caption over the prompt, drawn in capitals; %1 is a time such as &quot;12 min&quot;.</extracomment>
        <translation>Willkommen zurück · %1 abwesend</translation>
    </message>
    <message>
        <source>Log a set</source>
        <translation>Satz eintragen</translation>
    </message>
    <message>
        <source>Before you sit back down.</source>
        <translation>Bevor du dich wieder setzt.</translation>
    </message>
    <message>
        <source>Nice. How many?</source>
        <translation>Super. Wie viele?</translation>
    </message>
    <message>
        <source>Done — log %1</source>
        <translation>Fertig — %1 eintragen</translation>
    </message>
    <message>
        <source>Mark %1 as not done</source>
        <translation type="vanished">%1 als nicht erledigt markieren</translation>
    </message>
    <message>
        <source>Mark %1 as done</source>
        <translation>%1 als erledigt markieren</translation>
    </message>
    <message>
        <source>Fewer %1</source>
        <translation>Weniger %1</translation>
    </message>
    <message>
        <source>More %1</source>
        <translation>Mehr %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message numerus="yes">
        <source>Done — log round (%1 reps)</source>
        <translation>
            <numerusform>Fertig — Runde eintragen (%1)</numerusform>
            <numerusform>Fertig — Runde eintragen (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::RecentBreaks</name>
    <message>
        <source>No breaks yet today.</source>
        <translation>Heute noch keine Pausen.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
</context>
<context>
    <name>tarvolin::RemovedSection</name>
    <message>
        <source>Removed · click to add back</source>
        <translation>Entfernt · zum Zurückholen klicken</translation>
    </message>
    <message>
        <source>Add %1 back to the rotation</source>
        <translation>%1 wieder in die Reihenfolge aufnehmen</translation>
    </message>
</context>
<context>
    <name>tarvolin::RhythmRows</name>
    <message>
        <source>Active from</source>
        <translation>Aktiv ab</translation>
    </message>
    <message>
        <source>Active until</source>
        <translation>Aktiv bis</translation>
    </message>
    <message>
        <source>Rest days keep my streak</source>
        <translation>Ruhetage halten meine Serie</translation>
    </message>
    <message>
        <source>A day off below the goal does not end the streak</source>
        <translation>Ein freier Tag unter dem Ziel beendet die Serie nicht</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Days off raise no prompt</source>
        <translation>An freien Tagen kommt keine Pause</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Active hours</source>
        <translation>Aktive Stunden</translation>
    </message>
    <message>
        <source>When breaks are asked for; the same time twice: all day</source>
        <translation>Wann um Pausen gebeten wird; zweimal dieselbe Zeit: ganzer Tag</translation>
    </message>
</context>
<context>
    <name>tarvolin::SettingsPanel</name>
    <message numerus="yes">
        <source>All %1 every break</source>
        <translation>
            <numerusform>%1 Übung in jeder Pause</numerusform>
            <numerusform>Alle %1 in jeder Pause</numerusform>
        </translation>
    </message>
    <message>
        <source>Away after</source>
        <translation>Abwesend nach</translation>
    </message>
    <message>
        <source>Minutes with no keyboard or mouse</source>
        <translation>Minuten ohne Tastatur- oder Mauseingabe</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message>
        <source>Total reps, all exercises</source>
        <translation>Wiederholungen gesamt, alle Übungen</translation>
    </message>
    <message>
        <source>Do a full round of every exercise each time you come back</source>
        <translation>Bei jeder Rückkehr eine volle Runde aller Übungen</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Erinnerungen anhalten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Test it: simulate stepping away</source>
        <translation>Testen: Abwesenheit simulieren</translation>
    </message>
</context>
<context>
    <name>tarvolin::Spoken</name>
    <message>
        <source>, then </source>
        <extracomment>Read between two exercises of the rotation, for the arrow drawn there.</extracomment>
        <translation>, dann </translation>
    </message>
    <message>
        <source>about </source>
        <extracomment>Read for the tilde before an estimate, as in &quot;~11 breaks&quot;.</extracomment>
        <translation>etwa </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatsView</name>
    <message>
        <source>Goal smashed.</source>
        <translation>Ziel geknackt.</translation>
    </message>
    <message>
        <source>Great rhythm.</source>
        <translation>Toller Rhythmus.</translation>
    </message>
    <message>
        <source>Keep it rolling.</source>
        <translation>Schön in Schwung bleiben.</translation>
    </message>
    <message>
        <source>Warming up.</source>
        <translation>Aufwärmphase.</translation>
    </message>
    <message>
        <source>Fresh start.</source>
        <translation>Alles auf Anfang.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Hit your goal to start a streak</source>
        <translation>Ziel erreichen, um eine Serie zu starten</translation>
    </message>
    <message>
        <source>1 day on goal</source>
        <translation>Ziel an 1 Tag erreicht</translation>
    </message>
    <message numerus="yes">
        <source>%1 days in a row on goal</source>
        <translation>
            <numerusform>Ziel an %1 Tag in Folge erreicht</numerusform>
            <numerusform>Ziel an %1 Tagen in Folge erreicht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusItem</name>
    <message>
        <source>Tarvolin — paused</source>
        <translation>Tarvolin — angehalten</translation>
    </message>
    <message>
        <source>Tarvolin — next up: %1</source>
        <translation>Tarvolin — als Nächstes: %1</translation>
    </message>
    <message>
        <source>Break held: in a call</source>
        <translation>Pause aufgeschoben: Anruf</translation>
    </message>
    <message>
        <source>Break held: presenting</source>
        <translation>Pause aufgeschoben: Präsentation</translation>
    </message>
    <message>
        <source>Break held: Do Not Disturb</source>
        <translation>Pause aufgeschoben: Nicht stören</translation>
    </message>
    <message numerus="yes">
        <source>Today: %1 / %2 reps</source>
        <translation>
            <numerusform>Heute: %1 / %2 Wiederholungen</numerusform>
            <numerusform>Heute: %1 / %2 Wiederholungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Next up: %1 (%2)</source>
        <translation>Als Nächstes: %1 (%2)</translation>
    </message>
    <message>
        <source>Open Tarvolin</source>
        <translation>Tarvolin öffnen</translation>
    </message>
    <message>
        <source>Log a set now…</source>
        <translation>Jetzt einen Satz eintragen …</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Erinnerungen fortsetzen</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Erinnerungen anhalten</translation>
    </message>
    <message>
        <source>Hold breaks during calls and Do Not Disturb</source>
        <translation>Pausen bei Anrufen und „Nicht stören“ aufschieben</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tarvolin — paused until %1</source>
        <translation>Tarvolin — angehalten bis %1</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Angehalten bis %1</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>1 Stunde anhalten</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Bis morgen anhalten</translation>
    </message>
    <message>
        <source>Tarvolin — resting until %1</source>
        <translation>Tarvolin — ruht bis %1</translation>
    </message>
    <message>
        <source>Tarvolin — resting</source>
        <translation>Tarvolin — ruht</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>Ruht</translation>
    </message>
    <message>
        <source>Resting until %1</source>
        <translation>Ruht bis %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusReport</name>
    <message>
        <source>%1/%2 reps · next up: %3</source>
        <translation>%1/%2 Wiederholungen · als Nächstes: %3</translation>
    </message>
    <message>
        <source>cannot tell where data.json is: no home folder</source>
        <translation>Ort von data.json unbekannt: kein persönlicher Ordner</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: not a Tarvolin document</source>
        <translation>%1 kann nicht gelesen werden: kein Tarvolin-Dokument</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>angehalten bis %1</translation>
    </message>
    <message>
        <source>resting until %1</source>
        <translation>ruht bis %1</translation>
    </message>
    <message>
        <source>resting</source>
        <translation>ruht</translation>
    </message>
</context>
<context>
    <name>tarvolin::StepperRow</name>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 erhöhen</translation>
    </message>
</context>
<context>
    <name>tarvolin::SyncRows</name>
    <message>
        <source>This computer&apos;s name</source>
        <translation>Name dieses Computers</translation>
    </message>
    <message>
        <source>Share my day with my other computers</source>
        <translation>Meinen Tag mit meinen anderen Computern teilen</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Anderen Ordner wählen…</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>Through a folder a sync service keeps alike, such as Syncthing or Nextcloud</source>
        <translation>Über einen Ordner, den ein Sync-Dienst abgleicht, etwa Syncthing oder Nextcloud</translation>
    </message>
    <message>
        <source>%1 is not there: waiting for it</source>
        <translation>%1 ist nicht da: es wird darauf gewartet</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabBar</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabButton</name>
    <message>
        <source>%1 tab</source>
        <translation>Reiter %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::TileSet</name>
    <message>
        <source>Reps today</source>
        <translation>Wiederholungen heute</translation>
    </message>
    <message>
        <source>Breaks taken</source>
        <translation>Pausen gemacht</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Abwesenheit</translation>
    </message>
</context>
<context>
    <name>tarvolin::TodayPanel</name>
    <message>
        <source>Full round</source>
        <translation>Volle Runde</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <extracomment>Drawn in capitals above today&apos;s figures.</extracomment>
        <translation>Als Nächstes: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 breaks</source>
        <extracomment>%1 is the number of breaks, drawn bold.</extracomment>
        <translation>
            <numerusform>%1 Pause</numerusform>
            <numerusform>%1 Pausen</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal smashed 🎉</source>
        <translation>Ziel geknackt 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%1 to go · ~%2 breaks</source>
        <extracomment>%1 reps still to do, %2 breaks at the usual reps per break.</extracomment>
        <translation>
            <numerusform>Noch %1 · ~%2 Pause</numerusform>
            <numerusform>Noch %1 · ~%2 Pausen</numerusform>
        </translation>
    </message>
    <message>
        <source>Full-round mode: every break is all %1, in this order.</source>
        <translation>Volle Runde: In jeder Pause alle %1, in dieser Reihenfolge.</translation>
    </message>
    <message>
        <source>Each break rotates %1. Click one to make it next.</source>
        <extracomment>%1 is the rotation, the exercises joined by arrows.</extracomment>
        <translation>Die Pausen gehen reihum: %1. Eine Übung anklicken, um sie als nächste zu wählen.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Log a set now</source>
        <translation>Jetzt einen Satz eintragen</translation>
    </message>
    <message numerus="yes">
        <source>/ %1 reps</source>
        <translation>
            <numerusform>/ %1 Wiederholung</numerusform>
            <numerusform>/ %1 Wiederholungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps</source>
        <translation>
            <numerusform>%1 von %2 Wiederholungen</numerusform>
            <numerusform>%1 von %2 Wiederholungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>Heute %1 von %2 Wiederholungen</numerusform>
            <numerusform>Heute %1 von %2 Wiederholungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
</context>
<context>
    <name>tarvolin::Weekday</name>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>whole name, read out</comment>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>whole name, read out</comment>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>whole name, read out</comment>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>whole name, read out</comment>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>whole name, read out</comment>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>whole name, read out</comment>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>whole name, read out</comment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day and a time to come: &quot;Mon 08:00&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
