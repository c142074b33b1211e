#pragma once

#include <array>
#include <cmath>

namespace kestrava {

// A Cartesian vector; its frame and unit are said by the name that holds it.
using Vector3 = std::array<double, 3>;
// A rotation between two frames, rows times column vectors.
using Matrix3 = std::array<Vector3, 3>;

inline double Dot(const Vector3& a, const Vector3& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Length(const Vector3& a) {
  return std::sqrt(Dot(a, a));
}
inline Vector3 Scaled(const Vector3& a, double s) {
  return {a[0] * s, a[1] * s, a[2] * s};
}
inline Vector3 Minus(const Vector3& a, const Vector3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
inline Vector3 Plus(const Vector3& a, const Vector3& b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
inline Vector3 Unit(const Vector3& a) {
  return Scaled(a, 1 / Length(a));
}

// m * v, and the transpose (inverse) rotation m^T * v.
inline Vector3 Rotated(const Matrix3& m, const Vector3& v) {
  return {Dot(m[0], v), Dot(m[1], v), Dot(m[2], v)};
}
inline Vector3 RotatedBack(const Matrix3& m, const Vector3& v) {
  return {m[0][0] * v[0] + m[1][0] * v[1] + m[2][0] * v[2],
          m[0][1] * v[0] + m[1][1] * v[1] + m[2][1] * v[2],
          m[0][2] * v[0] + m[1][2] * v[1] + m[2][2] * v[2]};
}

}  // namespace kestrava
