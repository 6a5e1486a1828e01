#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace MorvaTest
{
// Sets environment variables for the lifetime of the object; an empty value unsets the variable.
class ScopedEnvironment
{
public:
    explicit ScopedEnvironment(const std::vector<std::pair<std::string, std::string>>& variables);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_previous;
};
}  // namespace MorvaTest
