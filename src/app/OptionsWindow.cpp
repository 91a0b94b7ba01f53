#include "app/OptionsWindow.h"

#include "ui/Captions.h"
#include "ui/GraphicalButton.h"
#include "ui/Layout.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

OptionsWindow::OptionsWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    OptionsControls& c = m_controls;
    buildOptionsWindowLayout(this, c);
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    // Esc reaches the dialog's own reject(); Close does the same.
    connect(c.closeButton, &QAbstractButton::clicked, this, &QDialog::reject);

    // Setting a box from the program reacts exactly like a click on it.
    connect(c.practiseSelectedBox, &QCheckBox::toggled, this, [this](bool checked) {
        QLineEdit* box = m_controls.ownLettersBox;
        QPalette palette = box->palette();
        if (checked)
            emit ownSelectionTakenUp();
        palette.setColor(QPalette::Base, selectionBoxBackground(checked));
        box->setPalette(palette);
        if (checked)
            box->setFocus();
    });
    // The own selection box taking the focus turns the own selection on.
    c.ownLettersBox->installEventFilter(this);
    connect(c.problemLettersBox, &QCheckBox::toggled, this, [this](bool checked) {
        const OptionsControls& groups = m_controls;
        for (QCheckBox* group :
             {groups.aeiGroupBox, groups.ghjGroupBox, groups.csGroupBox, groups.yvwuqGroupBox})
            group->setVisible(checked);
        emit problemLettersToggled();
    });

    // Connected after the reactions above, so that whoever listens reads the
    // choices they leave.
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
             c.problemLettersBox, c.aeiGroupBox, c.ghjGroupBox, c.csGroupBox, c.yvwuqGroupBox,
             c.practiseSelectedBox, c.randomVoiceOption, c.maleVoiceOption, c.femaleVoiceOption})
        connect(option, &QAbstractButton::toggled, this, &OptionsWindow::choicesChanged);
    // Of two options that change places, only the one that comes on tells.
    for (QRadioButton* gap : c.letterGapOptions)
        connect(gap, &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                emit choicesChanged();
        });
    connect(c.ownLettersBox, &QLineEdit::textChanged, this, &OptionsWindow::choicesChanged);
}

void OptionsWindow::openAtFirstOption()
{
    // Without this the window would give the focus back to the control that
    // held it when it closed; were that the own selection box, its taking
    // the focus would turn the own selection on again by itself.
    m_controls.problemLettersBox->setFocus();
    open();
}

engine::MenuOptions OptionsWindow::menuOptions() const
{
    const OptionsControls& c = m_controls;
    engine::MenuOptions options;
    options.problemLettersOnly = c.problemLettersBox->isChecked();
    options.aei = c.aeiGroupBox->isChecked();
    options.ghj = c.ghjGroupBox->isChecked();
    options.cs = c.csGroupBox->isChecked();
    options.yvwuq = c.yvwuqGroupBox->isChecked();
    options.ownSelection = c.practiseSelectedBox->isChecked();
    options.ownLetters = c.ownLettersBox->text().toStdString();
    return options;
}

engine::VoiceChoice OptionsWindow::chosenVoice() const
{
    if (m_controls.maleVoiceOption->isChecked())
        return engine::VoiceChoice::Male;
    if (m_controls.femaleVoiceOption->isChecked())
        return engine::VoiceChoice::Female;
    return engine::VoiceChoice::Either;
}

int OptionsWindow::chosenLetterGap() const
{
    for (std::size_t i = 0; i < engine::kLetterGaps.size(); ++i)
        if (m_controls.letterGapOptions[i]->isChecked())
            return engine::kLetterGaps[i];
    return engine::kDefaultLetterGap;
}

void OptionsWindow::setOwnSelection(const QString& letters)
{
    // Ticked afresh, so that its reaction clears Letters and Numbers even
    // when it was ticked already.
    m_controls.practiseSelectedBox->setChecked(false);
    m_controls.ownLettersBox->setText(letters);
    m_controls.practiseSelectedBox->setChecked(true);
}

void OptionsWindow::showOwnLetters(const QString& letters)
{
    // Only a change is written: the box reacts to every change of its text.
    if (letters != m_controls.ownLettersBox->text())
        m_controls.ownLettersBox->setText(letters);
}

void OptionsWindow::stopOwnSelection()
{
    m_controls.practiseSelectedBox->setChecked(false);
}

void OptionsWindow::showChoices(const engine::MenuOptions& options, engine::VoiceChoice voice)
{
    const OptionsControls& c = m_controls;
    c.problemLettersBox->setChecked(options.problemLettersOnly);
    c.aeiGroupBox->setChecked(options.aei);
    c.ghjGroupBox->setChecked(options.ghj);
    c.csGroupBox->setChecked(options.cs);
    c.yvwuqGroupBox->setChecked(options.yvwuq);
    c.ownLettersBox->setText(QString::fromStdString(options.ownLetters));
    c.practiseSelectedBox->setChecked(options.ownSelection);
    switch (voice) {
    case engine::VoiceChoice::Either:
        c.randomVoiceOption->setChecked(true);
        break;
    case engine::VoiceChoice::Male:
        c.maleVoiceOption->setChecked(true);
        break;
    case engine::VoiceChoice::Female:
        c.femaleVoiceOption->setChecked(true);
        break;
    }
}

void OptionsWindow::showLetterGap(int gap)
{
    const auto& gaps = engine::kLetterGaps;
    const auto* offered = std::find(gaps.begin(), gaps.end(), gap);
    if (offered == gaps.end())
        offered = std::find(gaps.begin(), gaps.end(), engine::kDefaultLetterGap);
    m_controls.letterGapOptions[static_cast<std::size_t>(offered - gaps.begin())]->setChecked(true);
}

void OptionsWindow::applyLanguage(Language language)
{
    const OptionsControls& c = m_controls;
    setWindowTitle(texts::optionsTitle.in(language));
    setCaption(c.problemLettersBox, texts::problemLettersBox.in(language));
    setCaption(c.practiseSelectedBox, texts::practiseSelectedBox.in(language));
    setCaption(c.randomVoiceOption, texts::randomVoiceOption.in(language));
    setCaption(c.maleVoiceOption, texts::maleVoiceOption.in(language));
    setCaption(c.femaleVoiceOption, texts::femaleVoiceOption.in(language));
    c.practiseSelectedBox->setToolTip(texts::selectionTip.in(language));
    c.ownLettersBox->setToolTip(texts::selectionTip.in(language));
    c.ownLettersBox->setAccessibleName(speakable(c.practiseSelectedBox->text()));
    c.voiceHeading->setText(texts::voiceHeading.in(language));
    c.voiceHeading->setAccessibleName(c.voiceHeading->text());
    c.letterGapHeading->setText(texts::letterGapHeading.in(language));
    c.letterGapHeading->setAccessibleName(c.letterGapHeading->text());
    for (std::size_t i = 0; i < c.letterGapOptions.size(); ++i) {
        c.letterGapOptions[i]->setText(texts::letterGapCaptions[i].in(language));
        c.letterGapOptions[i]->setAccessibleName(texts::letterGapSpoken[i].in(language));
    }
    setCaption(c.closeButton, texts::closeButton.in(language));
}

void OptionsWindow::showEvent(QShowEvent* event)
{
    // The style draws a focus mark only once a key has moved the focus in the
    // window, and showing it clears that; the mark must show from the start.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(event);
}

bool OptionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_controls.ownLettersBox && event->type() == QEvent::FocusIn)
        m_controls.practiseSelectedBox->setChecked(true);
    return QDialog::eventFilter(watched, event);
}
