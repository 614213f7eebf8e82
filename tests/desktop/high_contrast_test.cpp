// The desktop's high-contrast choice reaching the windows: GNOME's High
// Contrast is the GTK theme HighContrast (black on white) or
// HighContrastInverse (white on black), named by GTK_THEME or published in
// the X desktop's settings (XSETTINGS, Net/ThemeName). On the desktop tier
// the program is made under each, and its windows, the statistics box's and
// the About panel's own white faces included, must show the palette of the
// kind asked for. ZEMLOK_EXPECT_CONTRAST ("black on white", "white on black"
// or "off") says what the run's desktop asks for; ZEMLOK_XSETTINGS_THEME
// has the test publish that theme name as the desktop's settings daemon
// does. The reading of theme names and settings runs anywhere.
#include "Colours.h"
#include "DesktopContrast.h"
#include "ProgramState.h"
#include "QtPlatform.h"
#include "Startup.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit6.h"

#include "TestMain.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QtEndian>

#include <xcb/xcb.h>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(HighContrast)

namespace {

// One string setting in the XSETTINGS format, little-endian.
QByteArray XSettings(const QByteArray& name, const QByteArray& value, quint32 before = 0) {
    auto card32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto pad = [](QByteArray b) { return b.append(QByteArray((4 - b.size() % 4) % 4, 0)); };
    QByteArray bytes;
    bytes.append(char(0)).append(3, 0).append(card32(7)).append(card32(before + 1));
    for (quint32 i = 0; i < before; ++i) { // an integer setting first
        bytes.append(char(0)).append(char(0)).append(char(7)).append(char(0)).append(pad("Xft/DPI")).append(card32(1));
        bytes.append(card32(98304));
    }
    QByteArray entry;
    entry.append(char(1)).append(char(0)).append(char(name.size())).append(char(name.size() >> 8));
    entry.append(pad(name)).append(card32(1)).append(card32(quint32(value.size()))).append(pad(value));
    return bytes + entry;
}

// Publishes the theme name as a desktop's settings daemon does: owns the
// screen's XSETTINGS selection with a window holding the settings.
void PublishXSettings(const QByteArray& theme) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11);
    xcb_connection_t* c = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(strlen(name)), name), nullptr);
        const xcb_atom_t a = r->atom;
        free(r);
        return a;
    };
    const xcb_atom_t settings = atom("_XSETTINGS_SETTINGS");
    const QByteArray bytes = XSettings("Net/ThemeName", theme, 1);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, settings, settings, 8, quint32(bytes.size()), bytes.constData());
    xcb_set_selection_owner(c, window, atom("_XSETTINGS_S0"), XCB_CURRENT_TIME);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // a round trip: all is on the server
}

double Contrast(QRgb a, QRgb b) { return ContrastRatio(QColor(a), QColor(b)); }

// The most contrasting pixel of a rectangle against a colour.
double MostAgainst(const QImage& image, const QRect& r, QRgb back) {
    double best = 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.rect().contains(x, y)) best = std::max(best, Contrast(image.pixel(x, y), back));
    return best;
}

QImage Picture(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

class HighContrastTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QtPlatform> platform;

private slots:
    void themeNames_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<HighContrast>("kind");
        QTest::newRow("HighContrast") << "HighContrast" << HighContrast::BlackOnWhite;
        QTest::newRow("HighContrastInverse") << "HighContrastInverse" << HighContrast::WhiteOnBlack;
        QTest::newRow("HighContrast's dark variant") << "HighContrast:dark" << HighContrast::WhiteOnBlack;
        QTest::newRow("any case") << "highcontrastinverse" << HighContrast::WhiteOnBlack;
        QTest::newRow("Adwaita") << "Adwaita" << HighContrast::Off;
        QTest::newRow("Adwaita's dark variant") << "Adwaita:dark" << HighContrast::Off;
        QTest::newRow("a theme named like it") << "HighContrastish" << HighContrast::Off;
    }
    void themeNames() {
        QFETCH(QString, theme);
        QFETCH(HighContrast, kind);
        QCOMPARE(HighContrastOfTheme(theme), kind);
    }

    void xsettings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("theme"); // empty: none found
        QTest::newRow("the theme alone") << XSettings("Net/ThemeName", "HighContrast") << "HighContrast";
        QTest::newRow("after another setting") << XSettings("Net/ThemeName", "HighContrastInverse", 1)
                                               << "HighContrastInverse";
        QTest::newRow("another name") << XSettings("Net/IconThemeName", "HighContrast") << "";
        QTest::newRow("cut short") << XSettings("Net/ThemeName", "HighContrast").left(30) << "";
        QTest::newRow("empty") << QByteArray() << "";
        QByteArray huge = XSettings("Net/ThemeName", "HighContrast");
        qToLittleEndian<quint32>(0xfffffff0u, huge.data() + 12 + 4 + 16 + 4); // a string length past the end
        QTest::newRow("a length past the end") << huge << "";
    }
    void xsettings() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, theme);
        const std::optional<QString> found = ThemeNameInXSettings(bytes);
        QCOMPARE(found.value_or(QString()), theme);
    }

    // The program made under the run's desktop: every window's face and text
    // are the high-contrast palette's, the game's own white panels included.
    void windowsTakeTheDesktopsChoice() {
        const QString expected = qEnvironmentVariable("ZEMLOK_EXPECT_CONTRAST");
        if (expected.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the desktop tier (an X display, ZEMLOK_EXPECT_CONTRAST)");
        if (const QByteArray theme = qgetenv("ZEMLOK_XSETTINGS_THEME"); !theme.isEmpty()) PublishXSettings(theme);
        platform = std::make_unique<QtPlatform>();
        CreateProgram(*platform);
        const HighContrast kind = expected == QLatin1String("black on white")   ? HighContrast::BlackOnWhite
                                  : expected == QLatin1String("white on black") ? HighContrast::WhiteOnBlack
                                                                                : HighContrast::Off;
        QCOMPARE(HighContrastInUse(), kind);
        const QRgb back = kind == HighContrast::WhiteOnBlack ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        const QRgb fore = kind == HighContrast::WhiteOnBlack ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        if (kind != HighContrast::Off) {
            const QPalette palette = QApplication::palette();
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                QCOMPARE(palette.color(role).rgb(), back);
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                QCOMPARE(palette.color(role).rgb(), fore);
        }
        // The statistics box and the About panel: their face, and their
        // text on it. Without high contrast both keep their white.
        State.OpponentEnabled = true;
        StatBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(StatBox));
        QImage picture = Picture(StatBox);
        QCOMPARE(QColor(picture.pixel(4, 4)).name(), QColor(back).name());
        QVERIFY2(MostAgainst(picture, StatBox->Label1->geometry(), back) >= 7, "the statistics text is not at 7:1 on its face");
        StatBox->hide();
        AboutBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
        picture = Picture(AboutBox);
        const QPoint inPanel = AboutBox->Panel1->geometry().topLeft() + QPoint(4, AboutBox->Panel1->height() - 30);
        QCOMPARE(QColor(picture.pixel(inPanel)).name(), QColor(back).name());
        const QRect memo = AboutBox->Memo1->geometry().translated(AboutBox->Panel1->pos());
        QCOMPARE(QColor(picture.pixel(memo.center() + QPoint(0, 1) - QPoint(memo.width() / 2 - 4, 0))).name(),
                 QColor(back).name());
        QVERIFY2(MostAgainst(picture, memo.adjusted(4, 4, -4, -4), back) >= 7, "the About text is not at 7:1 on its face");
        QVERIFY2(MostAgainst(picture, AboutBox->Label1->geometry().translated(AboutBox->Panel1->pos()), back) >= 7,
                 "the copyright line is not at 7:1 on its face");
        AboutBox->hide();
        if (kind != HighContrast::Off) {
            Form1->show();
            QVERIFY(QTest::qWaitForWindowExposed(Form1));
            picture = Picture(Form1);
            QCOMPARE(QColor(picture.pixel(picture.width() / 2, picture.height() - 4)).name(), QColor(back).name());
        }
        DestroyProgram();
        platform.reset();
    }
};

ZEMLOK_TEST_MAIN(HighContrastTest)
#include "high_contrast_test.moc"
