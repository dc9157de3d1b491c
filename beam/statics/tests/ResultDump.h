#pragma once
// Every result a calculation leaves in a beam document, as text: the records
// below the spans, the support nodes and the cross-section geometries, one
// line per record with its place in the tree, its class and every column
// (the matrices of end-force and stiffness records too), and the counts of
// the solver's working lists. Two dumps are compared value by value within a
// relative tolerance, against a fixture file kept with the tests.
//
// A fixture is written anew (instead of compared) when the environment
// variable QV_WRITE_RESULT_FIXTURES is set: the way to take the results of a
// calculation that is known to be right.

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CLodviVnRec;
class CZebDocument;

// The results of the document whose run record is given.
std::string DumpBeamResults(CLodviVnRec* root);

// The document's file image with its save time left out: two stores of one
// document compare equal byte for byte.
std::vector<unsigned char> DocumentImage(CZebDocument& document);

// Whether two dumps hold the same records with the same texts, and numbers
// that differ by at most `tolerance` relative to the larger of the two.
::testing::AssertionResult SameResults(const std::string& expected, const std::string& actual,
                                       double tolerance);

// The dump compared with the fixture file of the name in the folder (or
// written to it, see above).
::testing::AssertionResult MatchesResultFixture(const std::string& dump, const std::string& folder,
                                                const std::string& name, double tolerance = 1e-6);
