#pragma once

// The program's own credits and its web address. The address is a fixed
// constant and the only thing the credits link ever opens.
namespace credits
{

inline constexpr char webAddress[] = "https://korvanta.example/";
inline constexpr char webHost[] = "korvanta.example";
// The version comes from the build (the project's VERSION), the one place
// that the package and the desktop metadata read it from as well.
inline constexpr char version[] = KORVANTA_VERSION;

inline constexpr char edition[] = "Edition " KORVANTA_VERSION;
inline constexpr char author[] = "Korvanta developers";
inline constexpr char years[] = "© 2026";
inline constexpr char maker[] = "Korvanta";
inline constexpr char makerAndYear[] = "Korvanta 2026";
inline constexpr char notice[] = "© 2026 the Korvanta developers";
inline constexpr char recordings[] = "Recordings: Flite speech synthesizer, voices awb and slt";
inline constexpr char programming[] = "Programming: the Korvanta developers";

} // namespace credits
