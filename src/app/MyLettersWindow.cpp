#include "app/MyLettersWindow.h"

#include "engine/BoxScheduler.h"
#include "engine/Confusions.h"
#include "engine/Settings.h"
#include "modes/Modes.h"
#include "modes/PracticeRun.h"
#include "ui/Captions.h"
#include "ui/Colours.h"
#include "ui/GraphicalButton.h"
#include "ui/Layout.h"
#include "ui/LetterTile.h"
#include "ui/Texts.h"
#include "ui/Zoom.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <vector>

namespace
{

using engine::Confusions;

// How often, as a screen reader says it: "three times", "třikrát".
QString times(int count, Language language)
{
    if (count >= 0 && count < static_cast<int>(std::size(texts::timesInWords)))
        return texts::timesInWords[count].in(language);
    return texts::timesInDigits.in(language).arg(count);
}

QString givenName(char letter, Language language)
{
    return letter == engine::kNoLetter ? texts::noLetter.in(language)
                                       : QString(QLatin1Char(letter));
}

// Reading's verdicts on a letter, each count as `count` gives it; empty when
// it was never read.
template <typename Count> QString readings(int right, int wrong, Language language, Count count)
{
    if (right > 0 && wrong > 0)
        return texts::readRightAndWrong.in(language).arg(count(right), count(wrong));
    if (right > 0)
        return texts::readRight.in(language).arg(count(right));
    if (wrong > 0)
        return texts::readWrong.in(language).arg(count(wrong));
    return {};
}

// What a screen reader hears after a letter: "heard as D three times, P
// once, read right once, wrong twice"; empty when nothing is known of it.
QString spokenDetail(const Confusions& confusions, const Confusions::Row* row, char letter,
                     Language language)
{
    QStringList parts;
    if (row) {
        for (const Confusions::Given& given : row->given) {
            const QString said =
                givenName(given.letter, language) + QLatin1Char(' ') + times(given.count, language);
            parts << (parts.isEmpty() ? texts::heardAs.in(language).arg(said) : said);
        }
    }
    const QString read = readings(confusions.readRight(static_cast<unsigned char>(letter)),
                                  confusions.readWrong(static_cast<unsigned char>(letter)),
                                  language, [language](int n) { return times(n, language); });
    if (!read.isEmpty())
        parts << read;
    return parts.join(QStringLiteral(", "));
}

// A line of the confusions as it is seen: "B → D ×3, P ×1", with Reading's
// verdicts after a semicolon.
QString shownLine(const Confusions::Row& row, Language language)
{
    QStringList given;
    for (const Confusions::Given& g : row.given)
        given << QString(QLatin1Char(g.letter)) + QStringLiteral(" ×") + QString::number(g.count);
    QString line = QString(QLatin1Char(row.heard));
    if (!given.isEmpty())
        line += QStringLiteral(" → ") + given.join(QStringLiteral(", "));
    const QString read = readings(row.readRight, row.readWrong, language,
                                  [](int n) { return QStringLiteral("×") + QString::number(n); });
    if (!read.isEmpty())
        line += (given.isEmpty() ? QStringLiteral(": ") : QStringLiteral("; ")) + read;
    return line;
}

} // namespace

MyLettersWindow::MyLettersWindow(const PracticeRun& run, Modes& modes,
                                 const engine::Settings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_run(run), m_modes(modes), m_settings(settings)
{
    buildMyLettersWindowLayout(this, m_controls);
    // The layout as it stands at 1x, noted before anything is zoomed: the
    // window is made while the main window may be zoomed already, and
    // follows it when first shown.
    LayoutZoom::of(this);
    setModal(true);
    for (LetterTile* tile : m_controls.tiles) {
        connect(tile, &QAbstractButton::clicked, this, [this, tile] {
            makeTabStop(tile);
            m_modes.playLetter(tile->text());
        });
        connect(tile, &LetterTile::stepAsked, this, [this, tile](int key) { step(tile, key); });
    }
    connect(m_controls.practiseTheseButton, &QAbstractButton::clicked, this,
            &MyLettersWindow::practiseThese);
    // Esc reaches the dialog's own reject(); Close does the same.
    connect(m_controls.closeLettersButton, &QAbstractButton::clicked, this, &QDialog::reject);
    // Closed, it hands the keyboard back to the main window, to the control
    // that had it, rather than leaving that to the window manager.
    connect(this, &QDialog::finished, parent, [parent] { parent->activateWindow(); });
}

void MyLettersWindow::openOnLetters(bool learnerKept)
{
    fill(learnerKept);
    if (m_shownTiles > 0)
        m_controls.tiles[0]->setFocus();
    else
        m_controls.closeLettersButton->setFocus();
    open();
}

void MyLettersWindow::fill(bool learnerKept)
{
    const Language language = m_settings.language;
    setWindowTitle(texts::myLetters.in(language));
    m_controls.boxesHeading->setText(texts::boxesHeading.in(language));
    m_controls.boxesHeading->setAccessibleName(speakable(m_controls.boxesHeading->text()));
    for (int box = engine::kFirstBox; box <= engine::kLastBox; ++box) {
        m_controls.boxHeadings[box]->setText(texts::boxColumn.in(language).arg(box));
        m_controls.boxHeadings[box]->setAccessibleName(m_controls.boxHeadings[box]->text());
        m_controls.boxColumns[box]->setAccessibleName(m_controls.boxHeadings[box]->text());
    }
    m_controls.confusionsHeading->setText(
        (learnerKept ? texts::keptConfusionsHeading : texts::confusionsHeading).in(language));
    m_controls.confusionsList->setAccessibleName(speakable(m_controls.confusionsHeading->text()));
    setCaption(m_controls.closeLettersButton, texts::closeButton.in(language));

    // The boxes belong to the pool of the mode started last, or to the pool
    // a learner's boxes were restored into; before either there is none to
    // show.
    const bool started =
        m_modes.running() != nullptr || (learnerKept && m_run.boxes.itemCount() > 0);
    m_controls.noPracticeNote->setText(texts::noPracticeYet.in(language));
    m_controls.noPracticeNote->setVisible(!started);
    for (int box = engine::kFirstBox; box <= engine::kLastBox; ++box) {
        m_controls.boxHeadings[box]->setVisible(started);
        m_controls.boxColumns[box]->setVisible(started);
    }
    placeTiles(started);
    listConfusions();
    offerPractice();
}

void MyLettersWindow::placeTiles(bool started)
{
    const Language language = m_settings.language;
    const engine::BoxScheduler& boxes = m_run.boxes;
    const Confusions& confusions = m_run.confusions;
    const std::vector<Confusions::Row> rows = confusions.rows();

    int next = 0;
    for (int box = engine::kFirstBox; started && box <= engine::kLastBox; ++box) {
        // Within a box the letters stand in the order A to Z, then 0 to 9,
        // whatever order they came in.
        std::string letters = boxes.lettersInBox(box);
        std::sort(letters.begin(), letters.end(), [](char a, char b) {
            return Confusions::indexOf(static_cast<unsigned char>(a)) <
                   Confusions::indexOf(static_cast<unsigned char>(b));
        });
        for (std::size_t place = 0; place < letters.size(); ++place) {
            if (next >= static_cast<int>(m_controls.tiles.size()))
                continue;
            const char letter = letters[place];
            const auto row = std::find_if(rows.begin(), rows.end(),
                                          [letter](const auto& r) { return r.heard == letter; });
            QString name = texts::tileName.in(language).arg(QLatin1Char(letter)).arg(box);
            const QString detail =
                spokenDetail(confusions, row == rows.end() ? nullptr : &*row, letter, language);
            if (!detail.isEmpty())
                name += QStringLiteral(", ") + detail;

            m_tileBoxes[next] = box;
            LetterTile* tile = m_controls.tiles[next++];
            tile->setText(QString(QLatin1Char(letter)));
            LayoutZoom::of(this).place(tile, tileRect(box, static_cast<int>(place)));
            tile->setBackColour(boxColour(box));
            tile->setAccessibleName(name);
            tile->setToolTip(name);
            tile->raise();
            tile->show();
        }
    }
    m_shownTiles = next;
    for (std::size_t i = next; i < m_controls.tiles.size(); ++i)
        m_controls.tiles[i]->hide();
    if (m_shownTiles > 0)
        makeTabStop(m_controls.tiles[0]);
}

void MyLettersWindow::listConfusions()
{
    const Language language = m_settings.language;
    const Confusions& confusions = m_run.confusions;
    QListWidget* list = m_controls.confusionsList;
    list->clear();
    if (confusions.isEmpty()) {
        list->addItem(texts::noConfusions.in(language));
        return;
    }
    for (const Confusions::Row& row : confusions.rows()) {
        auto* item = new QListWidgetItem(shownLine(row, language), list);
        const QString spoken = QString(QLatin1Char(row.heard)) + QStringLiteral(", ") +
                               spokenDetail(confusions, &row, row.heard, language);
        item->setData(Qt::AccessibleTextRole, spoken);
        item->setToolTip(spoken);
    }
    // The most missed first, whatever the list showed at the last opening.
    list->scrollToTop();
}

void MyLettersWindow::offerPractice()
{
    const Language language = m_settings.language;
    const std::string letters = m_run.confusions.lettersToPractise();
    QStringList names;
    for (const char letter : letters)
        names << QString(QLatin1Char(letter)).toUpper();
    const QString note =
        letters.empty() ? texts::noConfusionsYet.in(language)
                        : texts::practiseTheseTakes.in(language).arg(names.join(QLatin1Char(' ')));
    setCaption(m_controls.practiseTheseButton, texts::practiseThese.in(language));
    m_controls.practiseTheseButton->setEnabled(!letters.empty());
    m_controls.practiseTheseButton->setToolTip(note);
    m_controls.practiseTheseButton->setAccessibleDescription(note);
    m_controls.practiseTheseNote->setText(note);
}

void MyLettersWindow::practiseThese()
{
    const std::string letters = m_run.confusions.lettersToPractise();
    if (letters.empty())
        return;
    // The next start practises these letters alone.
    emit practiseLetters(QString::fromStdString(letters));
    accept();
}

void MyLettersWindow::step(LetterTile* from, int key)
{
    if (m_shownTiles == 0)
        return;
    LetterTile* to = nullptr;
    if (key == Qt::Key_Home) {
        to = m_controls.tiles[0];
    } else if (key == Qt::Key_End) {
        to = m_controls.tiles[m_shownTiles - 1];
    } else {
        // Left and Right go along the row, across the columns of the boxes,
        // to the nearest row that has a tile that way; Up and Down stay in
        // the column of the box.
        const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
        const int sign = (key == Qt::Key_Right || key == Qt::Key_Down) ? 1 : -1;
        const auto fromAt = std::find(m_controls.tiles.begin(), m_controls.tiles.end(), from);
        if (fromAt == m_controls.tiles.end())
            return;
        const int fromBox = m_tileBoxes[std::distance(m_controls.tiles.begin(), fromAt)];
        const QPoint here = from->geometry().center();
        long best = std::numeric_limits<long>::max();
        for (int i = 0; i < m_shownTiles; ++i) {
            LetterTile* tile = m_controls.tiles[i];
            const QPoint there = tile->geometry().center();
            const int along =
                across ? (there.x() - here.x()) * sign : (there.y() - here.y()) * sign;
            const int aside =
                across ? std::abs(there.y() - here.y()) : std::abs(there.x() - here.x());
            if (along <= 0 || (!across && m_tileBoxes[i] != fromBox))
                continue;
            const long score = long(aside) * 100000 + along;
            if (score < best) {
                best = score;
                to = tile;
            }
        }
    }
    if (to) {
        makeTabStop(to);
        to->setFocus(Qt::TabFocusReason);
    }
}

void MyLettersWindow::makeTabStop(LetterTile* tile)
{
    for (LetterTile* other : m_controls.tiles)
        other->setFocusPolicy(other == tile ? Qt::StrongFocus : Qt::ClickFocus);
}
