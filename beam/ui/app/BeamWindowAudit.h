#pragma once
// The check of the views' part for the beam windows that reads the records
// on their own, past the views' fill code and the name lists they keep:
//
// - a grid cell that names another record (a combination row's load case, a
//   load's span, a support's columns, a span's cross-section) shows that
//   record's name as the record holds it now, or its number in its list
//   where the column shows numbers; nothing where there is none;
// - the load-case list's button reads "Slett egenvekt" while the load cases
//   hold the computed self-weight case and "Beregne egenvekt" while they do
//   not.
//
// Each difference is one finding.

#include <vector>

#include "framework/ui/VnAuditFinding.h"

class CWnd;

class CBeamWindowAudit {
 public:
  // The names under which the checks are added (CVnViewAudit::HoldBack).
  static constexpr const char* kReferenceCells = "reference cells";
  static constexpr const char* kListButtons = "list buttons";

  // The findings of a grid's cells that name another record (none for a
  // window of another kind).
  static void CheckReferenceCells(CWnd* window, std::vector<CVnAuditFinding>& findings);
  // The findings of the load-case list's button (none for a window of
  // another kind).
  static void CheckListButtons(CWnd* window, std::vector<CVnAuditFinding>& findings);
};
