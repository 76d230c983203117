// Arrow-head geometry.
#include "arrow_head.h"

#include <cmath>

#include "graph_mapping.h"

int32_t RoundHalfEven(Real value) {
    if (!(value == value)) return 0;
    // Limited before the cast, because converting an infinity or an out-of-range value to int32_t
    // is undefined.
    if (value >= kFarPixel) return kFarPixel;
    if (value <= -kFarPixel) return -kFarPixel;
    Real whole = std::floor(value);
    const Real rest = value - whole;
    // For -2.5 the floor is -3 and the rest 0.5; -3 is odd, so the result is -2.
    if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
    return static_cast<int32_t>(whole);
}

Real LineDirection(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // A vertical line would divide by zero below; coincident points also end here, with pi/2.
    if (x1 == x2) return y1 <= y2 ? kPi / 2 : 3 * kPi / 2;
    const Real theta =
        std::atan(static_cast<Real>(int64_t{y2} - y1) / static_cast<Real>(int64_t{x2} - x1));
    // atan covers only the right half: (10, 0) to (0, 10) gives -pi/4, and adding pi makes 3 pi/4.
    return x1 > x2 ? theta + kPi : theta;
}

std::array<QPoint, 3> ArrowHead(int32_t x, int32_t y, Real theta, Real length) {
    const auto corner = [&](Real angle) {
        return QPoint(RoundHalfEven(x + length * std::cos(angle)),
                      RoundHalfEven(y + length * std::sin(angle)));
    };
    return {corner(theta - kPi / 8), QPoint(x, y), corner(theta + kPi / 8)};
}
