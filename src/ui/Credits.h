#pragma once

// The program's own credits and its web address. The address is a fixed
// constant and the only thing the credits link ever opens.

#include "ui/Texts.h"

namespace credits
{

inline constexpr char webAddress[] = "https://korvanta.example/";
inline constexpr char webHost[] = "korvanta.example";
// The version comes from the build (the project's VERSION), the one place
// that the package and the desktop metadata read it from as well.
inline constexpr char version[] = KORVANTA_VERSION;

// The splash shows these before any language is chosen.
inline constexpr char edition[] = "Edition " KORVANTA_VERSION;
inline constexpr char author[] = "Korvanta developers";
inline constexpr char years[] = "© 2026";
inline constexpr char maker[] = "Korvanta";
inline constexpr char makerAndYear[] = "Korvanta 2026";

// The main window's, in the interface language.
inline constexpr Text editionLabel{"Edition " KORVANTA_VERSION, "Vydání " KORVANTA_VERSION,
                                   "Vydanie " KORVANTA_VERSION};
inline constexpr Text programming{"Programming: the Korvanta developers",
                                  "Programování: vývojáři Korvanty",
                                  "Programovanie: vývojári Korvanty"};
inline constexpr Text recordings{"Recordings: Flite speech synthesizer, voices awb and slt",
                                 "Nahrávky: syntéza řeči Flite, hlasy awb a slt",
                                 "Nahrávky: syntéza reči Flite, hlasy awb a slt"};
inline constexpr Text notice{"© 2026 the Korvanta developers", "© 2026 vývojáři Korvanty",
                             "© 2026 vývojári Korvanty"};

} // namespace credits
