#pragma once

#include <span>

// Rows of the built-in country groups, in the order they are entered.
namespace Library::CountryGroupRows
{
struct TGroupRow
{
    const char* szName;
    const char* szCodes;  // separated by single blanks
};

extern const std::span<const TGroupRow> Groups;
}  // namespace Library::CountryGroupRows
