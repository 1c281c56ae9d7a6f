#include "domain/models/decimal.h"

#include <gtest/gtest.h>

using veltrane::Decimal;

TEST(Decimal, Smoke) { EXPECT_EQ(Decimal::fromString("10.0"), Decimal(10)); }
