#pragma once
// The timber items of the printout-contents dialog (221), appended at the
// end of the tree's root level after the beam's items: "Utnyttelser" (the
// largest utilisations, print group 0) and under it, for every ultimate
// combination, "Kombinasjon: <name>" (its utilisation table, group 1) with
// "Kurver for utnyttelse", "Detaljer" and "Dimensjonerende fastheter"
// (group 2). Each item's check box is bound to its column of the two grid
// descriptions, which the caller has initialised on the run record.

class CKalbrKombUtsInfo;
class CKalbrUtsInfo;
class CTreeCtrlBase;
class CVnRecord;

namespace KalbrUtsDialItems {

// Nothing in a statics document (model 0) or without a printout record.
void Append(CTreeCtrlBase* tree, CVnRecord* root, CKalbrUtsInfo& contents, CKalbrKombUtsInfo& combinations);

}  // namespace KalbrUtsDialItems
