// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders every control of the theme in its states, the symbols and the glyph to PNG files in
// the build tree (gallery/), for a person to look at. The test runs at a scale factor of 2
// (QT_SCALE_FACTOR), so each sheet is laid out and drawn as on a high-density screen.

#include "views/theme.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace tarvolin;

namespace {

// Device pixels per point for the symbols and glyphs that are rendered by hand. It has to agree
// with the QT_SCALE_FACTOR the test runs with, or those images would differ in density from the
// sheet around them.
constexpr qreal SCALE = 2.0;

// A column of captioned specimens on a background colour.
class Sheet {
public:
    // Only the width is fixed here. The height stays open until save(), when all the specimens are
    // in place and wrapped text can be measured against this width. With margins of 20 on both
    // sides, a sheet 460 wide leaves 420 for its content.
    Sheet(int width, const QColor& background = palette::bg) : root_(std::make_unique<QWidget>())
    {
        QPalette pal = root_->palette();
        pal.setColor(QPalette::Window, background);
        root_->setPalette(pal);
        root_->setAutoFillBackground(true);
        root_->setFixedWidth(width);
        layout_ = vstack(8, root_.get());
        layout_->setContentsMargins(20, 20, 20, 20);
    }

    // The extra space above a caption sets it apart from the specimens before it, so that it reads
    // as belonging to those that follow.
    void caption(const QString& text)
    {
        QLabel* label = makeWrappingText(text, systemFont(11), palette::muted);
        layout_->addSpacing(6);
        layout_->addWidget(label);
    }
    void add(QWidget* widget) { addLeading(layout_, widget); }
    // For layouts built without a widget of their own, such as a grid or a stepper. Adding one
    // here makes the sheet's widget the parent of the widgets in it.
    void add(QLayout* layout) { layout_->addLayout(layout); }

    // Gives the path written, or an empty string when the image could not be saved; the slots test
    // for that with QVERIFY. The folder is made on each call, so a slot also works when it is run
    // alone.
    QString save(const QString& name)
    {
        // The order matters: showing the widget first lets styles and fonts take effect, then the
        // size is worked out from them, and the event loop runs so that the layout has settled in
        // that size before the grab.
        root_->show();
        root_->resize(fittingSize(root_.get()));
        QCoreApplication::processEvents();
        const QPixmap image = root_->grab();
        QDir().mkpath(QStringLiteral(TARVOLIN_GALLERY_DIR));
        const QString path = QStringLiteral(TARVOLIN_GALLERY_DIR "/") + name + QStringLiteral(".png");
        if (!image.save(path))
            return QString();
        return path;
    }

    QWidget* root() const { return root_.get(); }

private:
    // Owns the whole sheet. The layout and the specimens put on it become its children and are
    // deleted with it, which is why the slots create controls with new and never delete them.
    std::unique_ptr<QWidget> root_;
    QVBoxLayout* layout_;
};

// The widgets come in without a parent and get one when wrap() puts the layout on a widget. The
// stretch at the end takes the spare width, so the specimens stay together at the left at their
// own widths.
QWidget* row(std::initializer_list<QWidget*> widgets, int spacing = 12)
{
    auto* layout = hstack(spacing);
    for (QWidget* w : widgets)
        layout->addWidget(w, 0, Qt::AlignVCenter);
    layout->addStretch();
    return wrap(layout);
}

// Shows a button held down without a mouse: setDown changes the look but emits neither pressed nor
// clicked. The button comes back with its own type, so the call can stand inside a row's list.
template <typename Button>
Button* pressed(Button* button)
{
    button->setDown(true);
    return button;
}

template <typename W>
W* disabled(W* widget)
{
    widget->setEnabled(false);
    return widget;
}

// A square swatch of `color` with `glyph` centred on it.
class GlyphTile : public QWidget {
public:
    // `side` is the tile's fixed width and height, `glyph` the size of the drawing within it. The
    // opacity applies to the glyph alone. It comes after isTemplate, so a faded tile has to spell
    // out that flag too.
    GlyphTile(qreal glyph, const QColor& ink, const QColor& background, int side, qreal radius, bool isTemplate = false,
              qreal opacity = 1.0)
        : icon_(makeGlyph(glyph, ink, isTemplate)),
          glyph_(glyph),
          background_(background),
          radius_(radius),
          opacity_(opacity)
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(background_);
        painter.drawPath(smoothRoundedRect(rect(), radius_));
        // Set only after the background is painted, so that the tile stays solid and just the
        // glyph fades into it.
        painter.setOpacity(opacity_);
        // Half the space left over goes on each side: 18 in a tile of 28 starts at 5. An odd
        // difference gives a fraction, as 19 in 30 gives 5.5, which toRect() below rounds to a
        // whole coordinate.
        const QRectF target((width() - glyph_) / 2, (height() - glyph_) / 2, glyph_, glyph_);
        icon_.paint(&painter, target.toRect());
    }

private:
    QIcon icon_;
    qreal glyph_;
    QColor background_;
    qreal radius_;
    qreal opacity_;
};

// Qt Test runs each private slot as a test of its own. Each builds a fresh Sheet, fills it from
// top to bottom and saves it under its own name, so none depends on another having run; glyphSheet
// also writes images without a sheet.
class Gallery : public QObject {
    Q_OBJECT
private slots:
    void paletteSheet();
    void buttonSheet();
    void rowSheet();
    void switchSheet();
    void cardSheet();
    void symbolSheet();
    void glyphSheet();
    void inContextSheet();
};

void Gallery::paletteSheet()
{
    Sheet sheet(460);
    sheet.caption(QStringLiteral("palette: bg card line line2 ink muted soft lime amber sky violet rose"));
    const QList<QPair<const char*, QColor>> colours = {
        {"bg", palette::bg},       {"card", palette::card},   {"line", palette::line},     {"line2", palette::line2},
        {"ink", palette::ink},     {"muted", palette::muted}, {"soft", palette::soft},     {"lime", palette::lime},
        {"amber", palette::amber}, {"sky", palette::sky},     {"violet", palette::violet}, {"rose", palette::rose},
    };
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    for (int i = 0; i < colours.size(); ++i) {
        auto* swatch = new QLabel(QString::fromLatin1(colours[i].first));
        swatch->setFixedSize(96, 44);
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFont(systemFont(11, weight::SEMIBOLD));
        QPalette pal = swatch->palette();
        pal.setColor(QPalette::Window, colours[i].second);
        // The name must be readable on its own swatch: a colour with a lightness above 0.5 gets
        // the dark background colour as text, the others get ink.
        pal.setColor(QPalette::WindowText, colours[i].second.lightnessF() > 0.5 ? palette::bg : palette::ink);
        swatch->setPalette(pal);
        // A child widget does not fill its background by itself; without this the Window colour
        // set above would not appear.
        swatch->setAutoFillBackground(true);
        // Four swatches to a row, so the twelve colours make three rows: number 6, soft, lands in
        // row 1, column 2, counted from 0.
        grid->addWidget(swatch, i / 4, i % 4);
    }
    sheet.add(grid);
    sheet.caption(QStringLiteral("sectionLabel(\"Last 10 breaks\")"));
    sheet.add(sectionLabel(QStringLiteral("Last 10 breaks")));
    sheet.caption(QStringLiteral("fonts: system 14 regular / semibold / bold; rounded 15 bold, 32 heavy, 80 heavy"));
    sheet.add(makeText(QStringLiteral("Away after"), systemFont(14), palette::ink));
    sheet.add(makeText(QStringLiteral("Away after"), systemFont(14, weight::SEMIBOLD), palette::ink));
    sheet.add(makeText(QStringLiteral("Away after"), systemFont(14, weight::BOLD), palette::ink));
    sheet.add(makeText(QStringLiteral("5 min 150"), roundedFont(15, weight::BOLD), palette::ink));
    sheet.add(makeText(QStringLiteral("Pull-ups"), roundedFont(32, weight::HEAVY), palette::ink));
    sheet.add(makeText(QStringLiteral("15"), roundedFont(80, weight::HEAVY), palette::lime));
    QVERIFY(!sheet.save(QStringLiteral("palette")).isEmpty());
}

// The states are set by hand through pressed() and disabled(), and nothing is connected to the
// buttons: the sheet is about their looks, not what they do. Within a group the text mostly stays
// the same, so that the state is what differs.
void Gallery::buttonSheet()
{
    Sheet sheet(460);
    sheet.caption(QStringLiteral("FilledButton 44/14: normal, pressed, disabled"));
    sheet.add(new FilledButton(QStringLiteral("Test it: simulate stepping away")));
    sheet.add(pressed(new FilledButton(QStringLiteral("Test it: simulate stepping away"))));
    sheet.add(disabled(new FilledButton(QStringLiteral("Test it: simulate stepping away"))));
    sheet.caption(QStringLiteral("FilledButton 52/16"));
    sheet.add(new FilledButton(QStringLiteral("Done — log 15"), 52, 16));
    sheet.caption(QStringLiteral("OutlineButton fill=false small=false: normal, pressed, disabled"));
    sheet.add(row({new OutlineButton(QStringLiteral("Swap exercise"), false, false),
                   pressed(new OutlineButton(QStringLiteral("Skip this one"), false, false)),
                   disabled(new OutlineButton(QStringLiteral("Quit Tarvolin"), false, false))},
                  8));
    sheet.caption(QStringLiteral("OutlineButton fill=true small=false"));
    sheet.add(new OutlineButton(QStringLiteral("Skip this round"), true, false));
    sheet.caption(QStringLiteral("OutlineButton small=true: text, pressed, symbol + text chip"));
    // Built outside the row because it needs a second call, setSymbol, before it goes into the
    // list.
    auto* chip = new OutlineButton(QStringLiteral("Dips"), false, true);
    chip->setSymbol(QStringLiteral("plus"));
    sheet.add(row({new OutlineButton(QStringLiteral("Add"), false, true),
                   pressed(new OutlineButton(QStringLiteral("Add"), false, true)), chip},
                  8));
    sheet.caption(QStringLiteral("RoundIconButton 38 minus/plus, pressed, disabled; 52; 34; 30 xmark"));
    sheet.add(row({new RoundIconButton(QStringLiteral("minus")), new RoundIconButton(QStringLiteral("plus")),
                   pressed(new RoundIconButton(QStringLiteral("plus"))),
                   disabled(new RoundIconButton(QStringLiteral("plus"))),
                   new RoundIconButton(QStringLiteral("minus"), 52), new RoundIconButton(QStringLiteral("plus"), 52),
                   new RoundIconButton(QStringLiteral("plus"), 34), new RoundIconButton(QStringLiteral("xmark"), 30)}));
    sheet.caption(QStringLiteral("PlainButton symbols 22: circle muted, checkmark lime, pressed"));
    sheet.add(row({PlainButton::symbolButton(QStringLiteral("circle"), 22, palette::muted),
                   PlainButton::symbolButton(QStringLiteral("checkmark.circle.fill"), 22, palette::lime),
                   pressed(PlainButton::symbolButton(QStringLiteral("checkmark.circle.fill"), 22, palette::lime))}));
    QVERIFY(!sheet.save(QStringLiteral("buttons")).isEmpty());
}

void Gallery::rowSheet()
{
    Sheet sheet(460);
    auto* card = new Card(false);
    card->addWidget(makeText(QStringLiteral("Settings"), roundedFont(16, weight::BOLD), palette::ink));
    card->addWidget(new StepperRow(QStringLiteral("Away after"), QStringLiteral("Minutes with no keyboard or mouse"),
                                   QStringLiteral("5 min"), {}, {}));
    card->addWidget(new StepperRow(QStringLiteral("Daily goal"), QStringLiteral("Total reps, all exercises"),
                                   QStringLiteral("150"), {}, {}));
    // No hint and a longer value, to set against the two rows above that have hints and shorter
    // values.
    card->addWidget(new StepperRow(QStringLiteral("No hint"), std::nullopt, QStringLiteral("1000"), {}, {}));
    card->addWidget(new SwitchRow(QStringLiteral("All 4 every break"),
                                  QStringLiteral("Do a full round of every exercise each time you come back"),
                                  Binding<bool>::held(true)));
    card->addWidget(new SwitchRow(QStringLiteral("Launch at login"), std::nullopt, Binding<bool>::held(false)));
    card->addWidget(new SwitchRow(QStringLiteral("Pause reminders"), std::nullopt, Binding<bool>::held(true)));
    card->addWidget(new FilledButton(QStringLiteral("Test it: simulate stepping away")));
    sheet.caption(QStringLiteral("Card(fill=false) with StepperRows (hint, hint, none) and SwitchRows (on, off, on)"));
    sheet.add(card);
    // The same title and hint as in the card above, but at 300 instead of up to the sheet's 420,
    // so the two can be compared for how the hint breaks.
    auto* narrow = new Card(false);
    narrow->addWidget(new SwitchRow(QStringLiteral("All 4 every break"),
                                    QStringLiteral("Do a full round of every exercise each time you come back"),
                                    Binding<bool>::held(false)));
    narrow->setFixedWidth(300);
    sheet.caption(QStringLiteral("SwitchRow in a narrow card: the hint wraps"));
    sheet.add(narrow);
    QVERIFY(!sheet.save(QStringLiteral("rows")).isEmpty());
}

void Gallery::switchSheet()
{
    Sheet sheet(460);
    sheet.caption(QStringLiteral("PillSwitch off, on, pressed off; on card: off, on"));
    auto* off = new PillSwitch(Binding<bool>::held(false));
    auto* on = new PillSwitch(Binding<bool>::held(true));
    auto* down = pressed(new PillSwitch(Binding<bool>::held(false)));
    sheet.add(row({off, on, down}));
    // The same two states once more on a card, since the switch has to stand out from that
    // background as well as from the sheet's.
    auto* card = new Card(false);
    auto* inCard = hstack(12);
    inCard->addWidget(new PillSwitch(Binding<bool>::held(false)));
    inCard->addWidget(new PillSwitch(Binding<bool>::held(true)));
    inCard->addStretch();
    card->addLayout(inCard);
    sheet.add(card);
    QVERIFY(!sheet.save(QStringLiteral("switches")).isEmpty());
}

void Gallery::cardSheet()
{
    Sheet sheet(560);
    sheet.caption(QStringLiteral("Card fill=false | Card fill=true, both in a 220-high row"));
    auto* pair = hstack(20);
    auto* hug = new Card(false);
    hug->addWidget(sectionLabel(QStringLiteral("Last 10 breaks")));
    hug->addWidget(makeText(QStringLiteral("At the top-leading corner"), systemFont(13.5), palette::ink));
    auto* fill = new Card(true);
    fill->addWidget(sectionLabel(QStringLiteral("Settings")));
    fill->addWidget(makeText(QStringLiteral("Stretched to the row's height"), systemFont(13.5), palette::ink));
    // Takes up the height left in the stretched card, which pushes the button to the bottom edge.
    fill->addStretch();
    fill->addWidget(new OutlineButton(QStringLiteral("Quit Tarvolin"), false, false));
    // Both cards get the same stretch factor for the width. The alignment is what lets the first
    // keep its natural height; the second has none, so the layout pulls it to the full height of
    // the row.
    pair->addWidget(hug, 1, Qt::AlignTop);
    pair->addWidget(fill, 1);
    QWidget* holder = wrap(pair);
    // Taller than the cards need, or there would be no spare height and the two kinds of card
    // would look alike.
    holder->setFixedHeight(220);
    sheet.add(holder);
    QVERIFY(!sheet.save(QStringLiteral("cards")).isEmpty());
}

void Gallery::symbolSheet()
{
    Sheet sheet(560);
    for (const qreal size : {12.0, 17.1, 22.0, 44.0}) {
        sheet.caption(QStringLiteral("symbols at %1 in ink, medium").arg(size));
        auto* layout = hstack(16);
        // The names come from the theme, so a symbol added to symbolNames() turns up on this sheet
        // without a change here.
        for (const QString& name : symbolNames()) {
            auto* label = new QLabel;
            // This one symbol is a quarter wider than it is high. Rounding up keeps a fractional
            // size from being clipped: at 17.1 it gets 22 x 18 (21.375 rounded up), the others 18
            // x 18.
            const int w = int(std::ceil(size * (name == QLatin1String("line.3.horizontal") ? 1.25 : 1.0)));
            // The size is in points; SCALE asks the icon for a pixmap with twice as many pixels
            // each way, so the symbols are sharp on the sheet.
            label->setPixmap(symbolIcon(name, palette::ink).pixmap(QSize(w, int(std::ceil(size))), SCALE));
            layout->addWidget(label, 0, Qt::AlignVCenter);
        }
        layout->addStretch();
        sheet.add(layout);
    }
    QVERIFY(!sheet.save(QStringLiteral("symbols")).isEmpty());
}

void Gallery::glyphSheet()
{
    Sheet sheet(560);
    sheet.caption(QStringLiteral("18 template (black) on white and on soft; 18 ink on bg"));
    sheet.add(row({new GlyphTile(18, Qt::black, Qt::white, 28, 6, true),
                   new GlyphTile(18, Qt::black, palette::soft, 28, 6, true),
                   new GlyphTile(18, palette::ink, palette::bg, 28, 6)}));
    sheet.caption(QStringLiteral("24 bg on the 40 x 40 lime tile (radius 11)"));
    sheet.add(row({new GlyphTile(24, palette::bg, palette::lime, 40, 11)}));
    sheet.caption(QStringLiteral("28 lime on card, opacity 1 and 0.3"));
    sheet.add(row({new GlyphTile(28, palette::lime, palette::card, 40, 8),
                   new GlyphTile(28, palette::lime, palette::card, 40, 8, false, 0.3)}));
    sheet.caption(QStringLiteral("96 ink and muted on card; 96 bg on lime, amber, sky, violet, rose"));
    sheet.add(row({new GlyphTile(96, palette::ink, palette::card, 110, 20),
                   new GlyphTile(96, palette::muted, palette::card, 110, 20)}));
    sheet.add(row({new GlyphTile(96, palette::bg, palette::lime, 110, 20),
                   new GlyphTile(96, palette::bg, palette::amber, 110, 20),
                   new GlyphTile(96, palette::bg, palette::sky, 110, 20),
                   new GlyphTile(96, palette::bg, palette::rose, 110, 20)}));
    sheet.caption(QStringLiteral("pupils from 20: 19 and 20 on card"));
    // The sizes on either side of the limit named in the caption, next to each other in equal
    // tiles.
    sheet.add(row({new GlyphTile(19, palette::ink, palette::card, 30, 6),
                   new GlyphTile(20, palette::ink, palette::card, 30, 6)}));
    QVERIFY(!sheet.save(QStringLiteral("glyph")).isEmpty());

    // The small sizes at one device pixel per point, magnified 8 times, pixel by pixel.
    QImage strip(18 + 19 + 20 + 24 + 5 * 6, 30, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it has to be filled before anything is drawn.
    // Its width is the four glyphs and five gaps of 6, before, between and after them: 81 + 30 =
    // 111.
    strip.fill(palette::card);
    {
        // The braces end the painter before the strip is scaled and saved below; an image should
        // not be read while a painter is still active on it.
        QPainter painter(&strip);
        int x = 6;
        for (const qreal size : {18.0, 19.0, 20.0, 24.0}) {
            painter.drawImage(QPointF(x, 3), renderGlyph(size, palette::ink, 1.0));
            // The glyphs start at 6, 30, 55 and 81, and after the last one x is 111, the strip's
            // width. A size added to this list has to be added to that width as well.
            x += int(size) + 6;
        }
    }
    // FastTransformation copies the nearest pixel, so each pixel becomes a hard 8 x 8 block and
    // the strip grows from 111 x 30 to 888 x 240. A smooth scaling would blur the very edges to be
    // judged. The folder exists by now, because sheet.save() above made it.
    QVERIFY(strip.scaled(strip.size() * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .save(QStringLiteral(TARVOLIN_GALLERY_DIR "/glyph-small-x8.png")));

    // Also each glyph alone, at its own size and twice that, for a close look.
    for (const qreal size : {18.0, 24.0, 28.0, 96.0}) {
        // Rendered at SCALE pixels per point, while the file name carries the size in points: 18.0
        // is written as glyph-18.png.
        const QImage image = renderGlyph(size, palette::ink, SCALE);
        QVERIFY(image.save(QStringLiteral(TARVOLIN_GALLERY_DIR "/glyph-%1.png").arg(size)));
    }
}

// The controls together at the sizes the prompt uses, on the prompt's card background, to judge
// the fonts and proportions in context.
void Gallery::inContextSheet()
{
    Sheet sheet(400, palette::card);
    QFont headline = systemFont(11.5, weight::SEMIBOLD);
    // AbsoluteSpacing adds this much after each letter, whatever the font size; a percentage would
    // grow with the font.
    headline.setLetterSpacing(QFont::AbsoluteSpacing, 0.9);
    sheet.add(makeText(QStringLiteral("WELCOME BACK · AWAY 12 MIN"), headline, palette::lime));
    sheet.add(makeText(QStringLiteral("Press-ups"), roundedFont(32, weight::HEAVY), palette::ink));
    sheet.add(makeText(QStringLiteral("Before you sit back down."), systemFont(13.5), palette::muted));
    auto* reps = vstack(0);
    QLabel* number = makeText(QStringLiteral("15"), roundedFont(80, weight::HEAVY), palette::lime);
    number->setAlignment(Qt::AlignCenter);
    QLabel* name = makeText(QStringLiteral("press-ups"), systemFont(13.5), palette::muted);
    // Both labels are as wide as the box they share, so centring the text in each is what lines
    // the number up with the name below it.
    name->setAlignment(Qt::AlignCenter);
    reps->addWidget(number);
    reps->addWidget(name);
    QWidget* repsBox = wrap(reps);
    // Keeps the round buttons from closing in on a short number: with 18 of spacing on each side
    // they are at least 146 apart.
    repsBox->setMinimumWidth(110);
    auto* stepper = hstack(18);
    stepper->addStretch();
    stepper->addWidget(new RoundIconButton(QStringLiteral("minus"), 52), 0, Qt::AlignVCenter);
    stepper->addWidget(repsBox);
    stepper->addWidget(new RoundIconButton(QStringLiteral("plus"), 52), 0, Qt::AlignVCenter);
    stepper->addStretch();
    // Added as a layout, not wrapped in a widget, so it spans the sheet's full content width, and
    // the stretches at its two ends centre the stepper in it.
    sheet.add(stepper);
    sheet.add(new FilledButton(QStringLiteral("Done — log 15"), 52, 16));
    sheet.add(row({new OutlineButton(QStringLiteral("Swap exercise"), false, false),
                   new OutlineButton(QStringLiteral("Skip this one"), false, false)},
                  8));

    // A full-round row: tick, name, stepper, on bg with a line outline.
    class RoundRow : public QWidget {
    protected:
        // Painting is all this class adds, so it does without Q_OBJECT, which a class local to a
        // function could not have.
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(palette::line, 1));
            painter.setBrush(palette::bg);
            // A pen 1 wide lies half on each side of the path. Moving the path in by 0.5 keeps the
            // whole outline inside the widget; on the edge itself, the outer half would be cut
            // off.
            painter.drawPath(smoothRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12));
        }
    };
    // The same row ticked and unticked. The flag picks the symbol and also the colours of tick,
    // name and count, so an unticked row is muted as a whole.
    for (const bool ticked : {true, false}) {
        auto* roundRow = new RoundRow;
        auto* line = hstack(10, roundRow);
        line->setContentsMargins(12, 8, 12, 8);
        line->addWidget(
            PlainButton::symbolButton(ticked ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 22,
                                      ticked ? palette::lime : palette::muted));
        line->addWidget(makeText(QStringLiteral("Squats"), systemFont(15, weight::SEMIBOLD),
                                 ticked ? palette::ink : palette::muted));
        line->addStretch();
        line->addWidget(new RoundIconButton(QStringLiteral("minus"), 34));
        QLabel* count =
            makeText(QStringLiteral("20"), roundedFont(20, weight::HEAVY), ticked ? palette::lime : palette::muted);
        // Room for the count whatever its digits, so that the buttons on either side of it keep
        // their places from row to row.
        count->setMinimumWidth(40);
        count->setAlignment(Qt::AlignCenter);
        line->addWidget(count);
        line->addWidget(new RoundIconButton(QStringLiteral("plus"), 34));
        // Takes whatever width it is offered, but stays at the height its layout asks for.
        roundRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        sheet.add(roundRow);
    }
    QVERIFY(!sheet.save(QStringLiteral("in-context")).isEmpty());
}

}  // namespace

// The slots create widgets, so they need a full QApplication; this macro makes one and then runs
// them.
QTEST_MAIN(Gallery)
#include "gallery.moc"
