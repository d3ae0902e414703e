// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The theme's base: palette, fonts, shapes, texts and the section caption. The controls build on
// it; screens include "views/theme.h", which brings this and every control.

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QPainterPath>
#include <QString>

class QApplication;
class QLabel;
class QMenu;
class QPainter;
class QRectF;
class QWidget;

namespace tarvolin {

// 0xRRGGBB, opaque sRGB; the top eight bits are ignored. The shell uses it for window backgrounds.
QColor fromHex(quint32 hex);

namespace palette {
inline const QColor bg = fromHex(0x0E1116);
inline const QColor card = fromHex(0x171B22);
inline const QColor line = fromHex(0x262C36);
inline const QColor line2 = fromHex(0x3A4352);
inline const QColor ink = fromHex(0xF2F4F7);
inline const QColor muted = fromHex(0x9AA4B2);
inline const QColor soft = fromHex(0xC3CAD4);
inline const QColor lime = fromHex(0xC6F432);
inline const QColor amber = fromHex(0xFFC46B);
inline const QColor sky = fromHex(0x6EC8FF);
inline const QColor violet = fromHex(0xB69CFF);
inline const QColor rose = fromHex(0xF28CA0);
}  // namespace palette

// Whether the desktop asks for high contrast. The palette stays; the outlines that identify a
// control (buttons, chips, the text field, a switch's track) are then drawn in `soft`, well
// over 3:1 against the cards, instead of their faint lines. A change repaints every widget.
void setHighContrast(bool on);
bool highContrast();
// `usual`, or `soft` in high contrast.
QColor controlOutline(const QColor& usual);

// Font weights by the names the screens use.
namespace weight {
inline constexpr QFont::Weight REGULAR = QFont::Normal;
inline constexpr QFont::Weight MEDIUM = QFont::Medium;
inline constexpr QFont::Weight SEMIBOLD = QFont::DemiBold;
inline constexpr QFont::Weight BOLD = QFont::Bold;
inline constexpr QFont::Weight HEAVY = QFont::ExtraBold;
}  // namespace weight

// The system font at `size` logical pixels (rounded to whole pixels) and `w`.
QFont systemFont(qreal size, QFont::Weight w = weight::REGULAR);
// The rounded design: ROUNDED_FAMILY when installed, otherwise the system font.
QFont roundedFont(qreal size, QFont::Weight w = weight::REGULAR);
inline constexpr const char* ROUNDED_FAMILY = "Quicksand";
bool hasRoundedFamily();

// A one-line or wrapping text in a font and colour (the label's WindowText).
QLabel* makeText(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);
// A text that wraps onto as many lines as it needs and takes the width it is offered.
QLabel* makeWrappingText(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);
void setTextColor(QWidget* widget, const QColor& color);

// A count as Qt's translations take it to choose a plural form.
int plural(qint64 count);
// "8%" as the interface's language writes a percentage ("8 %" in German and French).
QString percentText(qint64 percent);
// A day of the week (1 Monday to 7 Sunday) in the interface's language: short ("Wed") for a
// label, whole ("Wednesday") for a listener.
QString weekdayText(int dayOfWeek, bool whole = false);
// A moment to come, as a notice says when: "08:00" today, "Mon 08:00" on another day, the day in
// the interface's language.
QString dayAndTimeText(const QDateTime& when, const QDateTime& now);
// An exercise's name inside a sentence: in lower case where the language writes it so ("each
// break rotates pull-ups → dips"), as written where names keep their capitals (German nouns).
QString nameInSentence(const QString& name);
// Reps, then the exercise, as a sentence says them: "12 press-ups".
QString repsOf(qint64 reps, const QString& name);

// The caption above a group: upper case, 11.5 semibold, tracking 0.9, muted.
QLabel* sectionLabel(const QString& text, QWidget* parent = nullptr);
// Shows `text` in capitals; a screen reader reads it as written (see spokenForm), not as the
// capitals some read letter by letter.
void setCaptionText(QLabel* label, const QString& text);
// The caption's font, for a caption that is not a plain QLabel.
QFont sectionFont();

// Rounded rectangle with continuous-curvature corners; the radius shrinks on small rects.
QPainterPath smoothRoundedRect(const QRectF& rect, qreal radius);
// Rectangle whose shorter sides are half circles.
QPainterPath capsule(const QRectF& rect);

// Whether `widget` has the focus and the user is moving it with the keyboard: the focus ring shows
// then, not after a click or when a window opens.
bool showsFocus(const QWidget* widget);
// The ring a control wears while it has keyboard focus: 2 wide, inside `rect`, with the corners of
// the control's own shape.
void paintFocusRing(QPainter& painter, const QRectF& rect, qreal radius);

// Dark application palette for what Qt draws itself (scroll bars, tooltips, text fields).
void applyTheme(QApplication& app);
// A menu's separators drawn as the screens draw their dividers.
void styleMenu(QMenu* menu);

}  // namespace tarvolin
