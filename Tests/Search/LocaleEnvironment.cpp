// Runs the tests of the binary under the locale that MORVA_TEST_LOCALE names, when it is set: ctest runs the
// lookup tests once more under a Turkish locale, whose case rules for i and I the search must not follow.
#include "Support/Environment/ScopedLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cwctype>
#include <memory>

namespace
{
class LocaleEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (const char* name = std::getenv("MORVA_TEST_LOCALE"))
            m_locale = std::make_unique<MorvaTest::ScopedLocale>(name);
    }
    void TearDown() override { m_locale.reset(); }

private:
    std::unique_ptr<MorvaTest::ScopedLocale> m_locale;
};

::testing::Environment* const kLocale = ::testing::AddGlobalTestEnvironment(new LocaleEnvironment);
}  // namespace
