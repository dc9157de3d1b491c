#pragma once
// What the timber material forms of both programs bind alike: the factors
// and the read-only values of the material, and the part that follows the
// kind of timber: the strength-class list with its label (five sawn classes "C", six glulam
// classes "GL"), and kls and the mean density, bound (grid columns 16 and
// 17 of the form's material grid description) and shown only for sawn and
// Nordic timber. A change of the timber type replaces the material record
// by one of another class; the form then follows the new record (0x8024).
// Each program's form names its own control and string ids.

#include "platform/base/Types.h"

class CVnFormView;
class CVnSpreadInfo;

class CTreMaterKindBinding {
 public:
  // Grid columns of the material's grid description (sawn and Nordic
  // timber only).
  static constexpr int kKls = 16;
  static constexpr int kMeanDensity = 17;

  struct Ids {
    int classList;    // the strength-class combo box (grid column 1)
    int classLabel;   // its label, "C" or "GL"
    int kls;          // kls (grid column 16)
    int meanDensity;  // the mean density (grid column 17)
    int sawnLabels[3];
    int gammaM;          // GammaM, an editable list (grid column 3)
    int gamma2;          // Gamma2, hidden (grid column 4)
    int gamma2Label;     // its label, hidden; 0: none
    int firstValue;      // the first of the eleven read-only values (grid
                         // columns 5-15, every 4th id)
    UINT sawnClasses;    // the first of the five sawn classes' texts
    UINT glulamClasses;  // the first of the six glulam classes' texts
    UINT sawnLabel;
    UINT glulamLabel;
  };

  explicit CTreMaterKindBinding(const Ids& ids) : m_ids(ids) {}

  // Binds the controls every kind has beside the type and climate class:
  // GammaM offering 1,00, 1,25 and 1,30 (and kls 1,00 and 1,10) in the
  // country's number format, the hidden Gamma2, and the read-only values.
  void BindValues(CVnFormView* form, CVnSpreadInfo* info) const;
  // Binds the form's class list, its label, kls and the mean density to
  // the description for the kind, and shows or hides the sawn-only
  // controls.
  void Bind(CVnFormView* form, CVnSpreadInfo* info, BOOL sawn) const;
  // Grid columns 16 and 17 added (sawn) or removed (glulam).
  static void SetSawnColumns(CVnSpreadInfo* info, BOOL sawn);
  // 0x8024 with its CVnReplaceMainSourceData: when it concerns the
  // description and the new record is a timber material, the description
  // moves to it and the form follows its kind; 1. Otherwise 0.
  LRESULT OnReplaceSource(CVnFormView* form, CVnSpreadInfo* info, LPARAM lParam) const;

 private:
  Ids m_ids;
};
