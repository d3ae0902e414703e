// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The palette and its hex constructor, the fonts, the section caption and the rounded shapes.

#include "views/theme/style.h"

#include <QAccessible>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

using namespace tarvolin;

// Checks the theme by comparing what it hands out with numbers written down in the tests. Qt Test
// calls the private slots one after another; a slot ending in _data fills a table, and its
// namesake then runs once for each row. The tests share no state, so their order does not matter.
// Colours, pixel sizes and outlines have fixed expected values, while font families are compared
// with what the running system resolves, because the installed fonts differ between machines.
class ThemeTest : public QObject {
    Q_OBJECT
private slots:
    void paletteIsTheHexOfItsNumber_data();
    void paletteIsTheHexOfItsNumber();
    void highBitsAreIgnored_data();
    void highBitsAreIgnored();
    void fontsAreSetInPixels_data();
    void fontsAreSetInPixels();
    void roundedFontUsesTheRoundedFamilyWhenInstalled();
    void sectionLabelIsAnUpperCaseCaption();
    void smoothRoundedRectKeepsItsRect_data();
    void smoothRoundedRectKeepsItsRect();
    void capsuleEndsAreHalfCircles();
};

// Gives each colour as the palette entry, as one number and as three separate channels. The
// channels are typed out by hand so that a mistake in fromHex cannot hide, even if the palette
// itself is built with it. Lime, for example, is 0xC6F432 and so 0xC6, 0xF4 and 0x32.
void ThemeTest::paletteIsTheHexOfItsNumber_data()
{
    QTest::addColumn<QColor>("entry");
    // A value streamed into a row must have exactly its column's type, hence the u suffix on the
    // hex numbers below.
    QTest::addColumn<uint>("hex");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("bg") << palette::bg << 0x0E1116u << 0x0E << 0x11 << 0x16;
    QTest::newRow("card") << palette::card << 0x171B22u << 0x17 << 0x1B << 0x22;
    QTest::newRow("line") << palette::line << 0x262C36u << 0x26 << 0x2C << 0x36;
    QTest::newRow("line2") << palette::line2 << 0x3A4352u << 0x3A << 0x43 << 0x52;
    QTest::newRow("ink") << palette::ink << 0xF2F4F7u << 0xF2 << 0xF4 << 0xF7;
    QTest::newRow("muted") << palette::muted << 0x9AA4B2u << 0x9A << 0xA4 << 0xB2;
    QTest::newRow("soft") << palette::soft << 0xC3CAD4u << 0xC3 << 0xCA << 0xD4;
    QTest::newRow("lime") << palette::lime << 0xC6F432u << 0xC6 << 0xF4 << 0x32;
    QTest::newRow("amber") << palette::amber << 0xFFC46Bu << 0xFF << 0xC4 << 0x6B;
    QTest::newRow("sky") << palette::sky << 0x6EC8FFu << 0x6E << 0xC8 << 0xFF;
    QTest::newRow("violet") << palette::violet << 0xB69CFFu << 0xB6 << 0x9C << 0xFF;
    QTest::newRow("rose") << palette::rose << 0xF28CA0u << 0xF2 << 0x8C << 0xA0;
}

void ThemeTest::paletteIsTheHexOfItsNumber()
{
    QFETCH(QColor, entry);
    QFETCH(uint, hex);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QCOMPARE(fromHex(hex), entry);
    QCOMPARE(entry, QColor(red, green, blue));
    QCOMPARE(entry.alpha(), 255);
    // QColor equality compares the spec as well as the channels, so an entry kept as HSV would not
    // equal the same colour in RGB.
    QCOMPARE(entry.spec(), QColor::Rgb);
}

// Numbers with bits set above the low 24. 0xFFC6F432, for example, has to give the same colour as
// 0xC6F432.
void ThemeTest::highBitsAreIgnored_data()
{
    QTest::addColumn<uint>("hex");
    QTest::newRow("lime with a full top byte") << 0xFFC6F432u;
    QTest::newRow("bg with one top bit") << 0x800E1116u;
    QTest::newRow("rose with a low top bit") << 0x01F28CA0u;
    // Masks down to 0, so the result must be opaque black.
    QTest::newRow("black with only top bits") << 0xFF000000u;
}

void ThemeTest::highBitsAreIgnored()
{
    QFETCH(uint, hex);
    const QColor color = fromHex(hex);
    QCOMPARE(color, fromHex(hex & 0xFFFFFFu));
    // A constructor that read alpha from the top byte would give 1 for 0x01F28CA0 and 0 for a
    // plain six-digit number.
    QCOMPARE(color.alpha(), 255);
}

// Sizes may be fractional but a pixel size is a whole number, so the rows with a half pin down the
// rounding.
void ThemeTest::fontsAreSetInPixels_data()
{
    QTest::addColumn<qreal>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("pixels");
    QTest::newRow("14 semibold") << 14.0 << int(weight::SEMIBOLD) << 14;
    QTest::newRow("12 regular") << 12.0 << int(weight::REGULAR) << 12;
    QTest::newRow("80 heavy") << 80.0 << int(weight::HEAVY) << 80;
    QTest::newRow("13.5 medium rounds half up") << 13.5 << int(weight::MEDIUM) << 14;
    QTest::newRow("11.5 semibold") << 11.5 << int(weight::SEMIBOLD) << 12;
    // This row tells rounding half up from rounding half to even: the latter would give 12 here,
    // while 11.5 and 13.5 come out the same either way.
    QTest::newRow("12.5 medium") << 12.5 << int(weight::MEDIUM) << 13;
}

void ThemeTest::fontsAreSetInPixels()
{
    QFETCH(qreal, size);
    QFETCH(int, weight);
    QFETCH(int, pixels);
    for (const QFont& font : {systemFont(size, QFont::Weight(weight)), roundedFont(size, QFont::Weight(weight))}) {
        QCOMPARE(font.pixelSize(), pixels);
        // QFont answers -1 for the point size when the size was set in pixels, so this proves the
        // size does not depend on the screen's DPI.
        QCOMPARE(font.pointSizeF(), -1.0);
        QCOMPARE(int(font.weight()), weight);
    }
}

void ThemeTest::roundedFontUsesTheRoundedFamilyWhenInstalled()
{
    // QFontInfo names the family really used after matching, whereas QFont would only repeat the
    // one asked for.
    const QString rounded = QFontInfo(roundedFont(15, weight::BOLD)).family();
    if (hasRoundedFamily())
        QCOMPARE(rounded, QString::fromLatin1(ROUNDED_FAMILY));
    else
        QCOMPARE(rounded, QFontInfo(systemFont(15, weight::BOLD)).family());
    QCOMPARE(QFontInfo(systemFont(15)).family(), QFontInfo(QGuiApplication::font()).family());
}

void ThemeTest::sectionLabelIsAnUpperCaseCaption()
{
    // The label is made without a parent, so the test has to delete it.
    std::unique_ptr<QLabel> label(sectionLabel(QStringLiteral("Last 10 breaks")));
    QCOMPARE(label->text(), QStringLiteral("LAST 10 BREAKS"));
    // Only the drawing is in capitals, which some screen readers spell out letter by letter.
    QCOMPARE(QAccessible::queryAccessibleInterface(label.get())->text(QAccessible::Name),
             QStringLiteral("Last 10 breaks"));
    QCOMPARE(label->font().pixelSize(), 12);
    QCOMPARE(label->font().weight(), QFont::DemiBold);
    // With absolute spacing the 0.9 below means pixels. That is 57.6 steps of 1/64, kept as 57 or
    // 58, hence a tolerance of one step.
    QCOMPARE(label->font().letterSpacingType(), QFont::AbsoluteSpacing);
    // QFont keeps the spacing in 1/64 pixel steps.
    QVERIFY(qAbs(label->font().letterSpacing() - 0.9) <= 1.0 / 64);
    QCOMPARE(label->palette().color(QPalette::WindowText), palette::muted);
}

void ThemeTest::smoothRoundedRectKeepsItsRect_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("radius");
    QTest::newRow("card") << QRectF(0, 0, 300, 180) << 20.0;
    QTest::newRow("round icon button") << QRectF(0.5, 0.5, 37, 37) << 11.4;
    QTest::newRow("radius too large for the height") << QRectF(10, 10, 120, 34) << 12.0;
    QTest::newRow("no radius") << QRectF(0, 0, 40, 40) << 0.0;
}

void ThemeTest::smoothRoundedRectKeepsItsRect()
{
    QFETCH(QRectF, rect);
    QFETCH(qreal, radius);
    const QPainterPath path = smoothRoundedRect(rect, radius);
    const QRectF bounds = path.boundingRect();
    QVERIFY(qAbs(bounds.left() - rect.left()) < 1e-6 && qAbs(bounds.right() - rect.right()) < 1e-6);
    QVERIFY(qAbs(bounds.top() - rect.top()) < 1e-6 && qAbs(bounds.bottom() - rect.bottom()) < 1e-6);
    QVERIFY(path.contains(rect.center()));
    // Every edge is straight in its middle and every corner is cut off, unless there is no radius.
    QVERIFY(path.contains(QPointF(rect.center().x(), rect.top() + 0.25)));
    QVERIFY(path.contains(QPointF(rect.left() + 0.25, rect.center().y())));
    // On a plain arc of radius 20 this point lies about 27.6 from the arc's centre, so it is cut
    // off. With a radius below about 1.7 it would fall inside, so a new row needs a radius of 0 or
    // one clearly larger than that.
    const QPointF nearCorner = rect.topLeft() + QPointF(0.5, 0.5);
    QCOMPARE(path.contains(nearCorner), radius == 0);
    QCOMPARE(path.contains(rect.bottomRight() - QPointF(0.5, 0.5)), radius == 0);
}

void ThemeTest::capsuleEndsAreHalfCircles()
{
    // The radius is half the height, 15, so the end circles are centred at (15, 15) and (35, 15).
    // The point (2, 3) is about 17.7 from the left centre and falls outside; (49.5, 15) is 14.5
    // from the right one and falls inside.
    const QPainterPath track = capsule(QRectF(0, 0, 50, 30));
    QVERIFY(track.contains(QPointF(15, 1)));     // top of the left half circle
    QVERIFY(!track.contains(QPointF(2, 3)));     // outside it, near the corner
    QVERIFY(track.contains(QPointF(25, 0.5)));   // the straight top edge
    QVERIFY(track.contains(QPointF(49.5, 15)));  // the right end's apex
}

// The moc include has to follow because the Q_OBJECT class is declared in this .cpp file; without
// it the class has no meta-object and does not link.
QTEST_MAIN(ThemeTest)
#include "test_theme.moc"
