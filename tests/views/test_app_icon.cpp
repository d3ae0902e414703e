// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application's icon: a lime tile with transparent corners and the glyph in bg on it, at
// every size the icon theme holds; and its SVG form, well formed and in the same colours.

#include "views/theme.h"

#include <QTest>
#include <QXmlStreamReader>

using namespace tarvolin;

namespace {

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12 && qAbs(a.blue() - b.blue()) <= 12 &&
           a.alpha() == 255;
}

// The pixel under a point of the 40 x 40 tile.
QColor at(const QImage& image, QPointF tile)
{
    const qreal scale = image.width() / 40.0;
    return image.pixelColor(int(tile.x() * scale), int(tile.y() * scale));
}

}  // namespace

class AppIconTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aTileWithTheGlyph_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : APP_ICON_SIZES)
            QTest::addRow("%d", size) << size;
    }
    void aTileWithTheGlyph()
    {
        QFETCH(int, size);
        const QImage icon = renderAppIcon(size);
        QCOMPARE(icon.size(), QSize(size, size));
        // Rounded: the corners show what lies behind.
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(icon.pixelColor(corner).alpha(), 0);
        // The tile reaches the edges between the corners.
        for (const QPointF edge : {QPointF(20, 0.2), QPointF(0.2, 20), QPointF(39.8, 20), QPointF(20, 39.8)})
            QVERIFY(near(at(icon, edge), palette::lime));
        // The head in bg in the middle, below the eyes; the tile again between glyph and edge.
        QVERIFY(near(at(icon, {17.9, 27.6}), palette::bg));
        QVERIFY(near(at(icon, {20, 4}), palette::lime));
        QVERIFY(near(at(icon, {20, 35.5}), palette::lime));
    }

    void theSvgIsTheSameDrawing()
    {
        QXmlStreamReader xml(appIconSvg());
        QStringList fills;
        QString viewBox;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("svg"))
                viewBox = xml.attributes().value("viewBox").toString();
            if (xml.attributes().hasAttribute("fill"))
                fills.append(xml.attributes().value("fill").toString());
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(viewBox, QStringLiteral("0 0 40 40"));
        // The tile first, then the head over it.
        QVERIFY(fills.size() >= 2);
        QCOMPARE(fills.at(0), palette::lime.name());
        QCOMPARE(fills.at(1), palette::bg.name());
    }
};

QTEST_MAIN(AppIconTest)
#include "test_app_icon.moc"
