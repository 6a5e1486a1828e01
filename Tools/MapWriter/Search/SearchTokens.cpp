/*
 * Packs the tokens of one type into records of equal size, so that record n starts at n *
 * tokenDataSize.
 */
#include "MapWriter/Search/SearchTokens.h"

#include <stdexcept>

namespace MapWriter
{
Bytes EncodeSearchTokens(const SearchTypeInfo& info, const std::vector<SearchToken>& tokens)
{
    Bytes out;
    for (const SearchToken& token : tokens)
    {
        const size_t start = out.size();
        // Low byte first; bytes beyond targetSize are dropped, so 0x12345 in 2 bytes is stored as
        // 45 23.
        for (uint32_t i = 0; i < info.targetSize; ++i)
            out.push_back(static_cast<unsigned char>(token.target >> (8 * i)));
        if (info.hasTokenData != 0)
            out.push_back(token.tokenData);
        if (info.hasLanguage != 0)
            out.insert(out.end(), {token.nameVariant, token.language});
        if (info.hasCoarsePosition != 0)
            AppendLittleEndian(out, token.coarsePosition);
        if (info.hasParentIndex != 0)
            AppendLittleEndian(out, token.parentIndex);
        // With a 4-byte target and every optional field the sum is 4 + 1 + 2 + 4 + 4 = 15, the
        // default record size.
        if (out.size() - start > info.tokenDataSize)
            throw std::invalid_argument("the token fields do not fit the type's token record size");
        out.resize(start + info.tokenDataSize, 0);
    }
    return out;
}
}  // namespace MapWriter
