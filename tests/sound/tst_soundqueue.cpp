#include "ToneFixtures.h"

#include "sound/AlsaPlayer.h"
#include "sound/SoundQueue.h"
#include "support/RecorderPlayer.h"
#include "ui/OnScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <sndfile.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace
{

// A widget that remembers the text it last painted, so a test can tell what
// the learner would have seen at a given moment.
class PaintProbe : public QWidget
{
public:
    using QWidget::QWidget;

    void showText(const QString& text)
    {
        m_text = text;
        update(); // as a handler changes a control: painted later, not now
    }
    QString painted;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawText(rect(), m_text);
        painted = m_text;
    }

private:
    QString m_text;
};

// A window that logs the keys and clicks it handles, in order, and runs
// onKey as its key handler when that is set.
class LogWindow : public PaintProbe
{
public:
    explicit LogWindow(QStringList& log) : m_log(log) {}
    std::function<void()> onKey;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        m_log << QStringLiteral("key ") + event->text();
        if (onKey)
            onKey();
    }
    void mousePressEvent(QMouseEvent*) override { m_log << QStringLiteral("click"); }

private:
    QStringList& m_log;
};

// The real player, logged: it blocks the thread for as long as the recording
// lasts, as the window relies on.
class LoggedPlayer : public SoundPlayer
{
public:
    LoggedPlayer(SoundPlayer& real, QStringList& log) : m_real(real), m_log(log) {}
    PlayOutcome play(const Recording& recording) override
    {
        m_log << QStringLiteral("play ") + recording.name;
        playing = true;
        const PlayOutcome outcome = m_real.play(recording);
        playing = false;
        m_log << QStringLiteral("played ") + recording.name;
        return outcome;
    }
    std::atomic<bool> playing{false};

private:
    SoundPlayer& m_real;
    QStringList& m_log;
};

} // namespace

Q_DECLARE_METATYPE(Voice)

class SoundQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void playsOnlyTheLastRecordingQueued()
    {
        RecorderPlayer player;
        SoundQueue queue(player);
        bool armedDuringPlay = true;
        player.duringPlay = [&](const Recording&) {
            armedDuringPlay = queue.playTimer().isActive();
        };

        QVERIFY(!queue.playTimer().isActive());
        QCOMPARE(queue.queued().name, QString());
        queue.queue({QStringLiteral("A"), Voice::Female});
        queue.queue({QStringLiteral("B"), Voice::Male});
        QVERIFY(queue.playTimer().isActive());
        QCOMPARE(queue.playTimer().interval(), 1);
        QVERIFY(player.names.isEmpty()); // nothing plays inside the handler

        QTRY_COMPARE(player.names, QStringList{QStringLiteral("B")});
        QTest::qWait(20);
        QCOMPARE(player.names.size(), 1);
        QVERIFY(player.voices == QList{Voice::Male});
        QVERIFY(!armedDuringPlay);
        QVERIFY(!queue.playTimer().isActive());
        QVERIFY(queue.queued() == (Recording{QStringLiteral("B"), Voice::Male}));
    }

    void handsEachRecordingOverAsQueued_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Voice>("voice");

        QTest::newRow("drawn letter") << "A" << Voice::Male;
        QTest::newRow("drawn digit") << "7" << Voice::Female;
        QTest::newRow("typed lower-case") << "a" << Voice::Female;
        QTest::newRow("slot filler") << "_" << Voice::Male;
        QTest::newRow("spoken word") << "double" << Voice::Male;
    }
    void handsEachRecordingOverAsQueued()
    {
        QFETCH(QString, name);
        QFETCH(Voice, voice);
        RecorderPlayer player;
        SoundQueue queue(player);
        queue.queue({name, voice});
        QVERIFY(queue.queued() == (Recording{name, voice}));
        QTRY_COMPARE(player.names, QStringList{name});
        QVERIFY(player.voices == QList{voice});
    }

    // Keys and clicks that arrive while the recording plays wait for its end
    // and are then handled in the order in which they came. The player is the
    // real one on ALSA's file device with a 1 s tone, and the events come
    // from another thread while it plays, as a desktop's would.
    void eventsDuringPlayAreHandledAfterInOrder()
    {
        QStringList log;
        LogWindow window(log);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTemporaryDir work;
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("Files")));
        QVERIFY(writeTone(work.filePath(QStringLiteral("Files/Q.wav")),
                          SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 16000, 16000));
        AlsaPlayer alsa(QStringLiteral("file:'%1',raw").arg(work.filePath(QStringLiteral("cap"))),
                        QDir(work.path()));
        LoggedPlayer player(alsa, log);
        SoundQueue queue(player);

        // The events are made here, since making an input event looks up the
        // keyboard, a QObject of this thread; the other thread only posts them.
        const QPointF at(10, 10);
        QEvent* arriving[] = {
            new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")),
            new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier),
            new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"))};
        // The tone lasts a second, so the events land well inside it; whether
        // they did is checked, not assumed.
        std::atomic<bool> postedDuringPlay{false};
        std::thread desktop([&] {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!player.playing && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const bool before = player.playing;
            for (QEvent* event : arriving)
                QCoreApplication::postEvent(&window, event);
            postedDuringPlay = before && player.playing;
        });
        queue.queue({QStringLiteral("q"), Voice::Female});
        const QStringList expected{QStringLiteral("play q"), QStringLiteral("played q"),
                                   QStringLiteral("key a"), QStringLiteral("click"),
                                   QStringLiteral("key b")};
        const bool handled = QTest::qWaitFor([&] { return log.size() >= expected.size(); }, 5000);
        desktop.join();
        QVERIFY(handled);
        QVERIFY(postedDuringPlay);
        QCOMPARE(log, expected);
    }

    // What the queuing handler changed, on the window and on its controls, is
    // on screen when the recording starts: whether the event loop painted it
    // before the tick, or the tick came first, as it may on a busy machine.
    void paintsTheHandlersChangesBeforePlaying_data()
    {
        QTest::addColumn<bool>("tickFirst");
        QTest::newRow("painted before the tick") << false;
        QTest::newRow("tick before the paint") << true;
    }
    void paintsTheHandlersChangesBeforePlaying()
    {
        QFETCH(bool, tickFirst);
        QStringList log;
        LogWindow window(log);
        PaintProbe slot(&window);
        slot.setGeometry(10, 10, 50, 30);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.painted.isEmpty() && slot.painted.isEmpty());

        RecorderPlayer player;
        SoundQueue queue(player, [&window] { paintPendingUpdates(&window); });
        QString windowAtPlay = QStringLiteral("(not played)");
        QString slotAtPlay = QStringLiteral("(not played)");
        player.duringPlay = [&](const Recording&) {
            windowAtPlay = window.painted;
            slotAtPlay = slot.painted;
        };

        // The handler of a key that came through the event queue.
        window.onKey = [&] {
            window.showText(QStringLiteral("Level 4"));
            slot.showText(QStringLiteral("K"));
            queue.queue({QStringLiteral("K"), Voice::Female});
        };
        if (tickFirst) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
            QCoreApplication::sendEvent(&window, &key);
            QVERIFY(slot.painted.isEmpty());
            QMetaObject::invokeMethod(const_cast<QTimer*>(&queue.playTimer()), "timeout");
        } else {
            QCoreApplication::postEvent(
                &window,
                new QKeyEvent(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k")));
        }
        QTRY_COMPARE(player.names.size(), 1);
        QCOMPARE(windowAtPlay, QStringLiteral("Level 4"));
        QCOMPARE(slotAtPlay, QStringLiteral("K"));
    }
};

QTEST_MAIN(SoundQueueTest)
#include "tst_soundqueue.moc"
