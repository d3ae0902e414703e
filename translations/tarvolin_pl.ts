<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>tarvolin::AddExerciseRow</name>
    <message>
        <source>Add your own, e.g. Dumbbell rows</source>
        <translation>Dodaj własne, np. Wiosłowanie hantlami</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Fewer reps for the new exercise</source>
        <translation>Mniej powtórzeń dla nowego ćwiczenia</translation>
    </message>
    <message>
        <source>More reps for the new exercise</source>
        <translation>Więcej powtórzeń dla nowego ćwiczenia</translation>
    </message>
    <message>
        <source>Reps per break</source>
        <translation>Powtórzenia na przerwę</translation>
    </message>
    <message>
        <source>That&apos;s the maximum of %1. Remove one to add another.</source>
        <translation>Maksymalna liczba ćwiczeń to %1. Usuń jedno, aby dodać kolejne.</translation>
    </message>
    <message>
        <source>%1 is already in your list.</source>
        <translation>Ćwiczenie „%1” jest już na liście.</translation>
    </message>
    <message>
        <source>New exercise</source>
        <translation>Nowe ćwiczenie</translation>
    </message>
</context>
<context>
    <name>tarvolin::AppDelegate</name>
    <message>
        <source>There is no tray here to keep Tarvolin in. To see today&apos;s reps in the top bar, turn on Tarvolin&apos;s GNOME Shell extension in the Extensions app, or with: gnome-extensions enable tarvolin@tarvolin.org</source>
        <translation>Nie ma tu zasobnika, w którym mógłby pozostać Tarvolin. Aby widzieć dzisiejsze powtórzenia na górnym pasku, włącz rozszerzenie GNOME Shell Tarvolina w aplikacji Rozszerzenia albo poleceniem: gnome-extensions enable tarvolin@tarvolin.org</translation>
    </message>
    <message>
        <source>The folder to share the day through</source>
        <translation>Folder, przez który udostępniać dzień</translation>
    </message>
</context>
<context>
    <name>tarvolin::BreakDots</name>
    <message numerus="yes">
        <source>%1 of the last %2 breaks done</source>
        <translation>
            <numerusform>Zrobiono %1 z %2 przerwy</numerusform>
            <numerusform>Zrobiono %1 z ostatnich %2 przerw</numerusform>
            <numerusform>Zrobiono %1 z ostatnich %2 przerw</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::Buddy</name>
    <message>
        <source>Keep it up</source>
        <translation>Tak trzymaj</translation>
    </message>
    <message>
        <source>You skipped the last one</source>
        <translation>Ostatnia przerwa pominięta</translation>
    </message>
</context>
<context>
    <name>tarvolin::CommandLine</name>
    <message>
        <source>a running copy holds the session bus name but did not answer</source>
        <translation>działająca instancja zajmuje nazwę na magistrali sesji, ale nie odpowiedziała</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Print today&apos;s figures on one line and exit (read from data.json).</source>
        <translation>Wypisuje dzisiejsze wyniki w jednym wierszu i kończy działanie (odczyt z data.json).</translation>
    </message>
    <message>
        <source>With --status: print them as a JSON object.</source>
        <translation>Z --status: wypisuje je jako obiekt JSON.</translation>
    </message>
    <message>
        <source>Exercise breaks when you come back to your desk.

Without options it starts Tarvolin, or brings the running copy&apos;s window forward.
--log-now, --pause, --resume and --show ask the running copy, starting it
first if none runs.</source>
        <translation>Przerwy na ćwiczenia po powrocie do biurka.

Bez opcji uruchamia Tarvolin lub przenosi na wierzch okno działającej instancji.
--log-now, --pause, --resume i --show zwracają się do działającej instancji,
a jeśli żadna nie działa, najpierw ją uruchamiają.</translation>
    </message>
    <message>
        <source>Ask for a set of the next exercise now.</source>
        <translation>Prosi teraz o serię następnego ćwiczenia.</translation>
    </message>
    <message>
        <source>Pause reminders.</source>
        <translation>Wstrzymuje przypomnienia.</translation>
    </message>
    <message>
        <source>Resume reminders.</source>
        <translation>Wznawia przypomnienia.</translation>
    </message>
    <message>
        <source>Show the main window.</source>
        <translation>Wyświetla główne okno.</translation>
    </message>
    <message>
        <source>Usage: tarvolin [options]</source>
        <translation>Użycie: tarvolin [opcje]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show and --status at a time</source>
        <translation type="vanished">naraz tylko jedna z opcji --log-now, --pause, --resume, --show i --status</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json działa tylko z --status</translation>
    </message>
    <message>
        <source>%1 (see tarvolin --help)</source>
        <translation>%1 (zobacz tarvolin --help)</translation>
    </message>
    <message>
        <source>Write every day&apos;s figures as CSV or JSON and exit (read from data.json).</source>
        <translation>Wypisuje dane z każdego dnia jako CSV lub JSON i kończy działanie (odczyt z data.json).</translation>
    </message>
    <message>
        <source>Write today&apos;s log as CSV or JSON and exit.</source>
        <translation>Wypisuje dzisiejszy dziennik jako CSV lub JSON i kończy działanie.</translation>
    </message>
    <message>
        <source>%1 takes csv or json, not &apos;%2&apos;</source>
        <translation>%1 przyjmuje csv lub json, a nie „%2”</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --status and --export at a time</source>
        <translation type="vanished">tylko jedna z opcji --log-now, --pause, --resume, --show, --status i --export naraz</translation>
    </message>
    <message>
        <source>Pause reminders for a while: 30m, 1h, 1h30m (up to 24h).</source>
        <translation>Wstrzymuje przypomnienia na chwilę: 30m, 1h, 1h30m (do 24h).</translation>
    </message>
    <message>
        <source>Pause reminders until a time of day (HH:MM), or tomorrow.</source>
        <translation>Wstrzymuje przypomnienia do danej godziny (HH:MM) lub do jutra (tomorrow).</translation>
    </message>
    <message>
        <source>--pause-for takes a duration from 1m to 24h, such as 30m, 1h or 1h30m</source>
        <translation>--pause-for przyjmuje czas od 1m do 24h, np. 30m, 1h lub 1h30m</translation>
    </message>
    <message>
        <source>--pause-until takes a time of day as HH:MM, or tomorrow</source>
        <translation>--pause-until przyjmuje godzinę w postaci HH:MM lub tomorrow</translation>
    </message>
    <message>
        <source>Share the day with your other computers through a folder a sync service keeps alike, or stop: off.</source>
        <translation>Udostępniaj dzień innym swoim komputerom przez folder, który usługa synchronizacji utrzymuje w zgodności, albo przestań: off.</translation>
    </message>
    <message>
        <source>--sync-folder takes a folder that is there, or off</source>
        <translation>--sync-folder wymaga istniejącego folderu albo off</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --sync-folder, --status and --export at a time</source>
        <translation>tylko jedna z opcji --log-now, --pause, --resume, --show, --sync-folder, --status i --export naraz</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardHeader</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymane</translation>
    </message>
    <message>
        <source>Away · %1</source>
        <translation>Nieobecność · %1</translation>
    </message>
    <message>
        <source>At desk · idle %1</source>
        <translation>Przy biurku · bezczynność %1</translation>
    </message>
    <message>
        <source>Step away, come back stronger.</source>
        <translation>Wstań na chwilę, wróć z nową siłą.</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Wstrzymane do %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardView</name>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Zakończ Tarvolin</translation>
    </message>
</context>
<context>
    <name>tarvolin::DayColumn</name>
    <message>
        <source>%1 percent of goal</source>
        <translation>%1 procent celu</translation>
    </message>
    <message>
        <source>no record</source>
        <translation>brak danych</translation>
    </message>
    <message>
        <source>rest day</source>
        <translation>dzień wolny</translation>
    </message>
    <message>
        <source>Rest</source>
        <extracomment>A day off without a record in the week strip, instead of its percentage.</extracomment>
        <translation>Wolne</translation>
    </message>
</context>
<context>
    <name>tarvolin::Display</name>
    <message>
        <source>no display to show a window on: start it from a desktop session, or set DISPLAY (for example under Xvfb: xvfb-run ./scripts/run-app.sh)</source>
        <translation>brak ekranu, na którym można wyświetlić okno: uruchom program z sesji pulpitu lub ustaw DISPLAY (na przykład pod Xvfb: xvfb-run ./scripts/run-app.sh)</translation>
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
        <translation>Podciąganie</translation>
    </message>
    <message>
        <source>Press-ups</source>
        <translation>Pompki</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Dipy</translation>
    </message>
    <message>
        <source>Squats</source>
        <translation>Przysiady</translation>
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
            <numerusform>%1 seria · pominięto %2</numerusform>
            <numerusform>%1 serie · pominięto %2</numerusform>
            <numerusform>%1 serii · pominięto %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 reps, %3</source>
        <translation>
            <numerusform>%1: %2 powtórzenie, %3</numerusform>
            <numerusform>%1: %2 powtórzenia, %3</numerusform>
            <numerusform>%1: %2 powtórzeń, %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseCard</name>
    <message>
        <source>By exercise</source>
        <translation>Według ćwiczeń</translation>
    </message>
    <message>
        <source>Today&apos;s reps for each exercise, with sets done and skipped.</source>
        <translation>Dzisiejsze powtórzenia w każdym ćwiczeniu oraz serie zrobione i pominięte.</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseChip</name>
    <message>
        <source>Next</source>
        <extracomment>The badge on the exercise that comes next.</extracomment>
        <translation>Następne</translation>
    </message>
    <message>
        <source>%1, %2 reps today, next</source>
        <translation>%1, dziś powtórzeń: %2, następne</translation>
    </message>
    <message>
        <source>%1, %2 reps today</source>
        <translation>%1, dziś powtórzeń: %2</translation>
    </message>
    <message>
        <source>Make %1 next</source>
        <translation>Ustaw „%1” jako następne</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseEditor</name>
    <message>
        <source>Exercises · order &amp; reps per break</source>
        <translation>Ćwiczenia · kolejność i powtórzenia na przerwę</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Przeciągnij, aby przestawić</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Przeciągnij, aby przestawić</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move it</source>
        <translation>Przenoszenie: Alt+Góra i Alt+Dół</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Przenieś „%1”</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Usuń „%1”</translation>
    </message>
    <message>
        <source>Remove %1 from the rotation</source>
        <translation>Usuń „%1” z cyklu</translation>
    </message>
    <message>
        <source>Keep at least one exercise</source>
        <translation>Musi zostać co najmniej jedno ćwiczenie</translation>
    </message>
</context>
<context>
    <name>tarvolin::HeroPanel</name>
    <message>
        <source>Last 10 breaks</source>
        <translation>Ostatnie 10 przerw</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>Dziś %1 z %2 powtórzenia</numerusform>
            <numerusform>Dziś %1 z %2 powtórzeń</numerusform>
            <numerusform>Dziś %1 z %2 powtórzeń</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::LogPanel</name>
    <message>
        <source>%1 · away %2</source>
        <translation>%1 · nieobecność %2</translation>
    </message>
    <message>
        <source>%1 · logged manually</source>
        <translation>%1 · zapisano ręcznie</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Reps, then the exercise: &quot;12 press-ups&quot;.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation>Pominięto: %1</translation>
    </message>
    <message>
        <source>No breaks yet. Get up, walk past the bar, come back.</source>
        <translation>Jeszcze bez przerw. Wstań, przejdź się obok drążka i wróć.</translation>
    </message>
    <message>
        <source>Today&apos;s log</source>
        <translation>Dzisiejszy dziennik</translation>
    </message>
    <message>
        <source>Reset day</source>
        <translation>Wyzeruj dzień</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <extracomment>A log entry from another of the user&apos;s computers, named after it: &quot;10:00 · away 15 min · on laptop&quot;.</extracomment>
        <translation>%1 · na %2</translation>
    </message>
</context>
<context>
    <name>tarvolin::MainWindow</name>
    <message>
        <source>About Tarvolin</source>
        <translation>O programie Tarvolin</translation>
    </message>
    <message>
        <source>Tarvolin %1
Step away, come back stronger.</source>
        <translation>Tarvolin %1
Wstań na chwilę, wróć z nową siłą.</translation>
    </message>
    <message>
        <source>Hide Tarvolin</source>
        <translation>Ukryj Tarvolin</translation>
    </message>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Zakończ Tarvolin</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Zminimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>tarvolin::NoticeCard</name>
    <message>
        <source>Got it</source>
        <translation>Rozumiem</translation>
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
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>tarvolin::ProgressRing</name>
    <message>
        <source>of goal</source>
        <translation>celu</translation>
    </message>
    <message>
        <source>%1 percent of today&apos;s goal</source>
        <translation>%1 procent dzisiejszego celu</translation>
    </message>
</context>
<context>
    <name>tarvolin::PromptPanel</name>
    <message>
        <source>Tarvolin — break</source>
        <extracomment>The prompt window&apos;s title: what the window switcher and a screen reader announce.</extracomment>
        <translation>Tarvolin — przerwa</translation>
    </message>
</context>
<context>
    <name>tarvolin::PromptView</name>
    <message>
        <source>Fewer reps</source>
        <translation>Mniej powtórzeń</translation>
    </message>
    <message>
        <source>More reps</source>
        <translation>Więcej powtórzeń</translation>
    </message>
    <message>
        <source>Swap exercise</source>
        <translation>Zmień ćwiczenie</translation>
    </message>
    <message>
        <source>Skip this one</source>
        <translation>Pomiń tym razem</translation>
    </message>
    <message>
        <source>Full round</source>
        <translation>Pełna runda</translation>
    </message>
    <message>
        <source>Every exercise before you sit back down.</source>
        <translation>Wszystkie ćwiczenia, zanim znów usiądziesz.</translation>
    </message>
    <message>
        <source>Skip this round</source>
        <translation>Pomiń tę rundę</translation>
    </message>
    <message>
        <source>Welcome back · away %1</source>
        <extracomment>The caption over the prompt, drawn in capitals; %1 is a time such as &quot;12 min&quot;.</extracomment>
        <translation>Witaj z powrotem · nieobecność %1</translation>
    </message>
    <message>
        <source>Log a set</source>
        <translation>Zapisz serię</translation>
    </message>
    <message>
        <source>Before you sit back down.</source>
        <translation>Zanim znów usiądziesz.</translation>
    </message>
    <message>
        <source>Nice. How many?</source>
        <translation>Super. Ile?</translation>
    </message>
    <message>
        <source>Done — log %1</source>
        <translation>Gotowe — zapisz %1</translation>
    </message>
    <message>
        <source>Mark %1 as not done</source>
        <translation type="vanished">Oznacz „%1” jako niezrobione</translation>
    </message>
    <message>
        <source>Mark %1 as done</source>
        <translation>Oznacz „%1” jako zrobione</translation>
    </message>
    <message>
        <source>Fewer %1</source>
        <translation>Mniej: %1</translation>
    </message>
    <message>
        <source>More %1</source>
        <translation>Więcej: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message numerus="yes">
        <source>Done — log round (%1 reps)</source>
        <translation>
            <numerusform>Gotowe — zapisz rundę (%1 powt.)</numerusform>
            <numerusform>Gotowe — zapisz rundę (%1 powt.)</numerusform>
            <numerusform>Gotowe — zapisz rundę (%1 powt.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::RecentBreaks</name>
    <message>
        <source>No breaks yet today.</source>
        <translation>Dziś jeszcze bez przerw.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>zrobione</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pominięte</translation>
    </message>
</context>
<context>
    <name>tarvolin::RemovedSection</name>
    <message>
        <source>Removed · click to add back</source>
        <translation>Usunięte · kliknij, aby przywrócić</translation>
    </message>
    <message>
        <source>Add %1 back to the rotation</source>
        <translation>Przywróć „%1” do cyklu</translation>
    </message>
</context>
<context>
    <name>tarvolin::RhythmRows</name>
    <message>
        <source>Active from</source>
        <translation>Aktywny od</translation>
    </message>
    <message>
        <source>Active until</source>
        <translation>Aktywny do</translation>
    </message>
    <message>
        <source>Rest days keep my streak</source>
        <translation>Dni wolne nie przerywają serii</translation>
    </message>
    <message>
        <source>A day off below the goal does not end the streak</source>
        <translation>Dzień wolny poniżej celu nie przerywa serii</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>Days off raise no prompt</source>
        <translation>W dni wolne bez przerw</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Active hours</source>
        <translation>Aktywne godziny</translation>
    </message>
    <message>
        <source>When breaks are asked for; the same time twice: all day</source>
        <translation>Kiedy prosić o przerwy; dwa razy ta sama godzina: cały dzień</translation>
    </message>
</context>
<context>
    <name>tarvolin::SettingsPanel</name>
    <message numerus="yes">
        <source>All %1 every break</source>
        <translation>
            <numerusform>%1 ćwiczenie w każdej przerwie</numerusform>
            <numerusform>Wszystkie %1 w każdej przerwie</numerusform>
            <numerusform>Wszystkie %1 w każdej przerwie</numerusform>
        </translation>
    </message>
    <message>
        <source>Away after</source>
        <translation>Nieobecność po</translation>
    </message>
    <message>
        <source>Minutes with no keyboard or mouse</source>
        <translation>Minuty bez użycia klawiatury i myszy</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Cel dzienny</translation>
    </message>
    <message>
        <source>Total reps, all exercises</source>
        <translation>Suma powtórzeń ze wszystkich ćwiczeń</translation>
    </message>
    <message>
        <source>Do a full round of every exercise each time you come back</source>
        <translation>Po każdym powrocie pełna runda wszystkich ćwiczeń</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Uruchom przy logowaniu</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Wstrzymaj przypomnienia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Test it: simulate stepping away</source>
        <translation>Wypróbuj: symuluj nieobecność</translation>
    </message>
</context>
<context>
    <name>tarvolin::Spoken</name>
    <message>
        <source>, then </source>
        <extracomment>Read between two exercises of the rotation, for the arrow drawn there.</extracomment>
        <translation>, potem </translation>
    </message>
    <message>
        <source>about </source>
        <extracomment>Read for the tilde before an estimate, as in &quot;~11 breaks&quot;.</extracomment>
        <translation>około </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatsView</name>
    <message>
        <source>Goal smashed.</source>
        <translation>Cel osiągnięty.</translation>
    </message>
    <message>
        <source>Great rhythm.</source>
        <translation>Świetny rytm.</translation>
    </message>
    <message>
        <source>Keep it rolling.</source>
        <translation>Nie zwalniaj.</translation>
    </message>
    <message>
        <source>Warming up.</source>
        <translation>Rozgrzewka.</translation>
    </message>
    <message>
        <source>Fresh start.</source>
        <translation>Nowy start.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>Hit your goal to start a streak</source>
        <translation>Osiągnij cel, aby rozpocząć dobrą passę</translation>
    </message>
    <message>
        <source>1 day on goal</source>
        <translation>Cel osiągnięty: 1 dzień</translation>
    </message>
    <message numerus="yes">
        <source>%1 days in a row on goal</source>
        <translation>
            <numerusform>Cel osiągnięty: %1 dzień z rzędu</numerusform>
            <numerusform>Cel osiągnięty: %1 dni z rzędu</numerusform>
            <numerusform>Cel osiągnięty: %1 dni z rzędu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusItem</name>
    <message>
        <source>Tarvolin — paused</source>
        <translation>Tarvolin — wstrzymane</translation>
    </message>
    <message>
        <source>Tarvolin — next up: %1</source>
        <translation>Tarvolin — następne: %1</translation>
    </message>
    <message>
        <source>Break held: in a call</source>
        <translation>Przerwa odłożona: rozmowa</translation>
    </message>
    <message>
        <source>Break held: presenting</source>
        <translation>Przerwa odłożona: prezentacja</translation>
    </message>
    <message>
        <source>Break held: Do Not Disturb</source>
        <translation>Przerwa odłożona: Nie przeszkadzać</translation>
    </message>
    <message numerus="yes">
        <source>Today: %1 / %2 reps</source>
        <translation>
            <numerusform>Dzisiaj: %1 / %2 powtórzenie</numerusform>
            <numerusform>Dzisiaj: %1 / %2 powtórzenia</numerusform>
            <numerusform>Dzisiaj: %1 / %2 powtórzeń</numerusform>
        </translation>
    </message>
    <message>
        <source>Next up: %1 (%2)</source>
        <translation>Następne: %1 (%2)</translation>
    </message>
    <message>
        <source>Open Tarvolin</source>
        <translation>Otwórz Tarvolin</translation>
    </message>
    <message>
        <source>Log a set now…</source>
        <translation>Zapisz serię teraz…</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Wznów przypomnienia</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Wstrzymaj przypomnienia</translation>
    </message>
    <message>
        <source>Hold breaks during calls and Do Not Disturb</source>
        <translation>Odkładaj przerwy podczas rozmów i w trybie „Nie przeszkadzać”</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Uruchom przy logowaniu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Tarvolin — paused until %1</source>
        <translation>Tarvolin — wstrzymane do %1</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Wstrzymane do %1</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>Wstrzymaj na 1 godzinę</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Wstrzymaj do jutra</translation>
    </message>
    <message>
        <source>Tarvolin — resting until %1</source>
        <translation>Tarvolin — odpoczynek do %1</translation>
    </message>
    <message>
        <source>Tarvolin — resting</source>
        <translation>Tarvolin — odpoczynek</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>Odpoczynek</translation>
    </message>
    <message>
        <source>Resting until %1</source>
        <translation>Odpoczynek do %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusReport</name>
    <message>
        <source>cannot tell where data.json is: no home folder</source>
        <translation>nie można ustalić położenia data.json: brak katalogu domowego</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: not a Tarvolin document</source>
        <translation>nie można odczytać %1: to nie jest dokument Tarvolin</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>wstrzymane</translation>
    </message>
    <message>
        <source>%1/%2 reps · next up: %3</source>
        <translation>%1/%2 powt. · następne: %3</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>wstrzymane do %1</translation>
    </message>
    <message>
        <source>resting until %1</source>
        <translation>odpoczynek do %1</translation>
    </message>
    <message>
        <source>resting</source>
        <translation>odpoczynek</translation>
    </message>
</context>
<context>
    <name>tarvolin::StepperRow</name>
    <message>
        <source>Decrease %1</source>
        <translation>Zmniejsz: %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Zwiększ: %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::SyncRows</name>
    <message>
        <source>This computer&apos;s name</source>
        <translation>Nazwa tego komputera</translation>
    </message>
    <message>
        <source>Share my day with my other computers</source>
        <translation>Udostępniaj mój dzień moim innym komputerom</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Wybierz inny folder…</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Ten komputer</translation>
    </message>
    <message>
        <source>Through a folder a sync service keeps alike, such as Syncthing or Nextcloud</source>
        <translation>Przez folder, który usługa synchronizacji utrzymuje w zgodności, np. Syncthing lub Nextcloud</translation>
    </message>
    <message>
        <source>%1 is not there: waiting for it</source>
        <translation>Nie ma %1: czekam na niego</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabBar</name>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statystyki</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabButton</name>
    <message>
        <source>%1 tab</source>
        <translation>Karta %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::TileSet</name>
    <message>
        <source>Reps today</source>
        <translation>Powtórzenia dziś</translation>
    </message>
    <message>
        <source>Breaks taken</source>
        <translation>Zrobione przerwy</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięte</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Nieobecność</translation>
    </message>
</context>
<context>
    <name>tarvolin::TodayPanel</name>
    <message>
        <source>Full round</source>
        <translation>Pełna runda</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <extracomment>Drawn in capitals above today&apos;s figures.</extracomment>
        <translation>Następne: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 breaks</source>
        <extracomment>%1 is the number of breaks, drawn bold.</extracomment>
        <translation>
            <numerusform>%1 przerwa</numerusform>
            <numerusform>%1 przerwy</numerusform>
            <numerusform>%1 przerw</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal smashed 🎉</source>
        <translation>Cel osiągnięty 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%1 to go · ~%2 breaks</source>
        <extracomment>%1 reps still to do, %2 breaks at the usual reps per break.</extracomment>
        <translation>
            <numerusform>Jeszcze %1 · ~%2 przerwa</numerusform>
            <numerusform>Jeszcze %1 · ~%2 przerwy</numerusform>
            <numerusform>Jeszcze %1 · ~%2 przerw</numerusform>
        </translation>
    </message>
    <message>
        <source>Full-round mode: every break is all %1, in this order.</source>
        <translation>Tryb pełnej rundy: w każdej przerwie wszystkie ćwiczenia (%1), w tej kolejności.</translation>
    </message>
    <message>
        <source>Each break rotates %1. Click one to make it next.</source>
        <extracomment>%1 is the rotation, the exercises joined by arrows.</extracomment>
        <translation>Ćwiczenia zmieniają się co przerwę: %1. Kliknij jedno, aby było następne.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Log a set now</source>
        <translation>Zapisz serię teraz</translation>
    </message>
    <message numerus="yes">
        <source>/ %1 reps</source>
        <translation>
            <numerusform>/ %1 powtórzenie</numerusform>
            <numerusform>/ %1 powtórzenia</numerusform>
            <numerusform>/ %1 powtórzeń</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps</source>
        <translation>
            <numerusform>%1 z %2 powtórzenia</numerusform>
            <numerusform>%1 z %2 powtórzeń</numerusform>
            <numerusform>%1 z %2 powtórzeń</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>Dziś %1 z %2 powtórzenia</numerusform>
            <numerusform>Dziś %1 z %2 powtórzeń</numerusform>
            <numerusform>Dziś %1 z %2 powtórzeń</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>Ten tydzień</translation>
    </message>
</context>
<context>
    <name>tarvolin::Weekday</name>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>whole name, read out</comment>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>whole name, read out</comment>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>whole name, read out</comment>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>whole name, read out</comment>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>whole name, read out</comment>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>whole name, read out</comment>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>whole name, read out</comment>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day and a time to come: &quot;Mon 08:00&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
