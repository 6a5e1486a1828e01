#pragma once

#include <exception>
#include <string>

namespace Library
{
// An invalid regular expression; what() is: Invalid regex expression "<message>".
class InvalidExpressionException : public std::exception
{
public:
    explicit InvalidExpressionException(const char32_t* message);
    const char* what() const noexcept override;

private:
    std::string m_strWhat;
};
}  // namespace Library
