/*
 * Multiplies row-by-row matrices; the vector forms wrap the vector as a 4 by 1 matrix, use the
 * general product and unpack its column.
 */
#include "app/visuals/MatrixMaths.h"

namespace aurelith {

using Matrix = MatrixMaths::Matrix;

Matrix::Matrix(int rows, int columns, std::initializer_list<float> elements)
    : _rows(rows), _columns(columns), _elements(elements) {
  // Fills up with zeros, and also drops surplus elements.
  _elements.resize(static_cast<std::size_t>(rows) * columns);
}

std::optional<Matrix> MatrixMaths::MatMul(const Matrix& a, const Matrix& b) {
  if (a.Columns() != b.Rows()) {
    Log::Info("colums of a must meet rows of b");
    return std::nullopt;
  }
  Matrix product(a.Rows(), b.Columns());
  for (int i = 0; i < a.Rows(); ++i) {
    for (int j = 0; j < b.Columns(); ++j) {
      // Adds onto the zeros that the constructor left.
      for (int k = 0; k < a.Columns(); ++k) product(i, j) += a(i, k) * b(k, j);
    }
  }
  return product;
}

Vec4 MatrixMaths::MatMul(const Matrix& a, const Vec4& v) {
  // `value()` throws on a mismatch, and the checked element access throws on too few rows.
  return MatrixToVec4(MatMul(a, VecToMatrix(v)).value());
}

Vec3 MatrixMaths::MatMul(const Matrix& a, const Vec3& v) {
  // With a fourth component of 0, the matrix's fourth column, a translation in the usual layout,
  // has no effect.
  return MatrixToVec3(MatMul(a, VecToMatrix({v, 0})).value());
}

Matrix MatrixMaths::VecToMatrix(const Vec4& v) { return {4, 1, {v.x, v.y, v.z, v.w}}; }

Vec4 MatrixMaths::MatrixToVec4(const Matrix& m) { return {MatrixToVec3(m), m(3, 0)}; }

Vec3 MatrixMaths::MatrixToVec3(const Matrix& m) { return {m(0, 0), m(1, 0), m(2, 0)}; }

}  // namespace aurelith
