#pragma once

#include <optional>
#include <string>

namespace MorvaTest
{
// Switches the process's local time zone (TZ) for the lifetime of the object.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_previous;
};
}  // namespace MorvaTest
