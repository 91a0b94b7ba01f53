#pragma once

// Every interface text that depends on the language, in all three languages,
// kept together so a translator finds them in one place. A text is picked for
// the language selected at the moment the program sets it; nothing is
// retranslated afterwards unless a step sets it again.

#include <QString>

enum class Language { Czech, English, Slovak };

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
inline constexpr Text standingPrompt{"Listen to the sound and press the right key",
                                     "Poslouchejte a stiskněte odpovídající písmeno:",
                                     "Počúvajte a stisnite zodpovedajúce písmeno:"};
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

// The one message the program shows: its plays reach no sound device.
inline constexpr Text noSound{
    "No sound: check that speakers or headphones are connected and the sound is on.",
    "Žádný zvuk: zkontrolujte, zda jsou připojeny reproduktory nebo sluchátka a zda je "
    "zvuk zapnutý.",
    "Žiadny zvuk: skontrolujte, či sú pripojené reproduktory alebo slúchadlá a či je zvuk "
    "zapnutý."};

// Texts that read the same in every language.
inline constexpr char levelCaption[] = "Level:";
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

} // namespace texts
