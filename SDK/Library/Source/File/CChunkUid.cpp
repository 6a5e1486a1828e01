#include "Library/Source/File/CChunkUid.h"

namespace Library
{
namespace
{
constexpr uint64_t kGoldenRatio = 0x9E3779B9;

// Boost's hash_combine step over the name's hash and the sign-extended index.
uint64_t Combine(uint32_t nameHash, int32_t index)
{
    const uint64_t s = static_cast<uint64_t>(static_cast<int64_t>(index)) + kGoldenRatio;
    return nameHash + (s << 6) + (s >> 2) + kGoldenRatio;
}
}  // namespace

CChunkUid::CChunkUid(const Root::CString& fileName, int32_t index)
    : CChunkUid(fileName, fileName.GetIntHash(), index)
{
}

CChunkUid::CChunkUid(const Root::CString& fileName, uint32_t nameHash, int32_t index)
    : m_strFileName(fileName), m_nNameHash(nameHash), m_nIndex(index), m_nHash(Combine(nameHash, index))
{
}
}  // namespace Library
