// The profile tables of VNPELM tried as a new user would (the common
// acceptance suite of the timber programs).

#include "programs/VNPELM/app/MainFrame.h"
#include "programs/VNPELM/app/VnPelmoApp.h"
#include "timber/ui/tests/ProfileTablesAcceptance.h"

namespace {

constexpr char kTablesProgram[] = "VNPELM";
using TriedPelmo = table_acceptance::TablesProgram<CVnPelmoApp, CMainFrame, kTablesProgram>;

}  // namespace

namespace table_acceptance {
INSTANTIATE_TYPED_TEST_SUITE_P(Pelmo, ProfileTablesTest, TriedPelmo);
}  // namespace table_acceptance
