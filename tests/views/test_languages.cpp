// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Languages: the translation files are whole and in step with the code, English is the texts as
// written (with its plural forms), the user's language is chosen from the desktop's, and every
// screen in the pseudo-language and in German shows every text translated and nothing cut off
// or sticking out. Pictures of each land in languages/ of the build tree.

#include "dashboard/dashboard_fixture.h"
#include "model/settings/user_settings.h"
#include "views/dashboard/header.h"
#include "views/dashboard/tab_bar.h"
#include "views/prompt_view.h"
#include "views/stats/exercise_card.h"
#include "views/stats/week_card.h"
#include "views/stats_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

const QStringList LANGUAGES = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),   QStringLiteral("it"),
                               QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("pt_BR")};

// How many plural forms a language has (Qt's rules): Polish tells 1, 2-4 and 5 or more apart.
qsizetype pluralForms(const QString& language)
{
    return language == QLatin1String("pl") ? 3 : 2;
}

struct Message {
    QString context;
    QString source;
    QStringList forms;  // one, or one per plural form
    bool finished = true;
    bool numerus = false;
};

// The messages of a .ts file that are in use (not obsolete or vanished).
QList<Message> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{
                context, {}, {}, true, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                continue;
            message.finished = type.isEmpty();
            if (message.numerus) {
                while (xml.readNextStartElement())
                    message.forms.append(xml.readElementText());
            } else {
                message.forms = {xml.readElementText()};
            }
            messages.append(message);
        }
    }
    return messages;
}

QString tsPath(const QString& language)
{
    return QStringLiteral(TARVOLIN_TRANSLATIONS_DIR "/tarvolin_%1.ts").arg(language);
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// Everything a screen shows or reads out, with where it is.
struct Shown {
    QString text;
    const QWidget* widget;
};

QList<Shown> shownTexts(const QWidget& root)
{
    QList<Shown> texts;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append({label->text(), label});
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append({button->text(), button});
        texts.append({widget->accessibleName(), widget});
        texts.append({widget->toolTip(), widget});
    }
    return texts;
}

// A text that needs no translation: a name, a figure, or nothing.
bool isData(const QString& text, const QStringList& names)
{
    static const QRegularExpression figures(QStringLiteral("^[\\d\\s%/.,:—-]*$"));
    // A folder's path may carry zero-width spaces, where it may wrap.
    QString rest = text;
    rest.remove(QChar(0x200B));
    for (const QString& name : names)
        rest.remove(name, Qt::CaseInsensitive);
    rest.remove(QStringLiteral("Tarvolin"));
    return figures.match(rest).hasMatch();
}

// Whether a text fits where it is shown: a label that does not wrap is as wide as its text (or
// cuts it short on purpose), a wrapping one as tall as its lines at its width, and a button as
// wide as its label (a name on a chip may be cut short: the chip's tooltip has it whole).
bool fits(const QWidget* widget, const QStringList& names)
{
    if (auto* button = qobject_cast<const PaintedButton*>(widget))
        return button->text().isEmpty() || names.contains(button->text()) ||
               button->width() >= button->sizeHint().width();
    auto* label = qobject_cast<const QLabel*>(widget);
    if (!label || qobject_cast<const ElidedLabel*>(label))
        return true;
    // A wrapping label holds its longest word across and all its lines down.
    if (label->wordWrap())
        return label->width() >= label->minimumSizeHint().width() &&
               label->height() >= label->heightForWidth(label->width());
    return label->width() >= label->minimumSizeHint().width();
}

// Whether a field's example is shown whole.
bool showsItsExample(const QLineEdit* field)
{
    const QMargins m = field->textMargins();
    return field->placeholderText().isEmpty() ||
           QFontMetricsF(field->font()).horizontalAdvance(field->placeholderText()) <=
               field->width() - m.left() - m.right() - 4;
}

// Installs `language`: the pseudo-language, or ours; false if another was chosen.
bool speak(const QString& language)
{
    if (language == QLatin1String("pseudo")) {
        QCoreApplication::installTranslator(new PseudoTranslator(qApp));
        return true;
    }
    return installTranslations(*qApp, QLocale(language)) == language;
}

AppData longNames(const QDateTime& now)
{
    AppData data =
        rotationDocument(now, FOUR + QStringList{"custom-00000001"}, {{"custom-00000001", "Single-leg Romanian lift"}});
    data.custom += {Exercise{"custom-00000002", "Alternating lunge twists"}};
    data.hidden.append(QStringLiteral("custom-00000002"));
    data.log = {{"09:00", 600000, 12, "custom-00000001"}, {"10:00", 900000, 0, "pullups"}};
    return data;
}

// The names shown as they are: the exercises'.
QStringList exerciseNames(const Store& store)
{
    QStringList names;
    for (const Exercise& exercise : store.exercises() + store.removedExercises())
        names.append(exercise.name);
    return names;
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(translator);
        qDeleteAll(qApp->findChildren<QTranslator*>());
    }

    // Every text of the code is in every language, finished, with its placeholders and every
    // plural form; English holds the plural forms the texts need.
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : LANGUAGES + QStringList{QStringLiteral("en")})
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        const QList<Message> messages = readTs(tsPath(language));
        QVERIFY(!messages.isEmpty());
        for (const Message& message : messages) {
            const QString where = message.context + QLatin1Char(' ') + message.source;
            QVERIFY2(message.finished, qPrintable(where));
            QVERIFY2(!message.forms.isEmpty(), qPrintable(where));
            for (const QString& form : message.forms) {
                QVERIFY2(!form.isEmpty(), qPrintable(where));
                QVERIFY2(placeholders(form) == placeholders(message.source),
                         qPrintable(where + QStringLiteral(" → ") + form));
            }
            if (message.numerus)
                QVERIFY2(message.forms.size() == pluralForms(language), qPrintable(where));
        }
    }

    // The files hold what the code says now: lupdate over the sources finds nothing new.
    void theFilesAreInStepWithTheCode()
    {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(TARVOLIN_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-I"), QStringLiteral(TARVOLIN_SOURCE_DIR "/src"),
                       QStringLiteral(TARVOLIN_SOURCE_DIR "/src"), QStringLiteral("-ts"), fresh});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        QSet<QString> inCode;
        for (const Message& message : readTs(fresh))
            inCode.insert(message.context + QLatin1Char('\n') + message.source);
        QVERIFY(!inCode.isEmpty());
        for (const QString& language : LANGUAGES) {
            QSet<QString> inFile;
            for (const Message& message : readTs(tsPath(language)))
                inFile.insert(message.context + QLatin1Char('\n') + message.source);
            const QSet<QString> missing = inCode - inFile;
            QVERIFY2(missing.isEmpty(), qPrintable(language + QStringLiteral(": ") +
                                                   QStringList(missing.values()).join(QStringLiteral("; "))));
        }
    }

    // The desktop's language picks ours, down to the language without its country; one we do not
    // have is English, with English plurals.
    void theLanguageFollowsTheDesktop_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("sets");  // one set, as the Stats bars say it; empty: not in English
        QTest::newRow("German") << "de_DE"
                                << "de" << QString();
        QTest::newRow("Austrian German") << "de_AT"
                                         << "de" << QString();
        QTest::newRow("French") << "fr_FR"
                                << "fr" << QString();
        QTest::newRow("Spanish") << "es_MX"
                                 << "es" << QString();
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "pt_BR" << QString();
        QTest::newRow("Polish") << "pl_PL"
                                << "pl" << QString();
        // Brazilian is not what Portugal writes: English rather than the wrong Portuguese.
        QTest::newRow("European Portuguese") << "pt_PT"
                                             << "en"
                                             << "1 set · 0 skipped";
        QTest::newRow("US English") << "en_US"
                                    << "en"
                                    << "1 set · 0 skipped";
        QTest::newRow("no translation") << "ja_JP"
                                        << "en"
                                        << "1 set · 0 skipped";
    }
    void theLanguageFollowsTheDesktop()
    {
        QFETCH(QString, locale);
        QFETCH(QString, sets);
        QTEST(installTranslations(*qApp, QLocale(locale)), "chosen");
        if (!sets.isEmpty()) {
            QCOMPARE(ExerciseBarRow::detailText(1, 0), sets);
        } else {
            QVERIFY(ExerciseBarRow::detailText(1, 0) != QStringLiteral("1 set · 0 skipped"));
        }
        // English keeps the texts exactly as written.
        if (locale.startsWith(QLatin1String("en")) || locale == QLatin1String("ja_JP")) {
            QCOMPARE(ExerciseBarRow::detailText(2, 1), QStringLiteral("2 sets · 1 skipped"));
            QCOMPARE(PromptView::headline(Pending{754000, 0, 5}), QStringLiteral("Welcome back · away 12 min"));
        }
    }

    // The week strip's days and every percentage as the interface's language writes them, a day
    // read out whole; English keeps the short English names and "85%".
    void daysAndPercentagesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");   // the strip's first day, Wednesday, at 85 %
        QTest::addColumn<QString>("spoken");  // what a listener hears of it
        QTest::addColumn<QString>("percent");
        QTest::newRow("English") << "en"
                                 << "Wed"
                                 << "Wed: 85 percent of goal"
                                 << "85%";
        QTest::newRow("German") << "de"
                                << "Mi"
                                << "Mittwoch: 85 Prozent des Ziels"
                                << "85\u00a0%";
        QTest::newRow("French") << "fr"
                                << "Mer."
                                << "Mercredi: 85 pour cent de l'objectif"
                                << "85\u00a0%";
        QTest::newRow("Spanish") << "es"
                                 << "Mié"
                                 << "Miércoles: 85 por ciento del objetivo"
                                 << "85%";
    }
    void daysAndPercentagesFollowTheLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(speak(language));
        AppData data = rotationDocument(local(2025, 3, 4, 12, 40), FOUR);
        data.days.insert(QStringLiteral("Wed Feb 26 2025"), DaySummary{85, 100});
        data.history.insert(QStringLiteral("Wed Feb 26 2025"), 85);
        Dashboard d(data);
        d.view->selectTab(QString::fromLatin1(TabBar::STATS));
        Dashboard::settle();
        const QList<DayColumn*> columns = visibleChildren<DayColumn>(*d.view);
        QCOMPARE(columns.size(), 7);
        QTEST(columns.first()->label()->text(), "shown");
        QTEST(columns.first()->value()->text(), "percent");
        QTEST(QAccessible::queryAccessibleInterface(columns.first())->text(QAccessible::Name), "spoken");
    }

    // Each screen in the pseudo-language (every text 40 % longer and marked) and every language,
    // in the wide and the narrow layouts: every text is translated, none is cut off or sticks out.
    void screensHoldInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        for (const QString& language : QStringList{QStringLiteral("pseudo")} + LANGUAGES) {
            for (const int width : {1040, 480, 380})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language).arg(width))) << language << width;
        }
    }
    void screensHoldInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        const bool pseudo = language == QLatin1String("pseudo");
        QVERIFY(speak(language));

        // The day shared with a laptop: the rows that say so, and its sets marked in the log.
        QTemporaryDir shared;
        UserSettings::setText(UserSettings::SYNC_FOLDER, shared.path());
        UserSettings::setText(UserSettings::DESK_NAME, QStringLiteral("Desktop"));
        const auto stopSharing = qScopeGuard([] {
            UserSettings::setText(UserSettings::SYNC_FOLDER, QString());
            UserSettings::setText(UserSettings::DESK_NAME, QString());
        });
        const QDateTime now = local(2025, 3, 4, 12, 40);
        Dashboard d(longNames(now), QSize(width, 800));
        d.store().setOtherDesks({laptop(now)});
        d.store().setIdle(95);
        // The weekend a rest day, which the week strip names.
        d.view->statsView()->setRhythm(WorkingRhythm{{}, *parseWorkdays(QStringLiteral("mon tue wed thu fri")), true});
        Dashboard::settle();
        const QStringList names = exerciseNames(d.store()) + QStringList{shared.path(), QStringLiteral("Laptop")};
        const QString dir = QStringLiteral(TARVOLIN_PICTURES_DIR);
        QDir().mkpath(dir);
        for (const char* tab : {TabBar::TODAY, TabBar::STATS}) {
            d.view->selectTab(QString::fromLatin1(tab));
            Dashboard::settle();
            QWidget* page = d.view->scrollArea()->widget();
            QVERIFY(d.page().save(QStringLiteral("%1/%2-%3-%4.png").arg(dir, QLatin1String(tab), language).arg(width)));
            QVERIFY2(d.squeezed.isEmpty(), qPrintable(d.squeezed.join(QStringLiteral("; "))));
            QCOMPARE(page->width(), d.view->scrollArea()->viewport()->width());
            for (const Shown& shown : shownTexts(*page)) {
                if (pseudo && !shown.text.contains(PseudoTranslator::OPEN))
                    QVERIFY2(isData(shown.text, names), qPrintable(shown.text));
                QVERIFY2(fits(shown.widget, names),
                         qPrintable(shown.text + QLatin1Char(' ') + shown.widget->metaObject()->className()));
            }
            // What carries the information is never cut short: the status, what each log entry
            // says, the details by exercise (plain or wrapping labels, checked above, none of them
            // an ellipsis), and the add field's example (not in the pseudo-language, whose texts
            // are longer than any language's on purpose).
            for (const ElidedLabel* label : visibleChildren<ElidedLabel>(*page))
                QVERIFY2(!label->isElided() || names.contains(label->text()), qPrintable(label->text()));
            if (!pseudo) {
                for (const QLineEdit* field : visibleChildren<QLineEdit>(*page))
                    QVERIFY2(showsItsExample(field),
                             qPrintable(field->placeholderText() + QStringLiteral(" in %1 px").arg(field->width())));
            }
        }
    }

    // The prompt in each language: translated, and as wide as its longest text needs.
    void thePromptInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("round");
        for (const QString& language : QStringList{QStringLiteral("pseudo")} + LANGUAGES) {
            QTest::newRow(qPrintable(language)) << language << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 round").arg(language))) << language << true;
        }
    }
    void thePromptInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, round);
        const bool pseudo = language == QLatin1String("pseudo");
        QVERIFY(speak(language));
        Fixture f;
        AppData data = longNames(f.clockNow);
        data.day = dayString(f.clockNow);
        f.open(data);
        const qint64 n = f.store->exercises().size();
        f.store->setPending(round ? Pending{754000, 0, 5, true, QList<qint64>(n, 10), QList<bool>(n, true)}
                                  : Pending{754000, 4, 12});
        PromptView view(*f.store, {}, {});
        view.show();
        QCoreApplication::processEvents();
        view.resize(fittingSize(&view));
        QCoreApplication::processEvents();
        for (const Shown& shown : shownTexts(view)) {
            if (pseudo && !shown.text.contains(PseudoTranslator::OPEN))
                QVERIFY2(isData(shown.text, exerciseNames(*f.store)), qPrintable(shown.text));
            // The panel is 400 wide whatever it says: every text 40 % longer cannot fit there
            // (the full round's button is cut short in the picture); the real languages must.
            if (!pseudo)
                QVERIFY2(fits(shown.widget, exerciseNames(*f.store)), qPrintable(shown.text));
        }
        const QString dir = QStringLiteral(TARVOLIN_PICTURES_DIR);
        QVERIFY(view.grab().save(QStringLiteral("%1/prompt-%2%3.png").arg(dir, language, round ? "-round" : "")));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyTheme(app);
    LanguagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_languages.moc"
