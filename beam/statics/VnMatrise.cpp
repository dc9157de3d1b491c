/*
 * Holds a matrix of doubles in one block of memory, with its stored form, its arithmetic and two
 * ways to invert it. Nearly every operation that sets a result goes through SetSize, which clears
 * the elements, so operands that may be the target are copied first. Invert eliminates only
 * between neighbouring rows and is therefore meant for tridiagonal matrices. InverseAdjugate takes
 * any square matrix but works through SubDeterminant, whose recursion grows steeply with the
 * order.
 */
#include "beam/statics/VnMatrise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "framework/data/VnDocument.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

IMPLEMENT_SERIAL(CVnMatrise, CObject, VERSIONABLE_SCHEMA | 510)

namespace {

// A pivot smaller than this counts as zero.
constexpr double kPivotLimit = 1e-150;
// Diagonal terms further apart than this factor refuse a row operation.
constexpr double kConditionRatio = 1e-10;
// An element at or below this magnitude counts as zero in a determinant.
constexpr double kDeterminantZero = 1e-30;

}  // namespace

CVnMatrise::CVnMatrise() = default;

CVnMatrise::CVnMatrise(int rows, int columns) { SetSize(rows, columns); }

CVnMatrise::CVnMatrise(const CVnMatrise& other) : CObject() { Copy(other); }

CVnMatrise& CVnMatrise::operator=(const CVnMatrise& other) {
  if (this != &other) Copy(other);
  return *this;
}

CVnMatrise::~CVnMatrise() = default;

// --- Stored form -------------------------------------------------------------------------

void CVnMatrise::Serialize(CArchive& ar) {
  DWORD flags = 0;
  if (ar.IsLoading() && !GetArchiveFlags(ar, flags)) ThrowArchiveException(CArchiveException::badSchema);
  Serialize(ar, flags);
}

void CVnMatrise::Serialize(CArchive& ar, DWORD loadFlags) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(m_nRows) << static_cast<std::int32_t>(m_nColumns);
    const size_t count = static_cast<size_t>(m_nRows) * m_nColumns;
    for (size_t i = 0; i < count; ++i) ar << m_pElements[i];
    return;
  }
  int rows = 0;
  int columns = 0;
  // This bit marks the old form with 16-bit sizes (kLoadOldIntegers in StaticsFormat.h). The
  // elements are doubles in both forms.
  if (loadFlags & 0x01) {
    std::int16_t r = 0;
    std::int16_t c = 0;
    ar >> r >> c;
    rows = r;
    columns = c;
  } else {
    std::int32_t r = 0;
    std::int32_t c = 0;
    ar >> r >> c;
    rows = r;
    columns = c;
  }
  if (rows < 0 || columns < 0) ThrowArchiveException(CArchiveException::badIndex);
  const std::uint64_t count = static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(columns);
  // Elements the rest of the stream cannot hold are refused before anything
  // is allocated.
  ar.RequireBytes(count * sizeof(double));
  std::unique_ptr<double[]> elements(count ? new double[count] : nullptr);
  for (std::uint64_t i = 0; i < count; ++i) ar >> elements[i];
  // The members change only after every element has been read, so an exception during loading
  // leaves the matrix as it was.
  m_pElements = std::move(elements);
  m_nCapacity = count;
  m_nRows = rows;
  m_nColumns = columns;
}

BOOL CVnMatrise::GetArchiveFlags(CArchive& ar, DWORD& flags) {
  flags = 0;
  CVnDocument* document = GetArchiveDocument(ar);
  // An archive without a document is read with flags 0, which means 32-bit sizes.
  return document ? document->GetArchiveFlags(flags) : TRUE;
}

// --- Size and arithmetic -----------------------------------------------------------------

int CVnMatrise::SetSize(int rows, int columns) {
  rows = std::max(rows, 0);
  columns = std::max(columns, 0);
  const size_t count = static_cast<size_t>(rows) * columns;
  if (count > m_nCapacity) {
    m_pElements.reset(new double[count]);
    m_nCapacity = count;
  }
  m_nRows = rows;
  m_nColumns = columns;
  Zero();
  return 1;
}

int CVnMatrise::SetSizeMax(const CVnMatrise& a, const CVnMatrise& b) {
  return SetSize(std::max(a.m_nRows, b.m_nRows), std::max(a.m_nColumns, b.m_nColumns));
}

int CVnMatrise::SetSizeLike(const CVnMatrise& m) { return SetSize(m.m_nRows, m.m_nColumns); }

void CVnMatrise::Add(const CVnMatrise& a, const CVnMatrise& b) {
  // SetSizeMax clears this matrix, so without the copies a sum into one of its own operands would
  // add zeros.
  const CVnMatrise left(a);  // a or b may be this matrix
  const CVnMatrise right(b);
  SetSizeMax(left, right);
  for (int r = 0; r < m_nRows; ++r)
    for (int c = 0; c < m_nColumns; ++c) (*this)(r, c) = left(r, c) + right(r, c);
}

void CVnMatrise::Subtract(const CVnMatrise& a, const CVnMatrise& b) {
  const CVnMatrise left(a);
  const CVnMatrise right(b);
  SetSizeMax(left, right);
  for (int r = 0; r < m_nRows; ++r)
    for (int c = 0; c < m_nColumns; ++c) (*this)(r, c) = left(r, c) - right(r, c);
}

// The right matrix must have as many rows as the left has columns; this is not checked here.
void CVnMatrise::Multiply(const CVnMatrise& a, const CVnMatrise& b) {
  const CVnMatrise left(a);
  const CVnMatrise right(b);
  SetSize(left.m_nRows, right.m_nColumns);
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      // The products are summed in long double and rounded to double once, which keeps more digits
      // where that type is the wider one.
      long double sum = 0.0L;
      for (int k = 0; k < left.m_nColumns; ++k) sum += static_cast<long double>(left(r, k)) * right(k, c);
      (*this)(r, c) = static_cast<double>(sum);
    }
  }
}

void CVnMatrise::Copy(const CVnMatrise& m) {
  if (&m == this) return;
  SetSizeLike(m);
  const size_t count = static_cast<size_t>(m_nRows) * m_nColumns;
  if (count) std::memcpy(m_pElements.get(), m.m_pElements.get(), count * sizeof(double));
}

BOOL CVnMatrise::IsEqual(const CVnMatrise& m) const {
  if (m_nRows != m.m_nRows || m_nColumns != m.m_nColumns) return FALSE;
  const size_t count = static_cast<size_t>(m_nRows) * m_nColumns;
  for (size_t i = 0; i < count; ++i) {
    const double a = m_pElements[i];
    const double b = m.m_pElements[i];
    // The tolerance is relative for large values and 1e-6 for small ones, with the change at a
    // magnitude of 10000. Two values near 2000000 may thus differ by 0.0002.
    const double tolerance = std::max(1e-10 * std::max(std::fabs(a), std::fabs(b)), 1e-6);
    // Written as a negated comparison so that a NaN makes the matrices unequal.
    if (!(std::fabs(a - b) <= tolerance)) return FALSE;
  }
  return TRUE;
}

// The block is added whole or not at all: if it would reach past an edge, 0 is returned and
// nothing changes.
int CVnMatrise::AddBlock(int row, int column, const CVnMatrise& m) {
  if (row < 0 || column < 0 || row + m.m_nRows > m_nRows || column + m.m_nColumns > m_nColumns) return 0;
  for (int r = 0; r < m.m_nRows; ++r)
    for (int c = 0; c < m.m_nColumns; ++c) (*this)(row + r, column + c) += m(r, c);
  return 1;
}

void CVnMatrise::Zero() {
  const size_t count = static_cast<size_t>(m_nRows) * m_nColumns;
  std::fill(m_pElements.get(), m_pElements.get() + count, 0.0);
}

void CVnMatrise::ZeroRow(int row) {
  for (int c = 0; c < m_nColumns; ++c) (*this)(row, c) = 0.0;
}

void CVnMatrise::ZeroColumn(int column) {
  for (int r = 0; r < m_nRows; ++r) (*this)(r, column) = 0.0;
}

void CVnMatrise::ScaleRow(int row, double factor) {
  for (int c = 0; c < m_nColumns; ++c) (*this)(row, c) *= factor;
}

// Compares the target's diagonal term with what is about to be subtracted from it. Magnitudes of 1
// and 1e-11 are refused and the row stays as it was; a zero on either side passes, since there is
// no ratio to judge.
BOOL CVnMatrise::SubtractRow(int target, int source, double factor) {
  const double d = std::fabs((*this)(target, target));
  const double e = std::fabs(factor * (*this)(source, source));
  if (d != 0.0 && e != 0.0 && std::min(d, e) < kConditionRatio * std::max(d, e)) return FALSE;
  for (int c = 0; c < m_nColumns; ++c) (*this)(target, c) -= factor * (*this)(source, c);
  return TRUE;
}

// The caller must have given the result at least n rows and columns, as it is not sized here, and
// it is written only on success. For rows (4, 2) and (2, 3), the forward step subtracts 0.5 times
// row 0 and leaves a pivot of 2. The backward step subtracts row 1 once, and scaling gives (0.375,
// -0.25) and (-0.25, 0.5).
int CVnMatrise::Invert(CVnMatrise& result) const {
  const int n = m_nRows;
  // The work matrix holds a copy on the left and the unit matrix on the right; the row operations
  // turn the right half into the inverse.
  CVnMatrise work(n, 2 * n);
  work.AddBlock(0, 0, *this);
  for (int i = 0; i < n; ++i) work(i, n + i) = 1.0;
  // Forward: only the row below each pivot row is eliminated.
  for (int i = 0; i + 1 < n; ++i) {
    if (std::fabs(work(i, i)) < kPivotLimit) return kZeroPivot;
    if (!work.SubtractRow(i + 1, i, work(i + 1, i) / work(i, i))) return kNearlySingular;
  }
  // Backward: only the row above.
  for (int i = n - 1; i >= 1; --i) {
    if (std::fabs(work(i, i)) < kPivotLimit) return kZeroPivot;
    if (!work.SubtractRow(i - 1, i, work(i - 1, i) / work(i, i))) return kNearlySingular;
  }
  for (int i = n - 1; i >= 0; --i) {
    if (std::fabs(work(i, i)) < kPivotLimit) return kZeroPivot;
    work.ScaleRow(i, 1.0 / work(i, i));
  }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) result(r, c) = work(r, n + c);
  return kInverted;
}

// The order must equal the number of unmarked rows and of unmarked columns. Each mark set here is
// cleared again before returning, so the callers can reuse the same arrays.
double CVnMatrise::SubDeterminant(int order, std::unique_ptr<bool[]>& rowMarks,
                                  std::unique_ptr<bool[]>& columnMarks) const {
  const int n = m_nRows;
  // The empty determinant is 1, which makes the determinant of a 1 x 1 matrix its single element.
  if (order <= 0) return 1.0;
  if (order == 1) {
    int r = 0;
    while (r < n && rowMarks[r]) ++r;
    int c = 0;
    while (c < n && columnMarks[c]) ++c;
    return r < n && c < n ? (*this)(r, c) : 0.0;
  }
  // A free column or row without a significant element gives 0.
  for (int c = 0; c < n; ++c) {
    if (columnMarks[c]) continue;
    bool any = false;
    for (int r = 0; r < n && !any; ++r) any = !rowMarks[r] && std::fabs((*this)(r, c)) > kDeterminantZero;
    if (!any) return 0.0;
  }
  for (int r = 0; r < n; ++r) {
    if (rowMarks[r]) continue;
    bool any = false;
    for (int c = 0; c < n && !any; ++c) any = !columnMarks[c] && std::fabs((*this)(r, c)) > kDeterminantZero;
    if (!any) return 0.0;
  }
  int column = 0;
  while (columnMarks[column]) ++column;
  columnMarks[column] = true;
  double sum = 0.0;
  // The sign follows the place among the free rows, not the row index: with row 1 marked, rows 0
  // and 2 get plus and minus.
  int k = 0;
  for (int r = 0; r < n; ++r) {
    if (rowMarks[r]) continue;
    rowMarks[r] = true;
    const double minor = SubDeterminant(order - 1, rowMarks, columnMarks);
    rowMarks[r] = false;
    sum += ((k % 2) ? -1.0 : 1.0) * (*this)(r, column) * minor;
    ++k;
  }
  columnMarks[column] = false;
  return sum;
}

// Expands along column 0, which stays marked throughout: rows (4, 2) and (2, 3) give 4 * 3 - 2 * 2
// = 8. A matrix that is empty or not square gives 0.
double CVnMatrise::Determinant() const {
  if (m_nRows != m_nColumns || m_nRows == 0) return 0.0;
  const int n = m_nRows;
  std::unique_ptr<bool[]> rows(new bool[n]());
  std::unique_ptr<bool[]> columns(new bool[n]());
  columns[0] = true;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    rows[i] = true;
    sum += ((i % 2) ? -1.0 : 1.0) * (*this)(i, 0) * SubDeterminant(n - 1, rows, columns);
    rows[i] = false;
  }
  return sum;
}

// A matrix that is empty, not square or of determinant exactly 0 gives back the
// default-constructed result, so callers must check its size before use.
CVnMatrise CVnMatrise::InverseAdjugate() const {
  CVnMatrise result;
  if (m_nRows != m_nColumns || m_nRows == 0) return result;
  const double determinant = Determinant();
  if (determinant == 0.0) return result;
  const int n = m_nRows;
  result.SetSize(n, n);
  std::unique_ptr<bool[]> rows(new bool[n]());
  std::unique_ptr<bool[]> columns(new bool[n]());
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // Row j and column i are struck out for element (i, j), which builds in the transposition of
      // the adjugate. In the example with determinant 8, element (0, 1) leaves the minor 2 and
      // becomes -2 / 8 = -0.25.
      rows[j] = true;
      columns[i] = true;
      const double minor = SubDeterminant(n - 1, rows, columns);
      rows[j] = false;
      columns[i] = false;
      result(i, j) = (((i + j) % 2) ? -1.0 : 1.0) * minor / determinant;
    }
  }
  return result;
}

CVnMatrise CVnMatrise::Sum(const CVnMatrise& a) const {
  CVnMatrise result;
  result.Add(*this, a);
  return result;
}

CVnMatrise CVnMatrise::Product(const CVnMatrise& a) const {
  CVnMatrise result;
  result.Multiply(*this, a);
  return result;
}
