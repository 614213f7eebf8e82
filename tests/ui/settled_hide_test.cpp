// Hiding a window once its frame is settled (HideWhenSettled): on Qt 6.4's
// Wayland client a window hidden while the compositor's "frame done" is
// being handled frees the frame callback twice, and libwayland aborts
// ("wl_proxy_unref: Assertion `proxy->refcount > 0' failed"). Run on the
// offscreen platform (no wait at all) and on the Wayland tier (the wait,
// and windows hidden again and again as their frames come back).
#include "TestMain.h"
#include "WindowHints.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <random>
#include <vector>

namespace {

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// A window that counts its paintings.
class Canvas final : public QWidget {
public:
    Canvas() : QWidget(nullptr, Qt::Window) { resize(120, 90); }
    int paintings = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paintings;
        QPainter(this).fillRect(rect(), QColor::fromHsv((paintings * 37) % 360, 160, 220));
    }
};

// Counts the UpdateRequests sent to one QWindow. An application's filter
// sees an event before the window's own filters do, the wait's among them.
class UpdateRequestSpy final : public QObject {
public:
    explicit UpdateRequestSpy(QWindow* window) : window_(window) { qApp->installEventFilter(this); }
    ~UpdateRequestSpy() override { qApp->removeEventFilter(this); }
    int seen = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::UpdateRequest) ++seen;
        return false;
    }

private:
    QWindow* window_;
};

// An event that records when it is handled.
class Marker final : public QObject {
public:
    bool handled = false;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) handled = true;
        return QObject::event(event);
    }
};

std::uint64_t StressSeed() {
    const QByteArray given = qgetenv("ZEMLOK_TEST_SEED");
    return given.isEmpty() ? std::random_device{}() : given.toULongLong();
}

} // namespace

class SettledHideTest : public QObject {
    Q_OBJECT

private slots:
    // Where frames cannot race a hide, the window is hidden at once, inside
    // the call, with nothing else handled on the way.
    void hidesAtOnceWhereNoFrameCanRace() {
        if (OnWayland()) QSKIP("Qt's Wayland client before 6.5 waits for the frame");
        Canvas window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Marker marker;
        QCoreApplication::postEvent(&marker, new QEvent(QEvent::User));
        bool hiddenInside = false;
        bool markerHandledFirst = true;
        HideWhenSettled(&window, [&] {
            markerHandledFirst = marker.handled;
            window.QWidget::setVisible(false);
            hiddenInside = true;
        });
        QVERIFY2(hiddenInside, "the window was not hidden by the time the call returned");
        QVERIFY2(!markerHandledFirst, "the hide ran an event loop first, where no frame can race it");
        QVERIFY(!window.isVisible());
    }

    // The hide waits until the window's UpdateRequest says no frame is
    // outstanding, takes that request (no repaint, which would be a new
    // frame), and leaves the window as it was for its next showing.
    void hideWaitsForTheWindowsFrame() {
        if (!OnWayland()) QSKIP("the wait is for Qt's Wayland client alone");
        Canvas window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.paintings > 0);
        UpdateRequestSpy spy(window.windowHandle());
        window.repaint(); // a frame just committed: its callback is outstanding
        const int paintedBefore = window.paintings;
        int requestsAtHide = -1;
        int paintedAtHide = -1;
        bool visibleAtHide = false;
        HideWhenSettled(&window, [&] {
            requestsAtHide = spy.seen;
            paintedAtHide = window.paintings;
            visibleAtHide = window.isVisible();
            window.QWidget::setVisible(false);
        });
        QVERIFY2(requestsAtHide >= 1, "the window was hidden before its UpdateRequest came");
        QCOMPARE(paintedAtHide, paintedBefore); // the request taken, not answered with a frame
        QVERIFY(visibleAtHide);
        QVERIFY(!window.isVisible());
        QVERIFY2(window.updatesEnabled(), "the window was left without updates");

        // Shown again, it paints, and a request of its own still comes.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int requestsBefore = spy.seen;
        const int paintedShown = window.paintings;
        window.windowHandle()->requestUpdate();
        QTRY_VERIFY2(spy.seen > requestsBefore, "an update request was left pending after the hide");
        QTRY_VERIFY(window.paintings > paintedShown);
        window.hide();
    }

    // Windows painted and hidden again and again, each hide within a tenth
    // of a millisecond of a frame: without the wait, Qt 6.4's frame thread
    // now and then handles a window's "frame done" while the window is being
    // hidden, both free its callback, and libwayland aborts the test (17
    // runs in 40 without the wait, 2027-01-03). ZEMLOK_TEST_SEED repeats a run.
    void windowsHiddenAsTheirFramesComeBack() {
        if (!OnWayland()) QSKIP("frames race a hide on Qt's Wayland client alone");
        const std::uint64_t seed = StressSeed();
        qInfo("seed %llu (ZEMLOK_TEST_SEED repeats it)", static_cast<unsigned long long>(seed));
        std::mt19937_64 random(seed);
        std::uniform_int_distribution<int> delayUs(0, 100);
        constexpr int windowCount = 8;
        std::vector<std::unique_ptr<Canvas>> windows;
        for (int i = 0; i < windowCount; ++i) {
            windows.push_back(std::make_unique<Canvas>());
            windows.back()->move(10 + 130 * i, 10);
        }
        QElapsedTimer clock;
        clock.start();
        int hides = 0;
        for (int round = 0; clock.elapsed() < 10000; ++round) {
            const QString where = QStringLiteral("round %1").arg(round);
            for (auto& window : windows) window->show();
            for (auto& window : windows) {
                const QDeadlineTimer shown(5000);
                while (!window->windowHandle()->isExposed() && !shown.hasExpired())
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                QVERIFY2(window->windowHandle()->isExposed(), qPrintable(where));
            }
            for (auto& window : windows) window->repaint();
            QCoreApplication::processEvents();
            for (auto& window : windows) {
                window->repaint(); // a frame committed: its callback outstanding
                QThread::usleep(static_cast<unsigned long>(delayUs(random)));
                HideSettled(window.get());
                ++hides;
                QVERIFY2(!window->isVisible(), qPrintable(where));
            }
        }
        qInfo("%d hides", hides);
    }
};

ZEMLOK_TEST_MAIN(SettledHideTest)
#include "settled_hide_test.moc"
