/*
 * Carries each value in two forms, an exact fraction and a floating-point approximation.
 * Arithmetic works out the approximation along with the fraction, so it survives when a 128-bit
 * step overflows and the exact form is dropped. An inexact operand makes a sum or product inexact
 * too. Exact results are kept in lowest terms, which text() and operator== rely on.
 */
#include "model/fraction.h"

#include <algorithm>
#include <utility>

namespace {

using Int = Fraction::Int;

long double to_long_double(Int number) {
  return static_cast<long double>(number);
}

// 64-bit division is several times faster than 128-bit, and nearly every fraction of a real
// deck fits in 64 bits.
Int gcd_fitting(Int a, Int b) {
  // Euclid's steps: 12 and 18 become 18 and 12, then 12 and 6, then 6 and 0, giving 6. If one
  // argument is zero the result is the other, so only two zeros give 0.
  if (a <= UINT64_MAX && b <= UINT64_MAX) {
    std::uint64_t x = static_cast<std::uint64_t>(a);
    std::uint64_t y = static_cast<std::uint64_t>(b);
    while (y != 0) x = std::exchange(y, x % y);
    return x;
  }
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

}  // namespace

Int Fraction::gcd(Int a, Int b) {
  return gcd_fitting(a, b);
}

Fraction Fraction::of(Int num, Int den) {
  Fraction result;
  // Zero has the single form 0/1, so two exact zeros compare equal and den_ is never 0.
  if (den == 0 || num == 0) return result;
  const Int divisor = gcd(num, den);
  result.num_ = num / divisor;
  result.den_ = den / divisor;
  result.approx_ = to_long_double(num) / to_long_double(den);
  return result;
}

// The 0/1 left here is a placeholder, not the value: readers must check exact_ first, as is_zero()
// and text() do. approx_ is untouched, so it must already hold the result.
void Fraction::lose_exactness() {
  exact_ = false;
  num_ = 0;
  den_ = 1;
}

Fraction& Fraction::operator+=(const Fraction& other) {
  // Done before the early returns below, which all need it up to date.
  approx_ += other.approx_;
  if (!exact_ || !other.exact_) {
    lose_exactness();
    return *this;
  }
  if (other.num_ == 0) return *this;
  if (num_ == 0) {
    num_ = other.num_;
    den_ = other.den_;
    return *this;
  }
  // Over the least common denominator, so the intermediate values stay as small as the result.
  const Int divisor = gcd(den_, other.den_);
  // For 1/6 + 1/4 the divisor is 2, the factors are 2 and 3, and the sum is (2 + 3)/12 = 5/12.
  const Int own_factor = other.den_ / divisor;
  const Int other_factor = den_ / divisor;
  Int common = 0;
  Int left = 0;
  Int right = 0;
  Int sum = 0;
  if (__builtin_mul_overflow(den_, own_factor, &common) ||
      __builtin_mul_overflow(num_, own_factor, &left) ||
      __builtin_mul_overflow(other.num_, other_factor, &right) ||
      __builtin_add_overflow(left, right, &sum)) {
    lose_exactness();
    return *this;
  }
  // The sum can still share a factor with the common denominator: 1/6 + 1/3 gives 3/6, stored as
  // 1/2.
  const Int reduce = gcd(sum, common);
  num_ = sum / reduce;
  den_ = common / reduce;
  return *this;
}

Fraction Fraction::operator+(const Fraction& other) const {
  Fraction sum = *this;
  sum += other;
  return sum;
}

Fraction Fraction::times(std::uint64_t factor) const {
  Fraction result = *this;
  result.approx_ = approx_ * static_cast<long double>(factor);
  if (!exact_) return result;
  if (factor == 0 || num_ == 0) return Fraction();
  // Cancelling before multiplying delays overflow and keeps lowest terms, since num_ and den_
  // share no factor: 3/20 times 4 has divisor 4 and gives 3/5.
  const Int divisor = gcd(factor, den_);
  Int product = 0;
  if (__builtin_mul_overflow(num_, static_cast<Int>(factor) / divisor, &product)) {
    result.lose_exactness();
    return result;
  }
  result.num_ = product;
  result.den_ = den_ / divisor;
  return result;
}

Fraction Fraction::times(const Fraction& other) const {
  Fraction result;
  result.approx_ = approx_ * other.approx_;
  if (!exact_ || !other.exact_) {
    result.lose_exactness();
    return result;
  }
  if (num_ == 0 || other.num_ == 0) return Fraction();
  // Reduced crosswise first, so the product is in lowest terms and as small as it can be.
  const Int first = gcd(num_, other.den_);
  // For 2/3 times 3/4, first is 2 and second is 3, leaving 1/2.
  const Int second = gcd(other.num_, den_);
  if (__builtin_mul_overflow(num_ / first, other.num_ / second, &result.num_) ||
      __builtin_mul_overflow(den_ / second, other.den_ / first, &result.den_)) {
    // Also clears a numerator already written when only the denominator overflowed.
    result.lose_exactness();
  }
  return result;
}

Fraction Fraction::over(const Fraction& other) const {
  if (other.is_zero()) return Fraction();
  if (!exact_ || !other.exact_) return approximately(approx_ / other.approx_);
  // Swapping the parts keeps lowest terms, and the zero check above keeps the new denominator from
  // being 0. For 1/6 over 1/2 this is 1/6 times 2/1, or 1/3.
  Fraction inverse;
  inverse.num_ = other.den_;
  inverse.den_ = other.num_;
  inverse.approx_ = 1 / other.approx_;
  return times(inverse);
}

std::string Fraction::digits(Int number) {
  if (number == 0) return "0";
  std::string text;
  while (number != 0) {
    // The lowest digit comes first, hence the reversal at the end.
    text.push_back(static_cast<char>('0' + static_cast<int>(number % 10)));
    number /= 10;
  }
  std::reverse(text.begin(), text.end());
  return text;
}

std::string Fraction::text() const {
  if (!exact_) return {};
  if (num_ == 0) return "0";
  if (den_ == 1) return digits(num_);
  return digits(num_) + "/" + digits(den_);
}

bool Fraction::operator==(const Fraction& other) const {
  // Comparing the parts is enough because equal values in lowest terms have equal parts: of(2, 8)
  // and of(1, 4) both hold 1 and 4.
  return exact_ && other.exact_ && num_ == other.num_ && den_ == other.den_;
}
