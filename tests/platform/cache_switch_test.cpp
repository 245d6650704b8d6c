// ZELTA_NO_CACHE=1, and only that, turns the caches off.
#include "platform/cache_switch.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zelta {
namespace {

TEST(CacheSwitchTest, OnlyOneTurnsTheCachesOff) {
  const struct {
    const char* setting;  // nullptr: unset
    bool enabled;
  } cases[] = {{nullptr, true}, {"", true}, {"0", true}, {"yes", true}, {"1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "(unset)");
    if (c.setting)
      setenv("ZELTA_NO_CACHE", c.setting, 1);
    else
      unsetenv("ZELTA_NO_CACHE");
    EXPECT_EQ(CachesEnabled(), c.enabled);
  }
  unsetenv("ZELTA_NO_CACHE");
}

}  // namespace
}  // namespace zelta
