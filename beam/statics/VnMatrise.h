#pragma once
// The small dense matrix of doubles of the statics: the rotation stiffness
// of the beam and its inverse, the 2 x 2 flexibility and stiffness of a bar,
// the 2 x 3 end forces of a bar, load and rotation vectors. Elements are kept
// row by row; rows and columns count from 0. Element access does no range
// check: the callers keep their indices inside the size.
//
// Its inversion is a Gauss-Jordan elimination that eliminates only the
// neighbouring rows, exact for the tridiagonal matrices of a continuous beam
// (a diagonal matrix included), with two numeric guards whose failures the
// solution reports to the user.
//
// Stored form (inside a record's stored values): int32 rows, int32 columns
// (16-bit each in a file of format version 0), then rows x columns doubles,
// row by row.

#include <memory>

#include "platform/base/Object.h"

class CArchive;

class CVnMatrise : public CObject {
  DECLARE_SERIAL(CVnMatrise)

 public:
  // Codes of Invert.
  static constexpr int kInverted = 0;
  static constexpr int kZeroPivot = 1;
  static constexpr int kNearlySingular = 2;

  CVnMatrise();
  // All elements 0.0.
  CVnMatrise(int rows, int columns);
  CVnMatrise(const CVnMatrise& other);
  CVnMatrise& operator=(const CVnMatrise& other);
  ~CVnMatrise() override;

  void Serialize(CArchive& ar) override;
  // The stored form with the load flags already known (bit 0: 16-bit counts).
  void Serialize(CArchive& ar, DWORD loadFlags);

  // A new size with every element 0.0; the buffer is reused when it is
  // large enough. Result 1.
  virtual int SetSize(int rows, int columns);
  // SetSize with the larger row count and the larger column count of a, b.
  virtual int SetSizeMax(const CVnMatrise& a, const CVnMatrise& b);
  virtual int SetSizeLike(const CVnMatrise& m);
  // this = a + b (a - b) element by element; the operands have equal sizes.
  virtual void Add(const CVnMatrise& a, const CVnMatrise& b);
  virtual void Subtract(const CVnMatrise& a, const CVnMatrise& b);
  // this = a x b, each element summed in extended precision; the caller
  // keeps columns of a = rows of b.
  virtual void Multiply(const CVnMatrise& a, const CVnMatrise& b);
  virtual void Copy(const CVnMatrise& m);
  // Equal sizes and every pair within max(1e-10 x the larger magnitude, 1e-6).
  virtual BOOL IsEqual(const CVnMatrise& m) const;
  // Adds m with its (0, 0) at (row, column); 0 and nothing added when it
  // would reach past the last row or column, else 1.
  virtual int AddBlock(int row, int column, const CVnMatrise& m);
  // The inverse by adjugate and determinant; empty (0 x 0) for a matrix
  // that is not square or whose determinant is 0.0. Exponential in n.
  virtual CVnMatrise InverseAdjugate() const;
  // The load flags of the document being read (bit 0: format version 0);
  // FALSE when the document refuses the file.
  virtual BOOL GetArchiveFlags(CArchive& ar, DWORD& flags);

  void Zero();
  void ZeroRow(int row);
  void ZeroColumn(int column);
  void ScaleRow(int row, double factor);
  // Row target -= factor x row source, refused (FALSE, nothing changed) when
  // the two diagonal terms |W(t, t)| and |factor x W(s, s)| are both non-zero
  // and differ by more than a factor 1e10.
  BOOL SubtractRow(int target, int source, double factor);
  // The inverse into result, which has the matrix's size already: 0 done, 1
  // a pivot is zero, 2 nearly singular.
  int Invert(CVnMatrise& result) const;
  // By cofactor expansion; 0.0 for a matrix that is not square.
  double Determinant() const;
  CVnMatrise Sum(const CVnMatrise& a) const;
  CVnMatrise Product(const CVnMatrise& a) const;

  int GetRows() const { return m_nRows; }
  int GetColumns() const { return m_nColumns; }
  double& operator()(int row, int column) {
    return m_pElements[static_cast<size_t>(row) * m_nColumns + column];
  }
  double operator()(int row, int column) const {
    return m_pElements[static_cast<size_t>(row) * m_nColumns + column];
  }

 private:
  // The determinant of the rows and columns not marked, of the given order.
  double SubDeterminant(int order, std::unique_ptr<bool[]>& rowMarks,
                        std::unique_ptr<bool[]>& columnMarks) const;

  int m_nRows = 0;
  int m_nColumns = 0;
  size_t m_nCapacity = 0;
  std::unique_ptr<double[]> m_pElements;
};
