#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace MorvaTest
{
// The C and C++ global locales set to name for the lifetime of the object (the "C" locale for an empty name),
// and restored at the end. A locale the machine lacks fails the test: scripts/install-deps.sh generates the
// Turkish one that the search tests need.
//
//   MorvaTest::ScopedLocale turkish("tr_TR.UTF-8");  // toupper('i') is now U+0130 in the C library
class ScopedLocale
{
public:
    explicit ScopedLocale(const std::string& name) : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        const char* wanted = name.empty() ? "C" : name.c_str();
        if (std::setlocale(LC_ALL, wanted) == nullptr)
        {
            ADD_FAILURE() << "the locale " << wanted << " is missing: run scripts/install-deps.sh";
            return;
        }
        m_previousGlobal = std::locale::global(std::locale(wanted));
    }
    ~ScopedLocale()
    {
        std::locale::global(m_previousGlobal);
        std::setlocale(LC_ALL, m_previous.c_str());
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::string m_previous;
    std::locale m_previousGlobal = std::locale::classic();
};
}  // namespace MorvaTest
