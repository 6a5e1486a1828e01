#pragma once

#include <string>

namespace MapReader::TimeDomain
{
// Checks a time domain before it is evaluated and cleans it in place (drops "t8" and blanks). False for fuzzy
// domains and for text that breaks the notation's rules: unbalanced brackets, an operator outside "]" and "[", a
// unit twice in a row, a weekday inside a duration, a duration without a start or without a number.
bool VerifyDomain(std::string& text);
}  // namespace MapReader::TimeDomain
