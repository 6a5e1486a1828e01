#include "Support/Environment/ScopedEnvironment.h"

#include <cstdlib>

namespace
{
void Set(const std::string& name, const std::optional<std::string>& value)
{
    if (value && !value->empty())
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}
}  // namespace

namespace MorvaTest
{
ScopedEnvironment::ScopedEnvironment(const std::vector<std::pair<std::string, std::string>>& variables)
{
    for (const auto& [name, value] : variables)
    {
        const char* previous = std::getenv(name.c_str());
        m_previous.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
        Set(name, value);
    }
}

ScopedEnvironment::~ScopedEnvironment()
{
    // Backwards, so that a variable named twice ends as it was before the first.
    for (auto it = m_previous.rbegin(); it != m_previous.rend(); ++it)
        Set(it->first, it->second);
}
}  // namespace MorvaTest
