#include "framework/output/ZebReportSetup.h"

#include "framework/data/settings/QvintIniFile.h"

void CZebReportSetup::ReadCompanyData() {
  CQvintIniFile suite;
  suite.ReadName(companyName);
  suite.ReadAddress1(address1);
  suite.ReadAddress2(address2);
  suite.ReadPostalPlace(postalPlace);
  suite.ReadPhone(phone);
  suite.ReadFax(fax);
}
