#pragma once

// Exact unit factors as decimal texts, read by the calculators' exact arithmetic.
namespace unit_factor {
inline constexpr const char* kg_per_lb = "0.45359237";
inline constexpr const char* cm_per_ft = "30.48";
inline constexpr const char* cm_per_in = "2.54";
inline constexpr const char* m_per_ft = "0.3048";
inline constexpr const char* m_per_in = "0.0254";
} // namespace unit_factor
