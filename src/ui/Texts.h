#pragma once

// Every interface text that depends on the language, in all three languages,
// kept together so a translator finds them in one place. A text is picked for
// the language selected at the moment the program sets it; nothing is
// retranslated afterwards unless a step sets it again.

#include "engine/Settings.h"

#include <QString>

#include <iterator>

using engine::Language;

struct Text {
    const char* english;
    const char* czech;
    const char* slovak;

    QString in(Language language) const
    {
        switch (language) {
        case Language::Czech:
            return QString::fromUtf8(czech);
        case Language::Slovak:
            return QString::fromUtf8(slovak);
        case Language::English:
            break;
        }
        return QString::fromUtf8(english);
    }
};

namespace texts
{

// The standing texts of the menu, the practice screen and the grade area,
// set together when the language changes. The captions of the mode buttons
// stand in the table of modes, each beside its mode.
inline constexpr Text lettersBox{"Letters", "Písmena", "Písmená"};
inline constexpr Text numbersBox{"Numbers 0-9", "Čísla 0-9", "Čísla 0-9"};
inline constexpr Text problemLettersBox{"Practise only problematic letters",
                                        "Procvičovat pouze problematická písmena",
                                        "Precvičovať iba problematické písmená"};
inline constexpr Text practiseSelectedBox{
    "Practise selected: ", "Procvičovat vybrané:", "Precvičovať vybrané:"};
inline constexpr Text checkPrompt{"Check your answers and press NEXT>>",
                                  "Zkontrolujte si odpovědi a stiskněte DALŠÍ>>",
                                  "Skontrolujte si odpovede a stisnite ĎALŠIE>>"};
inline constexpr Text gradeCaption{"Your grade:", "Známka:", "Známka:"};
inline constexpr Text nextButton{"Next >>", "Další >>", "Ďalšie >>"};
inline constexpr Text randomVoiceOption{"Random male/female voice", "Náhodně mužský/ženský hlas",
                                        "Náhodne mužský/ženský hlas"};
inline constexpr Text maleVoiceOption{"male", "muž", "muž"};
inline constexpr Text femaleVoiceOption{"female", "žena", "žena"};
inline constexpr Text selectionTip{"Enter the letters and numbers to practise",
                                   "Zadejte písmena a čísla k procvičování",
                                   "Zadajte písmená a čísla na precvičovanie"};

// The Options window and the way to it from the menu, set with the texts above.
inline constexpr Text optionsButton{"Options…", "Možnosti…", "Možnosti…"};
inline constexpr Text optionsTitle{"Options", "Možnosti", "Možnosti"};
inline constexpr Text voiceHeading{"Voice", "Hlas", "Hlas"};
inline constexpr Text closeButton{"Close", "Zavřít", "Zavrieť"};
// Leads the menu's line that names the letters of a narrowed set.
inline constexpr Text practising{"Practising:", "Procvičování:", "Precvičovanie:"};
// What the line says when no option leaves anything to practise.
inline constexpr Text nothingSelected{"nothing selected", "nic nevybráno", "nič nevybrané"};

// The My letters window and the way to it: the learner's letters in their
// boxes, what was heard as what, and "Practise these".
inline constexpr Text myLetters{"My letters", "Moje písmena", "Moje písmená"};
inline constexpr Text myLettersTip{"My letters (F2)", "Moje písmena (F2)", "Moje písmená (F2)"};
inline constexpr Text boxesHeading{
    "Your letters in their boxes, from 0 (new or weak) to 5 (mastered):",
    "Vaše písmena v přihrádkách, od 0 (nová nebo slabá) do 5 (zvládnutá):",
    "Vaše písmená v priehradkách, od 0 (nové alebo slabé) do 5 (zvládnuté):"};
inline constexpr Text boxColumn{"Box %1", "Přihrádka %1", "Priehradka %1"};
inline constexpr Text noPracticeYet{
    "No practice has started yet. Start one from the menu, and the letters it practises "
    "show here in their boxes.",
    "Zatím neběželo žádné procvičování. Spusťte ho z nabídky a procvičovaná písmena se tu "
    "ukážou ve svých přihrádkách.",
    "Zatiaľ neprebehlo žiadne precvičovanie. Spustite ho z ponuky a precvičované písmená sa "
    "tu ukážu vo svojich priehradkách."};
inline constexpr Text confusionsHeading{
    "Confused since the program started: the letter heard → the letters given for it",
    "Záměny od spuštění programu: slyšené písmeno → písmena zadaná místo něj",
    "Zámeny od spustenia programu: počuté písmeno → písmená zadané namiesto neho"};
inline constexpr Text noConfusions{"No confusions yet.", "Zatím žádné záměny.",
                                   "Zatiaľ žiadne zámeny."};
// Reading's verdicts on a letter, after its confusions; %1 and %2 say how
// often, "×2" to the eye and "twice" to the ear.
inline constexpr Text readRight{"read right %1", "přečteno správně %1", "prečítané správne %1"};
inline constexpr Text readWrong{"read wrong %1", "přečteno špatně %1", "prečítané špatne %1"};
inline constexpr Text readRightAndWrong{"read right %1, wrong %2", "přečteno správně %1, špatně %2",
                                        "prečítané správne %1, špatne %2"};
inline constexpr Text practiseThese{"Practise these", "Procvičit tato", "Precvičiť tieto"};
inline constexpr Text practiseTheseTakes{"Puts %1 into “Practise selected” for the next start.",
                                         "Vloží %1 do „Procvičovat vybrané“ pro další spuštění.",
                                         "Vloží %1 do „Precvičovať vybrané“ na ďalšie spustenie."};
inline constexpr Text noConfusionsYet{
    "Nothing to practise yet: no letter has been confused.",
    "Zatím není co procvičit: žádné písmeno nebylo zaměněno.",
    "Zatiaľ nie je čo precvičiť: žiadne písmeno nebolo zamenené."};
// What a screen reader hears for a tile ("B, box 2, heard as D three times,
// P once") and for a line of the confusions.
inline constexpr Text tileName{"%1, box %2", "%1, přihrádka %2", "%1, priehradka %2"};
inline constexpr Text heardAs{"heard as %1", "slyšeno jako %1", "počuté ako %1"};
inline constexpr Text noLetter{"no letter", "žádné písmeno", "žiadne písmeno"};
// How often, as a screen reader should say it: once to ten times in words,
// then in digits.
inline constexpr Text timesInWords[] = {
    {"0 times", "0krát", "0-krát"},           {"once", "jednou", "raz"},
    {"twice", "dvakrát", "dvakrát"},          {"three times", "třikrát", "trikrát"},
    {"four times", "čtyřikrát", "štyrikrát"}, {"five times", "pětkrát", "päťkrát"},
    {"six times", "šestkrát", "šesťkrát"},    {"seven times", "sedmkrát", "sedemkrát"},
    {"eight times", "osmkrát", "osemkrát"},   {"nine times", "devětkrát", "deväťkrát"},
    {"ten times", "desetkrát", "desaťkrát"},
};
inline constexpr Text timesInDigits{"%1 times", "%1krát", "%1-krát"};

// Texts that the practice modes set when they run.
inline constexpr Text listeningPrompt{"Listen to the sound and press the right key",
                                      "Poslouchejte a stiskněte odpovídající písmeno",
                                      "Počúvajte a stisnite zodpovedajúce písmeno"};
inline constexpr Text learnPrompt{"Press a key and listen to the sound.",
                                  "Stiskněte písmeno a poslechněte si výslovnost.",
                                  "Stisnite písmeno a vypočujte si výslovnosť."};
inline constexpr Text readingPrompt{"Read the letter aloud and check.",
                                    "Přečtěte písmeno nahlas a porovnejte.",
                                    "Prečítajte písmeno nahlas a porovnajte."};
inline constexpr Text repeat{"Repeat", "Opakovat", "Opakovať"};
inline constexpr Text correct{"Correct", "Správně", "Správne"};
inline constexpr Text wrong{"Wrong", "Špatně", "Špatne"};
inline constexpr Text groupsPrompt{"Listen to the group of letters and type them in the box below:",
                                   "Poslechněte si skupinu písmen a napište ji do rámečku:",
                                   "Vypočujte si skupinu písmen a napíšte ju do rámčeka:"};
inline constexpr Text nextGroupPrompt{"Listen to the sounds and type them in the box below:",
                                      "Poslechněte si skupinu písmen a napište ji do rámečku:",
                                      "Vypočujte si skupinu písmen a napíšte ju do rámčeka:"};
inline constexpr Text groupCheckPrompt{
    "Check your answer and click on NEXT >",
    "Zkontrolujte si svoji odpověď a stiskněte tlačítko DALŠÍ >>",
    "Skontrolujte si svoju odpoveď a stisnite tlačítko ĎALŠÍ >>"};
inline constexpr Text levelUp{"Excellent, you go on to the next level!",
                              "Výborně, postupujete do vyšší úrovně!",
                              "Výborne, postupujete do vyššej úrovne!"};

// What the replay controls say to the learner and to a screen reader, and how
// a screen reader names the answer box and the answer slots.
inline constexpr Text playAgain{"Play again", "Přehrát znovu", "Prehrať znova"};
inline constexpr Text playAgainTip{"Play again (F5)", "Přehrát znovu (F5)", "Prehrať znova (F5)"};
// The keys that zoom the windows and show them full screen: the main
// window's tooltip, and the line under the replay key in the loudspeaker's.
inline constexpr Text zoomKeysTip{
    "Zoom: Ctrl+Plus, Ctrl+Minus, Ctrl+0. Full screen: F11 (F11 again to leave).",
    "Zvětšení: Ctrl+Plus, Ctrl+Minus, Ctrl+0. Celá obrazovka: F11 (zpět opět F11).",
    "Zväčšenie: Ctrl+Plus, Ctrl+Mínus, Ctrl+0. Celá obrazovka: F11 (späť opäť F11)."};
inline constexpr Text answerBox{"Your answer", "Vaše odpověď", "Vaša odpoveď"};
inline constexpr Text slotRight{"%1, right", "%1, správně", "%1, správne"};
inline constexpr Text slotWrong{"%1, wrong, correct answer %2", "%1, špatně, správná odpověď %2",
                                "%1, špatne, správna odpoveď %2"};
inline constexpr Text slotCorrection{"correct answer %1", "správná odpověď %1",
                                     "správna odpoveď %1"};
inline constexpr Text slotWaiting{"waiting for your answer", "čeká na vaši odpověď",
                                  "čaká na vašu odpoveď"};
// What a screen reader says of the grade.
inline constexpr Text gradeSpoken{"Grade %1", "Známka %1", "Známka %1"};

// What the grade area's number means, for its tooltip and for a screen
// reader: the grade of the Czech schools, or the level of groups.
inline constexpr Text gradeScale{
    "Your grade, as at school: 1 is the best, 5 the worst; + is a little better, − a little "
    "worse, and 1* is the very best.",
    "Známka jako ve škole: 1 je nejlepší, 5 nejhorší; + je o něco lepší, − o něco horší a 1* "
    "je úplně nejlepší.",
    "Známka ako v škole: 1 je najlepšia, 5 najhoršia; + je o niečo lepšia, − o niečo horšia a "
    "1* je úplne najlepšia."};
inline constexpr Text levelScale{
    "Your level, from 3 to 10: five groups typed without a mistake take you a level up.",
    "Vaše úroveň, od 3 do 10: pět skupin napsaných bez chyby vás posune o úroveň výš.",
    "Vaša úroveň, od 3 do 10: päť skupín napísaných bez chyby vás posunie o úroveň vyššie."};

// The menu's notice when a mode button finds nothing to practise.
inline constexpr Text nothingToPractise{
    "Nothing to practise: tick Letters or Numbers, or type letters under Options.",
    "Není co procvičovat: zaškrtněte Písmena nebo Čísla, nebo zadejte písmena v Možnostech.",
    "Nie je čo precvičovať: začiarknite Písmená alebo Čísla, alebo zadajte písmená v "
    "Možnostiach."};

// The notice of the practice screen when the plays reach no sound device.
inline constexpr Text noSound{
    "No sound: check that speakers or headphones are connected and the sound is on.",
    "Žádný zvuk: zkontrolujte, zda jsou připojeny reproduktory nebo sluchátka a zda je "
    "zvuk zapnutý.",
    "Žiadny zvuk: skontrolujte, či sú pripojené reproduktory alebo slúchadlá a či je zvuk "
    "zapnutý."};

// Texts that read the same in every language.
inline constexpr char nextCaption[] = "NEXT >>";
inline constexpr char levelUpCaption[] = "Level^Up";
inline constexpr char exitCaption[] = "EXIT";
inline constexpr char congratulations[] = "C O N G R A T U L A T I O N S !";
inline constexpr char noGrade[] = "-";
inline constexpr char title[] = "Korvanta";

// The loudspeaker's tooltip: the replay key, and under it the zoom keys.
inline QString replayTip(Language language)
{
    return playAgainTip.in(language) + QLatin1Char('\n') + zoomKeysTip.in(language);
}

// The notices of the learners' file. A failed write names its reason after
// the colon; the raw words of the system stand there when no reason below
// fits. %1 of the other two is the file's name.
inline constexpr Text progressNotSaved{"Progress is not being saved: %1", "Pokrok se neukládá: %1",
                                       "Pokrok sa neukladá: %1"};
inline constexpr Text diskFullReason{"the disk is full.", "disk je plný.", "disk je plný."};
inline constexpr Text readOnlyReason{"the data folder cannot be written to.",
                                     "do složky s daty nelze zapisovat.",
                                     "do priečinka s údajmi nemožno zapisovať."};
inline constexpr Text busyReason{"another program keeps the file locked.",
                                 "soubor drží zamčený jiný program.",
                                 "súbor drží zamknutý iný program."};
inline constexpr Text damagedReason{"the file is damaged.", "soubor je poškozený.",
                                    "súbor je poškodený."};
inline constexpr Text savingRetried{
    "Practice goes on, and saving is tried again at the next answer.",
    "Procvičování pokračuje a uložení se zkusí znovu při další odpovědi.",
    "Precvičovanie pokračuje a uloženie sa skúsi znova pri ďalšej odpovedi."};
inline constexpr Text newerProgressFile{
    "The progress file comes from a newer version of Korvanta and is left as it is: %1. "
    "Progress is not saved in this run.",
    "Soubor s pokrokem pochází z novější verze programu Korvanta a zůstává beze změny: %1. "
    "Pokrok se v tomto spuštění neukládá.",
    "Súbor s pokrokom pochádza z novšej verzie programu Korvanta a zostáva bez zmeny: %1. "
    "Pokrok sa v tomto spustení neukladá."};
inline constexpr Text progressFileMovedAside{
    "The progress file could not be read. It was kept as %1, and a new one was started.",
    "Soubor s pokrokem nebylo možné přečíst. Byl uschován jako %1 a začal se nový.",
    "Súbor s pokrokom nebolo možné prečítať. Bol odložený ako %1 a začal sa nový."};

// Why the Learner window refuses a name.
inline constexpr Text nameBlank{"A name cannot be empty; type at least one letter.",
                                "Jméno nemůže být prázdné; napište aspoň jedno písmeno.",
                                "Meno nemôže byť prázdne; napíšte aspoň jedno písmeno."};
inline constexpr Text nameTooLong{"A name can be at most %1 characters long.",
                                  "Jméno může mít nejvýše %1 znaků.",
                                  "Meno môže mať najviac %1 znakov."};
inline constexpr Text nameOnOneLine{"A name must stay on one line, without tabs.",
                                    "Jméno musí být na jednom řádku, bez tabulátorů.",
                                    "Meno musí byť na jednom riadku, bez tabulátorov."};
inline constexpr Text nameTaken{"This name is already taken; choose another.",
                                "Toto jméno už je použito; zvolte jiné.",
                                "Toto meno sa už používa; zvoľte iné."};

// What the learner is told of a step: a series' own score beside the grade,
// the level of groups out of its highest with the perfect groups counted
// towards the next, a replay that costs a group its count, and what
// "Practise these" did; how a screen reader speaks a grade's sign and the
// level-up; and how long it is given to speak.
inline constexpr Text levelCaptionWords{"Level:", "Úroveň:", "Úroveň:"};
inline constexpr Text seriesScore{"%1 of %2 right", "%1 z %2 správně", "%1 z %2 správne"};
// The same, as the narrow grade area shows it: the count on a line of its own.
inline constexpr Text seriesScoreShown{"%1 of %2\nright", "%1 z %2\nsprávně", "%1 z %2\nsprávne"};
// Under the level's number, so that the grade area reads "Level: 4 of 10".
inline constexpr Text levelOutOf{"of %1", "z %1", "z %1"};
inline constexpr Text levelOfSpoken{"Level %1 of %2", "Úroveň %1 z %2", "Úroveň %1 z %2"};
inline constexpr Text perfectGroupsShown{"%1 of %2\nperfect", "%1 z %2\nbez chyby",
                                         "%1 z %2\nbez chyby"};
inline constexpr Text perfectGroupsSpoken{"Perfect groups: %1 of %2", "Skupiny bez chyby: %1 z %2",
                                          "Skupiny bez chyby: %1 z %2"};
inline constexpr Text gradeRisesSlowly{
    "The grade measures how well your letters are learnt over their boxes, so it rises over "
    "several series; the count beside it is this series' own.",
    "Známka měří, jak dobře máte písmena naučená podle jejich přihrádek, a proto stoupá "
    "během několika sérií; počet vedle ní patří jen této sérii.",
    "Známka meria, ako dobre máte písmená naučené podľa ich priehradok, a preto stúpa počas "
    "niekoľkých sérií; počet vedľa nej patrí len tejto sérii."};
inline constexpr Text groupReplayed{"Replayed: this group does not count towards the level",
                                    "Přehráno znovu: tato skupina se do úrovně nepočítá",
                                    "Prehraté znova: táto skupina sa do úrovne nepočíta"};
inline constexpr Text practiseTheseDone{"“Practise these” chose %1 for the next start.",
                                        "„Procvičit tato“ vybralo %1 pro další spuštění.",
                                        "„Precvičiť tieto“ vybralo %1 na ďalšie spustenie."};
// A grade's sign as a screen reader says it: "3 minus", "2 plus", "1 star".
inline constexpr Text gradeMinus{"%1 minus", "%1 mínus", "%1 mínus"};
inline constexpr Text gradePlus{"%1 plus", "%1 plus", "%1 plus"};
inline constexpr Text gradeStar{"%1 star", "%1 s hvězdičkou", "%1 s hviezdičkou"};
inline constexpr Text noGradeYet{"no grade yet", "zatím bez známky", "zatiaľ bez známky"};
inline constexpr char levelUpSpoken[] = "Level up";

// Under Options: how long the next letter waits after an announcement while
// a screen reader speaks, each length (engine::kSpeechPauses, in that order)
// as it is seen and as a screen reader says it.
inline constexpr Text speechPauseHeading{"Screen reader: pause after a notice",
                                         "Čtečka obrazovky: pauza po hlášení",
                                         "Čítačka obrazovky: pauza po hlásení"};
inline constexpr Text speechPauseTip{
    "While a screen reader runs, the next letter waits this long after a verdict or a notice "
    "is announced, so that nothing is spoken over a letter.",
    "Když běží čtečka obrazovky, další písmeno počká tak dlouho po ohlášení výsledku nebo "
    "hlášení, aby nic nezaznělo přes písmeno.",
    "Keď beží čítačka obrazovky, ďalšie písmeno počká tak dlho po ohlásení výsledku alebo "
    "hlásenia, aby nič nezaznelo cez písmeno."};
inline constexpr Text speechPauseCaptions[] = {
    {"1.2 s", "1,2 s", "1,2 s"},
    {"1.6 s", "1,6 s", "1,6 s"},
    {"2 s", "2 s", "2 s"},
    {"3 s", "3 s", "3 s"},
};
inline constexpr Text speechPauseSpoken[] = {
    {"1.2 seconds", "1,2 sekundy", "1,2 sekundy"},
    {"1.6 seconds", "1,6 sekundy", "1,6 sekundy"},
    {"2 seconds", "2 sekundy", "2 sekundy"},
    {"3 seconds", "3 sekundy", "3 sekundy"},
};
static_assert(std::size(speechPauseCaptions) == engine::kSpeechPauses.size() &&
              std::size(speechPauseSpoken) == engine::kSpeechPauses.size());

// A grade as a screen reader should say it, its sign in words: the caption
// "3-" would be read "three".
inline QString spokenGrade(const QString& caption, Language language)
{
    if (caption.isEmpty() || caption == QLatin1String(noGrade))
        return noGradeYet.in(language);
    const QString mark = caption.chopped(1);
    if (caption.endsWith(QLatin1Char('-')))
        return gradeMinus.in(language).arg(mark);
    if (caption.endsWith(QLatin1Char('+')))
        return gradePlus.in(language).arg(mark);
    if (caption.endsWith(QLatin1Char('*')))
        return gradeStar.in(language).arg(mark);
    return caption;
}
// The pause between spelled letters, under Options: its heading, and each
// value offered (engine::kLetterGaps, in that order) as it is seen and as a
// screen reader says it.
inline constexpr Text letterGapHeading{"Pause between letters", "Pauza mezi písmeny",
                                       "Pauza medzi písmenami"};
inline constexpr Text letterGapCaptions[] = {
    {"0.3 s", "0,3 s", "0,3 s"}, {"0.5 s", "0,5 s", "0,5 s"}, {"0.7 s", "0,7 s", "0,7 s"},
    {"1.0 s", "1,0 s", "1,0 s"}, {"1.5 s", "1,5 s", "1,5 s"},
};
inline constexpr Text letterGapSpoken[] = {
    {"0.3 seconds", "0,3 sekundy", "0,3 sekundy"}, {"0.5 seconds", "0,5 sekundy", "0,5 sekundy"},
    {"0.7 seconds", "0,7 sekundy", "0,7 sekundy"}, {"1.0 seconds", "1,0 sekundy", "1,0 sekundy"},
    {"1.5 seconds", "1,5 sekundy", "1,5 sekundy"},
};
static_assert(std::size(letterGapCaptions) == engine::kLetterGaps.size() &&
              std::size(letterGapSpoken) == engine::kLetterGaps.size());

// What Dictation spells, under Options: the built-in lists, in the order of
// their keys (kBuiltInListKeys), each as its tick box reads and as the menu's
// "Practising:" line names it; the learner's own list; and what loading one
// says.
inline constexpr Text listsHeading{"Lists to spell in Dictation", "Seznamy k diktátu",
                                   "Zoznamy na diktát"};
inline constexpr Text listCaptions[] = {
    {"Names", "Jména", "Mená"},
    {"E-mail addresses", "E-mailové adresy", "E-mailové adresy"},
    {"Phone numbers", "Telefonní čísla", "Telefónne čísla"},
    {"Postcodes", "Poštovní směrovací čísla", "Poštové smerovacie čísla"},
    {"Codes: bookings, flights, number plates", "Kódy: rezervace, lety, SPZ",
     "Kódy: rezervácie, lety, EČV"},
};
inline constexpr Text listNamesInLine[] = {
    {"names", "jména", "mená"},
    {"e-mail addresses", "e-mailové adresy", "e-mailové adresy"},
    {"phone numbers", "telefonní čísla", "telefónne čísla"},
    {"postcodes", "PSČ", "PSČ"},
    {"codes", "kódy", "kódy"},
};
static_assert(std::size(listNamesInLine) == std::size(listCaptions));
// %1 the file's name, %2 how many items it gave.
inline constexpr Text ownListCaption{"Own list: %1 (%2)", "Vlastní seznam: %1 (%2)",
                                     "Vlastný zoznam: %1 (%2)"};
inline constexpr Text loadListButton{"Load list…", "Načíst seznam…", "Načítať zoznam…"};
inline constexpr Text loadListTip{
    "A UTF-8 text file, one item a line, at most %1 items; blank lines and lines beginning "
    "with # are skipped.",
    "Textový soubor v UTF-8, jedna položka na řádek, nejvýše %1 položek; prázdné řádky a "
    "řádky začínající # se přeskočí.",
    "Textový súbor v UTF-8, jedna položka na riadok, najviac %1 položiek; prázdne riadky a "
    "riadky začínajúce # sa preskočia."};
inline constexpr Text loadListTitle{"Load a list to spell", "Načíst seznam k hláskování",
                                    "Načítať zoznam na hláskovanie"};
inline constexpr Text textFilesFilter{"Text files (*.txt)", "Textové soubory (*.txt)",
                                      "Textové súbory (*.txt)"};
inline constexpr Text allFilesFilter{"All files (*)", "Všechny soubory (*)", "Všetky súbory (*)"};
// %1 how many items, %2 the file's name.
inline constexpr Text listLoaded{"Items loaded from %2: %1.", "Položky načtené ze souboru %2: %1.",
                                 "Položky načítané zo súboru %2: %1."};
// Why a file gave no list, each followed by listUnchanged.
inline constexpr Text listUnreadable{"The list was not loaded: the file cannot be read.",
                                     "Seznam nebyl načten: soubor nelze přečíst.",
                                     "Zoznam nebol načítaný: súbor nemožno prečítať."};
// %1 the largest file, in kB.
inline constexpr Text listTooLarge{"The list was not loaded: the file is larger than %1 kB.",
                                   "Seznam nebyl načten: soubor je větší než %1 kB.",
                                   "Zoznam nebol načítaný: súbor je väčší ako %1 kB."};
inline constexpr Text listNotUtf8{
    "The list was not loaded: the file is not UTF-8 text. Save it as UTF-8 and load it again.",
    "Seznam nebyl načten: soubor není text v kódování UTF-8. Uložte ho jako UTF-8 a načtěte "
    "ho znovu.",
    "Zoznam nebol načítaný: súbor nie je text v kódovaní UTF-8. Uložte ho ako UTF-8 a "
    "načítajte ho znova."};
inline constexpr Text listEmpty{"The list was not loaded: the file holds nothing to spell.",
                                "Seznam nebyl načten: soubor neobsahuje nic k hláskování.",
                                "Zoznam nebol načítaný: súbor neobsahuje nič na hláskovanie."};
// %1 the most items a list holds.
inline constexpr Text listTooManyItems{"The list was not loaded: it has more than %1 items.",
                                       "Seznam nebyl načten: má víc než %1 položek.",
                                       "Zoznam nebol načítaný: má viac ako %1 položiek."};
// %1 the line, %2 the most characters an item has.
inline constexpr Text listItemTooLong{
    "The list was not loaded: line %1 is longer than %2 characters.",
    "Seznam nebyl načten: řádek %1 je delší než %2 znaků.",
    "Zoznam nebol načítaný: riadok %1 je dlhší ako %2 znakov."};
inline constexpr Text listUnchanged{"The lists stay as they were.", "Seznamy zůstávají beze změny.",
                                    "Zoznamy zostávajú bez zmeny."};
// The menu's line while Dictation spells other lists than the built-in ones:
// "Practising: names, codes, class4.txt in Dictation". %1 the lists.
inline constexpr Text listsInDictation{"%1 in Dictation", "%1 v diktátu", "%1 v diktáte"};
inline constexpr Text noListInDictation{"no list in Dictation", "žádný seznam v diktátu",
                                        "žiadny zoznam v diktáte"};

// Dictation's judged item, as a screen reader hears each position: the
// characters spelled by a word are named in the interface language; a
// position the answer did not reach, and a character typed beyond the item;
// and the line under the spelled row when more was typed than it holds (%1
// how many more).
inline constexpr Text atSpoken{"at", "zavináč", "zavináč"};
inline constexpr Text dotSpoken{"dot", "tečka", "bodka"};
inline constexpr Text dashSpoken{"dash", "pomlčka", "pomlčka"};
inline constexpr Text underscoreSpoken{"underscore", "podtržítko", "podčiarkovník"};
inline constexpr Text slotMissed{"nothing typed, correct answer %1",
                                 "nic nenapsáno, správná odpověď %1",
                                 "nič nenapísané, správna odpoveď %1"};
inline constexpr Text slotExtra{"%1, typed too many", "%1, napsáno navíc", "%1, napísané navyše"};
inline constexpr Text spelledNotShown{"%1 more typed characters are not shown.",
                                      "Další napsané znaky se nevejdou: %1.",
                                      "Ďalšie napísané znaky sa nezmestia: %1."};

// Dictation's screen: the prompt over the answer box (%1 the item's place in
// the series, %2 its length), the prompt over a judged item, the end of a
// series (%1 the share of characters right, in per cent), and the menu's
// notice when no list is left to spell.
inline constexpr Text dictationPrompt{"Item %1 of %2: listen to the spelling and type it below:",
                                      "Položka %1 z %2: poslechněte si hláskování a napište ji:",
                                      "Položka %1 z %2: vypočujte si hláskovanie a napíšte ju:"};
inline constexpr Text dictationCheckPrompt{"Check your answer and press NEXT >>",
                                           "Zkontrolujte si odpověď a stiskněte DALŠÍ >>",
                                           "Skontrolujte si odpoveď a stisnite ĎALŠIE >>"};
inline constexpr Text dictationPerfect{"Spelled without a mistake! Press NEXT >>",
                                       "Bez chyby! Stiskněte DALŠÍ >>",
                                       "Bez chyby! Stisnite ĎALŠIE >>"};
inline constexpr Text dictationSeriesDone{"Series done: %1% of the characters right. NEXT >>",
                                          "Série hotova: správně %1 % znaků. DALŠÍ >>",
                                          "Séria hotová: správne %1 % znakov. ĎALŠIE >>"};
inline constexpr Text nothingToDictate{
    "Nothing to spell: tick a list under Options, or load your own.",
    "Není co hláskovat: zaškrtněte seznam v Možnostech, nebo načtěte vlastní.",
    "Nie je čo hláskovať: začiarknite zoznam v Možnostiach, alebo načítajte vlastný."};

// The learners: the menu's Learner control and its line of what is due, and
// the Learner window. %1 of the learner's texts is a name.
inline constexpr Text practiseWithoutSaving{"Practise without saving", "Procvičovat bez ukládání",
                                            "Precvičovať bez ukladania"};
inline constexpr Text learnerTitle{"Learner", "Žák", "Žiak"};
// The window's title, and the control on the menu as a screen reader names it.
inline constexpr Text learnerNamed{"Learner: %1", "Žák: %1", "Žiak: %1"};
inline constexpr Text learnerTip{
    "Choose who practises: a learner's progress is kept from one run to the next.",
    "Vyberte, kdo procvičuje: pokrok žáka se uchová do dalšího spuštění.",
    "Vyberte, kto precvičuje: pokrok žiaka sa uchová do ďalšieho spustenia."};
inline constexpr Text dueToday{"Due today: %1", "Dnes k opakování: %1", "Dnes na opakovanie: %1"};
inline constexpr Text dueTodayTip{
    "Letters whose review falls due today: they come back more often until answered right.",
    "Písmena, která je dnes třeba zopakovat: vracejí se častěji, dokud nejsou zodpovězena "
    "správně.",
    "Písmená, ktoré treba dnes zopakovať: vracajú sa častejšie, kým nie sú zodpovedané "
    "správne."};
inline constexpr Text findLearner{"Find:", "Najít:", "Nájsť:"};
inline constexpr Text findLearnerTip{"Type part of a name to narrow the list.",
                                     "Napište část jména a seznam se zúží.",
                                     "Napíšte časť mena a zoznam sa zúži."};
inline constexpr Text learnerList{"Learners", "Žáci", "Žiaci"};
inline constexpr Text nowPractising{"%1, practising now", "%1, právě procvičuje",
                                    "%1, práve precvičuje"};
inline constexpr Text chooseLearner{"Choose", "Vybrat", "Vybrať"};
inline constexpr Text deleteLearner{"Delete…", "Smazat…", "Vymazať…"};
inline constexpr Text learnerName{"Name:", "Jméno:", "Meno:"};
inline constexpr Text learnerNameTip{"A new learner's name, or a new name for the one chosen "
                                     "in the list (at most 40 characters).",
                                     "Jméno nového žáka, nebo nové jméno žáka vybraného v seznamu "
                                     "(nejvýše 40 znaků).",
                                     "Meno nového žiaka alebo nové meno žiaka vybraného v zozname "
                                     "(najviac 40 znakov)."};
inline constexpr Text createLearner{"Create", "Vytvořit", "Vytvoriť"};
inline constexpr Text renameLearner{"Rename", "Přejmenovat", "Premenovať"};
inline constexpr Text noLearnersYet{"No learners yet: type a name and press Create.",
                                    "Zatím tu nejsou žádní žáci: napište jméno a stiskněte "
                                    "Vytvořit.",
                                    "Zatiaľ tu nie sú žiadni žiaci: napíšte meno a stisnite "
                                    "Vytvoriť."};
inline constexpr Text chooseInListFirst{"Choose a learner in the list first.",
                                        "Nejdříve vyberte žáka v seznamu.",
                                        "Najprv vyberte žiaka v zozname."};
inline constexpr Text learnerCreated{"New learner: %1. Press Choose to practise under this name.",
                                     "Nový žák: %1. Stiskněte Vybrat a procvičujte pod tímto "
                                     "jménem.",
                                     "Nový žiak: %1. Stisnite Vybrať a precvičujte pod týmto "
                                     "menom."};
inline constexpr Text learnerRenamed{"Renamed: %1", "Přejmenováno: %1", "Premenované: %1"};
inline constexpr Text learnerDeleted{"Deleted: %1", "Smazáno: %1", "Vymazané: %1"};
inline constexpr Text confirmDelete{
    "Delete %1 with all their progress? Their answers, boxes and settings cannot be "
    "brought back.",
    "Smazat žáka %1 i s celým jeho pokrokem? Jeho odpovědi, přihrádky a nastavení už nepůjde "
    "vrátit.",
    "Vymazať žiaka %1 aj s celým jeho pokrokom? Jeho odpovede, priehradky a nastavenia už "
    "nebude možné vrátiť."};
inline constexpr Text deleteButton{"Delete", "Smazat", "Vymazať"};
inline constexpr Text keepButton{"Keep", "Ponechat", "Ponechať"};
// My letters' heading of the confusions when a learner keeps them.
inline constexpr Text keptConfusionsHeading{
    "Confused in all your practice: the letter heard → the letters given for it",
    "Záměny za celé vaše procvičování: slyšené písmeno → písmena zadaná místo něj",
    "Zámeny za celé vaše precvičovanie: počuté písmeno → písmená zadané namiesto neho"};
// The Progress page of My letters: a learner's days as a chart, each letter
// in a table, and the teacher's report.
inline constexpr Text progressPage{"Progress", "Pokrok", "Pokrok"};
inline constexpr Text nobodyChosenProgress{
    "Progress is shown for learners who are remembered. Nobody is chosen now: choose Learner… "
    "on the menu and create one.",
    "Pokrok se ukazuje u žáků, kteří jsou zapamatovaní. Teď není nikdo vybrán: zvolte v nabídce "
    "Žák… a vytvořte nového.",
    "Pokrok sa ukazuje pri žiakoch, ktorí sú zapamätaní. Teraz nie je nikto vybraný: zvoľte v "
    "ponuke Žiak… a vytvorte nového."};
inline constexpr Text daysShown{"Days shown:", "Zobrazené dny:", "Zobrazené dni:"};
// The choices of days, which also lead the summary: %1 is 7, 30 or 90.
inline constexpr Text lastDays{"Last %1 days", "Posledních %1 dní", "Posledných %1 dní"};
inline constexpr Text allDays{"All days", "Všechny dny", "Všetky dni"};
inline constexpr Text chartAnswers{"Answers", "Odpovědi", "Odpovede"};
inline constexpr Text chartPercentRight{"% right", "% správně", "% správne"};
inline constexpr Text chartDescription{
    "The answers of each day as bars, the share answered right as a line; days without "
    "practice stay empty.",
    "Odpovědi každého dne jako sloupce, podíl správných jako čára; dny bez procvičování "
    "zůstávají prázdné.",
    "Odpovede každého dňa ako stĺpce, podiel správnych ako čiara; dni bez precvičovania "
    "zostávajú prázdne."};
// The summary a screen reader hears, such as "Last 30 days: 412 answers on
// 9 days, 87 % right, up from 71 % in the 30 days before." %1 the days
// shown, %2 and %3 the counts below, %4 the percent right.
inline constexpr Text summaryNoAnswers{"%1: no answers.", "%1: žádné odpovědi.",
                                       "%1: žiadne odpovede."};
inline constexpr Text summaryFigures{"%1: %2 on %3, %4 % right",
                                     "%1: %2, procvičovalo se %3, %4 % správně",
                                     "%1: %2, precvičovalo sa %3, %4 % správne"};
// Against the same number of days before them: %1 the percent then, %2 the
// number of days.
inline constexpr Text summaryUp{", up from %1 % in the %2 days before.",
                                ", zlepšení oproti %1 % v předchozích %2 dnech.",
                                ", zlepšenie oproti %1 % v predchádzajúcich %2 dňoch."};
inline constexpr Text summaryDown{", down from %1 % in the %2 days before.",
                                  ", zhoršení oproti %1 % v předchozích %2 dnech.",
                                  ", zhoršenie oproti %1 % v predchádzajúcich %2 dňoch."};
// %1 the number of days.
inline constexpr Text summarySame{", the same as in the %1 days before.",
                                  ", stejně jako v předchozích %1 dnech.",
                                  ", rovnako ako v predchádzajúcich %1 dňoch."};
// Counts in the forms of one, of two to four, and of the rest.
inline constexpr Text answerCount[] = {{"%1 answer", "%1 odpověď", "%1 odpoveď"},
                                       {"%1 answers", "%1 odpovědi", "%1 odpovede"},
                                       {"%1 answers", "%1 odpovědí", "%1 odpovedí"}};
inline constexpr Text dayCount[] = {{"%1 day", "%1 den", "%1 deň"},
                                    {"%1 days", "%1 dny", "%1 dni"},
                                    {"%1 days", "%1 dní", "%1 dní"}};
// The table of each letter: its name for a screen reader, what a row does,
// and the columns.
inline constexpr Text letterTable{"Each letter", "Jednotlivá písmena", "Jednotlivé písmená"};
inline constexpr Text letterTableHint{
    "Weakest first. Click a letter or press Enter on it to hear it.",
    "Nejslabší nahoře. Kliknutím nebo klávesou Enter si písmeno poslechnete.",
    "Najslabšie hore. Kliknutím alebo klávesom Enter si písmeno vypočujete."};
inline constexpr Text letterColumn{"Letter", "Písmeno", "Písmeno"};
inline constexpr Text boxColumnHeading{"Box", "Přihrádka", "Priehradka"};
inline constexpr Text answersColumn{"Answers", "Odpovědi", "Odpovede"};
inline constexpr Text rightColumn{"Right", "Správně", "Správne"};
inline constexpr Text timeColumn{"Time", "Doba", "Čas"};
inline constexpr Text lastSeenColumn{"Last seen", "Naposledy", "Naposledy"};
inline constexpr Text heardAsColumn{"Heard as", "Slyšeno jako", "Počuté ako"};
// The median response time: seen, spoken, and marked when it is above the
// learner's own median (%2).
inline constexpr Text secondsShown{"%1 s", "%1 s", "%1 s"};
inline constexpr Text secondsSpoken{"%1 seconds", "%1 sekundy", "%1 sekundy"};
inline constexpr Text slowShown{"%1 (slow)", "%1 (pomalé)", "%1 (pomalé)"};
inline constexpr Text slowSpoken{"%1, slower than your median of %2",
                                 "%1, pomaleji než váš medián %2",
                                 "%1, pomalšie ako váš medián %2"};
inline constexpr Text timeTip{
    "The median time from hearing a letter to answering. (slow) marks a letter slower than your "
    "median of %1.",
    "Medián doby od poslechu písmena po odpověď. (pomalé) značí písmeno pomalejší než váš "
    "medián %1.",
    "Medián času od vypočutia písmena po odpoveď. (pomalé) označuje písmeno pomalšie ako váš "
    "medián %1."};
inline constexpr Text noTime{"no time", "bez času", "bez času"};
inline constexpr Text heardAsNothing{"nothing else", "nic jiného", "nič iné"};
// The report for the teacher.
inline constexpr Text exportButton{"Export…", "Exportovat…", "Exportovať…"};
inline constexpr Text allLearnersBox{"All learners", "Všichni žáci", "Všetci žiaci"};
inline constexpr Text exportTitle{"Export progress as CSV", "Export pokroku do CSV",
                                  "Export pokroku do CSV"};
inline constexpr Text csvFiles{"CSV files (*.csv)", "Soubory CSV (*.csv)", "Súbory CSV (*.csv)"};
inline constexpr Text reportFileName{"progress.csv", "pokrok.csv", "pokrok.csv"};
inline constexpr Text exportWritten{"Written: %1 and %2.", "Zapsáno: %1 a %2.",
                                    "Zapísané: %1 a %2."};
inline constexpr Text exportFailed{"The report could not be written to %1: %2",
                                   "Přehled se nepodařilo zapsat do %1: %2",
                                   "Prehľad sa nepodarilo zapísať do %1: %2"};
inline constexpr Text folderReadOnlyReason{"the folder cannot be written to.",
                                           "do složky nelze zapisovat.",
                                           "do priečinka nemožno zapisovať."};
inline constexpr Text nothingLeftBehind{"No file was left half-written.",
                                        "Žádný soubor nezůstal zapsaný napůl.",
                                        "Žiadny súbor nezostal zapísaný napoly."};
// The report's columns: one row a learner, day and mode; one row a learner
// and item.
inline constexpr Text dateColumn{"Date", "Datum", "Dátum"};
inline constexpr Text learnerColumn{"Learner", "Žák", "Žiak"};
inline constexpr Text modeColumn{"Mode", "Režim", "Režim"};
inline constexpr Text percentRightColumn{"Percent right", "Správně (%)", "Správne (%)"};
inline constexpr Text medianColumn{"Median response time (ms)", "Medián doby odpovědi (ms)",
                                   "Medián času odpovede (ms)"};
inline constexpr Text gradeColumn{"Grade of the day's last series", "Známka poslední série dne",
                                  "Známka poslednej série dňa"};
inline constexpr Text lastSeenReportColumn{"Last seen", "Naposledy", "Naposledy"};
inline constexpr Text heardAsReportColumn{"Most often heard as", "Nejčastěji slyšeno jako",
                                          "Najčastejšie počuté ako"};
// The modes as the report and the page name them, by the key the answers
// keep.
inline constexpr Text listeningModeName{"Listening", "Poslech", "Počúvanie"};
inline constexpr Text groupsModeName{"Listening: Groups", "Poslech: skupiny", "Počúvanie: skupiny"};
inline constexpr Text readingModeName{"Reading", "Čtení", "Čítanie"};
inline constexpr Text dictationModeName{"Dictation", "Diktát", "Diktát"};

} // namespace texts
