#pragma once
// The load categories of NS 3490 (Annex E) that a load case carries (its
// column 4) and the load-duration classes of the timber design (column 3).
// Category 0 takes no part in generated combinations, category 1 is the
// permanent load, categories 2 to 12 are variable loads with the
// combination factors psi0, psi1 and psi2 of the standard.

#include "platform/base/Types.h"

inline constexpr int kCategoryExcluded = 0;
inline constexpr int kCategoryPermanent = 1;
inline constexpr int kCategoryLast = 12;
// "Ikke med i generering", "Egenvekt", "A: Boliger", ... "Temperaturlaster".
inline constexpr UINT kCategoryTextBase = 2551;

// "P Permanent", "A Langtids", "B Halvårs", "C Korttids", "I Øyeblikk".
inline constexpr int kDurationClassLast = 4;
inline constexpr UINT kDurationTextBase = 3128;

// Whether the category is one of the variable loads 2 to 12.
inline bool IsVariableCategory(int category) { return category >= 2 && category <= kCategoryLast; }

// The combination factors of a category; 1.0 outside the variable
// categories.
double GetPsi0(int category);
double GetPsi1(int category);
double GetPsi2(int category);
