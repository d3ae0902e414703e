<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tarvolin::BreakDots</name>
    <message numerus="yes">
        <source>%1 of the last %2 breaks done</source>
        <translation>
            <numerusform>%1 of the last %2 breaks done</numerusform>
            <numerusform>%1 of the last %2 breaks done</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::ExerciseBarRow</name>
    <message numerus="yes">
        <source>%1 sets · %2 skipped</source>
        <extracomment>%1 sets done and %2 skipped, e.g. &quot;2 sets · 1 skipped&quot;; the plural follows the sets.</extracomment>
        <translation>
            <numerusform>%1 set · %2 skipped</numerusform>
            <numerusform>%1 sets · %2 skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 reps, %3</source>
        <translation>
            <numerusform>%1: %2 reps, %3</numerusform>
            <numerusform>%1: %2 reps, %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::HeroPanel</name>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>%1 of %2 reps today</numerusform>
            <numerusform>%1 of %2 reps today</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::PromptView</name>
    <message numerus="yes">
        <source>Done — log round (%1 reps)</source>
        <translation>
            <numerusform>Done — log round (%1 reps)</numerusform>
            <numerusform>Done — log round (%1 reps)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::SettingsPanel</name>
    <message numerus="yes">
        <source>All %1 every break</source>
        <translation>
            <numerusform>All %1 every break</numerusform>
            <numerusform>All %1 every break</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatsView</name>
    <message numerus="yes">
        <source>%1 days in a row on goal</source>
        <translation>
            <numerusform>%1 days in a row on goal</numerusform>
            <numerusform>%1 days in a row on goal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::StatusItem</name>
    <message numerus="yes">
        <source>Today: %1 / %2 reps</source>
        <translation>
            <numerusform>Today: %1 / %2 reps</numerusform>
            <numerusform>Today: %1 / %2 reps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvolin::TodayPanel</name>
    <message numerus="yes">
        <source>%1 breaks</source>
        <extracomment>%1 is the number of breaks, drawn bold.</extracomment>
        <translation>
            <numerusform>%1 breaks</numerusform>
            <numerusform>%1 breaks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to go · ~%2 breaks</source>
        <extracomment>%1 reps still to do, %2 breaks at the usual reps per break.</extracomment>
        <translation>
            <numerusform>%1 to go · ~%2 breaks</numerusform>
            <numerusform>%1 to go · ~%2 breaks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>/ %1 reps</source>
        <translation>
            <numerusform>/ %1 reps</numerusform>
            <numerusform>/ %1 reps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps</source>
        <translation>
            <numerusform>%1 of %2 reps</numerusform>
            <numerusform>%1 of %2 reps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 reps today</source>
        <translation>
            <numerusform>%1 of %2 reps today</numerusform>
            <numerusform>%1 of %2 reps today</numerusform>
        </translation>
    </message>
</context>
</TS>
