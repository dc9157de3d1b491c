#pragma once
// The profile-library layer of a timber program's design document, written
// once over its base (the beam document in the beam program, the
// framework's document in the cross-section program): the question whether
// the document's used profiles are in the open tables, and the commands of
// the profile-choice menu that reach the tables: "Nytt vilkårlig tverrsnitt"
// (a new profile in the user's table) and "Åpne eksisterende tverrsnitt"
// (the recent user table).

#include <utility>

#include "platform/gui/CmdUI.h"
#include "timber/ui/ProLibDesignDocument.h"
#include "timber/ui/ProLibMessageMap.h"
#include "timber/ui/ProLibTableManager.h"

template <class Base>
class CVnProLibBasisDoc : public Base, public CProLibDesignDocument {
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kNewUserProfil = 26216;
  static constexpr UINT kOpenSection = 26221;

  template <class... Args>
  explicit CVnProLibBasisDoc(Args&&... args) : Base(std::forward<Args>(args)...) {}

  // FALSE here; the programs' documents check their used profiles.
  BOOL CheckUsedProfiles() override { return FALSE; }

 protected:
  void OnNewUserProfil() {
    if (CProLibTableManager* tables = GetProLibTableManager()) tables->NewUserProfil();
  }
  void OnOpenSection() {
    if (CProLibTableManager* tables = GetProLibTableManager()) tables->OnOpenSection();
  }
  void OnUpdateNewUserProfil(CCmdUI* pCmdUI) { pCmdUI->Enable(GetProLibTableManager() != nullptr); }
  void OnUpdateOpenSection(CCmdUI* pCmdUI) {
    CProLibTableManager* tables = GetProLibTableManager();
    pCmdUI->Enable(tables && tables->CanOpenSection());
  }
};

QV_BEGIN_TEMPLATE_MESSAGE_MAP(CVnProLibBasisDoc, Base)
ON_COMMAND(26216, OnNewUserProfil)
ON_UPDATE_COMMAND_UI(26216, OnUpdateNewUserProfil)
ON_COMMAND(26221, OnOpenSection)
ON_UPDATE_COMMAND_UI(26221, OnUpdateOpenSection)
END_MESSAGE_MAP()
