#include "app/MyLettersWindow.h"

#include "app/Holder.h"
#include "engine/BoxScheduler.h"
#include "engine/Confusions.h"
#include "modes/Modes.h"
#include "modes/PracticeState.h"
#include "ui/Colors.h"
#include "ui/Layout.h"
#include "ui/Texts.h"
#include "ui/Widgets.h"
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

MyLettersWindow::MyLettersWindow(Controls& mainControls, const PracticeState& state, Modes& modes,
                                 const Holder& holder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_c(mainControls), m_state(state), m_modes(modes), m_holder(holder)
{
    buildMyLettersWindowLayout(this, m_l);
    // The layout as it stands at 1x, noted before anything is zoomed: the
    // window is made while the main window may be zoomed already, and
    // follows it when first shown.
    LayoutZoom::of(this);
    setModal(true);
    for (LetterTile* tile : m_l.tiles) {
        connect(tile, &QAbstractButton::clicked, this, [this, tile] {
            makeTabStop(tile);
            m_modes.playLetter(tile->text());
        });
        connect(tile, &LetterTile::stepAsked, this, [this, tile](int key) { step(tile, key); });
    }
    connect(m_l.practiseTheseButton, &QAbstractButton::clicked, this,
            &MyLettersWindow::practiseThese);
    // Esc reaches the dialog's own reject(); Close does the same.
    connect(m_l.closeLettersButton, &QAbstractButton::clicked, this, &QDialog::reject);
    // Closed, it hands the keyboard back to the main window, to the control
    // that had it, rather than leaving that to the window manager.
    connect(this, &QDialog::finished, parent, [parent] { parent->activateWindow(); });
}

void MyLettersWindow::openOnLetters()
{
    fill();
    if (m_shownTiles > 0)
        m_l.tiles[0]->setFocus();
    else
        m_l.closeLettersButton->setFocus();
    open();
}

void MyLettersWindow::fill()
{
    const Language language = m_holder.language();
    setWindowTitle(texts::myLetters.in(language));
    m_l.boxesHeading->setText(texts::boxesHeading.in(language));
    m_l.boxesHeading->setAccessibleName(speakable(m_l.boxesHeading->text()));
    for (int box = engine::kFirstBox; box <= engine::kLastBox; ++box) {
        m_l.boxHeadings[box]->setText(texts::boxColumn.in(language).arg(box));
        m_l.boxHeadings[box]->setAccessibleName(m_l.boxHeadings[box]->text());
        m_l.boxColumns[box]->setAccessibleName(m_l.boxHeadings[box]->text());
    }
    m_l.confusionsHeading->setText(texts::confusionsHeading.in(language));
    m_l.confusionsList->setAccessibleName(speakable(m_l.confusionsHeading->text()));
    setCaption(m_l.closeLettersButton, texts::closeButton.in(language));

    // The boxes belong to the pool of the mode started last; before any
    // start there is none to show.
    const bool started = m_modes.running() != nullptr;
    m_l.noPracticeNote->setText(texts::noPracticeYet.in(language));
    m_l.noPracticeNote->setVisible(!started);
    for (int box = engine::kFirstBox; box <= engine::kLastBox; ++box) {
        m_l.boxHeadings[box]->setVisible(started);
        m_l.boxColumns[box]->setVisible(started);
    }
    placeTiles(started);
    listConfusions();
    offerPractice();
}

void MyLettersWindow::placeTiles(bool started)
{
    const Language language = m_holder.language();
    const engine::BoxScheduler& boxes = m_state.boxes;
    const Confusions& confusions = m_state.confusions;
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
            if (next >= static_cast<int>(m_l.tiles.size()))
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
            LetterTile* tile = m_l.tiles[next++];
            tile->setText(QString(QLatin1Char(letter)));
            LayoutZoom::of(this).place(tile, tileRect(box, static_cast<int>(place)));
            tile->setBackColor(boxColour(box));
            tile->setAccessibleName(name);
            tile->setToolTip(name);
            tile->raise();
            tile->show();
        }
    }
    m_shownTiles = next;
    for (std::size_t i = next; i < m_l.tiles.size(); ++i)
        m_l.tiles[i]->hide();
    if (m_shownTiles > 0)
        makeTabStop(m_l.tiles[0]);
}

void MyLettersWindow::listConfusions()
{
    const Language language = m_holder.language();
    const Confusions& confusions = m_state.confusions;
    QListWidget* list = m_l.confusionsList;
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
    const Language language = m_holder.language();
    const std::string letters = m_state.confusions.lettersToPractise();
    QStringList names;
    for (const char letter : letters)
        names << QString(QLatin1Char(letter)).toUpper();
    const QString note =
        letters.empty() ? texts::noConfusionsYet.in(language)
                        : texts::practiseTheseTakes.in(language).arg(names.join(QLatin1Char(' ')));
    setCaption(m_l.practiseTheseButton, texts::practiseThese.in(language));
    m_l.practiseTheseButton->setEnabled(!letters.empty());
    m_l.practiseTheseButton->setToolTip(note);
    m_l.practiseTheseButton->setAccessibleDescription(note);
    m_l.practiseTheseNote->setText(note);
}

void MyLettersWindow::practiseThese()
{
    const std::string letters = m_state.confusions.lettersToPractise();
    if (letters.empty())
        return;
    // As the learner would: the letters typed into the box, and the box that
    // uses them ticked. It is ticked afresh, so that its reaction clears
    // Letters and Numbers even when it was ticked already and the next start
    // practises these letters alone.
    m_c.practiseSelectedBox->setChecked(false);
    m_c.ownLettersBox->setText(QString::fromStdString(letters));
    m_c.practiseSelectedBox->setChecked(true);
    accept();
}

void MyLettersWindow::step(LetterTile* from, int key)
{
    if (m_shownTiles == 0)
        return;
    LetterTile* to = nullptr;
    if (key == Qt::Key_Home) {
        to = m_l.tiles[0];
    } else if (key == Qt::Key_End) {
        to = m_l.tiles[m_shownTiles - 1];
    } else {
        // Left and Right go along the row, across the columns of the boxes,
        // to the nearest row that has a tile that way; Up and Down stay in
        // the column of the box.
        const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
        const int sign = (key == Qt::Key_Right || key == Qt::Key_Down) ? 1 : -1;
        const auto fromAt = std::find(m_l.tiles.begin(), m_l.tiles.end(), from);
        if (fromAt == m_l.tiles.end())
            return;
        const int fromBox = m_tileBoxes[std::distance(m_l.tiles.begin(), fromAt)];
        const QPoint here = from->geometry().center();
        long best = std::numeric_limits<long>::max();
        for (int i = 0; i < m_shownTiles; ++i) {
            LetterTile* tile = m_l.tiles[i];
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
    for (LetterTile* other : m_l.tiles)
        other->setFocusPolicy(other == tile ? Qt::StrongFocus : Qt::ClickFocus);
}
