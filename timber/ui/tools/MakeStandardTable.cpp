// Builds the standard profile table of the programs: reads the reviewed
// table in the ASCII form and writes its binary table file with fixed
// stamps.
//
//   qv_make_standard_table <table.sd> <pelmora.tpr>

#include <cstdio>
#include <string>
#include <vector>

#include "timber/ui/ProLibStandardTable.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <table.sd> <table.tpr>\n", argv[0]);
    return 2;
  }
  std::vector<BYTE> bytes;
  std::string error;
  if (!CProLibStandardTable::Build(argv[1], bytes, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (!CProLibStandardTable::WriteFile(argv[2], bytes)) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}
