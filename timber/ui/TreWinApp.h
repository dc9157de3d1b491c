#pragma once
// The timber layer of a timber program's application, on the profile-library
// layer: the four clipboard formats of the profile tables (registered by
// name when the application is made), the default colour table of the
// configurable colours and the colours in which timber sections are drawn,
// and profile-table documents (module 72) taken as the program's own. The
// timber names and searches of the tables are the table manager's
// (CProLibTableManager). Written once over its base, as the layer below.
//
// The beam program configures 29 colours (entries 26 "Tre", 27 "Skygge" and
// 28 "Omriss" after the beam's 26); the cross-section program 16, from its
// own table, in which the sections' colours have other places.

#include "platform/base/GdiTypes.h"
#include "timber/library/ProLibViewClasses.h"
#include "timber/profiles/TimberColours.h"
#include "timber/ui/ProLibWinApp.h"
#include "timber/ui/TimberPlatformClipboard.h"
#include "timber/ui/TreViewClasses.h"

// The default colour tables (COLORREF 0x00BBGGRR) and the places of the
// sections' colours in them.
struct CTimberColourTables {
  static constexpr int kBeamCount = 29;
  static constexpr COLORREF kBeam[kBeamCount] = {
      0xC0C0C0, 0xC0C0C0, 0x000000, 0x000000, 0x808080, 0x808080, 0x0000FF, 0x000000, 0x000000, 0x808080,
      0xC0C0C0, 0x800080, 0x800080, 0x800080, 0x800080, 0x004080, 0x004080, 0xFF0000, 0x0000FF, 0x8080FF,
      0x0000FF, 0xFF0000, 0x004080, 0x0000FF, 0x80FFFF, 0x80FFFF, 0x80FFFF, 0xC0C0C0, 0x000000};
  static constexpr int kSectionCount = 16;
  static constexpr COLORREF kSection[kSectionCount] = {
      0xC0C0C0, 0x80FFFF, 0xC0C0C0, 0x800000, 0x800080, 0x000000, 0x808080, 0x8080FF,
      0x000000, 0x000000, 0x808080, 0x808080, 0x0000FF, 0x0000FF, 0x80FFFF, 0x80FFFF};
  // Outline, fill, dimension line, dimension text, shadow, sketch line.
  static constexpr int kBeamRoles[kTimberColourCount] = {28, 26, 2, 3, 27, 4};
  static constexpr int kSectionRoles[kTimberColourCount] = {5, 1, 8, 9, 2, 10};
};

template <class Base>
class CVnTreWinApp : public CVnProLibWinApp<Base>, public CTimberColours {
 public:
  template <class... Args>
  explicit CVnTreWinApp(Args&&... args) : CVnProLibWinApp<Base>(std::forward<Args>(args)...) {
    this->m_pTimberClipboard = &m_clipboard;
    this->m_pTimberColours = this;
    this->m_pTableViewClasses = GetTreViewClasses();
  }

  // Entry n of the program's default colour table.
  COLORREF GetDefaultColor(int n) override {
    if (IsSectionProgram())
      return n >= 0 && n < CTimberColourTables::kSectionCount ? CTimberColourTables::kSection[n] : 0;
    return n >= 0 && n < CTimberColourTables::kBeamCount ? CTimberColourTables::kBeam[n] : 0;
  }
  // The colour of a role from the program's configured colours.
  COLORREF GetColour(TimberColour role) override {
    if (role < 0 || role >= kTimberColourCount) return 0;
    const int n =
        IsSectionProgram() ? CTimberColourTables::kSectionRoles[role] : CTimberColourTables::kBeamRoles[role];
    return this->m_colors.empty() ? GetDefaultColor(n) : this->GetColor(n);
  }
  // Profile tables are the program's own documents.
  BOOL IsOwnModule(int module) const override {
    return module == CVnProLibProfilDoc::kModule || module == this->GetModuleNumber();
  }
  UINT GetTimberClipboardFormat(TimberClipFormat format) { return m_clipboard.GetFormat(format); }

 private:
  // The cross-section program keeps the short table of 16 colours.
  BOOL IsSectionProgram() const { return this->m_nColorCount == CTimberColourTables::kSectionCount; }

  CTimberPlatformClipboard m_clipboard;
};
