#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "app/Engine.h"

namespace aurelith {

/// Products of small dense matrices. A vector is a column of four rows.
class MatrixMaths {
 public:
  class Matrix {
   public:
    /// The elements row by row; those not given are 0.
    Matrix(int rows, int columns, std::initializer_list<float> elements = {});

    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    float& operator()(int row, int column) { return _elements.at(row * _columns + column); }
    float operator()(int row, int column) const { return _elements.at(row * _columns + column); }

   private:
    int _rows;
    int _columns;
    std::vector<float> _elements;
  };

  /// Logs and gives nothing when `a` has not as many columns as `b` has rows.
  static std::optional<Matrix> MatMul(const Matrix& a, const Matrix& b);

  /// These throw unless `a` has four columns, and a row for each component of the result.
  static Vec4 MatMul(const Matrix& a, const Vec4& v);
  static Vec3 MatMul(const Matrix& a, const Vec3& v);

  static Matrix VecToMatrix(const Vec4& v);
  static Vec4 MatrixToVec4(const Matrix& m);
  static Vec3 MatrixToVec3(const Matrix& m);
};

}  // namespace aurelith
