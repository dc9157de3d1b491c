// The dense matrix of the statics against hand values: arithmetic, the
// tridiagonal Gauss-Jordan inverse with its two guards, the determinant and
// adjugate inverse, and the stored form.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "beam/statics/VnMatrise.h"
#include "beam/statics/model/VnKStivhetRec.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"

namespace {

CVnMatrise Make(std::initializer_list<std::initializer_list<double>> rows) {
  const int n = static_cast<int>(rows.size());
  const int m = n ? static_cast<int>(rows.begin()->size()) : 0;
  CVnMatrise matrix(n, m);
  int r = 0;
  for (const auto& row : rows) {
    int c = 0;
    for (double value : row) matrix(r, c++) = value;
    ++r;
  }
  return matrix;
}

void ExpectNear(const CVnMatrise& actual, const CVnMatrise& expected, double relative) {
  ASSERT_EQ(actual.GetRows(), expected.GetRows());
  ASSERT_EQ(actual.GetColumns(), expected.GetColumns());
  for (int r = 0; r < expected.GetRows(); ++r)
    for (int c = 0; c < expected.GetColumns(); ++c)
      EXPECT_NEAR(actual(r, c), expected(r, c), relative * (std::fabs(expected(r, c)) + 1e-300))
          << "at " << r << ", " << c;
}

TEST(MatriseTest, ArithmeticAgainstHandValues) {
  const CVnMatrise a = Make({{1, 2}, {3, 4}});
  const CVnMatrise b = Make({{5, 6}, {7, 8}});
  ExpectNear(a.Product(b), Make({{19, 22}, {43, 50}}), 0.0);
  ExpectNear(a.Sum(b), Make({{6, 8}, {10, 12}}), 0.0);
  CVnMatrise d;
  d.Subtract(b, a);
  ExpectNear(d, Make({{4, 4}, {4, 4}}), 0.0);
  // A row vector times a column: 1x3 by 3x1.
  ExpectNear(Make({{1, 2, 3}}).Product(Make({{4}, {5}, {6}})), Make({{32}}), 0.0);
  // The operands stay unchanged, and an operand may be the result.
  EXPECT_EQ(a(1, 1), 4.0);
  CVnMatrise self = a;
  self.Multiply(self, self);
  ExpectNear(self, Make({{7, 10}, {15, 22}}), 0.0);
  EXPECT_EQ(CVnMatrise().GetRows(), 0);
  CVnMatrise empty;
  empty.Copy(CVnMatrise());
  EXPECT_EQ(empty.GetRows() * empty.GetColumns(), 0);
}

TEST(MatriseTest, EqualityTolerance) {
  EXPECT_TRUE(Make({{1.0}}).IsEqual(Make({{1.0000005}})));
  EXPECT_FALSE(Make({{1e7}}).IsEqual(Make({{1e7 + 0.01}})));
  EXPECT_TRUE(Make({{1e12}}).IsEqual(Make({{1e12 + 50}})));  // 1e-10 relative
  EXPECT_FALSE(Make({{1, 2}}).IsEqual(Make({{1}, {2}})));
}

TEST(MatriseTest, AddBlockStaysInside) {
  CVnMatrise k(3, 3);
  const CVnMatrise block = Make({{4, 2}, {2, 4}});
  EXPECT_EQ(k.AddBlock(2, 2, block), 0);
  EXPECT_EQ(k.AddBlock(1, 1, block), 1);
  EXPECT_EQ(k.AddBlock(0, 0, block), 1);
  ExpectNear(k, Make({{4, 2, 0}, {2, 8, 2}, {0, 2, 4}}), 0.0);
}

struct InvertCase {
  const char* name;
  CVnMatrise matrix;
  int code;
  CVnMatrise inverse;  // when the code is 0
};

TEST(MatriseTest, TridiagonalInverseAndItsGuards) {
  const double third = 1.0 / 3.0;
  const double sixth = 1.0 / 6.0;
  const InvertCase cases[] = {
      {"1 x 1", Make({{8}}), 0, Make({{0.125}})},
      {"zero 1 x 1", Make({{0.0}}), 1, {}},
      {"bar stiffness", Make({{4, 2}, {2, 4}}), 0, Make({{third, -sixth}, {-sixth, third}})},
      {"bar stiffness x 1e10", Make({{4e10, 2e10}, {2e10, 4e10}}), 0,
       Make({{third * 1e-10, -sixth * 1e-10}, {-sixth * 1e-10, third * 1e-10}})},
      {"ratio beyond 1e10", Make({{1, 1e-12}, {1e-12, 1}}), 2, {}},
      {"ratio inside 1e10", Make({{1, 1e-9}, {1e-9, 1}}), 0,
       Make({{1 / (1 - 1e-18), -1e-9 / (1 - 1e-18)}, {-1e-9 / (1 - 1e-18), 1 / (1 - 1e-18)}})},
      // Three equal spans: the node rotations of a continuous beam; the
      // inverse of [[2,-1,0],[-1,2,-1],[0,-1,2]] is [[3,2,1],[2,4,2],[1,2,3]]/4.
      {"tridiagonal 3 x 3", Make({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}), 0,
       Make({{0.75, 0.5, 0.25}, {0.5, 1.0, 0.5}, {0.25, 0.5, 0.75}})},
      // A fixed node: its row and column zero with 1.0 on the diagonal.
      {"fixed node", Make({{1, 0, 0}, {0, 8, 2}, {0, 2, 8}}), 0,
       Make({{1, 0, 0}, {0, 8.0 / 60, -2.0 / 60}, {0, -2.0 / 60, 8.0 / 60}})},
      {"zero pivot further down", Make({{1, 1}, {1, 1}}), 1, {}},
  };
  for (const InvertCase& c : cases) {
    SCOPED_TRACE(c.name);
    CVnMatrise result(c.matrix.GetRows(), c.matrix.GetColumns());
    ASSERT_EQ(c.matrix.Invert(result), c.code);
    if (c.code == 0) {
      ExpectNear(result, c.inverse, 1e-12);
      CVnMatrise identity(c.matrix.GetRows(), c.matrix.GetRows());
      for (int i = 0; i < identity.GetRows(); ++i) identity(i, i) = 1.0;
      EXPECT_TRUE(c.matrix.Product(result).IsEqual(identity));
    }
  }
}

TEST(MatriseTest, DeterminantAndAdjugateInverse) {
  const CVnMatrise m = Make({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}});
  EXPECT_DOUBLE_EQ(m.Determinant(), 4.0);
  ExpectNear(m.InverseAdjugate(), Make({{0.75, 0.5, 0.25}, {0.5, 1.0, 0.5}, {0.25, 0.5, 0.75}}), 1e-15);
  // A full matrix the tridiagonal inverse is not made for.
  const CVnMatrise full = Make({{2, 1, 1}, {1, 3, 2}, {1, 0, 0}});  // det = 2*0-1*(-2)+1*(-3) = -1
  EXPECT_DOUBLE_EQ(full.Determinant(), -1.0);
  ExpectNear(full.InverseAdjugate(), Make({{0, 0, 1}, {-2, 1, 3}, {3, -1, -5}}), 1e-15);
  EXPECT_DOUBLE_EQ(Make({{5}}).Determinant(), 5.0);
  EXPECT_EQ(Make({{1, 2}, {2, 4}}).InverseAdjugate().GetRows(), 0) << "singular";
  EXPECT_EQ(Make({{1, 2, 3}}).InverseAdjugate().GetRows(), 0) << "not square";
  EXPECT_EQ(Make({{1, 2, 3}}).Determinant(), 0.0);
  // A column without a significant element.
  EXPECT_EQ(Make({{1, 0, 2}, {3, 0, 4}, {5, 1e-31, 6}}).Determinant(), 0.0);
}

std::vector<BYTE> Store(CVnMatrise& m) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  m.Serialize(ar);
  ar.Close();
  return file.Data();
}

TEST(MatriseTest, StoredFormReadsBackBitIdentical) {
  CVnMatrise m = Make({{1.5, -2.25, 1e-300}, {3.0e10, 0.1, -0.0}});
  const std::vector<BYTE> bytes = Store(m);
  ASSERT_EQ(bytes.size(), 8u + 48u);
  EXPECT_EQ((std::vector<BYTE>(bytes.begin(), bytes.begin() + 8)),
            (std::vector<BYTE>{2, 0, 0, 0, 3, 0, 0, 0}));
  double first = 0;
  std::memcpy(&first, bytes.data() + 8, 8);
  EXPECT_EQ(first, 1.5);

  CMemFile file(bytes.data(), bytes.size());
  CArchive ar(&file, CArchive::load);
  CVnMatrise back;
  back.Serialize(ar);
  ASSERT_EQ(back.GetRows(), 2);
  ASSERT_EQ(back.GetColumns(), 3);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(std::memcmp(&back(r, c), &m(r, c), 8), 0);

  // Format version 0: 16-bit counts.
  std::vector<BYTE> old = {1, 0, 2, 0};
  for (double v : {7.0, -8.0}) {
    const BYTE* p = reinterpret_cast<const BYTE*>(&v);
    old.insert(old.end(), p, p + 8);
  }
  CMemFile oldFile(old.data(), old.size());
  CArchive oldAr(&oldFile, CArchive::load);
  CVnMatrise fromOld;
  fromOld.Serialize(oldAr, 0x01);
  ExpectNear(fromOld, Make({{7, -8}}), 0.0);
}

TEST(MatriseTest, DamagedStoredFormsAreRefused) {
  CVnMatrise m = Make({{1, 2}, {3, 4}});
  std::vector<BYTE> bytes = Store(m);
  std::vector<BYTE> cut(bytes.begin(), bytes.end() - 1);
  std::vector<BYTE> huge = bytes;
  huge[3] = 0x7F;  // 2^30 rows
  std::vector<BYTE> negative = bytes;
  negative[7] = 0xFF;
  for (const std::vector<BYTE>* damaged : {&cut, &huge, &negative}) {
    CMemFile file(damaged->data(), damaged->size());
    CArchive ar(&file, CArchive::load);
    CVnMatrise target = Make({{9}});
    EXPECT_THROW(target.Serialize(ar), CArchiveException);
    ExpectNear(target, Make({{9}}), 0.0);  // unchanged
  }
}

}  // namespace

// A bar's stiffness record keeps its two matrices right after its columns
// (it has none): flexibility, then stiffness, each as int32 rows, int32
// columns and the doubles row by row; the record's back references (none,
// the null object tag 0x0000) follow them.
TEST(MatriseTest, AStiffnessRecordStoresItsMatricesRightAfterItsColumns) {
  CVnKStivhetRec record;
  ASSERT_TRUE(record.Build(6000.0, 5.4e9, 10000.0));
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
    ar.Close();
  }
  const std::vector<BYTE> bytes = file.Data();
  ASSERT_EQ(bytes.size(), 2 * (8u + 32u) + 2u);
  auto Int = [&](size_t at) {
    return static_cast<int>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
  };
  auto Double = [&](size_t at) {
    double v = 0;
    std::memcpy(&v, bytes.data() + at, 8);
    return v;
  };
  EXPECT_EQ(Int(0), 2);
  EXPECT_EQ(Int(4), 2);
  // f = L / (3 E I) = 6000 / 1.62e14, in single precision.
  EXPECT_NEAR(Double(8), 6000.0 / (3 * 10000.0 * 5.4e9), 3.7037e-11 * 1e-6);
  EXPECT_EQ(Int(40), 2);
  EXPECT_EQ(Int(44), 2);
  // 4EI/L = 3.6e10 N mm per radian.
  EXPECT_NEAR(Double(48), 4 * 10000.0 * 5.4e9 / 6000.0, 3.6e10 * 1e-6);
  EXPECT_EQ(bytes[80], 0);
  EXPECT_EQ(bytes[81], 0);

  CMemFile in(bytes.data(), bytes.size());
  CArchive ar(&in, CArchive::load);
  CVnKStivhetRec back;
  back.Serialize(ar);
  ASSERT_NE(back.GetStiffness(), nullptr);
  EXPECT_EQ(std::memcmp(&(*back.GetStiffness())(0, 1), &(*record.GetStiffness())(0, 1), 8), 0);
}
