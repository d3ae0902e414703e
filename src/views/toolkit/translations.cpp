// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/toolkit/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <cmath>

namespace tarvolin {

namespace {

constexpr const char* RESOURCES = ":/i18n";

}  // namespace

QString installTranslations(QCoreApplication& app, const QLocale& locale)
{
    auto* ours = new QTranslator(&app);
    // Tries each of the locale's UI languages, then their shorter forms (de_AT, then de).
    if (!ours->load(locale, QStringLiteral("tarvolin"), QStringLiteral("_"), QString::fromLatin1(RESOURCES))) {
        delete ours;
        // English plurals whatever else is missing: "1 set", not "1 sets".
        ours = new QTranslator(&app);
        if (!ours->load(QStringLiteral("tarvolin_en"), QString::fromLatin1(RESOURCES))) {
            delete ours;
            return QStringLiteral("en");
        }
    }
    QCoreApplication::installTranslator(ours);
    const QString language = ours->language();
    if (language != QLatin1String("en")) {
        auto* qt = new QTranslator(&app);
        if (qt->load(QLocale(ours->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    return language.isEmpty() ? QStringLiteral("en") : language;
}

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const
{
    return lengthen(QString::fromUtf8(sourceText));
}

QString PseudoTranslator::lengthen(const QString& text)
{
    if (text.isEmpty())
        return text;
    // Two marks and the padding make the text 40 % longer; the padding goes at the end, where it
    // cannot split a placeholder or a word.
    const int extra = qMax(0, int(std::ceil(text.size() * 0.4)) - 2);
    return OPEN + text + QString(extra, u'·') + CLOSE;
}

}  // namespace tarvolin
