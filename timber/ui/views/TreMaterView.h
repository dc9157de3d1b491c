#pragma once
// The base of both timber programs' material forms: timber type and climate
// class as lists (grid columns 0 and 2 of the program's material grid
// description), and through CTreMaterKindBinding the factors, the read-only
// values and the part that follows the kind of timber. A change of the
// timber type replaces the material record by one of another class; the
// form follows it (0x8024). Each program's form names its form, control
// and string ids and binds its own description to its document.

#include "framework/ui/forms/ZebAlfaFormView.h"
#include "timber/ui/TreMaterKindBinding.h"

class CTreMaterVnRec;

class CTreMaterView : public CZebAlfaFormView {
  DECLARE_DYNAMIC(CTreMaterView)
  DECLARE_MESSAGE_MAP()

 public:
  struct Ids {
    int type;           // the timber type list (grid column 0)
    int climate;        // the climate class list (grid column 2)
    UINT typeTexts;     // the first of the three types' texts
    UINT climateTexts;  // the first of the three climate classes' texts
    CTreMaterKindBinding::Ids kind;
  };

  ~CTreMaterView() override;

  // Binds the description to the document (InitInfo), fills and binds the
  // two lists, the values and the kind's controls for the material's kind,
  // and makes the form the description's window. Nothing without a run
  // record.
  void BindControls() override;

 protected:
  CTreMaterView(UINT formId, const Ids& ids);

  // Binds the program's description (GetSpreadInfo) to the document's run
  // record; FALSE when the document has none.
  virtual BOOL InitInfo() = 0;
  // The document's material (none when it has none).
  virtual CTreMaterVnRec* GetMaterial() = 0;

  LRESULT OnReplaceSource(WPARAM wParam, LPARAM lParam);

 private:
  const Ids m_ids;
  const CTreMaterKindBinding m_kind;
};
