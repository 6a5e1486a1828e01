#pragma once

#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Root
{
// Max lets nothing through: no message is logged at it.
enum class ELogLevel : int32_t
{
    Trace = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Max = 6,
};

// A level with its names: "Trace" / "T" ... "Max" / "M"; any other value names as "Unknown" / "?".
class CLogLevel
{
public:
    CLogLevel(ELogLevel level) : m_eLevel(level) {}
    // "Trace" to "Error" in any case; every other word, "Max" and the empty word included, gives Max.
    explicit CLogLevel(const CString& word);

    ELogLevel GetLevel() const { return m_eLevel; }
    const char* toString() const;
    const char* toShortString() const;

private:
    ELogLevel m_eLevel;
};
}  // namespace Root
