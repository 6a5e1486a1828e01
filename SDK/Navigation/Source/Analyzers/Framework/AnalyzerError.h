#pragma once

#include <stdexcept>

namespace Navigation
{
// A misuse of the analyzer framework, with a literal message.
class analyzer_error : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};
}  // namespace Navigation
