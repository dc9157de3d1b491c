#pragma once
// The help contexts the windows name: each is the number of a topic in the
// programs' help files (resources/help). F1 and the help arrow find the
// context of the window under them through WM_HELPHITTEST, else through
// WM_COMMANDHELP, and open its topic (platform/gui/HelpViewer.h). A data
// group's form view that names no context here has its form id +
// HID_BASE_RESOURCE (CZebAlfaFormView).

namespace HelpContexts {

// Topics every program's help has.
inline constexpr int kContents = 0;            // the program's "Innhold"
inline constexpr int kDocumentWindow = 26100;  // "Dokumentvinduet": the navigation tree
inline constexpr int kHelpWindow = 26103;      // "Hjelpevinduet"
inline constexpr int kUsingHelp = 26105;       // "Hvordan bruke hjelp"

// The continuous beam's views.
inline constexpr int kStaticsMaterial = 0x20004;      // "Materialdata (statikk)"
inline constexpr int kMainGeometry = 0x20005;         // "Hovedgeometri"
inline constexpr int kGraphicInput = 0x20006;         // "Grafisk inndata"
inline constexpr int kColumn = 0x20007;               // "Søyle"
inline constexpr int kLoadCase = 0x2000A;             // "Lasttilfelle"
inline constexpr int kCombination = 0x2000C;          // "Lastkombinasjon"
inline constexpr int kDisplacements = 0x2000F;        // "Forskyvninger"
inline constexpr int kSupportForces = 0x20010;        // "Oppleggskrefter"
inline constexpr int kSpanForces = 0x20011;           // "Feltkrefter"
inline constexpr int kSectionForces = 0x20012;        // "Snittkrefter"
inline constexpr int kResultCurves = 0x20013;         // "Kurver for snittkrefter og forskyvninger"
inline constexpr int kSectionGeometry = 0x20014;      // "Tverrsnittsgeometri"
inline constexpr int kSectionGeometryList = 0x20015;  // "Tverrsnittsgeometrier"
inline constexpr int kColumnList = 0x20016;           // "Søyler"
inline constexpr int kLoadCaseList = 0x20017;         // "Lasttilfeller"
inline constexpr int kCombinationList = 0x20018;      // "Lastkombinasjoner"

// The timber beam program's views.
inline constexpr int kUtilisations = 0x20019;        // "Utnyttelser"
inline constexpr int kDesignDetails = 0x2001A;       // "Detaljer"
inline constexpr int kUtilisationGraphic = 0x2001C;  // "Utnyttelsesgrafikk"
inline constexpr int kDesignStrengths = 0x2001D;     // "Dimensjonerende fastheter"
inline constexpr int kTimberMaterial = 0x201F8;      // "Materialdata"

}  // namespace HelpContexts
