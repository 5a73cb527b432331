/*
 * Tests arithmetic on fractions of unsigned 128-bit numbers, which stay exact until one no longer
 * fits and then go on as a double.
 */
#include "model/fraction.h"

#include <gtest/gtest.h>

namespace {

TEST(Fraction, ReducesAndAddsExactly) {
  EXPECT_EQ(Fraction::of(6, 8).text(), "3/4");
  EXPECT_EQ((Fraction::of(1, 6) + Fraction::of(1, 3)).text(), "1/2");
  EXPECT_EQ((Fraction::of(1, 2) + Fraction::of(1, 2)).text(), "1");
  EXPECT_EQ(Fraction::of(0, 5).text(), "0");
  // A zero denominator gives zero rather than an error.
  EXPECT_EQ(Fraction::of(3, 0).text(), "0");
  EXPECT_EQ(Fraction::of(3, 4).times(6).text(), "9/2");
  EXPECT_DOUBLE_EQ(Fraction::of(1, 8).value(), 0.125);
}

TEST(Fraction, MultipliesAndDividesChances) {
  EXPECT_EQ(Fraction::of(2, 3).times(Fraction::of(9, 10)).text(), "3/5");
  EXPECT_EQ(Fraction::of(2, 3).times(Fraction()).text(), "0");
  EXPECT_EQ(Fraction::of(3, 5).over(Fraction::of(9, 10)).text(), "2/3");
  EXPECT_EQ(Fraction::of(1, 2).over(Fraction()).text(), "0");
  // Crosswise reduction keeps a product of large fractions exact.
  const Fraction::Int big = Fraction::Int(1) << 100;
  EXPECT_EQ(Fraction::of(big - 1, big).times(Fraction::of(big, big - 1)).text(), "1");
  // 1/2^200 has nothing to cancel and does not fit, and a result computed from it is inexact too.
  const Fraction lost = Fraction::of(1, big).times(Fraction::of(1, big));
  EXPECT_FALSE(lost.is_exact());
  EXPECT_FALSE(Fraction::of(1, 2).over(lost).is_exact());
}

TEST(Fraction, GivesUpTheExactFormOnOverflowButKeepsTheValue) {
  // Neighbouring numbers share no factor, so the common denominator would be their product, far
  // past the largest Int.
  const Fraction::Int big = ~Fraction::Int(0) / 3;
  Fraction sum = Fraction::of(1, big) + Fraction::of(1, big - 1);
  EXPECT_FALSE(sum.is_exact());
  EXPECT_EQ(sum.text(), "");
  EXPECT_GT(sum.value(), 0.0);
  sum += Fraction::of(1, 2);
  EXPECT_FALSE(sum.is_exact());
  EXPECT_NEAR(sum.value(), 0.5, 1e-12);
  // An inexact fraction does not even equal itself, so compare such results through value().
  EXPECT_FALSE(sum == sum);
}

TEST(Fraction, PrintsNumbersBeyondSixtyFourBits) {
  // 10^20 is above 2^64, which is about 1.8 * 10^19.
  const Fraction::Int twenty_digits = Fraction::Int(10000000000ULL) * 10000000000ULL;
  EXPECT_EQ(Fraction::digits(twenty_digits + 1), "100000000000000000001");
}

}  // namespace
