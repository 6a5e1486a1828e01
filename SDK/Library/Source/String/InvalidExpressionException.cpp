#include "Library/Source/String/InvalidExpressionException.h"

#include "Root/Source/String/CStringConversion.h"

namespace Library
{
InvalidExpressionException::InvalidExpressionException(const char32_t* message)
    : m_strWhat(std::string("Invalid regex expression \"") +
                Root::CStringConversion::ToUtf8(std::u32string(message)).GetBuffer() + "\"")
{
}

const char* InvalidExpressionException::what() const noexcept
{
    return m_strWhat.c_str();
}
}  // namespace Library
