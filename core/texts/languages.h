#pragma once

// The languages of the catalogue, in its row order (mg_language). A new language takes the
// next number and raises language_count; language_table.cpp then needs its row, and its
// messages their file, before the app compiles again.
namespace language {
inline constexpr int czech = 0;
inline constexpr int english = 1;
inline constexpr int russian = 2;
inline constexpr int german = 3;
inline constexpr int french = 4;
inline constexpr int spanish = 5;
inline constexpr int portuguese = 6;
inline constexpr int danish = 7;
inline constexpr int dutch = 8;
inline constexpr int italian = 9;
inline constexpr int finnish = 10;
inline constexpr int greek = 11;
inline constexpr int turkish = 12;
inline constexpr int japanese = 13;
inline constexpr int korean = 14;
inline constexpr int norwegian = 15;
inline constexpr int swedish = 16;
inline constexpr int chinese = 17;
inline constexpr int polish = 18;
} // namespace language

// How many languages the catalogue has: every table with a row per language holds this many.
inline constexpr int language_count = 19;
