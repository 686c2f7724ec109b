// Text, marks and toolbar pictures read on a light desktop and a dark one: each reaches WCAG's
// 4.5:1 against what it is drawn on, measured on the pixels the program draws.
#include <QtTest>

#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolBar>

#include <map>

#include "core/channel.h"
#include "ui/common/contrast.h"
#include "ui/common/scripted_prompts.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"

using namespace zr;

namespace {

// Fusion's standard palette stands for the light desktop; the style is made only to read it and is
// destroyed when the function returns.
QPalette lightPalette() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// The dark palette desktops and programs commonly give Fusion.
QPalette darkPalette() {
    // Starts from the default palette, so any role the map below leaves out keeps its default
    // colour.
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    // setColor without a group sets the role in every colour group, active, inactive and disabled
    // alike.
    for (const auto& [role, colour] :
         std::map<QPalette::ColorRole, QColor>{{QPalette::Window, window},
                                               {QPalette::WindowText, Qt::white},
                                               {QPalette::Base, base},
                                               {QPalette::AlternateBase, QColor(0x42, 0x42, 0x42)},
                                               {QPalette::Text, Qt::white},
                                               {QPalette::Button, window},
                                               {QPalette::ButtonText, Qt::white},
                                               {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
                                               {QPalette::HighlightedText, Qt::white},
                                               {QPalette::ToolTipBase, Qt::white},
                                               {QPalette::ToolTipText, Qt::white},
                                               {QPalette::Light, QColor(0x50, 0x50, 0x50)},
                                               {QPalette::Midlight, QColor(0x45, 0x45, 0x45)},
                                               {QPalette::Mid, QColor(0x25, 0x25, 0x25)},
                                               {QPalette::Dark, QColor(0x20, 0x20, 0x20)},
                                               {QPalette::Shadow, Qt::black}})
        p.setColor(role, colour);
    // These must come after the loop: the loop set the disabled group's text roles to white too,
    // and only these lines make disabled text a middle grey.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7f, 0x7f, 0x7f));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7f, 0x7f, 0x7f));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7f, 0x7f, 0x7f));
    return p;
}

// Each subject gets two rows, light first and then dark, named like "light, New" and "dark, New".
void addPaletteRows(const QStringList& subjects) {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("subject");
    for (const bool dark : {false, true})
        for (const QString& subject : subjects)
            QTest::addRow("%s, %s", dark ? "dark" : "light", qPrintable(subject))
                << dark << subject;
}

// Lays a non-premultiplied pixel over an opaque background. For example, red 255 at alpha 128 over
// red 0 gives 255 × 128/255 + 0 = 128.
QColor over(QRgb pixel, const QColor& background) {
    const double a = qAlpha(pixel) / 255.0;
    const auto mix = [a](int front, int back) {
        return int(std::lround(front * a + back * (1 - a)));
    };
    return QColor(mix(qRed(pixel), background.red()), mix(qGreen(pixel), background.green()),
                  mix(qBlue(pixel), background.blue()));
}

// The colour most pixels of the area have: what the marks in it are drawn on.
QColor mostCommon(const QImage& image, const QRect& area) {
    // Each exact RGB value is counted over the inclusive rectangle. On a tie, max_element keeps
    // the first maximum, so the smallest QRgb wins, since the map is ordered by key.
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    return QColor::fromRgb(
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first);
}

// The contrast of the strongest mark in the area against its background: text drawn in a
// colour has some pixels wholly in it, where the strokes are widest.
double markContrast(const QImage& image, const QRect& area) {
    // The search starts at 1, the lowest contrast possible (a colour against itself), so an area
    // of a single colour yields 1.
    const QColor background = mostCommon(image, area);
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrastRatio(QColor::fromRgb(image.pixel(x, y)), background));
    return best;
}

// Two decimals for failure messages; 4.4789 prints as "4.48".
QString ratio(double value) {
    return QString::number(value, 'f', 2);
}

}  // namespace

// One main window serves every test. Each data row switches the application palette on that window
// before it grabs or reads colours.
class TestContrast : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Answers any prompt the window shows, so a test never waits on a user.
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;
    // The palette the application had before the tests; cleanupTestCase restores it.
    QPalette startPalette;

    // setPalette posts change events to the widgets; delivering them here means the widgets have
    // the new palette before they are grabbed.
    void usePalette(bool dark) {
        QApplication::setPalette(dark ? darkPalette() : lightPalette());
        QCoreApplication::sendPostedEvents();
    }

private slots:
    // The window has no radio link. It is shown and waited on until exposed, because grab() needs
    // laid-out, painted widgets.
    void initTestCase() {
        startPalette = QApplication::palette();
        window = std::make_unique<frmMain>(
            prompts, RememberedValuesStore::iniFile(dir.filePath("settings.ini")), RadioLink{},
            false);
        // A locked-out channel is encoded into slot 2 so the memory grid has a lock-out mark to
        // measure.
        Channel locked;
        locked.rxHz = 145'500'000;
        locked.lockout = true;
        encodeChannel(locked, window->table(), 2);
        window->refreshGridSlot(2);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanupTestCase() { QApplication::setPalette(startPalette); }

    // The formula's fixed points, and colours brought to a readable contrast from either side.
    void contrastOfColours_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("expected");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
        QTest::newRow("white on Fusion's selection")
            << QColor(Qt::white) << QColor(0x30, 0x8c, 0xc6) << 3.69;
        QTest::newRow("dark blue on dark grey")
            << QColor(0x2f, 0x5d, 0x9e) << QColor(0x35, 0x35, 0x35) << 1.86;
        QTest::newRow("middle grey on white")
            << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    }
    void contrastOfColours() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, expected);
        // Rounding to hundredths makes 4.478 into 447.8, then 448, then 4.48, so it matches a
        // two-decimal expectation exactly. The next line checks that the ratio does not depend on
        // the order of the two colours.
        QCOMPARE(std::round(contrastRatio(a, b) * 100) / 100, expected);
        QCOMPARE(contrastRatio(b, a), contrastRatio(a, b));
        // Whichever of the two is moved, the pair then reads, and a pair that read is kept.
        const QColor text = readableOn(b, a);
        const QColor under = readableUnder(a, b);
        QVERIFY2(contrastRatio(text, b) >= readableContrast, qPrintable(text.name()));
        QVERIFY2(contrastRatio(a, under) >= readableContrast, qPrintable(under.name()));
        // A pair that already reads must come back unchanged from both functions.
        if (contrastRatio(a, b) >= readableContrast) {
            QCOMPARE(text, a);
            QCOMPARE(under, b);
        }
    }

    // Each toolbar picture: most of what it draws (pixels at least half covered, laid on the
    // toolbar) reads on the toolbar. A faint wash under an outline is no mark.
    void toolbarIconsRead_data() {
        addPaletteRows({"New", "Open", "Save", "Print", "Read", "Write", "Undo", "Redo", "Cut",
                        "Copy", "Paste"});
    }
    // The icon is drawn at the toolbar's own icon size and converted to ARGB32, so each pixel's
    // alpha can be read directly.
    void toolbarIconsRead() {
        QFETCH(bool, dark);
        QFETCH(QString, subject);
        usePalette(dark);
        auto* bar = window->findChild<QToolBar*>();
        QVERIFY(bar);
        QAction* action = window->toolbarButton(subject);
        QVERIFY(action);
        const QColor background = bar->palette().color(bar->backgroundRole());
        const QImage picture =
            action->icon().pixmap(bar->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
        int marks = 0;
        int readable = 0;
        double red = 0, green = 0, blue = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                // Pixels less than half covered are skipped, so anti-aliased fringes and faint
                // washes do not count as marks.
                if (qAlpha(pixel) < 128) continue;
                const QColor seen = over(pixel, background);
                ++marks;
                red += seen.red();
                green += seen.green();
                blue += seen.blue();
                // Each mark is judged as it would look composited onto the toolbar, not by its raw
                // colour.
                if (contrastRatio(seen, background) >= readableContrast) ++readable;
            }
        }
        // This also guards the divisions below against a fully transparent icon.
        QVERIFY(marks > 0);
        // The average colour is used only for the failure message.
        const QColor average(int(red / marks), int(green / marks), int(blue / marks));
        // At least two thirds of the marks must read. With 200 marks, 134 pass (402 ≥ 400) and 133
        // fail (399 < 400).
        QVERIFY2(readable * 3 >= marks * 2,
                 qPrintable(QStringLiteral("%1 of %2 pixels read; on the whole %3:1 on %4")
                                .arg(readable)
                                .arg(marks)
                                .arg(ratio(contrastRatio(average, background)))
                                .arg(background.name())));
    }

    // The grids' texts and marks as drawn: a cell, the selected cell, a column heading, the
    // lock-out mark, and the bold caption of the grid in use.
    void gridColoursRead_data() {
        addPaletteRows({"cell", "selected cell", "heading", "lock-out mark", "caption"});
    }
    // The current cell and selection are set before grabbing, so the cell at model index (0, 0) is
    // drawn selected and the one at (1, 0) is drawn plain.
    void gridColoursRead() {
        QFETCH(bool, dark);
        QFETCH(QString, subject);
        usePalette(dark);
        GridControl& grid = *window->grids().memGrid;
        grid.setCurrent(1, 1);
        grid.setSelectionEndColumn(3);
        QImage image;
        QRect area;
        if (subject == "caption") {
            // For the caption, the whole group box is grabbed. The label's rectangle comes from
            // the style, with an option filled the way the frame would fill it when painting.
            QGroupBox* frame = window->gridFrame(&grid);
            image = frame->grab().toImage();
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            area = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                  QStyle::SC_GroupBoxLabel, frame);
        } else {
            image = grid.grab().toImage();
            // visualRect is in viewport coordinates, while the grab is in the grid's own. Every
            // rectangle is therefore shifted by the viewport's offset, or by the header's, to land
            // on the right pixels.
            const QPoint viewport = grid.viewport()->geometry().topLeft();
            if (subject == "cell") {
                area = grid.visualRect(grid.model()->index(1, 0)).translated(viewport);
            } else if (subject == "selected cell") {
                area = grid.visualRect(grid.model()->index(0, 0)).translated(viewport);
            } else if (subject == "heading") {
                const QHeaderView* header = grid.horizontalHeader();
                // Column 1's heading, from its left edge in the header to the header's full
                // height.
                area = QRect(header->sectionViewportPosition(1), 0, header->sectionSize(1),
                             header->height())
                           .translated(header->geometry().topLeft());
            } else {
                // The vertical header's section 2, across its whole width, where the lock-out mark
                // is drawn.
                const QHeaderView* marks = grid.verticalHeader();
                area = QRect(0, marks->sectionViewportPosition(2), marks->width(),
                             marks->sectionSize(2))
                           .translated(marks->geometry().topLeft());
            }
        }
        // Inside the borders, which are lines, not what the text is drawn on.
        area = area.adjusted(1, 1, -1, -1).intersected(image.rect());
        // The area can end up empty if the section lies outside the grabbed image; markContrast
        // needs at least one pixel.
        QVERIFY(!area.isEmpty());
        // The brightest or darkest mark is measured rather than the average, because anti-aliased
        // strokes only reach their full colour where they are widest.
        const double contrast = markContrast(image, area);
        QVERIFY2(contrast >= readableContrast,
                 qPrintable(QStringLiteral("%1:1 on %2")
                                .arg(ratio(contrast))
                                .arg(mostCommon(image, area).name())));
    }
};

// Builds the QApplication the widgets need and runs every private slot in order.
QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
