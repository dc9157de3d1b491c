// The profile tables of VNKALB tried as a new user would (the common
// acceptance suite of the timber programs).

#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "timber/ui/tests/ProfileTablesAcceptance.h"

namespace {

constexpr char kTablesProgram[] = "VNKALB";
using TriedKalbro = table_acceptance::TablesProgram<CVnKalbroApp, CMainFrame, kTablesProgram>;

}  // namespace

namespace table_acceptance {
INSTANTIATE_TYPED_TEST_SUITE_P(Kalbro, ProfileTablesTest, TriedKalbro);
}  // namespace table_acceptance
