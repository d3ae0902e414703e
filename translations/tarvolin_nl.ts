<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>tarvolin::AddExerciseRow</name>
    <message>
        <source>Add your own, e.g. Dumbbell rows</source>
        <translation>Eigen oefening, bijv. Roeien met halters</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Fewer reps for the new exercise</source>
        <translation>Minder herhalingen voor de nieuwe oefening</translation>
    </message>
    <message>
        <source>More reps for the new exercise</source>
        <translation>Meer herhalingen voor de nieuwe oefening</translation>
    </message>
    <message>
        <source>Reps per break</source>
        <translation>Herhalingen per pauze</translation>
    </message>
    <message>
        <source>That&apos;s the maximum of %1. Remove one to add another.</source>
        <translation>Maximum van %1 bereikt. Verwijder er eerst een.</translation>
    </message>
    <message>
        <source>%1 is already in your list.</source>
        <translation>%1 staat al in je lijst.</translation>
    </message>
    <message>
        <source>New exercise</source>
        <translation>Nieuwe oefening</translation>
    </message>
</context>
<context>
    <name>tarvolin::AppDelegate</name>
    <message>
        <source>There is no tray here to keep Tarvolin in. To see today&apos;s reps in the top bar, turn on Tarvolin&apos;s GNOME Shell extension in the Extensions app, or with: gnome-extensions enable tarvolin@tarvolin.org</source>
        <translation>Er is hier geen systeemvak voor Tarvolin. Wil je de herhalingen van vandaag in de bovenbalk zien, zet dan de GNOME Shell-uitbreiding van Tarvolin aan in de app Uitbreidingen, of voer uit: gnome-extensions enable tarvolin@tarvolin.org</translation>
    </message>
    <message>
        <source>The folder to share the day through</source>
        <translation>De map waarmee de dag wordt gedeeld</translation>
    </message>
</context>
<context>
    <name>tarvolin::BreakDots</name>
    <message numerus="yes">
        <source>%1 of the last %2 breaks done</source>
        <translation>
            <numerusform>%1 van %2 pauze gedaan</numerusform>
            <numerusform>%1 van de laatste %2 pauzes gedaan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::Buddy</name>
    <message>
        <source>Keep it up</source>
        <translation>Ga zo door</translation>
    </message>
    <message>
        <source>You skipped the last one</source>
        <translation>Laatste pauze overgeslagen</translation>
    </message>
</context>
<context>
    <name>tarvolin::CommandLine</name>
    <message>
        <source>a running copy holds the session bus name but did not answer</source>
        <translation>een actief exemplaar bezet de naam op de sessiebus, maar antwoordde niet</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Print today&apos;s figures on one line and exit (read from data.json).</source>
        <translation>De cijfers van vandaag op één regel tonen en afsluiten (gelezen uit data.json).</translation>
    </message>
    <message>
        <source>With --status: print them as a JSON object.</source>
        <translation>Met --status: als JSON-object tonen.</translation>
    </message>
    <message>
        <source>Exercise breaks when you come back to your desk.

Without options it starts Tarvolin, or brings the running copy&apos;s window forward.
--log-now, --pause, --resume and --show ask the running copy, starting it
first if none runs.</source>
        <translation>Bewegingspauzes wanneer je terugkomt aan je bureau.

Zonder opties wordt Tarvolin gestart, of komt het venster van het actieve exemplaar naar voren.
--log-now, --pause, --resume en --show richten zich tot het actieve exemplaar en
starten het eerst als er geen draait.</translation>
    </message>
    <message>
        <source>Ask for a set of the next exercise now.</source>
        <translation>Nu om een set van de volgende oefening vragen.</translation>
    </message>
    <message>
        <source>Pause reminders.</source>
        <translation>Herinneringen pauzeren.</translation>
    </message>
    <message>
        <source>Resume reminders.</source>
        <translation>Herinneringen hervatten.</translation>
    </message>
    <message>
        <source>Show the main window.</source>
        <translation>Het hoofdvenster tonen.</translation>
    </message>
    <message>
        <source>Usage: tarvolin [options]</source>
        <translation>Gebruik: tarvolin [opties]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show and --status at a time</source>
        <translation type="vanished">slechts één van --log-now, --pause, --resume, --show en --status tegelijk</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json hoort bij --status</translation>
    </message>
    <message>
        <source>%1 (see tarvolin --help)</source>
        <translation>%1 (zie tarvolin --help)</translation>
    </message>
    <message>
        <source>Write every day&apos;s figures as CSV or JSON and exit (read from data.json).</source>
        <translation>De cijfers van elke dag als CSV of JSON uitvoeren en afsluiten (gelezen uit data.json).</translation>
    </message>
    <message>
        <source>Write today&apos;s log as CSV or JSON and exit.</source>
        <translation>Het logboek van vandaag als CSV of JSON uitvoeren en afsluiten.</translation>
    </message>
    <message>
        <source>%1 takes csv or json, not &apos;%2&apos;</source>
        <translation>%1 verwacht csv of json, niet ‘%2’</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --status and --export at a time</source>
        <translation type="vanished">slechts één van --log-now, --pause, --resume, --show, --status en --export tegelijk</translation>
    </message>
    <message>
        <source>Pause reminders for a while: 30m, 1h, 1h30m (up to 24h).</source>
        <translation>Herinneringen een tijdje pauzeren: 30m, 1h, 1h30m (tot 24h).</translation>
    </message>
    <message>
        <source>Pause reminders until a time of day (HH:MM), or tomorrow.</source>
        <translation>Herinneringen pauzeren tot een tijdstip (HH:MM), of tot morgen (tomorrow).</translation>
    </message>
    <message>
        <source>--pause-for takes a duration from 1m to 24h, such as 30m, 1h or 1h30m</source>
        <translation>--pause-for verwacht een duur van 1m tot 24h, zoals 30m, 1h of 1h30m</translation>
    </message>
    <message>
        <source>--pause-until takes a time of day as HH:MM, or tomorrow</source>
        <translation>--pause-until verwacht een tijdstip als HH:MM of tomorrow</translation>
    </message>
    <message>
        <source>Share the day with your other computers through a folder a sync service keeps alike, or stop: off.</source>
        <translation>Deel de dag met je andere computers via een map die een synchronisatiedienst gelijk houdt, of stop ermee: off.</translation>
    </message>
    <message>
        <source>--sync-folder takes a folder that is there, or off</source>
        <translation>--sync-folder vraagt een bestaande map, of off</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --sync-folder, --status and --export at a time</source>
        <translation>één van --log-now, --pause, --resume, --show, --sync-folder, --status en --export tegelijk</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardHeader</name>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Away · %1</source>
        <translation>Afwezig · %1</translation>
    </message>
    <message>
        <source>At desk · idle %1</source>
        <translation>Aanwezig · %1 inactief</translation>
    </message>
    <message>
        <source>Step away, come back stronger.</source>
        <translation>Even weg, sterker terug.</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Gepauzeerd tot %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardView</name>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Tarvolin afsluiten</translation>
    </message>
</context>
<context>
    <name>tarvolin::DayColumn</name>
    <message>
        <source>%1 percent of goal</source>
        <translation>%1 procent van het doel</translation>
    </message>
    <message>
        <source>no record</source>
        <translation>geen gegevens</translation>
    </message>
    <message>
        <source>rest day</source>
        <translation>rustdag</translation>
    </message>
    <message>
        <source>Rest</source>
        <extracomment>A day off without a record in the week strip, instead of its percentage.</extracomment>
        <translation>Vrij</translation>
    </message>
</context>
<context>
    <name>tarvolin::Display</name>
    <message>
        <source>no display to show a window on: start it from a desktop session, or set DISPLAY (for example under Xvfb: xvfb-run ./scripts/run-app.sh)</source>
        <translation>geen beeldscherm om een venster op te tonen: start het vanuit een bureaubladsessie of stel DISPLAY in (bijvoorbeeld onder Xvfb: xvfb-run ./scripts/run-app.sh)</translation>
    </message>
</context>
<context>
    <name>tarvolin::Duration</name>
    <message>
        <source>%1h %2m</source>
        <extracomment>Hours and minutes, as short as the status pill and the log need them.</extracomment>
        <translation>%1 u %2 min</translation>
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
        <translation>Optrekken</translation>
    </message>
    <message>
        <source>Press-ups</source>
        <translation>Opdrukken</translation>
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
            <numerusform>%1 set · %2 overgeslagen</numerusform>
            <numerusform>%1 sets · %2 overgeslagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 reps, %3</source>
        <translation>
            <numerusform>%1: %2 herhaling, %3</numerusform>
            <numerusform>%1: %2 herhalingen, %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseCard</name>
    <message>
        <source>By exercise</source>
        <translation>Per oefening</translation>
    </message>
    <message>
        <source>Today&apos;s reps for each exercise, with sets done and skipped.</source>
        <translation>Herhalingen van vandaag per oefening, met gedane en overgeslagen sets.</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseChip</name>
    <message>
        <source>Next</source>
        <extracomment>The badge on the exercise that comes next.</extracomment>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>%1, %2 reps today, next</source>
        <translation>%1, vandaag %2 herhalingen, volgende</translation>
    </message>
    <message>
        <source>%1, %2 reps today</source>
        <translation>%1, vandaag %2 herhalingen</translation>
    </message>
    <message>
        <source>Make %1 next</source>
        <translation>%1 als volgende kiezen</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseEditor</name>
    <message>
        <source>Exercises · order &amp; reps per break</source>
        <translation>Oefeningen · volgorde &amp; herhalingen per pauze</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Slepen om te herschikken</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Slepen om te herschikken</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move it</source>
        <translation>Verplaatsen met Alt+Omhoog en Alt+Omlaag</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verplaatsen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Remove %1 from the rotation</source>
        <translation>%1 uit de volgorde verwijderen</translation>
    </message>
    <message>
        <source>Keep at least one exercise</source>
        <translation>Er moet minstens één oefening blijven</translation>
    </message>
</context>
<context>
    <name>tarvolin::HeroPanel</name>
    <message>
        <source>Last 10 breaks</source>
        <translation>Laatste 10 pauzes</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>Vandaag %1 van %2 herhaling</numerusform>
            <numerusform>Vandaag %1 van %2 herhalingen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::LogPanel</name>
    <message>
        <source>%1 · away %2</source>
        <translation>%1 · %2 afwezig</translation>
    </message>
    <message>
        <source>%1 · logged manually</source>
        <translation>%1 · handmatig genoteerd</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Reps, then the exercise: &quot;12 press-ups&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation>Overgeslagen: %1</translation>
    </message>
    <message>
        <source>No breaks yet. Get up, walk past the bar, come back.</source>
        <translation>Nog geen pauzes. Sta op, loop langs de stang, kom terug.</translation>
    </message>
    <message>
        <source>Today&apos;s log</source>
        <translation>Logboek van vandaag</translation>
    </message>
    <message>
        <source>Reset day</source>
        <translation>Dag wissen</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <extracomment>A log entry from another of the user&apos;s computers, named after it: &quot;10:00 · away 15 min · on laptop&quot;.</extracomment>
        <translation>%1 · op %2</translation>
    </message>
</context>
<context>
    <name>tarvolin::MainWindow</name>
    <message>
        <source>About Tarvolin</source>
        <translation>Over Tarvolin</translation>
    </message>
    <message>
        <source>Tarvolin %1
Step away, come back stronger.</source>
        <translation>Tarvolin %1
Even weg, sterker terug.</translation>
    </message>
    <message>
        <source>Hide Tarvolin</source>
        <translation>Tarvolin verbergen</translation>
    </message>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Tarvolin afsluiten</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>tarvolin::NoticeCard</name>
    <message>
        <source>Got it</source>
        <translation>Begrepen</translation>
    </message>
</context>
<context>
    <name>tarvolin::Percent</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, &quot;8%&quot;: languages that set a space before the sign (German, French) write &quot;%1 %&quot; with a no-break space.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>tarvolin::PillSwitch</name>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
</context>
<context>
    <name>tarvolin::ProgressRing</name>
    <message>
        <source>of goal</source>
        <translation>van het doel</translation>
    </message>
    <message>
        <source>%1 percent of today&apos;s goal</source>
        <translation>%1 procent van het dagdoel</translation>
    </message>
</context>
<context>
    <name>tarvolin::PromptPanel</name>
    <message>
        <source>Tarvolin — break</source>
        <extracomment>The prompt window&apos;s title: what the window switcher and a screen reader announce.</extracomment>
        <translation>Tarvolin — pauze</translation>
    </message>
</context>
<context>
    <name>tarvolin::PromptView</name>
    <message>
        <source>Fewer reps</source>
        <translation>Minder herhalingen</translation>
    </message>
    <message>
        <source>More reps</source>
        <translation>Meer herhalingen</translation>
    </message>
    <message>
        <source>Swap exercise</source>
        <translation>Andere oefening</translation>
    </message>
    <message>
        <source>Skip this one</source>
        <translation>Deze overslaan</translation>
    </message>
    <message>
        <source>Full round</source>
        <translation>Volledige ronde</translation>
    </message>
    <message>
        <source>Every exercise before you sit back down.</source>
        <translation>Alle oefeningen voordat je weer gaat zitten.</translation>
    </message>
    <message>
        <source>Skip this round</source>
        <translation>Deze ronde overslaan</translation>
    </message>
    <message>
        <source>Welcome back · away %1</source>
        <extracomment>The caption over the prompt, drawn in capitals; %1 is a time such as &quot;12 min&quot;.</extracomment>
        <translation>Welkom terug · %1 afwezig</translation>
    </message>
    <message>
        <source>Log a set</source>
        <translation>Set noteren</translation>
    </message>
    <message>
        <source>Before you sit back down.</source>
        <translation>Voordat je weer gaat zitten.</translation>
    </message>
    <message>
        <source>Nice. How many?</source>
        <translation>Mooi. Hoeveel?</translation>
    </message>
    <message>
        <source>Done — log %1</source>
        <translation>Klaar — %1 noteren</translation>
    </message>
    <message>
        <source>Mark %1 as not done</source>
        <translation type="vanished">%1 als niet gedaan markeren</translation>
    </message>
    <message>
        <source>Mark %1 as done</source>
        <translation>%1 als gedaan markeren</translation>
    </message>
    <message>
        <source>Fewer %1</source>
        <translation>Minder %1</translation>
    </message>
    <message>
        <source>More %1</source>
        <translation>Meer %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message numerus="yes">
        <source>Done — log round (%1 reps)</source>
        <translation>
            <numerusform>Klaar — ronde noteren (%1 herh.)</numerusform>
            <numerusform>Klaar — ronde noteren (%1 herh.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::RecentBreaks</name>
    <message>
        <source>No breaks yet today.</source>
        <translation>Vandaag nog geen pauzes.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gedaan</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>overgeslagen</translation>
    </message>
</context>
<context>
    <name>tarvolin::RemovedSection</name>
    <message>
        <source>Removed · click to add back</source>
        <translation>Verwijderd · klik om terug te zetten</translation>
    </message>
    <message>
        <source>Add %1 back to the rotation</source>
        <translation>%1 weer in de volgorde opnemen</translation>
    </message>
</context>
<context>
    <name>tarvolin::RhythmRows</name>
    <message>
        <source>Active from</source>
        <translation>Actief vanaf</translation>
    </message>
    <message>
        <source>Active until</source>
        <translation>Actief tot</translation>
    </message>
    <message>
        <source>Rest days keep my streak</source>
        <translation>Rustdagen houden mijn reeks vast</translation>
    </message>
    <message>
        <source>A day off below the goal does not end the streak</source>
        <translation>Een vrije dag onder het doel breekt de reeks niet</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Werkdagen</translation>
    </message>
    <message>
        <source>Days off raise no prompt</source>
        <translation>Op vrije dagen geen pauzes</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Active hours</source>
        <translation>Actieve uren</translation>
    </message>
    <message>
        <source>When breaks are asked for; the same time twice: all day</source>
        <translation>Wanneer om pauzes wordt gevraagd; twee keer dezelfde tijd: de hele dag</translation>
    </message>
</context>
<context>
    <name>tarvolin::SettingsPanel</name>
    <message numerus="yes">
        <source>All %1 every break</source>
        <translation>
            <numerusform>%1 oefening bij elke pauze</numerusform>
            <numerusform>Alle %1 bij elke pauze</numerusform>
        </translation>
    </message>
    <message>
        <source>Away after</source>
        <translation>Afwezig na</translation>
    </message>
    <message>
        <source>Minutes with no keyboard or mouse</source>
        <translation>Minuten zonder toetsenbord of muis</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Dagdoel</translation>
    </message>
    <message>
        <source>Total reps, all exercises</source>
        <translation>Herhalingen in totaal, alle oefeningen</translation>
    </message>
    <message>
        <source>Do a full round of every exercise each time you come back</source>
        <translation>Bij elke terugkeer een volledige ronde van alle oefeningen</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Herinneringen pauzeren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Test it: simulate stepping away</source>
        <translation>Testen: afwezigheid nabootsen</translation>
    </message>
</context>
<context>
    <name>tarvolin::Spoken</name>
    <message>
        <source>, then </source>
        <extracomment>Read between two exercises of the rotation, for the arrow drawn there.</extracomment>
        <translation>, dan </translation>
    </message>
    <message>
        <source>about </source>
        <extracomment>Read for the tilde before an estimate, as in &quot;~11 breaks&quot;.</extracomment>
        <translation>ongeveer </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatsView</name>
    <message>
        <source>Goal smashed.</source>
        <translation>Doel gehaald.</translation>
    </message>
    <message>
        <source>Great rhythm.</source>
        <translation>Mooi ritme.</translation>
    </message>
    <message>
        <source>Keep it rolling.</source>
        <translation>Lekker bezig.</translation>
    </message>
    <message>
        <source>Warming up.</source>
        <translation>Aan het opwarmen.</translation>
    </message>
    <message>
        <source>Fresh start.</source>
        <translation>Frisse start.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Hit your goal to start a streak</source>
        <translation>Haal je doel om een reeks te beginnen</translation>
    </message>
    <message>
        <source>1 day on goal</source>
        <translation>Doel 1 dag gehaald</translation>
    </message>
    <message numerus="yes">
        <source>%1 days in a row on goal</source>
        <translation>
            <numerusform>Doel %1 dag op rij gehaald</numerusform>
            <numerusform>Doel %1 dagen op rij gehaald</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusItem</name>
    <message>
        <source>Tarvolin — paused</source>
        <translation>Tarvolin — gepauzeerd</translation>
    </message>
    <message>
        <source>Tarvolin — next up: %1</source>
        <translation>Tarvolin — volgende: %1</translation>
    </message>
    <message>
        <source>Break held: in a call</source>
        <translation>Pauze uitgesteld: in gesprek</translation>
    </message>
    <message>
        <source>Break held: presenting</source>
        <translation>Pauze uitgesteld: presentatie</translation>
    </message>
    <message>
        <source>Break held: Do Not Disturb</source>
        <translation>Pauze uitgesteld: Niet storen</translation>
    </message>
    <message numerus="yes">
        <source>Today: %1 / %2 reps</source>
        <translation>
            <numerusform>Vandaag: %1 / %2 herhaling</numerusform>
            <numerusform>Vandaag: %1 / %2 herhalingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Next up: %1 (%2)</source>
        <translation>Volgende: %1 (%2)</translation>
    </message>
    <message>
        <source>Open Tarvolin</source>
        <translation>Tarvolin openen</translation>
    </message>
    <message>
        <source>Log a set now…</source>
        <translation>Nu een set noteren…</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Herinneringen hervatten</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Herinneringen pauzeren</translation>
    </message>
    <message>
        <source>Hold breaks during calls and Do Not Disturb</source>
        <translation>Pauzes uitstellen tijdens gesprekken en bij Niet storen</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Tarvolin — paused until %1</source>
        <translation>Tarvolin — gepauzeerd tot %1</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Gepauzeerd tot %1</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>1 uur pauzeren</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Pauzeren tot morgen</translation>
    </message>
    <message>
        <source>Tarvolin — resting until %1</source>
        <translation>Tarvolin — rust tot %1</translation>
    </message>
    <message>
        <source>Tarvolin — resting</source>
        <translation>Tarvolin — rust</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>Rust</translation>
    </message>
    <message>
        <source>Resting until %1</source>
        <translation>Rust tot %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusReport</name>
    <message>
        <source>cannot tell where data.json is: no home folder</source>
        <translation>kan data.json niet vinden: geen persoonlijke map</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>cannot read %1: not a Tarvolin document</source>
        <translation>kan %1 niet lezen: geen Tarvolin-document</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>gepauzeerd</translation>
    </message>
    <message>
        <source>%1/%2 reps · next up: %3</source>
        <translation>%1/%2 herhalingen · volgende: %3</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>gepauzeerd tot %1</translation>
    </message>
    <message>
        <source>resting until %1</source>
        <translation>rust tot %1</translation>
    </message>
    <message>
        <source>resting</source>
        <translation>rust</translation>
    </message>
</context>
<context>
    <name>tarvolin::StepperRow</name>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verlagen</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 verhogen</translation>
    </message>
</context>
<context>
    <name>tarvolin::SyncRows</name>
    <message>
        <source>This computer&apos;s name</source>
        <translation>Naam van deze computer</translation>
    </message>
    <message>
        <source>Share my day with my other computers</source>
        <translation>Mijn dag delen met mijn andere computers</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Andere map kiezen…</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Deze computer</translation>
    </message>
    <message>
        <source>Through a folder a sync service keeps alike, such as Syncthing or Nextcloud</source>
        <translation>Via een map die een synchronisatiedienst gelijk houdt, zoals Syncthing of Nextcloud</translation>
    </message>
    <message>
        <source>%1 is not there: waiting for it</source>
        <translation>%1 is er niet: er wordt op gewacht</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabBar</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistieken</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabButton</name>
    <message>
        <source>%1 tab</source>
        <translation>Tabblad %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::TileSet</name>
    <message>
        <source>Reps today</source>
        <translation>Herhalingen vandaag</translation>
    </message>
    <message>
        <source>Breaks taken</source>
        <translation>Genomen pauzes</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Afwezigheid</translation>
    </message>
</context>
<context>
    <name>tarvolin::TodayPanel</name>
    <message>
        <source>Full round</source>
        <translation>Volledige ronde</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <extracomment>Drawn in capitals above today&apos;s figures.</extracomment>
        <translation>Volgende: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 breaks</source>
        <extracomment>%1 is the number of breaks, drawn bold.</extracomment>
        <translation>
            <numerusform>%1 pauze</numerusform>
            <numerusform>%1 pauzes</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal smashed 🎉</source>
        <translation>Doel gehaald 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%1 to go · ~%2 breaks</source>
        <extracomment>%1 reps still to do, %2 breaks at the usual reps per break.</extracomment>
        <translation>
            <numerusform>Nog %1 · ~%2 pauze</numerusform>
            <numerusform>Nog %1 · ~%2 pauzes</numerusform>
        </translation>
    </message>
    <message>
        <source>Full-round mode: every break is all %1, in this order.</source>
        <translation>Volledige ronde: elke pauze alle %1, in deze volgorde.</translation>
    </message>
    <message>
        <source>Each break rotates %1. Click one to make it next.</source>
        <extracomment>%1 is the rotation, the exercises joined by arrows.</extracomment>
        <translation>De pauzes wisselen af: %1. Klik op een oefening om die als volgende te kiezen.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Log a set now</source>
        <translation>Nu een set noteren</translation>
    </message>
    <message numerus="yes">
        <source>/ %1 reps</source>
        <translation>
            <numerusform>/ %1 herhaling</numerusform>
            <numerusform>/ %1 herhalingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps</source>
        <translation>
            <numerusform>%1 van %2 herhaling</numerusform>
            <numerusform>%1 van %2 herhalingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>Vandaag %1 van %2 herhaling</numerusform>
            <numerusform>Vandaag %1 van %2 herhalingen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
</context>
<context>
    <name>tarvolin::Weekday</name>
    <message>
        <source>Mon</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>whole name, read out</comment>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>whole name, read out</comment>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>whole name, read out</comment>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>whole name, read out</comment>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>whole name, read out</comment>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>whole name, read out</comment>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>whole name, read out</comment>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day and a time to come: &quot;Mon 08:00&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
