/*
 * Reads the start of an opened map file once, builds the layout from it and keeps the bytes for
 * Head.
 */
#include "Library/Source/File/CFileMapReaderBase.h"

#include "Root/Source/FileSystem/Filesystem.h"

#include <algorithm>

namespace Library
{
CMapFileLayout::EHeaderError CFileMapReaderBase::ReadLayout(uint32_t fileSize)
{
    constexpr uint32_t kHeaderSize = CMapFileLayout::kHeaderSize;
    // A 100000-byte file gives 512 bytes here; one shorter than a header still asks for a full
    // header.
    m_head.resize(std::clamp(fileSize, kHeaderSize, kHeadSize));
    uint32_t got = 0;
    Filesystem::FileReadAt(m_hFile, 0, m_head.data(), static_cast<uint32_t>(m_head.size()), &got);
    m_head.resize(got);
    unsigned char bytes[kHeaderSize] = {};
    std::copy_n(m_head.begin(), std::min(got, kHeaderSize), bytes);
    m_layout = CMapFileLayout();
    // After a short read the header is padded with zeros, and Make gets the count read as the
    // file's size.
    return CMapFileLayout::Make(CMapFileLayout::ParseHeader(bytes), got >= kHeaderSize ? fileSize : got, m_layout);
}

std::span<const unsigned char> CFileMapReaderBase::Head() const
{
    return IsOpen() ? std::span<const unsigned char>(m_head) : std::span<const unsigned char>();
}
}  // namespace Library
