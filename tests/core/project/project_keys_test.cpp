/*
 * Checks that a key's name is whatever follows its last separator, or the whole key without one.
 */
#include "project_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtractKeyNameTest, Table) {
  struct {
    const char* key;
    const char* name;
  } cases[] = {
      {"Page~M2~MY PAGE", "MY PAGE"},
      {"DE1", "DE1"},
      {"Var~", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractKeyName(c.key, kProjectSeparator), c.name) << c.key;
}

}  // namespace
