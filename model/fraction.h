#pragma once

#include <cstdint>
#include <string>

// An exact probability or expectation: a non-negative fraction in lowest terms with 128-bit
// numerator and denominator, and beside it the same value as a floating-point number. When an
// operation would overflow the 128 bits the fraction gives up its exact form (is_exact() turns
// false) but keeps the floating-point value, so a caller always has a figure to show.
class Fraction {
 public:
  __extension__ using Int = unsigned __int128;

  Fraction() = default;
  // num / den, reduced; a zero denominator gives zero.
  static Fraction of(Int num, Int den);
  // num / den from a caller that knows they share no factor; a zero denominator gives zero.
  // Made in place, as the next: the odds of a large deck make hundreds of them at once.
  static Fraction of_lowest_terms(Int num, Int den) {
    Fraction result;
    if (den == 0 || num == 0) return result;
    result.num_ = num;
    result.den_ = den;
    result.approx_ = static_cast<long double>(num) / static_cast<long double>(den);
    return result;
  }
  // A value known only as a floating-point number, when its fraction would not fit.
  static Fraction approximately(long double value) {
    Fraction result;
    result.num_ = 0;
    result.den_ = 1;
    result.approx_ = value;
    result.exact_ = false;
    return result;
  }

  Fraction& operator+=(const Fraction& other);
  Fraction operator+(const Fraction& other) const;
  // The fraction times a whole number.
  Fraction times(std::uint64_t factor) const;
  // The product of two chances, as for two things that happen one after the other.
  Fraction times(const Fraction& other) const;
  // The fraction divided by another, as a chance given that the other happened; zero for a
  // zero divisor.
  Fraction over(const Fraction& other) const;

  bool is_exact() const { return exact_; }
  Int numerator() const { return num_; }
  Int denominator() const { return den_; }
  double value() const { return static_cast<double>(approx_); }
  bool is_zero() const { return exact_ ? num_ == 0 : approx_ == 0; }
  // "3/20", "0", "1"; empty when the fraction is no longer exact.
  std::string text() const;
  // Exact equality; two inexact fractions never compare equal.
  bool operator==(const Fraction& other) const;

  static Int gcd(Int a, Int b);
  static std::string digits(Int number);

 private:
  void lose_exactness();

  Int num_ = 0;
  Int den_ = 1;
  long double approx_ = 0;
  bool exact_ = true;
};
