<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>tarvolin::AddExerciseRow</name>
    <message>
        <source>Add your own, e.g. Dumbbell rows</source>
        <translation>Aggiungi, es. Rematore con manubrio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Fewer reps for the new exercise</source>
        <translation>Meno ripetizioni per il nuovo esercizio</translation>
    </message>
    <message>
        <source>More reps for the new exercise</source>
        <translation>Più ripetizioni per il nuovo esercizio</translation>
    </message>
    <message>
        <source>Reps per break</source>
        <translation>Ripetizioni per pausa</translation>
    </message>
    <message>
        <source>That&apos;s the maximum of %1. Remove one to add another.</source>
        <translation>Massimo raggiunto (%1). Rimuovine uno per aggiungerne un altro.</translation>
    </message>
    <message>
        <source>%1 is already in your list.</source>
        <translation>%1 è già nel tuo elenco.</translation>
    </message>
    <message>
        <source>New exercise</source>
        <translation>Nuovo esercizio</translation>
    </message>
</context>
<context>
    <name>tarvolin::AppDelegate</name>
    <message>
        <source>There is no tray here to keep Tarvolin in. To see today&apos;s reps in the top bar, turn on Tarvolin&apos;s GNOME Shell extension in the Extensions app, or with: gnome-extensions enable tarvolin@tarvolin.org</source>
        <translation>Qui non c&apos;è un&apos;area di notifica in cui tenere Tarvolin. Per vedere le ripetizioni di oggi nella barra superiore, attiva l&apos;estensione di GNOME Shell di Tarvolin nell&apos;app Estensioni, oppure con: gnome-extensions enable tarvolin@tarvolin.org</translation>
    </message>
    <message>
        <source>The folder to share the day through</source>
        <translation>La cartella con cui condividere la giornata</translation>
    </message>
</context>
<context>
    <name>tarvolin::BreakDots</name>
    <message numerus="yes">
        <source>%1 of the last %2 breaks done</source>
        <translation>
            <numerusform>%1 di %2 pausa completata</numerusform>
            <numerusform>%1 delle ultime %2 pause completate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::Buddy</name>
    <message>
        <source>Keep it up</source>
        <translation>Continua così</translation>
    </message>
    <message>
        <source>You skipped the last one</source>
        <translation>Hai saltato l&apos;ultima</translation>
    </message>
</context>
<context>
    <name>tarvolin::CommandLine</name>
    <message>
        <source>a running copy holds the session bus name but did not answer</source>
        <translation>un&apos;istanza in esecuzione occupa il nome sul bus di sessione ma non ha risposto</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Print today&apos;s figures on one line and exit (read from data.json).</source>
        <translation>Stampa i dati di oggi su una riga ed esce (letti da data.json).</translation>
    </message>
    <message>
        <source>With --status: print them as a JSON object.</source>
        <translation>Con --status: le stampa come oggetto JSON.</translation>
    </message>
    <message>
        <source>Exercise breaks when you come back to your desk.

Without options it starts Tarvolin, or brings the running copy&apos;s window forward.
--log-now, --pause, --resume and --show ask the running copy, starting it
first if none runs.</source>
        <translation>Pause attive quando torni alla scrivania.

Senza opzioni avvia Tarvolin o porta in primo piano la finestra dell&apos;istanza in esecuzione.
--log-now, --pause, --resume e --show si rivolgono all&apos;istanza in esecuzione e la
avviano prima se non ce n&apos;è nessuna.</translation>
    </message>
    <message>
        <source>Ask for a set of the next exercise now.</source>
        <translation>Chiede subito una serie del prossimo esercizio.</translation>
    </message>
    <message>
        <source>Pause reminders.</source>
        <translation>Sospende i promemoria.</translation>
    </message>
    <message>
        <source>Resume reminders.</source>
        <translation>Riprende i promemoria.</translation>
    </message>
    <message>
        <source>Show the main window.</source>
        <translation>Mostra la finestra principale.</translation>
    </message>
    <message>
        <source>Usage: tarvolin [options]</source>
        <translation>Uso: tarvolin [opzioni]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show and --status at a time</source>
        <translation type="vanished">una sola opzione alla volta tra --log-now, --pause, --resume, --show e --status</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json va usato con --status</translation>
    </message>
    <message>
        <source>%1 (see tarvolin --help)</source>
        <translation>%1 (vedi tarvolin --help)</translation>
    </message>
    <message>
        <source>Write every day&apos;s figures as CSV or JSON and exit (read from data.json).</source>
        <translation>Scrive i dati di ogni giorno in CSV o JSON ed esce (letti da data.json).</translation>
    </message>
    <message>
        <source>Write today&apos;s log as CSV or JSON and exit.</source>
        <translation>Scrive il registro di oggi in CSV o JSON ed esce.</translation>
    </message>
    <message>
        <source>%1 takes csv or json, not &apos;%2&apos;</source>
        <translation>%1 accetta csv o json, non «%2»</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --status and --export at a time</source>
        <translation type="vanished">una sola opzione alla volta tra --log-now, --pause, --resume, --show, --status e --export</translation>
    </message>
    <message>
        <source>Pause reminders for a while: 30m, 1h, 1h30m (up to 24h).</source>
        <translation>Sospende i promemoria per un po&apos;: 30m, 1h, 1h30m (fino a 24h).</translation>
    </message>
    <message>
        <source>Pause reminders until a time of day (HH:MM), or tomorrow.</source>
        <translation>Sospende i promemoria fino a un&apos;ora del giorno (HH:MM) o fino a domani (tomorrow).</translation>
    </message>
    <message>
        <source>--pause-for takes a duration from 1m to 24h, such as 30m, 1h or 1h30m</source>
        <translation>--pause-for accetta una durata da 1m a 24h, come 30m, 1h o 1h30m</translation>
    </message>
    <message>
        <source>--pause-until takes a time of day as HH:MM, or tomorrow</source>
        <translation>--pause-until accetta un orario nel formato HH:MM, o tomorrow</translation>
    </message>
    <message>
        <source>Share the day with your other computers through a folder a sync service keeps alike, or stop: off.</source>
        <translation>Condividi la giornata con gli altri tuoi computer tramite una cartella che un servizio di sincronizzazione mantiene uguale, oppure smetti: off.</translation>
    </message>
    <message>
        <source>--sync-folder takes a folder that is there, or off</source>
        <translation>--sync-folder vuole una cartella esistente, oppure off</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --sync-folder, --status and --export at a time</source>
        <translation>una sola tra --log-now, --pause, --resume, --show, --sync-folder, --status ed --export alla volta</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardHeader</name>
    <message>
        <source>Paused</source>
        <translation>Sospeso</translation>
    </message>
    <message>
        <source>Away · %1</source>
        <translation>Assente · %1</translation>
    </message>
    <message>
        <source>At desk · idle %1</source>
        <translation>Presente · inattivo da %1</translation>
    </message>
    <message>
        <source>Step away, come back stronger.</source>
        <translation>Allontanati un po&apos; e torna più forte.</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Sospeso fino alle %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardView</name>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Esci da Tarvolin</translation>
    </message>
</context>
<context>
    <name>tarvolin::DayColumn</name>
    <message>
        <source>%1 percent of goal</source>
        <translation>%1 per cento dell&apos;obiettivo</translation>
    </message>
    <message>
        <source>no record</source>
        <translation>nessun dato</translation>
    </message>
    <message>
        <source>rest day</source>
        <translation>giorno di riposo</translation>
    </message>
    <message>
        <source>Rest</source>
        <extracomment>A day off without a record in the week strip, instead of its percentage.</extracomment>
        <translation>Riposo</translation>
    </message>
</context>
<context>
    <name>tarvolin::Display</name>
    <message>
        <source>no display to show a window on: start it from a desktop session, or set DISPLAY (for example under Xvfb: xvfb-run ./scripts/run-app.sh)</source>
        <translation>nessuno schermo su cui mostrare una finestra: avvialo da una sessione grafica o imposta DISPLAY (per esempio con Xvfb: xvfb-run ./scripts/run-app.sh)</translation>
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
        <translation>Trazioni</translation>
    </message>
    <message>
        <source>Press-ups</source>
        <translation>Flessioni</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Dip</translation>
    </message>
    <message>
        <source>Squats</source>
        <translation>Squat</translation>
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
            <numerusform>%1 serie · saltate: %2</numerusform>
            <numerusform>%1 serie · saltate: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 reps, %3</source>
        <translation>
            <numerusform>%1: %2 ripetizione, %3</numerusform>
            <numerusform>%1: %2 ripetizioni, %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseCard</name>
    <message>
        <source>By exercise</source>
        <translation>Per esercizio</translation>
    </message>
    <message>
        <source>Today&apos;s reps for each exercise, with sets done and skipped.</source>
        <translation>Ripetizioni di oggi per esercizio, con le serie fatte e saltate.</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseChip</name>
    <message>
        <source>Next</source>
        <extracomment>The badge on the exercise that comes next.</extracomment>
        <translation>Prossimo</translation>
    </message>
    <message>
        <source>%1, %2 reps today, next</source>
        <translation>%1, %2 ripetizioni oggi, prossimo</translation>
    </message>
    <message>
        <source>%1, %2 reps today</source>
        <translation>%1, %2 ripetizioni oggi</translation>
    </message>
    <message>
        <source>Make %1 next</source>
        <translation>Imposta %1 come prossimo esercizio</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseEditor</name>
    <message>
        <source>Exercises · order &amp; reps per break</source>
        <translation>Esercizi · ordine e ripetizioni per pausa</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Trascina per riordinare</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Trascina per riordinare</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move it</source>
        <translation>Si sposta con Alt+Su e Alt+Giù</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Sposta %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Remove %1 from the rotation</source>
        <translation>Rimuovi %1 dalla rotazione</translation>
    </message>
    <message>
        <source>Keep at least one exercise</source>
        <translation>Deve restare almeno un esercizio</translation>
    </message>
</context>
<context>
    <name>tarvolin::HeroPanel</name>
    <message>
        <source>Last 10 breaks</source>
        <translation>Ultime 10 pause</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>%1 di %2 ripetizione oggi</numerusform>
            <numerusform>%1 di %2 ripetizioni oggi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::LogPanel</name>
    <message>
        <source>%1 · away %2</source>
        <translation>%1 · assenza di %2</translation>
    </message>
    <message>
        <source>%1 · logged manually</source>
        <translation>%1 · registrazione manuale</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Reps, then the exercise: &quot;12 press-ups&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation>Serie saltata: %1</translation>
    </message>
    <message>
        <source>No breaks yet. Get up, walk past the bar, come back.</source>
        <translation>Ancora nessuna pausa. Alzati, passa davanti alla sbarra e torna.</translation>
    </message>
    <message>
        <source>Today&apos;s log</source>
        <translation>Registro di oggi</translation>
    </message>
    <message>
        <source>Reset day</source>
        <translation>Azzera la giornata</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <extracomment>A log entry from another of the user&apos;s computers, named after it: &quot;10:00 · away 15 min · on laptop&quot;.</extracomment>
        <translation>%1 · su %2</translation>
    </message>
</context>
<context>
    <name>tarvolin::MainWindow</name>
    <message>
        <source>About Tarvolin</source>
        <translation>Informazioni su Tarvolin</translation>
    </message>
    <message>
        <source>Tarvolin %1
Step away, come back stronger.</source>
        <translation>Tarvolin %1
Allontanati un po&apos; e torna più forte.</translation>
    </message>
    <message>
        <source>Hide Tarvolin</source>
        <translation>Nascondi Tarvolin</translation>
    </message>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Esci da Tarvolin</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>tarvolin::NoticeCard</name>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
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
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
</context>
<context>
    <name>tarvolin::ProgressRing</name>
    <message>
        <source>of goal</source>
        <translation>dell&apos;obiettivo</translation>
    </message>
    <message>
        <source>%1 percent of today&apos;s goal</source>
        <translation>%1 per cento dell&apos;obiettivo di oggi</translation>
    </message>
</context>
<context>
    <name>tarvolin::PromptPanel</name>
    <message>
        <source>Tarvolin — break</source>
        <extracomment>The prompt window&apos;s title: what the window switcher and a screen reader announce.</extracomment>
        <translation>Tarvolin — pausa</translation>
    </message>
</context>
<context>
    <name>tarvolin::PromptView</name>
    <message>
        <source>Fewer reps</source>
        <translation>Meno ripetizioni</translation>
    </message>
    <message>
        <source>More reps</source>
        <translation>Più ripetizioni</translation>
    </message>
    <message>
        <source>Swap exercise</source>
        <translation>Cambia esercizio</translation>
    </message>
    <message>
        <source>Skip this one</source>
        <translation>Salta questa volta</translation>
    </message>
    <message>
        <source>Full round</source>
        <translation>Giro completo</translation>
    </message>
    <message>
        <source>Every exercise before you sit back down.</source>
        <translation>Tutti gli esercizi prima di tornare a sederti.</translation>
    </message>
    <message>
        <source>Skip this round</source>
        <translation>Salta questo giro</translation>
    </message>
    <message>
        <source>Welcome back · away %1</source>
        <extracomment>The caption over the prompt, drawn in capitals; %1 is a time such as &quot;12 min&quot;.</extracomment>
        <translation>Rieccoti · assente da %1</translation>
    </message>
    <message>
        <source>Log a set</source>
        <translation>Registra una serie</translation>
    </message>
    <message>
        <source>Before you sit back down.</source>
        <translation>Prima di tornare a sederti.</translation>
    </message>
    <message>
        <source>Nice. How many?</source>
        <translation>Ottimo. Quante?</translation>
    </message>
    <message>
        <source>Done — log %1</source>
        <translation>Fatto — registra %1</translation>
    </message>
    <message>
        <source>Mark %1 as not done</source>
        <translation type="vanished">Segna %1 come non fatto</translation>
    </message>
    <message>
        <source>Mark %1 as done</source>
        <translation>Segna %1 come fatto</translation>
    </message>
    <message>
        <source>Fewer %1</source>
        <translation>Meno %1</translation>
    </message>
    <message>
        <source>More %1</source>
        <translation>Più %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message numerus="yes">
        <source>Done — log round (%1 reps)</source>
        <translation>
            <numerusform>Fatto — registra il giro (%1 rip.)</numerusform>
            <numerusform>Fatto — registra il giro (%1 rip.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::RecentBreaks</name>
    <message>
        <source>No breaks yet today.</source>
        <translation>Ancora nessuna pausa oggi.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fatta</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltata</translation>
    </message>
</context>
<context>
    <name>tarvolin::RemovedSection</name>
    <message>
        <source>Removed · click to add back</source>
        <translation>Rimossi · fai clic per riaggiungerli</translation>
    </message>
    <message>
        <source>Add %1 back to the rotation</source>
        <translation>Rimetti %1 nella rotazione</translation>
    </message>
</context>
<context>
    <name>tarvolin::RhythmRows</name>
    <message>
        <source>Active from</source>
        <translation>Attivo dalle</translation>
    </message>
    <message>
        <source>Active until</source>
        <translation>Attivo fino alle</translation>
    </message>
    <message>
        <source>Rest days keep my streak</source>
        <translation>I giorni di riposo mantengono la mia serie</translation>
    </message>
    <message>
        <source>A day off below the goal does not end the streak</source>
        <translation>Un giorno libero sotto l&apos;obiettivo non interrompe la serie</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Giorni lavorativi</translation>
    </message>
    <message>
        <source>Days off raise no prompt</source>
        <translation>Nei giorni liberi nessun promemoria</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dalle</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Active hours</source>
        <translation>Orario attivo</translation>
    </message>
    <message>
        <source>When breaks are asked for; the same time twice: all day</source>
        <translation>Quando vengono chieste le pause; due volte la stessa ora: tutto il giorno</translation>
    </message>
</context>
<context>
    <name>tarvolin::SettingsPanel</name>
    <message numerus="yes">
        <source>All %1 every break</source>
        <translation>
            <numerusform>%1 esercizio a ogni pausa</numerusform>
            <numerusform>Tutti i %1 esercizi a ogni pausa</numerusform>
        </translation>
    </message>
    <message>
        <source>Away after</source>
        <translation>Assente dopo</translation>
    </message>
    <message>
        <source>Minutes with no keyboard or mouse</source>
        <translation>Minuti senza usare tastiera o mouse</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Obiettivo giornaliero</translation>
    </message>
    <message>
        <source>Total reps, all exercises</source>
        <translation>Ripetizioni totali, tutti gli esercizi</translation>
    </message>
    <message>
        <source>Do a full round of every exercise each time you come back</source>
        <translation>Fai un giro completo di tutti gli esercizi ogni volta che torni</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Sospendi i promemoria</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Test it: simulate stepping away</source>
        <translation>Prova: simula un&apos;assenza</translation>
    </message>
</context>
<context>
    <name>tarvolin::Spoken</name>
    <message>
        <source>, then </source>
        <extracomment>Read between two exercises of the rotation, for the arrow drawn there.</extracomment>
        <translation>, poi </translation>
    </message>
    <message>
        <source>about </source>
        <extracomment>Read for the tilde before an estimate, as in &quot;~11 breaks&quot;.</extracomment>
        <translation>circa </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatsView</name>
    <message>
        <source>Goal smashed.</source>
        <translation>Obiettivo superato.</translation>
    </message>
    <message>
        <source>Great rhythm.</source>
        <translation>Ottimo ritmo.</translation>
    </message>
    <message>
        <source>Keep it rolling.</source>
        <translation>Non fermarti.</translation>
    </message>
    <message>
        <source>Warming up.</source>
        <translation>Riscaldamento in corso.</translation>
    </message>
    <message>
        <source>Fresh start.</source>
        <translation>Si riparte da zero.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Hit your goal to start a streak</source>
        <translation>Raggiungi l&apos;obiettivo per iniziare una striscia</translation>
    </message>
    <message>
        <source>1 day on goal</source>
        <translation>1 giorno con obiettivo raggiunto</translation>
    </message>
    <message numerus="yes">
        <source>%1 days in a row on goal</source>
        <translation>
            <numerusform>%1 giorno con obiettivo raggiunto</numerusform>
            <numerusform>%1 giorni di fila con obiettivo raggiunto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusItem</name>
    <message>
        <source>Tarvolin — paused</source>
        <translation>Tarvolin — sospeso</translation>
    </message>
    <message>
        <source>Tarvolin — next up: %1</source>
        <translation>Tarvolin — prossimo: %1</translation>
    </message>
    <message>
        <source>Break held: in a call</source>
        <translation>Pausa rinviata: in chiamata</translation>
    </message>
    <message>
        <source>Break held: presenting</source>
        <translation>Pausa rinviata: presentazione</translation>
    </message>
    <message>
        <source>Break held: Do Not Disturb</source>
        <translation>Pausa rinviata: Non disturbare</translation>
    </message>
    <message numerus="yes">
        <source>Today: %1 / %2 reps</source>
        <translation>
            <numerusform>Oggi: %1 / %2 ripetizione</numerusform>
            <numerusform>Oggi: %1 / %2 ripetizioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Next up: %1 (%2)</source>
        <translation>Prossimo: %1 (%2)</translation>
    </message>
    <message>
        <source>Open Tarvolin</source>
        <translation>Apri Tarvolin</translation>
    </message>
    <message>
        <source>Log a set now…</source>
        <translation>Registra una serie ora…</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Riprendi i promemoria</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Sospendi i promemoria</translation>
    </message>
    <message>
        <source>Hold breaks during calls and Do Not Disturb</source>
        <translation>Rinvia le pause durante chiamate e Non disturbare</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Tarvolin — paused until %1</source>
        <translation>Tarvolin — sospeso fino alle %1</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Sospeso fino alle %1</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>Sospendi per 1 ora</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Sospendi fino a domani</translation>
    </message>
    <message>
        <source>Tarvolin — resting until %1</source>
        <translation>Tarvolin — a riposo fino a %1</translation>
    </message>
    <message>
        <source>Tarvolin — resting</source>
        <translation>Tarvolin — a riposo</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>A riposo</translation>
    </message>
    <message>
        <source>Resting until %1</source>
        <translation>A riposo fino a %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusReport</name>
    <message>
        <source>cannot tell where data.json is: no home folder</source>
        <translation>impossibile trovare data.json: nessuna cartella home</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: not a Tarvolin document</source>
        <translation>impossibile leggere %1: non è un documento di Tarvolin</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>sospeso</translation>
    </message>
    <message>
        <source>%1/%2 reps · next up: %3</source>
        <translation>%1/%2 ripetizioni · prossimo: %3</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>sospeso fino alle %1</translation>
    </message>
    <message>
        <source>resting until %1</source>
        <translation>a riposo fino a %1</translation>
    </message>
    <message>
        <source>resting</source>
        <translation>a riposo</translation>
    </message>
</context>
<context>
    <name>tarvolin::StepperRow</name>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuisci %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumenta %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::SyncRows</name>
    <message>
        <source>This computer&apos;s name</source>
        <translation>Nome di questo computer</translation>
    </message>
    <message>
        <source>Share my day with my other computers</source>
        <translation>Condividi la mia giornata con gli altri miei computer</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Scegli un&apos;altra cartella…</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Questo computer</translation>
    </message>
    <message>
        <source>Through a folder a sync service keeps alike, such as Syncthing or Nextcloud</source>
        <translation>Tramite una cartella che un servizio di sincronizzazione mantiene uguale, come Syncthing o Nextcloud</translation>
    </message>
    <message>
        <source>%1 is not there: waiting for it</source>
        <translation>%1 non c&apos;è: in attesa</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabBar</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistiche</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabButton</name>
    <message>
        <source>%1 tab</source>
        <translation>Scheda %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::TileSet</name>
    <message>
        <source>Reps today</source>
        <translation>Ripetizioni oggi</translation>
    </message>
    <message>
        <source>Breaks taken</source>
        <translation>Pause fatte</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltate</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Tempo di assenza</translation>
    </message>
</context>
<context>
    <name>tarvolin::TodayPanel</name>
    <message>
        <source>Full round</source>
        <translation>Giro completo</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <extracomment>Drawn in capitals above today&apos;s figures.</extracomment>
        <translation>Prossimo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 breaks</source>
        <extracomment>%1 is the number of breaks, drawn bold.</extracomment>
        <translation>
            <numerusform>%1 pausa</numerusform>
            <numerusform>%1 pause</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal smashed 🎉</source>
        <translation>Obiettivo superato 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%1 to go · ~%2 breaks</source>
        <extracomment>%1 reps still to do, %2 breaks at the usual reps per break.</extracomment>
        <translation>
            <numerusform>Mancano %1 · ~%2 pausa</numerusform>
            <numerusform>Mancano %1 · ~%2 pause</numerusform>
        </translation>
    </message>
    <message>
        <source>Full-round mode: every break is all %1, in this order.</source>
        <translation>Modalità giro completo: a ogni pausa tutti gli esercizi (%1), in quest&apos;ordine.</translation>
    </message>
    <message>
        <source>Each break rotates %1. Click one to make it next.</source>
        <extracomment>%1 is the rotation, the exercises joined by arrows.</extracomment>
        <translation>Le pause seguono la rotazione: %1. Fai clic su un esercizio per renderlo il prossimo.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Log a set now</source>
        <translation>Registra una serie ora</translation>
    </message>
    <message numerus="yes">
        <source>/ %1 reps</source>
        <translation>
            <numerusform>/ %1 ripetizione</numerusform>
            <numerusform>/ %1 ripetizioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps</source>
        <translation>
            <numerusform>%1 di %2 ripetizione</numerusform>
            <numerusform>%1 di %2 ripetizioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>%1 di %2 ripetizione oggi</numerusform>
            <numerusform>%1 di %2 ripetizioni oggi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
</context>
<context>
    <name>tarvolin::Weekday</name>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>whole name, read out</comment>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>whole name, read out</comment>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>whole name, read out</comment>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>whole name, read out</comment>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>whole name, read out</comment>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>whole name, read out</comment>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>whole name, read out</comment>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day and a time to come: &quot;Mon 08:00&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
