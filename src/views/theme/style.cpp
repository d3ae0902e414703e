// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/theme/style.h"

#include "model/records.h"
#include "views/interaction/accessibility.h"
#include "views/theme/app_style.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <limits>

namespace tarvolin {

QColor fromHex(quint32 hex)
{
    return QColor::fromRgbF(float((hex >> 16) & 0xFF) / 255.0f, float((hex >> 8) & 0xFF) / 255.0f,
                            float(hex & 0xFF) / 255.0f, 1.0f);
}

QFont systemFont(qreal size, QFont::Weight w)
{
    QFont font = QGuiApplication::font();
    // Pixel sizes, not points: a 14 label is 14 logical pixels whatever the screen's dpi.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(w);
    return font;
}

bool hasRoundedFamily()
{
    static const bool installed = QFontDatabase::hasFamily(QString::fromLatin1(ROUNDED_FAMILY));
    return installed;
}

QFont roundedFont(qreal size, QFont::Weight w)
{
    QFont font = systemFont(size, w);
    if (hasRoundedFamily())
        font.setFamilies({QString::fromLatin1(ROUNDED_FAMILY), QGuiApplication::font().family()});
    return font;
}

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    widget->setPalette(pal);
}

namespace {
bool highContrastOn = false;
}  // namespace

void setHighContrast(bool on)
{
    if (on == highContrastOn)
        return;
    highContrastOn = on;
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

bool highContrast()
{
    return highContrastOn;
}

QColor controlOutline(const QColor& usual)
{
    return highContrastOn ? palette::soft : usual;
}

QLabel* makeText(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

QLabel* makeWrappingText(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    QLabel* label = makeText(text, font, color, parent);
    label->setWordWrap(true);
    // Expanding, so the text breaks at the width offered rather than at QLabel's guess.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    return label;
}

QFont sectionFont()
{
    QFont font = systemFont(11.5, weight::SEMIBOLD);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.9);
    return font;
}

QString percentText(qint64 percent)
{
    //: A percentage, "8%": languages that set a space before the sign (German, French) write
    //: "%1 %" with a no-break space.
    return QCoreApplication::translate("tarvolin::Percent", "%1%").arg(percent);
}

namespace {

// Monday first, as QDate counts them. English reads the short names as they are shown; a
// translation may read out the whole name ("Mittwoch" for "Mi").
const char* const SHORT_DAYS[] = {
    QT_TRANSLATE_NOOP("tarvolin::Weekday", "Mon"), QT_TRANSLATE_NOOP("tarvolin::Weekday", "Tue"),
    QT_TRANSLATE_NOOP("tarvolin::Weekday", "Wed"), QT_TRANSLATE_NOOP("tarvolin::Weekday", "Thu"),
    QT_TRANSLATE_NOOP("tarvolin::Weekday", "Fri"), QT_TRANSLATE_NOOP("tarvolin::Weekday", "Sat"),
    QT_TRANSLATE_NOOP("tarvolin::Weekday", "Sun")};
struct Disambiguated {
    const char* source;
    const char* comment;
};
const Disambiguated WHOLE_DAYS[] = {QT_TRANSLATE_NOOP3("tarvolin::Weekday", "Mon", "whole name, read out"),
                                    QT_TRANSLATE_NOOP3("tarvolin::Weekday", "Tue", "whole name, read out"),
                                    QT_TRANSLATE_NOOP3("tarvolin::Weekday", "Wed", "whole name, read out"),
                                    QT_TRANSLATE_NOOP3("tarvolin::Weekday", "Thu", "whole name, read out"),
                                    QT_TRANSLATE_NOOP3("tarvolin::Weekday", "Fri", "whole name, read out"),
                                    QT_TRANSLATE_NOOP3("tarvolin::Weekday", "Sat", "whole name, read out"),
                                    QT_TRANSLATE_NOOP3("tarvolin::Weekday", "Sun", "whole name, read out")};

}  // namespace

QString weekdayText(int dayOfWeek, bool whole)
{
    // English keeps the fixed names the day keys use; a translated interface writes its own.
    const int index = std::clamp(dayOfWeek, 1, 7) - 1;
    if (whole)
        return QCoreApplication::translate("tarvolin::Weekday", WHOLE_DAYS[index].source, WHOLE_DAYS[index].comment);
    return QCoreApplication::translate("tarvolin::Weekday", SHORT_DAYS[index]);
}

QString dayAndTimeText(const QDateTime& when, const QDateTime& now)
{
    const QDateTime local = when.toLocalTime();
    const QString time = timeString(local);
    if (local.date() == now.toLocalTime().date())
        return time;
    //: A day and a time to come: "Mon 08:00".
    return QCoreApplication::translate("tarvolin::Weekday", "%1 %2").arg(weekdayText(local.date().dayOfWeek()), time);
}

int plural(qint64 count)
{
    return int(std::clamp<qint64>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString nameInSentence(const QString& name)
{
    //: Translate as "lower case" if an exercise's name is written in lower case inside a
    //: sentence in this language (as in English), as anything else (say "as written") if names
    //: keep their capital letters there (as German nouns do).
    const QString rule = QCoreApplication::translate("tarvolin::Exercise", "lower case");
    return rule == QLatin1String("lower case") ? name.toLower() : name;
}

QString repsOf(qint64 reps, const QString& name)
{
    // In the log's context, where it was first said.
    //: Reps, then the exercise: "12 press-ups".
    return QCoreApplication::translate("tarvolin::LogPanel", "%1 %2").arg(QString::number(reps), nameInSentence(name));
}

QLabel* sectionLabel(const QString& text, QWidget* parent)
{
    QLabel* label = makeText(QString(), sectionFont(), palette::muted, parent);
    setCaptionText(label, text);
    return label;
}

void setCaptionText(QLabel* label, const QString& text)
{
    const QString shown = text.toUpper();
    if (label->text() != shown)
        label->setText(shown);
    updateAccessibleName(label, spokenForm(text));
}

namespace {

// One corner of a continuous-curvature rounded rectangle, in units of the radius: the first
// value runs back along the incoming edge from the corner, the second along the outgoing edge.
struct CornerPoint {
    qreal along;
    qreal across;
};
constexpr qreal CORNER_EXTENT = 1.52866483;
// clang-format off
constexpr std::array<CornerPoint, 10> CORNER_CURVE = {{
    {1.08849323, 0.0}, {0.86840689, 0.0}, {0.66993427, 0.06549600},  // cubic
    {0.63149399, 0.07491100},                                          // line
    {0.37282392, 0.16905899}, {0.16906013, 0.37282401}, {0.07491176, 0.63149399},  // cubic
    {0.0, 0.86840701}, {0.0, 1.08849299}, {0.0, CORNER_EXTENT},                    // cubic
}};
// clang-format on

}  // namespace

QPainterPath smoothRoundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    const qreal r = qBound(0.0, radius, qMin(rect.width(), rect.height()) / 2.0 / CORNER_EXTENT);
    if (r <= 0.0) {
        path.addRect(rect);
        return path;
    }
    struct Corner {
        QPointF at;
        QPointF in;   // direction of travel arriving at the corner
        QPointF out;  // direction of travel leaving it
    };
    const std::array<Corner, 4> corners = {{
        {rect.topRight(), {1, 0}, {0, 1}},
        {rect.bottomRight(), {0, 1}, {-1, 0}},
        {rect.bottomLeft(), {-1, 0}, {0, -1}},
        {rect.topLeft(), {0, -1}, {1, 0}},
    }};
    for (const Corner& c : corners) {
        auto point = [&](const CornerPoint& p) { return c.at - c.in * (p.along * r) + c.out * (p.across * r); };
        const QPointF start = point({CORNER_EXTENT, 0.0});
        if (path.isEmpty())
            path.moveTo(start);
        else
            path.lineTo(start);
        const auto& k = CORNER_CURVE;
        path.cubicTo(point(k[0]), point(k[1]), point(k[2]));
        path.lineTo(point(k[3]));
        path.cubicTo(point(k[4]), point(k[5]), point(k[6]));
        path.cubicTo(point(k[7]), point(k[8]), point(k[9]));
    }
    path.closeSubpath();
    return path;
}

QPainterPath capsule(const QRectF& rect)
{
    QPainterPath path;
    const qreal r = qMin(rect.width(), rect.height()) / 2.0;
    path.addRoundedRect(rect, r, r);
    return path;
}

bool showsFocus(const QWidget* widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paintFocusRing(QPainter& painter, const QRectF& rect, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ring = palette::ink;
    ring.setAlphaF(0.85f);
    painter.setPen(QPen(ring, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smoothRoundedRect(rect.adjusted(1, 1, -1, -1), qMax(0.0, radius - 1)));
    painter.restore();
}

void styleMenu(QMenu* menu)
{
    // A menu stands on the card colour with an edge, so that it shows over the dashboard, whose
    // background it would otherwise share. The separators Fusion draws are the menu's own colour
    // made 6 % lighter, which cannot be seen on a dark menu.
    // The row under the pointer or the keyboard is named too: with a background of its own set,
    // the style sheet would otherwise draw that row's text in the highlight's text colour on the
    // menu's background.
    menu->setStyleSheet(
        QStringLiteral("QMenu { background-color: %1; border: 1px solid %2; padding: 4px 0; "
                       "selection-background-color: %3; selection-color: %4; }"
                       "QMenu::separator { height: 1px; margin: 4px 10px; background: %2; }")
            .arg(palette::card.name(), palette::line2.name(), palette::lime.name(), palette::bg.name()));
}

void applyTheme(QApplication& app)
{
    // Fusion follows the palette everywhere; the platform styles may not.
    app.setStyle(new AppStyle);
    QPalette pal;
    pal.setColor(QPalette::Window, palette::bg);
    pal.setColor(QPalette::WindowText, palette::ink);
    pal.setColor(QPalette::Base, palette::bg);
    pal.setColor(QPalette::AlternateBase, palette::card);
    pal.setColor(QPalette::Text, palette::ink);
    pal.setColor(QPalette::PlaceholderText, palette::muted);
    pal.setColor(QPalette::Button, palette::card);
    pal.setColor(QPalette::ButtonText, palette::ink);
    pal.setColor(QPalette::BrightText, palette::ink);
    pal.setColor(QPalette::ToolTipBase, palette::card);
    pal.setColor(QPalette::ToolTipText, palette::ink);
    pal.setColor(QPalette::Highlight, palette::lime);
    pal.setColor(QPalette::HighlightedText, palette::bg);
    pal.setColor(QPalette::Light, palette::line2);
    pal.setColor(QPalette::Midlight, palette::line2);
    pal.setColor(QPalette::Mid, palette::line);
    pal.setColor(QPalette::Dark, palette::line);
    pal.setColor(QPalette::Shadow, palette::bg);
    pal.setColor(QPalette::Link, palette::sky);
    // What cannot be used now reads as secondary: the figures at the top of the tray menu, a
    // text field while the rotation is full.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, palette::muted);
    app.setPalette(pal);
    QToolTip::setPalette(pal);
}

}  // namespace tarvolin
