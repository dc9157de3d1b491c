#pragma once
// The strength-class tables of NS 3470 that a timber material copies into its
// columns when it is made and whenever the user picks another class, and the
// factor tables it answers the checks from. Values are single precision, one
// row per material column 8 to 18 (fmk, ft0k, ft90k, fc0k, fc90k, fvk, E0k,
// E0, E90, G, rhok) and one value per class.

namespace TreMaterTables {

inline constexpr int kFirstClassColumn = 8;
inline constexpr int kClassRowCount = 11;  // columns 8 to 18

// Sawn structural timber: C14, C18, C24, C30, C40.
inline constexpr int kSawnClassCount = 5;
inline constexpr float kSawn[kClassRowCount][kSawnClassCount] = {
    {14.0f, 18.0f, 24.0f, 30.0f, 40.0f},               // fmk
    {8.0f, 11.0f, 14.0f, 18.0f, 24.0f},                // ft0k
    {0.3f, 0.3f, 0.4f, 0.4f, 0.4f},                    // ft90k
    {16.0f, 18.0f, 21.0f, 23.0f, 26.0f},               // fc0k
    {4.3f, 4.8f, 5.3f, 5.7f, 6.3f},                    // fc90k
    {1.7f, 2.0f, 2.5f, 3.0f, 3.8f},                    // fvk
    {4700.0f, 6000.0f, 7400.0f, 8000.0f, 9400.0f},     // E0k
    {7000.0f, 9000.0f, 11000.0f, 12000.0f, 14000.0f},  // E0
    {230.0f, 300.0f, 370.0f, 400.0f, 470.0f},          // E90
    {440.0f, 560.0f, 690.0f, 750.0f, 880.0f},          // G
    {290.0f, 320.0f, 350.0f, 380.0f, 420.0f},          // rhok
};
// Mean density of sawn and Nordic timber (column 20).
inline constexpr float kSawnMeanDensity[kSawnClassCount] = {350.0f, 380.0f, 420.0f, 460.0f, 500.0f};
// Nordic spruce and pine: the sawn table with its own fc0k (column 11).
inline constexpr float kNordicFc0k[kSawnClassCount] = {16.0f, 18.0f, 21.0f, 27.0f, 32.0f};

// Glulam: GL28c, GL32c, GL36c, GL28h, GL32h, GL36h.
inline constexpr int kGlulamClassCount = 6;
inline constexpr float kGlulam[kClassRowCount][kGlulamClassCount] = {
    {28.0f, 32.0f, 36.0f, 28.0f, 32.0f, 36.0f},                    // fmk
    {16.5f, 19.5f, 22.5f, 19.5f, 22.5f, 26.0f},                    // ft0k
    {0.4f, 0.45f, 0.5f, 0.45f, 0.5f, 0.6f},                        // ft90k
    {24.0f, 26.5f, 29.0f, 26.5f, 29.0f, 31.0f},                    // fc0k
    {5.3f, 5.7f, 6.3f, 5.3f, 5.7f, 6.3f},                          // fc90k
    {2.7f, 3.2f, 3.8f, 3.2f, 3.8f, 4.3f},                          // fvk
    {10200.0f, 11100.0f, 11900.0f, 10200.0f, 11100.0f, 11900.0f},  // E0k
    {12600.0f, 13700.0f, 14700.0f, 12600.0f, 13700.0f, 14700.0f},  // E0
    {390.0f, 420.0f, 460.0f, 420.0f, 460.0f, 490.0f},              // E90
    {720.0f, 780.0f, 850.0f, 780.0f, 850.0f, 910.0f},              // G
    {380.0f, 410.0f, 430.0f, 410.0f, 430.0f, 450.0f},              // rhok
};

// Load-duration classes P, A, B, C, I and climate classes 1, 2, 3; both
// tables are indexed climate + 3 x load class.
inline constexpr int kLoadClassCount = 5;
inline constexpr int kClimateClassCount = 3;
inline constexpr float kKmod[kLoadClassCount * kClimateClassCount] = {
    0.7f, 0.7f, 0.6f,   // P
    0.8f, 0.8f, 0.65f,  // A
    0.9f, 0.9f, 0.7f,   // B
    1.0f, 1.0f, 0.8f,   // C
    1.1f, 1.1f, 0.9f,   // I
};
// The divisor of the moduli (creep).
inline constexpr float kDeformationDivisor[kLoadClassCount * kClimateClassCount] = {
    1.6f, 2.0f, 3.5f,  // P
    1.5f, 1.8f, 3.0f,  // A
    1.2f, 1.3f, 2.0f,  // B
    1.0f, 1.0f, 1.5f,  // C
    1.0f, 1.0f, 1.0f,  // I
};

}  // namespace TreMaterTables
