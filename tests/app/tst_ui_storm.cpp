// A storm of random clicks and keys on the real window, across every mode,
// with Exit and mode starts in between. After each event the box table must
// still hold every item of the pool exactly once, and nothing may crash.
//
// The run is seeded, so a failure repeats: KORVANTA_STORM_SEED picks another
// seed and KORVANTA_STORM_EVENTS another length (100000 by default).

#include "app/OptionsWindow.h"
#include "modes/Modes.h"
#include "ui/FlatButton.h"

#include "support/BoxChecks.h"
#include "support/WindowFixture.h"

#include <QDesktopServices>
#include <QFrame>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace
{

// Takes the web link's addresses, so that the storm opens no browser.
class UrlSink : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl&) { ++opened; }

public:
    int opened = 0;
};

// A key as a keyboard would send it: its Qt key code and the character.
struct StormKey {
    int key;
    QString text;
};

std::vector<StormKey> stormKeys()
{
    std::vector<StormKey> keys;
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        keys.push_back({int(c), QString(QChar(c))});
        keys.push_back({int(c), QString(QChar(char16_t(c + 32)))});
    }
    for (char16_t c = u'0'; c <= u'9'; ++c)
        keys.push_back({int(c), QString(QChar(c))});
    for (const QChar c : QStringLiteral("+ěščřžýáíéůúĚ,.-!?_*/\\\"'"))
        keys.push_back({Qt::Key_unknown, QString(c)});
    keys.push_back({Qt::Key_Space, QStringLiteral(" ")});
    keys.push_back({Qt::Key_Return, QStringLiteral("\r")});
    keys.push_back({Qt::Key_Enter, QStringLiteral("\r")});
    keys.push_back({Qt::Key_Escape, QString(QChar(27))});
    keys.push_back({Qt::Key_Tab, QStringLiteral("\t")});
    keys.push_back({Qt::Key_Backspace, QString(QChar(8))});
    keys.push_back({Qt::Key_unknown, QString(QChar(0))});
    keys.push_back({Qt::Key_unknown, QString(QChar(0x1F600 >> 10))}); // a lone surrogate
    return keys;
}

} // namespace

class UiStormTest : public QObject
{
    Q_OBJECT
private slots:
    void storm();

private:
    void clickAt(QWidget* window, QPoint at);
};

void UiStormTest::clickAt(QWidget* window, QPoint at)
{
    // A real click goes to the topmost control under the pointer.
    QWidget* target = window->childAt(at);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, at));
}

void UiStormTest::storm()
{
    const quint32 seed = qEnvironmentVariableIsSet("KORVANTA_STORM_SEED")
                             ? quint32(qEnvironmentVariableIntValue("KORVANTA_STORM_SEED"))
                             : 20261213u;
    const qint64 events = qEnvironmentVariableIsSet("KORVANTA_STORM_EVENTS")
                              ? qEnvironmentVariableIntValue("KORVANTA_STORM_EVENTS")
                              : 100000;
    qInfo("storm seed %u, %lld events", seed, events);
    QRandomGenerator random(seed);

    UrlSink urls;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &urls, "open");

    // Real draws, so that every box and position can be reached.
    std::vector<double> draws(997);
    for (double& d : draws)
        d = random.generateDouble();
    // The modes' timers run twenty times faster than the program's, so that
    // spellings and Reading's letters come and go within the storm's waits.
    constexpr double kStormClock = 0.05;
    WindowFixture f(Language::English, draws, ModeClock::scaled(kStormClock));
    QVERIFY(f.show());
    QWidget* window = f.window.get();
    const WindowControls& c = f.c();

    // "Load list…" gets one of a few files instead of asking in a dialog of
    // its own, which would wait for the learner: a list, one it refuses, one
    // missing, or none at all.
    QTemporaryDir lists;
    QVERIFY(lists.isValid());
    const auto write = [&lists](const char* name, const QByteArray& bytes) {
        QFile file(lists.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write("list.txt", "Anna\njana.novak@seznam.cz\nSW1A 1AA\n# a comment\n777\n"));
    QVERIFY(write("latin2.txt", "\xA9\xE1rka\n"));
    const QStringList chosen{lists.filePath(QStringLiteral("list.txt")),
                             lists.filePath(QStringLiteral("latin2.txt")),
                             lists.filePath(QStringLiteral("missing.txt")), QString()};
    f.window->optionsWindow().setListFileChooser(
        [&] { return chosen[int(random.bounded(quint32(chosen.size())))]; });

    // The controls a learner clicks most: the mode buttons, Exit, the
    // verdict and NEXT buttons, the slots, the flags, and the options of the
    // menu and of the Options window.
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w != c.webLink)
            controls.push_back(w);
    const std::vector<StormKey> keys = stormKeys();

    int plays = 0;
    std::vector<int> onPracticeScreen(Modes::menuButtons().size());
    for (qint64 n = 0; n < events; ++n) {
        const quint32 kind = random.bounded(100);
        if (kind < 45) {
            // A click on a control that can be seen, at a point within it.
            QWidget* w = controls[random.bounded(quint32(controls.size()))];
            if (w->isVisible() && w->width() > 0 && w->height() > 0) {
                const QPoint inside(int(random.bounded(quint32(w->width()))),
                                    int(random.bounded(quint32(w->height()))));
                // The main window's or the Options window's.
                QWidget* own = w->window();
                clickAt(own, w->mapTo(own, inside));
            }
        } else if (kind < 50) {
            clickAt(window, QPoint(int(random.bounded(quint32(window->width()))),
                                   int(random.bounded(quint32(window->height())))));
        } else if (kind < 95) {
            const StormKey& key = keys[random.bounded(quint32(keys.size()))];
            QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier, key.text);
            QApplication::sendEvent(to, &press);
            if (QApplication::focusWidget()) {
                QKeyEvent release(QEvent::KeyRelease, key.key, Qt::NoModifier, key.text);
                QApplication::sendEvent(QApplication::focusWidget(), &release);
            }
        } else if (kind < 99) {
            // Let the sound timer and the short timers tick.
            QTest::qWait(int(random.bounded(4u)));
        } else if (random.bounded(50u) == 0) {
            // Now and then long enough for Reading's second and a spelling.
            QTest::qWait(int(random.bounded(quint32(1300 * kStormClock))));
        }
        QCoreApplication::processEvents();

        const QString broken = boxesBroken(f.s().boxes);
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("event %1: %2").arg(n).arg(broken)));
        plays = int(f.player.names.size());
        if (!c.menuFrame->isVisible() && f.window->modes().runningIndex() >= 0)
            ++onPracticeScreen[std::size_t(f.window->modes().runningIndex())];
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    qInfo("%d recordings played, %d program ends asked for, %d web pages", plays, f.programEnds,
          urls.opened);
    const std::vector<ModeButton> modes = Modes::menuButtons();
    for (std::size_t i = 0; i < modes.size(); ++i)
        qInfo("events on the practice screen of %s: %d", modes[i].designCaption,
              onPracticeScreen[i]);
}

QTEST_MAIN(UiStormTest)
#include "tst_ui_storm.moc"
