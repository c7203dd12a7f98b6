/*
 * Builds the sixteen corners once, then turns, scales and projects them into space anew each
 * frame. The line loops keep only corner indices and read `projectedPoints`, so the order of the
 * corners and the table of loops must change together.
 */
#include "app/visuals/Tesseract.h"

#include <cmath>

#include "app/visuals/MatrixMaths.h"
#include "app/visuals/TesseractLineLoop.h"
#include "engine/assets/Templates.h"

namespace aurelith {
namespace {

using Matrix = MatrixMaths::Matrix;

enum Axis { kX, kY, kZ, kW, kAxisCount };

/// Four squares in x-z and four in y-w, which between them hold each of the 32 edges once.
constexpr TesseractLineLoop::Indices kLoops[] = {{0, 1, 2, 3},     {4, 5, 6, 7},  {8, 9, 10, 11},
                                                 {12, 13, 14, 15}, {0, 4, 12, 8}, {1, 5, 13, 9},
                                                 {2, 6, 14, 10},   {3, 7, 15, 11}};

Matrix Diagonal(const Vec4& values) {
  Matrix matrix(kAxisCount, kAxisCount);
  for (int axis = 0; axis < kAxisCount; ++axis) matrix(axis, axis) = values[axis];
  return matrix;
}

Matrix Rotation(Axis from, Axis to, float radians) {
  // Starting from the identity leaves the two axes outside the plane untouched.
  Matrix matrix = Diagonal(Vec4{1});
  matrix(from, from) = matrix(to, to) = std::cos(radians);
  matrix(to, from) = std::sin(radians);
  matrix(from, to) = -std::sin(radians);
  return matrix;
}

}  // namespace

void Tesseract::GeneratePoints() {
  // Goes round the square, so that neighbours differ in one coordinate. Adding 4 to an index flips
  // y and adding 8 flips w, which is why 0, 4, 12, 8 is a closed loop of edges.
  constexpr Vec2 kSquare[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  auto corner = points.begin();
  for (const float w : {-1.0f, 1.0f}) {
    for (const float y : {-1.0f, 1.0f}) {
      for (const Vec2& xz : kSquare) *corner++ = {xz[0], y, xz[1], w};
    }
  }
}

std::vector<Vec3> Tesseract::Project() const {
  Matrix transform = Rotation(kZ, kW, angleZW);
  for (const Matrix& next :
       {Rotation(kY, kW, angleYW), Rotation(kX, kY, angleXY), Rotation(kX, kZ, angleXZ),
        Rotation(kY, kZ, angleYZ), Diagonal({scaleX, scaleY, scaleZ, scaleW})}) {
    // Each new matrix goes on the left, so the z-w turn acts first and the scaling last.
    // Reordering them would change the tumbling. All are 4 × 4, so the product exists.
    transform = MatrixMaths::MatMul(next, transform).value();
  }

  std::vector<Vec3> projected;
  projected.reserve(points.size());
  for (const Vec4& point : points) {
    const Vec4 turned = MatrixMaths::MatMul(transform, point);
    // Perspective along w: at distance 3 and scale 50, a corner with w = 1 is multiplied by 25 and
    // one with w = -1 by 12.5.
    projected.push_back(Vec3{turned} / (projectionDistance - turned.w) * scale);
  }
  return projected;
}

void Tesseract::OnStart() {
  GeneratePoints();
  // The loops look corners up by index, so these must exist before the loops first draw.
  UpdateTesseract();
  const Template& loopTemplate = Templates::Load(kLoopTemplate);
  for (const auto& corners : kLoops) {
    auto& loop = loopTemplate.Instantiate<TesseractLineLoop>();
    tesseractLineLoops.emplace_back(loop);
    loop.Owner().SetParent(&Owner());
    loop.UpdatePoints(*this, corners);
  }
}

void Tesseract::OnUpdate() {
  const float seconds = Time::Delta();
  angleXY += angleIncXY * seconds;
  angleXZ += angleIncXZ * seconds;
  angleYZ += angleIncYZ * seconds;
  angleZW += angleIncZW * seconds;
  angleYW += angleIncYW * seconds;
  UpdateTesseract();
}

}  // namespace aurelith
