// Which voice speaks. Each presentation draws its voice when it starts (a
// Listening item, a whole group, a Reading letter, a Learn spelling key) and
// every replay of it repeats that voice; the Options window may choose one
// voice for all; by default both are heard about as often.

#include "engine/RandomSource.h"
#include "modes/ListeningMode.h"
#include "modes/Modes.h"
#include "ui/ClickLabel.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"

#include "support/KeyTyping.h"
#include "support/WindowSuite.h"

#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace
{

constexpr Voice M = Voice::Male;
constexpr Voice F = Voice::Female;

// Draws of the voice stream: below one half is the male voice.
const std::vector<double> kMaleThenFemale = {0.2, 0.8};

} // namespace

class VoicesTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void cleanup() { m_f.reset(); }

    void eachPresentationKeepsItsVoice_data();
    void eachPresentationKeepsItsVoice();
    void theRandomDefaultHearsBothVoices();

private:
    // Plays through a run of the mode: presentations, replays and slot
    // clicks. Each step says the voice it expects, given a voice stream that
    // alternates male and female from the first presentation on.
    void run(const QString& mode, QList<Voice>& expected);
    void heard(QList<Voice>& expected, Voice voice, int plays = 1)
    {
        QVERIFY(m_f->settle());
        for (int n = 0; n < plays; ++n)
            expected << voice;
    }
};

void VoicesTest::eachPresentationKeepsItsVoice_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("option"); // the voice option chosen, randomVoiceOption at start
    for (const char* mode : {"Listening", "groups", "Reading", "Learn spelling"})
        for (const char* option : {"randomVoiceOption", "maleVoiceOption", "femaleVoiceOption"})
            QTest::addRow("%s, %s", mode, option) << mode << option;
}

void VoicesTest::eachPresentationKeepsItsVoice()
{
    QFETCH(QString, mode);
    QFETCH(QString, option);
    m_f = std::make_unique<WindowFixture>(Language::English, std::vector<double>{0.3, 0.6});
    QVERIFY(m_f->show());
    m_f->voices = ScriptedRandom(kMaleThenFemale);
    m_f->window->findChild<QRadioButton*>(option)->setChecked(true);

    QList<Voice> expected;
    run(mode, expected);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!expected.isEmpty());
    QCOMPARE(m_f->player.voices.size(), expected.size());

    if (option == "randomVoiceOption") {
        QCOMPARE(m_f->player.voices, expected);
    } else {
        // One voice for everything, and the voice stream left alone.
        const Voice chosen = option == "maleVoiceOption" ? M : F;
        QCOMPARE(m_f->player.voices, QList<Voice>(expected.size(), chosen));
        QCOMPARE(m_f->voices.drawsUsed(), 0u);
    }
}

void VoicesTest::run(const QString& mode, QList<Voice>& expected)
{
    const WindowControls& c = this->c();
    if (mode == "Listening") {
        const ListeningMode& listening = m_f->mode<ListeningMode>();
        QTest::mouseClick(modeButton(c, "listeningButton"), Qt::LeftButton);
        heard(expected, M);
        QTest::mouseClick(c.loudspeaker, Qt::LeftButton); // the loudspeaker repeats it
        heard(expected, M);
        typeChar(QStringLiteral("7")); // wrong: its slot and the one beneath
        heard(expected, F);
        QTest::keyClick(c.exitButton, Qt::Key_F5);
        heard(expected, F);
        for (int k = 1; k < kAnswerSlots; ++k) {
            typeChar(listening.askedLetter());
            if (k < kAnswerSlots - 1)
                heard(expected, k % 2 == 0 ? F : M);
        }
        // On the check screen each slot repeats the voice of its item.
        for (int k : {0, 11, 1, 2, 10}) {
            QTest::mouseClick(c.answerSlots[k], Qt::LeftButton);
            heard(expected, (k % kAnswerSlots) % 2 == 0 ? M : F);
        }
    } else if (mode == "groups") {
        QTest::mouseClick(modeButton(c, "groupsButton"), Qt::LeftButton);
        for (int n = 0; n < 3; ++n) {
            QVERIFY(m_f->fire("spellTimer"));
            expected << M;
        }
        QTest::mouseClick(c.loudspeaker, Qt::LeftButton); // spelled again, in its voice
        for (int n = 0; n < 3; ++n) {
            QVERIFY(m_f->fire("spellTimer"));
            expected << M;
        }
        QTest::keyClick(c.answerBox, Qt::Key_Return); // all wrong: corrections beneath
        for (int k : {4, 15, 6}) {
            QTest::mouseClick(c.answerSlots[k], Qt::LeftButton);
            heard(expected, M);
        }
        QTest::mouseClick(c.nextButton, Qt::LeftButton); // the next group
        QVERIFY(m_f->fire("spellTimer"));
        expected << F;
    } else if (mode == "Reading") {
        QTest::mouseClick(modeButton(c, "readingButton"), Qt::LeftButton);
        for (Voice voice : {M, F}) {
            QVERIFY(m_f->fire("nextLetterTimer"));
            QTest::mouseClick(c.largeLetter, Qt::LeftButton);
            heard(expected, voice);
            QVERIFY(m_f->fire("revealTimer"));
            expected << voice;
            QTest::keyClick(c.correctButton, Qt::Key_F5);
            heard(expected, voice);
            QTest::mouseClick(c.correctButton, Qt::LeftButton);
        }
    } else {
        QTest::mouseClick(modeButton(c, "learnSpellingButton"), Qt::LeftButton);
        for (const char* key : {"a", "a", "7", "q"}) {
            typeChar(QString::fromLatin1(key));
            heard(expected, expected.size() % 2 == 0 ? M : F);
        }
    }
}

// The program's own generator, seeded the same on every run: over 200 keys
// of Learn spelling both voices are heard, each 35% to 65% of the time.
void VoicesTest::theRandomDefaultHearsBothVoices()
{
    engine::TimeOfDayRandom voices([] { return std::int64_t{43200}; }, 20261213);
    m_f = std::make_unique<WindowFixture>(Language::English, std::vector<double>{0.5},
                                          ModeClock::driven(), &voices);
    QVERIFY(m_f->show());
    QTest::mouseClick(modeButton(c(), "learnSpellingButton"), Qt::LeftButton);
    for (int n = 0; n < 200; ++n) {
        typeChar(QStringLiteral("k"));
        QVERIFY(m_f->settle());
    }
    QCOMPARE(m_f->player.voices.size(), 200);
    const auto male = m_f->player.voices.count(Voice::Male);
    QVERIFY2(male >= 70 && male <= 130, qPrintable(QString::number(male)));
}

QTEST_MAIN(VoicesTest)
#include "tst_voices.moc"
