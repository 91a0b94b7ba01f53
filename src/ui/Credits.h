#pragma once

// The program's own credits and its web address. The address is a fixed
// constant and the only thing the credits link ever opens.
namespace credits
{

inline constexpr char webAddress[] = "https://korvanta.example/";
inline constexpr char webHost[] = "korvanta.example";
inline constexpr char version[] = "1.1";

inline constexpr char edition[] = "Edition 1.1";
inline constexpr char author[] = "Korvanta developers";
inline constexpr char years[] = "© 2026";
inline constexpr char maker[] = "Korvanta";
inline constexpr char makerAndYear[] = "Korvanta 2026";
inline constexpr char notice[] = "© 2026 the Korvanta developers";
inline constexpr char recordings[] = "Recordings: Flite speech synthesizer, voice slt";
inline constexpr char programming[] = "Programming: the Korvanta developers";

} // namespace credits
