#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace MorvaTest
{
// A text as a parameterised test's name, which takes letters, digits and underscores only.
//
//   INSTANTIATE_TEST_SUITE_P(Extracts, T, ValuesIn(kExtracts), [](const auto& info) { return TestName(info.param.name);
//   });
inline std::string TestName(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return text;
}
}  // namespace MorvaTest
