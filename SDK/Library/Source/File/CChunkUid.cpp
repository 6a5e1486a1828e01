#include "Library/Source/File/CChunkUid.h"

namespace Library
{
namespace
{
constexpr uint64_t kGoldenRatio = 0x9E3779B9;
}  // namespace

uint64_t CChunkUid::GetHash() const
{
    // Boost's hash_combine step over the file id and the sign-extended index.
    const uint64_t s = static_cast<uint64_t>(static_cast<int64_t>(m_nIndex)) + kGoldenRatio;
    return m_nFileId + (s << 6) + (s >> 2) + kGoldenRatio;
}
}  // namespace Library
