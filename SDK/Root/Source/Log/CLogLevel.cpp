/*
 * Converts between log levels and their names through one table, which the constructor searches by
 * name and the two name getters search by level.
 */
#include "Root/Source/Log/CLogLevel.h"

#include <array>

namespace Root
{
namespace
{
struct CLevelNames
{
    ELogLevel m_eLevel;
    const char* m_szName;
    const char* m_szShort;
};

constexpr std::array<CLevelNames, 6> kLevels{{
    {ELogLevel::Trace, "Trace", "T"},
    {ELogLevel::Debug, "Debug", "D"},
    {ELogLevel::Info, "Info", "I"},
    {ELogLevel::Warn, "Warn", "W"},
    {ELogLevel::Error, "Error", "E"},
    {ELogLevel::Max, "Max", "M"},
}};

// Null for a value outside the table, such as a number cast to the enum, so callers must test
// before use.
const CLevelNames* Find(ELogLevel level)
{
    for (const CLevelNames& names : kLevels)
    {
        if (names.m_eLevel == level)
            return &names;
    }
    return nullptr;
}
}  // namespace

// Starting from Max covers a word that matches nothing: "WARN" stops at the fourth entry, while
// "W" stays Max because short names are not compared.
CLogLevel::CLogLevel(const CString& word) : m_eLevel(ELogLevel::Max)
{
    for (const CLevelNames& names : kLevels)
    {
        if (names.m_eLevel != ELogLevel::Max && word.CompareNoCase(names.m_szName) == 0)
        {
            m_eLevel = names.m_eLevel;
            return;
        }
    }
}

const char* CLogLevel::toString() const
{
    const CLevelNames* names = Find(m_eLevel);
    return names ? names->m_szName : "Unknown";
}

const char* CLogLevel::toShortString() const
{
    const CLevelNames* names = Find(m_eLevel);
    return names ? names->m_szShort : "?";
}
}  // namespace Root
