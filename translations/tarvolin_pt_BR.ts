<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>tarvolin::AddExerciseRow</name>
    <message>
        <source>Add your own, e.g. Dumbbell rows</source>
        <translation>Adicione, ex.: Remada com halteres</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Fewer reps for the new exercise</source>
        <translation>Menos repetições para o novo exercício</translation>
    </message>
    <message>
        <source>More reps for the new exercise</source>
        <translation>Mais repetições para o novo exercício</translation>
    </message>
    <message>
        <source>Reps per break</source>
        <translation>Repetições por pausa</translation>
    </message>
    <message>
        <source>That&apos;s the maximum of %1. Remove one to add another.</source>
        <translation>Máximo de %1 atingido. Remova um para adicionar outro.</translation>
    </message>
    <message>
        <source>%1 is already in your list.</source>
        <translation>%1 já está na sua lista.</translation>
    </message>
    <message>
        <source>New exercise</source>
        <translation>Novo exercício</translation>
    </message>
</context>
<context>
    <name>tarvolin::AppDelegate</name>
    <message>
        <source>There is no tray here to keep Tarvolin in. To see today&apos;s reps in the top bar, turn on Tarvolin&apos;s GNOME Shell extension in the Extensions app, or with: gnome-extensions enable tarvolin@tarvolin.org</source>
        <translation>Não há bandeja do sistema aqui para manter o Tarvolin. Para ver as repetições de hoje na barra superior, ative a extensão do GNOME Shell do Tarvolin no aplicativo Extensões ou execute: gnome-extensions enable tarvolin@tarvolin.org</translation>
    </message>
    <message>
        <source>The folder to share the day through</source>
        <translation>A pasta pela qual compartilhar o dia</translation>
    </message>
</context>
<context>
    <name>tarvolin::BreakDots</name>
    <message numerus="yes">
        <source>%1 of the last %2 breaks done</source>
        <translation>
            <numerusform>%1 de %2 pausa concluída</numerusform>
            <numerusform>%1 das últimas %2 pausas concluídas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::Buddy</name>
    <message>
        <source>Keep it up</source>
        <translation>Continue assim</translation>
    </message>
    <message>
        <source>You skipped the last one</source>
        <translation>Você pulou a última</translation>
    </message>
</context>
<context>
    <name>tarvolin::CommandLine</name>
    <message>
        <source>a running copy holds the session bus name but did not answer</source>
        <translation>uma instância em execução detém o nome no barramento de sessão, mas não respondeu</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Print today&apos;s figures on one line and exit (read from data.json).</source>
        <translation>Mostrar os números de hoje em uma linha e sair (lidos de data.json).</translation>
    </message>
    <message>
        <source>With --status: print them as a JSON object.</source>
        <translation>Com --status: mostrá-los como um objeto JSON.</translation>
    </message>
    <message>
        <source>Exercise breaks when you come back to your desk.

Without options it starts Tarvolin, or brings the running copy&apos;s window forward.
--log-now, --pause, --resume and --show ask the running copy, starting it
first if none runs.</source>
        <translation>Pausas para exercícios quando você volta à sua mesa.

Sem opções, inicia o Tarvolin ou traz para a frente a janela da instância em execução.
--log-now, --pause, --resume e --show se dirigem à instância em execução e a
iniciam antes se nenhuma estiver rodando.</translation>
    </message>
    <message>
        <source>Ask for a set of the next exercise now.</source>
        <translation>Pedir agora uma série do próximo exercício.</translation>
    </message>
    <message>
        <source>Pause reminders.</source>
        <translation>Pausar lembretes.</translation>
    </message>
    <message>
        <source>Resume reminders.</source>
        <translation>Retomar lembretes.</translation>
    </message>
    <message>
        <source>Show the main window.</source>
        <translation>Mostrar a janela principal.</translation>
    </message>
    <message>
        <source>Usage: tarvolin [options]</source>
        <translation>Uso: tarvolin [opções]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show and --status at a time</source>
        <translation type="vanished">apenas uma opção por vez entre --log-now, --pause, --resume, --show e --status</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json deve ser usado com --status</translation>
    </message>
    <message>
        <source>%1 (see tarvolin --help)</source>
        <translation>%1 (veja tarvolin --help)</translation>
    </message>
    <message>
        <source>Write every day&apos;s figures as CSV or JSON and exit (read from data.json).</source>
        <translation>Escrever os números de cada dia em CSV ou JSON e sair (lidos de data.json).</translation>
    </message>
    <message>
        <source>Write today&apos;s log as CSV or JSON and exit.</source>
        <translation>Escrever o registro de hoje em CSV ou JSON e sair.</translation>
    </message>
    <message>
        <source>%1 takes csv or json, not &apos;%2&apos;</source>
        <translation>%1 aceita csv ou json, não “%2”</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --status and --export at a time</source>
        <translation type="vanished">apenas uma entre --log-now, --pause, --resume, --show, --status e --export por vez</translation>
    </message>
    <message>
        <source>Pause reminders for a while: 30m, 1h, 1h30m (up to 24h).</source>
        <translation>Pausar os lembretes por um tempo: 30m, 1h, 1h30m (até 24h).</translation>
    </message>
    <message>
        <source>Pause reminders until a time of day (HH:MM), or tomorrow.</source>
        <translation>Pausar os lembretes até um horário (HH:MM), ou até amanhã (tomorrow).</translation>
    </message>
    <message>
        <source>--pause-for takes a duration from 1m to 24h, such as 30m, 1h or 1h30m</source>
        <translation>--pause-for aceita uma duração de 1m a 24h, como 30m, 1h ou 1h30m</translation>
    </message>
    <message>
        <source>--pause-until takes a time of day as HH:MM, or tomorrow</source>
        <translation>--pause-until aceita um horário no formato HH:MM, ou tomorrow</translation>
    </message>
    <message>
        <source>Share the day with your other computers through a folder a sync service keeps alike, or stop: off.</source>
        <translation>Compartilhe o dia com seus outros computadores por uma pasta que um serviço de sincronização mantém igual, ou pare: off.</translation>
    </message>
    <message>
        <source>--sync-folder takes a folder that is there, or off</source>
        <translation>--sync-folder precisa de uma pasta que exista, ou off</translation>
    </message>
    <message>
        <source>one of --log-now, --pause, --resume, --show, --sync-folder, --status and --export at a time</source>
        <translation>só uma entre --log-now, --pause, --resume, --show, --sync-folder, --status e --export por vez</translation>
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
        <translation>Presente · inativo há %1</translation>
    </message>
    <message>
        <source>Step away, come back stronger.</source>
        <translation>Afaste-se um pouco e volte mais forte.</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Pausado até %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::DashboardView</name>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Sair do Tarvolin</translation>
    </message>
</context>
<context>
    <name>tarvolin::DayColumn</name>
    <message>
        <source>%1 percent of goal</source>
        <translation>%1 por cento da meta</translation>
    </message>
    <message>
        <source>no record</source>
        <translation>sem dados</translation>
    </message>
    <message>
        <source>rest day</source>
        <translation>dia de descanso</translation>
    </message>
    <message>
        <source>Rest</source>
        <extracomment>A day off without a record in the week strip, instead of its percentage.</extracomment>
        <translation>Folga</translation>
    </message>
</context>
<context>
    <name>tarvolin::Display</name>
    <message>
        <source>no display to show a window on: start it from a desktop session, or set DISPLAY (for example under Xvfb: xvfb-run ./scripts/run-app.sh)</source>
        <translation>nenhuma tela onde mostrar uma janela: inicie-o a partir de uma sessão gráfica ou defina DISPLAY (por exemplo, com Xvfb: xvfb-run ./scripts/run-app.sh)</translation>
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
        <translation>Barras</translation>
    </message>
    <message>
        <source>Press-ups</source>
        <translation>Flexões</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Paralelas</translation>
    </message>
    <message>
        <source>Squats</source>
        <translation>Agachamentos</translation>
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
            <numerusform>%1 série · puladas: %2</numerusform>
            <numerusform>%1 séries · puladas: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 reps, %3</source>
        <translation>
            <numerusform>%1: %2 repetição, %3</numerusform>
            <numerusform>%1: %2 repetições, %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseCard</name>
    <message>
        <source>By exercise</source>
        <translation>Por exercício</translation>
    </message>
    <message>
        <source>Today&apos;s reps for each exercise, with sets done and skipped.</source>
        <translation>Repetições de hoje por exercício, com as séries feitas e puladas.</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseChip</name>
    <message>
        <source>Next</source>
        <extracomment>The badge on the exercise that comes next.</extracomment>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>%1, %2 reps today, next</source>
        <translation>%1, %2 repetições hoje, próximo</translation>
    </message>
    <message>
        <source>%1, %2 reps today</source>
        <translation>%1, %2 repetições hoje</translation>
    </message>
    <message>
        <source>Make %1 next</source>
        <translation>Definir %1 como próximo exercício</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseEditor</name>
    <message>
        <source>Exercises · order &amp; reps per break</source>
        <translation>Exercícios · ordem e repetições por pausa</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Arraste para reordenar</translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Arraste para reordenar</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move it</source>
        <translation>Mova com Alt+Cima e Alt+Baixo</translation>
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
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Remove %1 from the rotation</source>
        <translation>Remover %1 do rodízio</translation>
    </message>
    <message>
        <source>Keep at least one exercise</source>
        <translation>Deve restar pelo menos um exercício</translation>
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
            <numerusform>%1 de %2 repetição hoje</numerusform>
            <numerusform>%1 de %2 repetições hoje</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::LogPanel</name>
    <message>
        <source>%1 · away %2</source>
        <translation>%1 · ausência de %2</translation>
    </message>
    <message>
        <source>%1 · logged manually</source>
        <translation>%1 · registro manual</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Reps, then the exercise: &quot;12 press-ups&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation>Série pulada: %1</translation>
    </message>
    <message>
        <source>No breaks yet. Get up, walk past the bar, come back.</source>
        <translation>Nenhuma pausa ainda. Levante-se, passe pela barra e volte.</translation>
    </message>
    <message>
        <source>Today&apos;s log</source>
        <translation>Registro de hoje</translation>
    </message>
    <message>
        <source>Reset day</source>
        <translation>Zerar o dia</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <extracomment>A log entry from another of the user&apos;s computers, named after it: &quot;10:00 · away 15 min · on laptop&quot;.</extracomment>
        <translation>%1 · no %2</translation>
    </message>
</context>
<context>
    <name>tarvolin::MainWindow</name>
    <message>
        <source>About Tarvolin</source>
        <translation>Sobre o Tarvolin</translation>
    </message>
    <message>
        <source>Tarvolin %1
Step away, come back stronger.</source>
        <translation>Tarvolin %1
Afaste-se um pouco e volte mais forte.</translation>
    </message>
    <message>
        <source>Hide Tarvolin</source>
        <translation>Ocultar o Tarvolin</translation>
    </message>
    <message>
        <source>Quit Tarvolin</source>
        <translation>Sair do Tarvolin</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>tarvolin::NoticeCard</name>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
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
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>tarvolin::ProgressRing</name>
    <message>
        <source>of goal</source>
        <translation>da meta</translation>
    </message>
    <message>
        <source>%1 percent of today&apos;s goal</source>
        <translation>%1 por cento da meta de hoje</translation>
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
        <translation>Menos repetições</translation>
    </message>
    <message>
        <source>More reps</source>
        <translation>Mais repetições</translation>
    </message>
    <message>
        <source>Swap exercise</source>
        <translation>Trocar exercício</translation>
    </message>
    <message>
        <source>Skip this one</source>
        <translation>Pular esta vez</translation>
    </message>
    <message>
        <source>Full round</source>
        <translation>Rodada completa</translation>
    </message>
    <message>
        <source>Every exercise before you sit back down.</source>
        <translation>Todos os exercícios antes de voltar a se sentar.</translation>
    </message>
    <message>
        <source>Skip this round</source>
        <translation>Pular esta rodada</translation>
    </message>
    <message>
        <source>Welcome back · away %1</source>
        <extracomment>The caption over the prompt, drawn in capitals; %1 is a time such as &quot;12 min&quot;.</extracomment>
        <translation>Olá de novo · ausente por %1</translation>
    </message>
    <message>
        <source>Log a set</source>
        <translation>Registrar uma série</translation>
    </message>
    <message>
        <source>Before you sit back down.</source>
        <translation>Antes de voltar a se sentar.</translation>
    </message>
    <message>
        <source>Nice. How many?</source>
        <translation>Boa! Quantas?</translation>
    </message>
    <message>
        <source>Done — log %1</source>
        <translation>Pronto — registrar %1</translation>
    </message>
    <message>
        <source>Mark %1 as not done</source>
        <translation type="vanished">Marcar %1 como não feito</translation>
    </message>
    <message>
        <source>Mark %1 as done</source>
        <translation>Marcar %1 como feito</translation>
    </message>
    <message>
        <source>Fewer %1</source>
        <translation>Menos %1</translation>
    </message>
    <message>
        <source>More %1</source>
        <translation>Mais %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message numerus="yes">
        <source>Done — log round (%1 reps)</source>
        <translation>
            <numerusform>Pronto — registrar rodada (%1)</numerusform>
            <numerusform>Pronto — registrar rodada (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::RecentBreaks</name>
    <message>
        <source>No breaks yet today.</source>
        <translation>Nenhuma pausa hoje ainda.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>feita</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pulada</translation>
    </message>
</context>
<context>
    <name>tarvolin::RemovedSection</name>
    <message>
        <source>Removed · click to add back</source>
        <translation>Removidos · clique para restaurar</translation>
    </message>
    <message>
        <source>Add %1 back to the rotation</source>
        <translation>Colocar %1 de volta no rodízio</translation>
    </message>
</context>
<context>
    <name>tarvolin::RhythmRows</name>
    <message>
        <source>Active from</source>
        <translation>Ativo a partir de</translation>
    </message>
    <message>
        <source>Active until</source>
        <translation>Ativo até</translation>
    </message>
    <message>
        <source>Rest days keep my streak</source>
        <translation>Dias de descanso mantêm minha sequência</translation>
    </message>
    <message>
        <source>A day off below the goal does not end the streak</source>
        <translation>Um dia de folga abaixo da meta não interrompe a sequência</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Days off raise no prompt</source>
        <translation>Nos dias de folga, nenhum aviso</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Das</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Active hours</source>
        <translation>Horário ativo</translation>
    </message>
    <message>
        <source>When breaks are asked for; the same time twice: all day</source>
        <translation>Quando as pausas são pedidas; o mesmo horário duas vezes: o dia todo</translation>
    </message>
</context>
<context>
    <name>tarvolin::SettingsPanel</name>
    <message numerus="yes">
        <source>All %1 every break</source>
        <translation>
            <numerusform>%1 exercício em cada pausa</numerusform>
            <numerusform>Os %1 exercícios em cada pausa</numerusform>
        </translation>
    </message>
    <message>
        <source>Away after</source>
        <translation>Ausente após</translation>
    </message>
    <message>
        <source>Minutes with no keyboard or mouse</source>
        <translation>Minutos sem usar teclado ou mouse</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Meta diária</translation>
    </message>
    <message>
        <source>Total reps, all exercises</source>
        <translation>Total de repetições, todos os exercícios</translation>
    </message>
    <message>
        <source>Do a full round of every exercise each time you come back</source>
        <translation>Fazer uma rodada completa de todos os exercícios ao voltar</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Iniciar ao fazer login</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Pausar lembretes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Test it: simulate stepping away</source>
        <translation>Testar: simular uma ausência</translation>
    </message>
</context>
<context>
    <name>tarvolin::Spoken</name>
    <message>
        <source>, then </source>
        <extracomment>Read between two exercises of the rotation, for the arrow drawn there.</extracomment>
        <translation>, depois </translation>
    </message>
    <message>
        <source>about </source>
        <extracomment>Read for the tilde before an estimate, as in &quot;~11 breaks&quot;.</extracomment>
        <translation>cerca de </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatsView</name>
    <message>
        <source>Goal smashed.</source>
        <translation>Meta batida.</translation>
    </message>
    <message>
        <source>Great rhythm.</source>
        <translation>Ótimo ritmo.</translation>
    </message>
    <message>
        <source>Keep it rolling.</source>
        <translation>Não pare agora.</translation>
    </message>
    <message>
        <source>Warming up.</source>
        <translation>Aquecendo.</translation>
    </message>
    <message>
        <source>Fresh start.</source>
        <translation>Começando do zero.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Hit your goal to start a streak</source>
        <translation>Bata a meta para começar uma sequência</translation>
    </message>
    <message>
        <source>1 day on goal</source>
        <translation>1 dia com a meta batida</translation>
    </message>
    <message numerus="yes">
        <source>%1 days in a row on goal</source>
        <translation>
            <numerusform>%1 dia com a meta batida</numerusform>
            <numerusform>%1 dias seguidos com a meta batida</numerusform>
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
        <translation>Tarvolin — próximo: %1</translation>
    </message>
    <message>
        <source>Break held: in a call</source>
        <translation>Pausa adiada: em chamada</translation>
    </message>
    <message>
        <source>Break held: presenting</source>
        <translation>Pausa adiada: apresentação</translation>
    </message>
    <message>
        <source>Break held: Do Not Disturb</source>
        <translation>Pausa adiada: Não perturbe</translation>
    </message>
    <message numerus="yes">
        <source>Today: %1 / %2 reps</source>
        <translation>
            <numerusform>Hoje: %1 / %2 repetição</numerusform>
            <numerusform>Hoje: %1 / %2 repetições</numerusform>
        </translation>
    </message>
    <message>
        <source>Next up: %1 (%2)</source>
        <translation>Próximo: %1 (%2)</translation>
    </message>
    <message>
        <source>Open Tarvolin</source>
        <translation>Abrir o Tarvolin</translation>
    </message>
    <message>
        <source>Log a set now…</source>
        <translation>Registrar uma série agora…</translation>
    </message>
    <message>
        <source>Resume reminders</source>
        <translation>Retomar lembretes</translation>
    </message>
    <message>
        <source>Pause reminders</source>
        <translation>Pausar lembretes</translation>
    </message>
    <message>
        <source>Hold breaks during calls and Do Not Disturb</source>
        <translation>Adiar pausas durante chamadas e no Não perturbe</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Iniciar ao fazer login</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Tarvolin — paused until %1</source>
        <translation>Tarvolin — pausado até %1</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Pausado até %1</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>Pausar por 1 hora</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Pausar até amanhã</translation>
    </message>
    <message>
        <source>Tarvolin — resting until %1</source>
        <translation>Tarvolin — em descanso até %1</translation>
    </message>
    <message>
        <source>Tarvolin — resting</source>
        <translation>Tarvolin — em descanso</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>Em descanso</translation>
    </message>
    <message>
        <source>Resting until %1</source>
        <translation>Em descanso até %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusReport</name>
    <message>
        <source>cannot tell where data.json is: no home folder</source>
        <translation>não é possível localizar data.json: sem pasta pessoal</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: not a Tarvolin document</source>
        <translation>não foi possível ler %1: não é um documento do Tarvolin</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>%1/%2 reps · next up: %3</source>
        <translation>%1/%2 repetições · próximo: %3</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>pausado até %1</translation>
    </message>
    <message>
        <source>resting until %1</source>
        <translation>em descanso até %1</translation>
    </message>
    <message>
        <source>resting</source>
        <translation>em descanso</translation>
    </message>
</context>
<context>
    <name>tarvolin::StepperRow</name>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuir %1</translation>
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
        <translation>Nome deste computador</translation>
    </message>
    <message>
        <source>Share my day with my other computers</source>
        <translation>Compartilhar meu dia com meus outros computadores</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Escolher outra pasta…</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este computador</translation>
    </message>
    <message>
        <source>Through a folder a sync service keeps alike, such as Syncthing or Nextcloud</source>
        <translation>Por uma pasta que um serviço de sincronização mantém igual, como Syncthing ou Nextcloud</translation>
    </message>
    <message>
        <source>%1 is not there: waiting for it</source>
        <translation>%1 não está lá: aguardando</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabBar</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estatísticas</translation>
    </message>
</context>
<context>
    <name>tarvolin::TabButton</name>
    <message>
        <source>%1 tab</source>
        <translation>Aba %1</translation>
    </message>
</context>
<context>
    <name>tarvolin::TileSet</name>
    <message>
        <source>Reps today</source>
        <translation>Repetições hoje</translation>
    </message>
    <message>
        <source>Breaks taken</source>
        <translation>Pausas feitas</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Puladas</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Tempo fora</translation>
    </message>
</context>
<context>
    <name>tarvolin::TodayPanel</name>
    <message>
        <source>Full round</source>
        <translation>Rodada completa</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <extracomment>Drawn in capitals above today&apos;s figures.</extracomment>
        <translation>Próximo: %1</translation>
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
        <translation>Meta batida 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%1 to go · ~%2 breaks</source>
        <extracomment>%1 reps still to do, %2 breaks at the usual reps per break.</extracomment>
        <translation>
            <numerusform>Faltam %1 · ~%2 pausa</numerusform>
            <numerusform>Faltam %1 · ~%2 pausas</numerusform>
        </translation>
    </message>
    <message>
        <source>Full-round mode: every break is all %1, in this order.</source>
        <translation>Modo rodada completa: em cada pausa, todos os exercícios (%1), nesta ordem.</translation>
    </message>
    <message>
        <source>Each break rotates %1. Click one to make it next.</source>
        <extracomment>%1 is the rotation, the exercises joined by arrows.</extracomment>
        <translation>As pausas seguem o rodízio: %1. Clique em um exercício para torná-lo o próximo.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Log a set now</source>
        <translation>Registrar uma série agora</translation>
    </message>
    <message numerus="yes">
        <source>/ %1 reps</source>
        <translation>
            <numerusform>/ %1 repetição</numerusform>
            <numerusform>/ %1 repetições</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps</source>
        <translation>
            <numerusform>%1 de %2 repetição</numerusform>
            <numerusform>%1 de %2 repetições</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>%1 de %2 repetição hoje</numerusform>
            <numerusform>%1 de %2 repetições hoje</numerusform>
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
        <translation>Seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Sex</translation>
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
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>whole name, read out</comment>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>whole name, read out</comment>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>whole name, read out</comment>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>whole name, read out</comment>
        <translation>Sexta-feira</translation>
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
