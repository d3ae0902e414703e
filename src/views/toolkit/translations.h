// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The user's language: our translations (embedded under :/i18n) and Qt's own for its standard
// texts, chosen from the UI languages the desktop gives (LANGUAGE, then LC_ALL, LC_MESSAGES and
// LANG). English needs only our plural forms; a language we do not have falls back to English.
// PseudoTranslator is a language for tests: every text lengthened by 40 % and marked, so that a
// text shown unmarked was never translated and a cut-off one shows where it ends.

#include <QLocale>
#include <QTranslator>

class QCoreApplication;

namespace tarvolin {

// Installs the translators on `app`; the language chosen (say "de" or "pt_BR"), "en" for English.
QString installTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

class PseudoTranslator : public QTranslator {
    Q_OBJECT
public:
    static constexpr QChar OPEN = u'⟦';
    static constexpr QChar CLOSE = u'⟧';

    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    // `text` as the pseudo-language writes it.
    static QString lengthen(const QString& text);
};

}  // namespace tarvolin
