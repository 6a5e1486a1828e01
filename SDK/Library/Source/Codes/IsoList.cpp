/*
 * Splits the text at blanks and converts each token; one invalid token discards the whole list
 * through the exception.
 */
#include "Library/Source/Codes/IsoList.h"

#include "Root/Source/String/CStringTokenizer.h"

namespace Library
{
std::vector<CIso> ParseIsoList(const char* codes)
{
    std::vector<CIso> list;
    Root::CStringTokenizer tokens(codes, /*keepDelimiter=*/false, " ");
    while (tokens.HasMoreTokens())
        list.emplace_back(tokens.NextToken().GetBuffer());
    return list;
}
}  // namespace Library
