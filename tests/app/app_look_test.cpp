// The look of the main window and the information windows on any desktop:
// the classic light palette even where the desktop is dark, with every text
// readable as it is drawn; and on a scaled desktop the layout of a plain one,
// in logical pixels, with sharp pictures.

#include "app_look_test.h"
#include "shared/seen_contrast.h"

#include "app/about_program.h"
#include "app/author_site.h"
#include "app/faq_window.h"
#include "app/license_window.h"
#include "app/support_window.h"
#include "app/variants_calculation.h"
#include "windows/classic_look.h"
#include "windows/message_sink.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace ostrelta::testing {

namespace {

// The least contrast for text of this size (WCAG 2.1, level AA).
constexpr double Least_contrast = 4.5;

class TNo_messages final : public TMessage_sink {
public:
    void Show_message(QWidget*, const QString&) override {}
};

class TNo_browser final : public TUrl_opener {
public:
    void Open(const QUrl&) override {}
};

// Every text that shows in the window, as drawn: labels, menu bar items
// (right of their pictures), the status bar and text boxes.
std::vector<TSeen_text> Seen_texts(QWidget& window)
{
    const QImage picture = window.grab().toImage();
    std::vector<TSeen_text> texts;
    const auto see = [&](const QString& name, const QWidget& widget, const QRect& area) {
        texts.push_back(Seen(picture, name, area.translated(widget.mapTo(&window, QPoint(0, 0)))));
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            see(label->objectName(), *label, label->rect());
        }
    }
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* item : bar->actions()) {
            const QList<QSize> sizes = item->icon().availableSizes();
            const int side = sizes.isEmpty() ? 0 : std::min_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
                                                       return a.width() < b.width();
                                                   })->width();
            see(QStringLiteral("menu item ") + item->objectName(), *bar,
                bar->actionGeometry(item).adjusted(5 + side + 4, 0, -5, 0));
        }
    }
    for (const QStatusBar* bar : window.findChildren<QStatusBar*>()) {
        if (bar->isVisible() && !bar->currentMessage().isEmpty()) {
            see(bar->objectName(), *bar, bar->rect());
        }
    }
    for (const QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
        if (box->isVisible() && !box->document()->isEmpty()) {
            see(box->objectName(), *box->viewport(), box->viewport()->rect());
        }
    }
    return texts;
}

// The texts that read at less than the least contrast, or that lie on
// anything but the classic look's backgrounds (the face and white), one a
// line.
QString Faults(const std::vector<TSeen_text>& texts)
{
    const QPalette classic = Classic_palette();
    const QColor backgrounds[] = {classic.color(QPalette::Window), classic.color(QPalette::Base)};
    QStringList faults;
    for (const TSeen_text& seen : texts) {
        if (seen.contrast < Least_contrast ||
            std::find(std::begin(backgrounds), std::end(backgrounds), seen.background) == std::end(backgrounds)) {
            faults << QStringLiteral("%1: %2 on %3, %4:1")
                          .arg(seen.name, seen.text.name(), seen.background.name())
                          .arg(seen.contrast, 0, 'f', 2);
        }
    }
    return faults.join(QLatin1Char('\n'));
}

}  // namespace

class TApp_look_test : public QObject {
    Q_OBJECT

private slots:
    // Whatever a test did to the look, the next one starts with the program's.
    void cleanup() { Apply_classic_look(*qApp); }

    void Dark_desktop_gives_way_to_the_classic_look_data();
    void Dark_desktop_gives_way_to_the_classic_look();
    void Scaled_desktop_keeps_the_plain_layout();
    void Pictures_are_sharp_at_their_logical_size();

private:
    TNo_messages messages_;
    TNo_browser browser_;
};

void TApp_look_test::Dark_desktop_gives_way_to_the_classic_look_data()
{
    // `texts`: how many texts the window shows.
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("texts");
    QTest::newRow("main window") << "Variants_calculation" << 6 + 3 + 1;
    QTest::newRow("about") << "About_program" << 3;
    QTest::newRow("licence") << "License" << 1;
    QTest::newRow("support") << "Support_materially" << 1;
    QTest::newRow("remarks") << "FAQ" << 1;
}

void TApp_look_test::Dark_desktop_gives_way_to_the_classic_look()
{
    QFETCH(QString, window);
    QFETCH(int, texts);
    // The desktop is dark when the program starts.
    QApplication::setPalette(Dark_desktop_palette());
    Apply_classic_look(*qApp);
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("Variants_calculation")) {
        auto main_window = std::make_unique<TVariants_calculation>(messages_, browser_);
        main_window->statusBar()->showMessage(main_window->windowTitle());
        shown = std::move(main_window);
    } else if (window == QLatin1String("About_program")) {
        shown = std::make_unique<TAbout_program>(browser_);
    } else if (window == QLatin1String("License")) {
        shown = std::make_unique<TLicense>();
    } else if (window == QLatin1String("Support_materially")) {
        shown = std::make_unique<TSupport_materially>();
    } else {
        shown = std::make_unique<TFAQ>();
    }
    QCOMPARE(shown->objectName(), window);
    shown->show();
    QApplication::processEvents();

    std::vector<TSeen_text> seen = Seen_texts(*shown);
    QVERIFY2(Faults(seen).isEmpty(), qPrintable(Faults(seen)));
    QCOMPARE(static_cast<int>(seen.size()), texts);

    // The desktop switches to a dark theme while the window is open.
    QApplication::setPalette(Dark_desktop_palette());
    QApplication::processEvents();
    QVERIFY(QApplication::palette() == Classic_palette());
    seen = Seen_texts(*shown);
    QVERIFY2(Faults(seen).isEmpty(), qPrintable(Faults(seen)));
}

void TApp_look_test::Scaled_desktop_keeps_the_plain_layout()
{
    TVariants_calculation w(messages_, browser_);
    w.show();
    QApplication::processEvents();
    // As on a plain desktop: 16-pixel pictures and 6 pixels of margin make
    // the menu bar 22 high, and the panels start under it.
    QCOMPARE(w.menuBar()->geometry(), QRect(0, 0, 786, 22));
    QCOMPARE(w.centralWidget()->pos(), QPoint(0, 22));
    QCOMPARE(w.size(), QSize(786, 22 + 236));
    for (QAction* item : w.menuBar()->actions()) {
        QVERIFY2(w.menuBar()->rect().contains(w.menuBar()->actionGeometry(item)), qPrintable(item->objectName()));
    }
    if (const auto* overflow = w.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"))) {
        QVERIFY(!overflow->isVisible());
    }
    const std::pair<const char*, QSize> schematics[] = {
        {"BitBtn1_1", {230, 161}}, {"BitBtn1_2", {231, 162}}, {"BitBtn1_3", {231, 162}}};
    for (const auto& [name, size] : schematics) {
        QCOMPARE(w.findChild<QPushButton*>(QLatin1String(name))->iconSize(), size);
    }
    TAbout_program about(browser_);
    for (const auto& [name, size] : {std::pair{"Image5_1", QSize(42, 43)}, std::pair{"Image5_2", QSize(40, 43)}}) {
        const auto* picture = about.findChild<QLabel*>(QLatin1String(name));
        QCOMPARE(picture->geometry().size(), QSize(49, 49));
        QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), size);
    }
}

// Every picture is drawn for the device pixels of the screen, not stretched
// to them, at the size it takes on a plain desktop.
void TApp_look_test::Pictures_are_sharp_at_their_logical_size()
{
    const qreal ratio = qApp->devicePixelRatio();
    TVariants_calculation w(messages_, browser_);
    const std::pair<const char*, QSize> menu_pictures[] = {
        {"N1_1", {16, 16}}, {"N1_2", {16, 16}},  {"N1_3", {16, 16}},  {"N1_4", {16, 16}},
        {"N1_5", {16, 16}}, {"N1_6", {16, 16}},  {"N1_7", {15, 15}},  {"N1_8", {16, 16}},
        {"N1_9", {16, 16}}, {"N1_10", {18, 16}}, {"N1_11", {18, 18}},
    };
    for (const auto& [name, size] : menu_pictures) {
        const QIcon icon = w.findChild<QAction*>(QLatin1String(name))->icon();
        const QList<QSize> sizes = icon.availableSizes();
        QCOMPARE(*std::min_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); }),
                 size);
        QCOMPARE(icon.pixmap(size, ratio).size(), size * ratio);
    }
    for (const char* name : {"BitBtn1_1", "BitBtn1_2", "BitBtn1_3"}) {
        const auto* button = w.findChild<QPushButton*>(QLatin1String(name));
        QCOMPARE(button->icon().pixmap(button->iconSize(), ratio).size(), button->iconSize() * ratio);
    }
    TAbout_program about(browser_);
    for (const char* name : {"Image5_1", "Image5_2"}) {
        QCOMPARE(about.findChild<QLabel*>(QLatin1String(name))->pixmap().devicePixelRatio(), ratio);
    }
}

int Run_app_look_test(int argc, char** argv)
{
    TApp_look_test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace ostrelta::testing

#include "app_look_test.moc"
