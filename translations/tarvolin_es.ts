<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>tarvolin::AddExerciseRow</name>
    <message>
        <source>Add your own, e.g. Dumbbell rows</source>
        <translation>Nuevo, p. ej. Remo con mancuernas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Fewer reps for the new exercise</source>
        <translation>Menos repeticiones para el ejercicio nuevo</translation>
    </message>
    <message>
        <source>More reps for the new exercise</source>
        <translation>Más repeticiones para el ejercicio nuevo</translation>
    </message>
    <message>
        <source>Reps per break</source>
        <translation>Repeticiones por pausa</translation>
    </message>
    <message>
        <source>That&apos;s the maximum of %1. Remove one to add another.</source>
        <translation>Ya tienes el máximo de %1. Quita uno para añadir otro.</translation>
    </message>
    <message>
        <source>%1 is already in your list.</source>
        <translation>%1 ya está en tu lista.</translation>
    </message>
    <message>
        <source>New exercise</source>
        <translation>Ejercicio nuevo</translation>
    </message>
</context>
<context>
    <name>tarvolin::AppDelegate</name>
    <message>
        <source>There is no tray here to keep Tarvolin in. To see today&apos;s reps in the top bar, turn on Tarvolin&apos;s GNOME Shell extension in the Extensions app, or with: gnome-extensions enable tarvolin@tarvolin.org</source>
        <translation>Aquí no hay bandeja del sistema donde dejar Tarvolin. Para ver las repeticiones de hoy en la barra superior, activa la extensión de GNOME Shell de Tarvolin en la aplicación Extensiones o ejecuta: gnome-extensions enable tarvolin@tarvolin.org</translation>
    </message>
    <message>
        <source>The folder to share the day through</source>
        <translation>La carpeta con la que compartir el día</translation>
    </message>
</context>
<context>
    <name>tarvolin::BreakDots</name>
    <message numerus="yes">
        <source>%1 of the last %2 breaks done</source>
        <translation>
            <numerusform>%1 de %2 pausa completada</numerusform>
            <numerusform>%1 de las últimas %2 pausas completadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::Buddy</name>
    <message>
        <source>Keep it up</source>
        <translation>Sigue así</translation>
    </message>
    <message>
        <source>You skipped the last one</source>
        <translation>Omitiste la última</translation>
    </message>
</context>
<context>
    <name>tarvolin::CommandLine</name>
    <message>
        <source>a running copy holds the session bus name but did not answer</source>
        <translation>una instancia en ejecución tiene el nombre en el bus de sesión pero no respondió</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Print today&apos;s figures on one line and exit (read from data.json).</source>
        <translation>Mostrar las cifras de hoy en una línea y salir (leídas de data.json).</translation>
    </message>
    <message>
        <source>With --status: print them as a JSON object.</source>
        <translation>Con --status: mostrarlas como un objeto JSON.</translation>
    </message>
    <message>
        <source>Exercise breaks when you come back to your desk.

Without options it starts Tarvolin, or brings the running copy&apos;s window forward.
--log-now, --pause, --resume and --show ask the running copy, starting it
first if none runs.</source>
        <translation>Pausas de ejercicio al volver a tu escritorio.

Sin opciones, inicia Tarvolin o trae al frente la ventana de la instancia en ejecución.
--log-now, --pause, --resume y --show se dirigen a la instancia en ejecución y la
inician primero si no hay ninguna.</translation>
    </message>
    <message>
        <source>Ask for a set of the next exercise now.</source>
        <translation>Pedir ahora una serie del siguiente ejercicio.</translation>
    </message>
    <message>
        <source>Pause reminders.</source>
        <translation>Pausar recordatorios.</translation>
    </message>
    <message>
        <source>Resume reminders.</source>
        <translation>Reanudar recordatorios.</translation>
    </message>
    <message>
        <source>Show the main window.</source>
        <translation>Mostrar la ventana principal.</translation>
    </message>
    <message>
        <source>Usage: tarvolin [options]</source>
        <translation>Uso: tarvolin [opciones]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show and --status at a time</source>
        <translation type="vanished">solo una de --log-now, --pause, --resume, --show y --status a la vez</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json va con --status</translation>
    </message>
    <message>
        <source>%1 (see tarvolin --help)</source>
        <translation>%1 (consulta tarvolin --help)</translation>
    </message>
    <message>
        <source>Write every day&apos;s figures as CSV or JSON and exit (read from data.json).</source>
        <translation>Escribir las cifras de cada día en CSV o JSON y salir (leídas de data.json).</translation>
    </message>
    <message>
        <source>Write today&apos;s log as CSV or JSON and exit.</source>
        <translation>Escribir el registro de hoy en CSV o JSON y salir.</translation>
    </message>
    <message>
        <source>%1 takes csv or json, not &apos;%2&apos;</source>
        <translation>%1 acepta csv o json, no «%2»</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --status and --export at a time</source>
        <translation type="vanished">solo una de --log-now, --pause, --resume, --show, --status y --export a la vez</translation>
    </message>
    <message>
        <source>Pause reminders for a while: 30m, 1h, 1h30m (up to 24h).</source>
        <translation>Pausar los recordatorios un rato: 30m, 1h, 1h30m (hasta 24h).</translation>
    </message>
    <message>
        <source>Pause reminders until a time of day (HH:MM), or tomorrow.</source>
        <translation>Pausar los recordatorios hasta una hora (HH:MM), o hasta mañana (tomorrow).</translation>
    </message>
    <message>
        <source>--pause-for takes a duration from 1m to 24h, such as 30m, 1h or 1h30m</source>
        <translation>--pause-for acepta una duración de 1m a 24h, como 30m, 1h o 1h30m</translation>
    </message>
    <message>
        <source>--pause-until takes a time of day as HH:MM, or tomorrow</source>
        <translation>--pause-until acepta una hora como HH:MM, o tomorrow</translation>
    </message>
    <message>
        <source>Share the day with your other computers through a folder a sync service keeps alike, or stop: off.</source>
        <translation>Comparte el día con tus otros ordenadores a través de una carpeta que un servicio de sincronización mantiene igual, o deja de hacerlo: off.</translation>
    </message>
    <message>
        <source>--sync-folder takes a folder that is there, or off</source>
        <translation>--sync-folder necesita una carpeta que exista, u off</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --sync-folder, --status and --export at a time</source>
        <translation>solo una de --log-now, --pause, --resume, --show, --sync-folder, --status y --export a la vez</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardHeader</name>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Away · %1</source>
        <translation>Ausente · %1</translation>
    </message>
    <message>
        <source>At desk · idle %1</source>
        <translation>Presente · %1 sin actividad</translation>
    </message>
    <message>
        <source>Step away, come back stronger.</source>
        <translation>Aléjate un rato y vuelve más fuerte.</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Pausado hasta las %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardView</name>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Salir de Tarvolin</translation>
    </message>
</context>
<context>
    <name>tarvolin::DayColumn</name>
    <message>
        <source>%1 percent of goal</source>
        <translation>%1 por ciento del objetivo</translation>
    </message>
    <message>
        <source>no record</source>
        <translation>sin datos</translation>
    </message>
    <message>
        <source>rest day</source>
        <translation>día de descanso</translation>
    </message>
    <message>
        <source>Rest</source>
        <extracomment>A day off without a record in the week strip, instead of its percentage.</extracomment>
        <translation>Libre</translation>
    </message>
</context>
<context>
    <name>tarvolin::Display</name>
    <message>
        <source>no display to show a window on: start it from a desktop session, or set DISPLAY (for example under Xvfb: xvfb-run ./scripts/run-app.sh)</source>
        <translation>no hay pantalla donde mostrar una ventana: inícialo desde una sesión de escritorio o define DISPLAY (por ejemplo con Xvfb: xvfb-run ./scripts/run-app.sh)</translation>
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
        <translation>Dominadas</translation>
    </message>
    <message>
        <source>Press-ups</source>
        <translation>Flexiones</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Fondos</translation>
    </message>
    <message>
        <source>Squats</source>
        <translation>Sentadillas</translation>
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
            <numerusform>%1 serie · omitidas: %2</numerusform>
            <numerusform>%1 series · omitidas: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 reps, %3</source>
        <translation>
            <numerusform>%1: %2 repetición, %3</numerusform>
            <numerusform>%1: %2 repeticiones, %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseCard</name>
    <message>
        <source>By exercise</source>
        <translation>Por ejercicio</translation>
    </message>
    <message>
        <source>Today&apos;s reps for each exercise, with sets done and skipped.</source>
        <translation>Repeticiones de hoy por ejercicio, con las series hechas y omitidas.</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseChip</name>
    <message>
        <source>Next</source>
        <extracomment>The badge on the exercise that comes next.</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>%1, %2 reps today, next</source>
        <translation>%1, %2 repeticiones hoy, siguiente</translation>
    </message>
    <message>
        <source>%1, %2 reps today</source>
        <translation>%1, %2 repeticiones hoy</translation>
    </message>
    <message>
        <source>Make %1 next</source>
        <translation>Poner %1 como siguiente</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseEditor</name>
    <message>
        <source>Exercises · order &amp; reps per break</source>
        <translation>Ejercicios · orden y repeticiones por pausa</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Arrastrar para reordenar</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Arrastrar para reordenar</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Mover %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move it</source>
        <translation>Se mueve con Alt+Arriba y Alt+Abajo</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Remove %1 from the rotation</source>
        <translation>Quitar %1 de la rotación</translation>
    </message>
    <message>
        <source>Keep at least one exercise</source>
        <translation>Debe quedar al menos un ejercicio</translation>
    </message>
</context>
<context>
    <name>tarvolin::HeroPanel</name>
    <message>
        <source>Last 10 breaks</source>
        <translation>Últimas 10 pausas</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>%1 de %2 repetición hoy</numerusform>
            <numerusform>%1 de %2 repeticiones hoy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::LogPanel</name>
    <message>
        <source>%1 · away %2</source>
        <translation>%1 · ausente %2</translation>
    </message>
    <message>
        <source>%1 · logged manually</source>
        <translation>%1 · registro manual</translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation>Serie omitida: %1</translation>
    </message>
    <message>
        <source>No breaks yet. Get up, walk past the bar, come back.</source>
        <translation>Aún no hay pausas. Levántate, pasa junto a la barra y vuelve.</translation>
    </message>
    <message>
        <source>Today&apos;s log</source>
        <translation>Registro de hoy</translation>
    </message>
    <message>
        <source>Reset day</source>
        <translation>Restablecer el día</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Reps, then the exercise: &quot;12 press-ups&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <extracomment>A log entry from another of the user&apos;s computers, named after it: &quot;10:00 · away 15 min · on laptop&quot;.</extracomment>
        <translation>%1 · en %2</translation>
    </message>
</context>
<context>
    <name>tarvolin::MainWindow</name>
    <message>
        <source>About Tarvolin</source>
        <translation>Acerca de Tarvolin</translation>
    </message>
    <message>
        <source>Tarvolin %1
Step away, come back stronger.</source>
        <translation>Tarvolin %1
Aléjate un rato y vuelve más fuerte.</translation>
    </message>
    <message>
        <source>Hide Tarvolin</source>
        <translation>Ocultar Tarvolin</translation>
    </message>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Salir de Tarvolin</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>tarvolin::NoticeCard</name>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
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
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>tarvolin::ProgressRing</name>
    <message>
        <source>of goal</source>
        <translation>del objetivo</translation>
    </message>
    <message>
        <source>%1 percent of today&apos;s goal</source>
        <translation>%1 por ciento del objetivo de hoy</translation>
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
        <translation>Menos repeticiones</translation>
    </message>
    <message>
        <source>More reps</source>
        <translation>Más repeticiones</translation>
    </message>
    <message>
        <source>Swap exercise</source>
        <translation>Cambiar de ejercicio</translation>
    </message>
    <message>
        <source>Skip this one</source>
        <translation>Omitir esta vez</translation>
    </message>
    <message>
        <source>Full round</source>
        <translation>Ronda completa</translation>
    </message>
    <message>
        <source>Every exercise before you sit back down.</source>
        <translation>Todos los ejercicios antes de volver a sentarte.</translation>
    </message>
    <message>
        <source>Skip this round</source>
        <translation>Omitir esta ronda</translation>
    </message>
    <message>
        <source>Welcome back · away %1</source>
        <extracomment>The caption over the prompt, drawn in capitals; %1 is a time such as &quot;12 min&quot;.</extracomment>
        <translation>Hola de nuevo · ausente %1</translation>
    </message>
    <message>
        <source>Log a set</source>
        <translation>Registrar una serie</translation>
    </message>
    <message>
        <source>Before you sit back down.</source>
        <translation>Antes de volver a sentarte.</translation>
    </message>
    <message>
        <source>Nice. How many?</source>
        <translation>Genial. ¿Cuántas?</translation>
    </message>
    <message>
        <source>Done — log %1</source>
        <translation>Hecho — registrar %1</translation>
    </message>
    <message>
        <source>Mark %1 as not done</source>
        <translation type="vanished">Marcar %1 como no hecho</translation>
    </message>
    <message>
        <source>Mark %1 as done</source>
        <translation>Marcar %1 como hecho</translation>
    </message>
    <message>
        <source>Fewer %1</source>
        <translation>Menos %1</translation>
    </message>
    <message>
        <source>More %1</source>
        <translation>Más %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message numerus="yes">
        <source>Done — log round (%1 reps)</source>
        <translation>
            <numerusform>Hecho — registrar ronda (%1 rep.)</numerusform>
            <numerusform>Hecho — registrar ronda (%1 rep.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::RecentBreaks</name>
    <message>
        <source>No breaks yet today.</source>
        <translation>Aún no hay pausas hoy.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecha</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitida</translation>
    </message>
</context>
<context>
    <name>tarvolin::RemovedSection</name>
    <message>
        <source>Removed · click to add back</source>
        <translation>Quitados · pulsa para volver a añadir</translation>
    </message>
    <message>
        <source>Add %1 back to the rotation</source>
        <translation>Volver a añadir %1 a la rotación</translation>
    </message>
</context>
<context>
    <name>tarvolin::RhythmRows</name>
    <message>
        <source>Active from</source>
        <translation>Activo desde</translation>
    </message>
    <message>
        <source>Active until</source>
        <translation>Activo hasta</translation>
    </message>
    <message>
        <source>Rest days keep my streak</source>
        <translation>Los días de descanso mantienen mi racha</translation>
    </message>
    <message>
        <source>A day off below the goal does not end the streak</source>
        <translation>Un día libre por debajo del objetivo no rompe la racha</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Días laborables</translation>
    </message>
    <message>
        <source>Days off raise no prompt</source>
        <translation>Los días libres no proponen pausas</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Active hours</source>
        <translation>Horario activo</translation>
    </message>
    <message>
        <source>When breaks are asked for; the same time twice: all day</source>
        <translation>Cuándo se piden pausas; la misma hora dos veces: todo el día</translation>
    </message>
</context>
<context>
    <name>tarvolin::SettingsPanel</name>
    <message numerus="yes">
        <source>All %1 every break</source>
        <translation>
            <numerusform>%1 ejercicio en cada pausa</numerusform>
            <numerusform>Los %1 ejercicios en cada pausa</numerusform>
        </translation>
    </message>
    <message>
        <source>Away after</source>
        <translation>Ausente tras</translation>
    </message>
    <message>
        <source>Minutes with no keyboard or mouse</source>
        <translation>Minutos sin usar teclado ni ratón</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objetivo diario</translation>
    </message>
    <message>
        <source>Total reps, all exercises</source>
        <translation>Total de repeticiones de todos los ejercicios</translation>
    </message>
    <message>
        <source>Do a full round of every exercise each time you come back</source>
        <translation>Hacer una ronda completa de todos los ejercicios al volver</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Pausar recordatorios</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Test it: simulate stepping away</source>
        <translation>Probar: simular una ausencia</translation>
    </message>
</context>
<context>
    <name>tarvolin::Spoken</name>
    <message>
        <source>, then </source>
        <extracomment>Read between two exercises of the rotation, for the arrow drawn there.</extracomment>
        <translation>, luego </translation>
    </message>
    <message>
        <source>about </source>
        <extracomment>Read for the tilde before an estimate, as in &quot;~11 breaks&quot;.</extracomment>
        <translation>alrededor de </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatsView</name>
    <message>
        <source>Goal smashed.</source>
        <translation>Objetivo superado.</translation>
    </message>
    <message>
        <source>Great rhythm.</source>
        <translation>Muy buen ritmo.</translation>
    </message>
    <message>
        <source>Keep it rolling.</source>
        <translation>No pares.</translation>
    </message>
    <message>
        <source>Warming up.</source>
        <translation>Entrando en calor.</translation>
    </message>
    <message>
        <source>Fresh start.</source>
        <translation>Empezando de cero.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Hit your goal to start a streak</source>
        <translation>Alcanza tu objetivo para empezar una racha</translation>
    </message>
    <message>
        <source>1 day on goal</source>
        <translation>1 día con el objetivo cumplido</translation>
    </message>
    <message numerus="yes">
        <source>%1 days in a row on goal</source>
        <translation>
            <numerusform>%1 día con el objetivo cumplido</numerusform>
            <numerusform>%1 días seguidos con el objetivo cumplido</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusItem</name>
    <message>
        <source>Tarvolin — paused</source>
        <translation>Tarvolin — pausado</translation>
    </message>
    <message>
        <source>Tarvolin — next up: %1</source>
        <translation>Tarvolin — siguiente: %1</translation>
    </message>
    <message>
        <source>Break held: in a call</source>
        <translation>Pausa aplazada: en una llamada</translation>
    </message>
    <message>
        <source>Break held: presenting</source>
        <translation>Pausa aplazada: presentando</translation>
    </message>
    <message>
        <source>Break held: Do Not Disturb</source>
        <translation>Pausa aplazada: No molestar</translation>
    </message>
    <message numerus="yes">
        <source>Today: %1 / %2 reps</source>
        <translation>
            <numerusform>Hoy: %1 / %2 repetición</numerusform>
            <numerusform>Hoy: %1 / %2 repeticiones</numerusform>
        </translation>
    </message>
    <message>
        <source>Next up: %1 (%2)</source>
        <translation>Siguiente: %1 (%2)</translation>
    </message>
    <message>
        <source>Open Tarvolin</source>
        <translation>Abrir Tarvolin</translation>
    </message>
    <message>
        <source>Log a set now…</source>
        <translation>Registrar una serie ahora…</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Reanudar recordatorios</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Pausar recordatorios</translation>
    </message>
    <message>
        <source>Hold breaks during calls and Do Not Disturb</source>
        <translation>Aplazar pausas durante llamadas y No molestar</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tarvolin — paused until %1</source>
        <translation>Tarvolin — pausado hasta las %1</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Pausado hasta las %1</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>Pausar durante 1 hora</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Pausar hasta mañana</translation>
    </message>
    <message>
        <source>Tarvolin — resting until %1</source>
        <translation>Tarvolin — en reposo hasta %1</translation>
    </message>
    <message>
        <source>Tarvolin — resting</source>
        <translation>Tarvolin — en reposo</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>En reposo</translation>
    </message>
    <message>
        <source>Resting until %1</source>
        <translation>En reposo hasta %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusReport</name>
    <message>
        <source>%1/%2 reps · next up: %3</source>
        <translation>%1/%2 repeticiones · siguiente: %3</translation>
    </message>
    <message>
        <source>cannot tell where data.json is: no home folder</source>
        <translation>no se sabe dónde está data.json: no hay carpeta personal</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: not a Tarvolin document</source>
        <translation>no se puede leer %1: no es un documento de Tarvolin</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>pausado hasta las %1</translation>
    </message>
    <message>
        <source>resting until %1</source>
        <translation>en reposo hasta %1</translation>
    </message>
    <message>
        <source>resting</source>
        <translation>en reposo</translation>
    </message>
</context>
<context>
    <name>tarvolin::StepperRow</name>
    <message>
        <source>Decrease %1</source>
        <translation>Reducir %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumentar %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::SyncRows</name>
    <message>
        <source>This computer&apos;s name</source>
        <translation>Nombre de este ordenador</translation>
    </message>
    <message>
        <source>Share my day with my other computers</source>
        <translation>Compartir mi día con mis otros ordenadores</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Elegir otra carpeta…</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este ordenador</translation>
    </message>
    <message>
        <source>Through a folder a sync service keeps alike, such as Syncthing or Nextcloud</source>
        <translation>A través de una carpeta que un servicio de sincronización mantiene igual, como Syncthing o Nextcloud</translation>
    </message>
    <message>
        <source>%1 is not there: waiting for it</source>
        <translation>%1 no está: esperando a que aparezca</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabBar</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabButton</name>
    <message>
        <source>%1 tab</source>
        <translation>Pestaña %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::TileSet</name>
    <message>
        <source>Reps today</source>
        <translation>Repeticiones hoy</translation>
    </message>
    <message>
        <source>Breaks taken</source>
        <translation>Pausas hechas</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitidas</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Tiempo fuera</translation>
    </message>
</context>
<context>
    <name>tarvolin::TodayPanel</name>
    <message>
        <source>Full round</source>
        <translation>Ronda completa</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <extracomment>Drawn in capitals above today&apos;s figures.</extracomment>
        <translation>Siguiente: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 breaks</source>
        <extracomment>%1 is the number of breaks, drawn bold.</extracomment>
        <translation>
            <numerusform>%1 pausa</numerusform>
            <numerusform>%1 pausas</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal smashed 🎉</source>
        <translation>Objetivo superado 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%1 to go · ~%2 breaks</source>
        <extracomment>%1 reps still to do, %2 breaks at the usual reps per break.</extracomment>
        <translation>
            <numerusform>Faltan %1 · ~%2 pausa</numerusform>
            <numerusform>Faltan %1 · ~%2 pausas</numerusform>
        </translation>
    </message>
    <message>
        <source>Full-round mode: every break is all %1, in this order.</source>
        <translation>Ronda completa: en cada pausa, todos los ejercicios (%1), en este orden.</translation>
    </message>
    <message>
        <source>Each break rotates %1. Click one to make it next.</source>
        <extracomment>%1 is the rotation, the exercises joined by arrows.</extracomment>
        <translation>Las pausas van rotando: %1. Pulsa uno para que sea el siguiente.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Log a set now</source>
        <translation>Registrar una serie ahora</translation>
    </message>
    <message numerus="yes">
        <source>/ %1 reps</source>
        <translation>
            <numerusform>/ %1 repetición</numerusform>
            <numerusform>/ %1 repeticiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps</source>
        <translation>
            <numerusform>%1 de %2 repetición</numerusform>
            <numerusform>%1 de %2 repeticiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>%1 de %2 repetición hoy</numerusform>
            <numerusform>%1 de %2 repeticiones hoy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>whole name, read out</comment>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>whole name, read out</comment>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>whole name, read out</comment>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>whole name, read out</comment>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>whole name, read out</comment>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>whole name, read out</comment>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>whole name, read out</comment>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day and a time to come: &quot;Mon 08:00&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
