#include "Library/Source/File/CFileMapReaderBase.h"

#include "Root/Source/FileSystem/Filesystem.h"

namespace Library
{
CMapFileLayout::EHeaderError CFileMapReaderBase::ReadLayout()
{
    unsigned char bytes[CMapFileLayout::kHeaderSize] = {};
    uint32_t got = 0;
    Filesystem::FileReadAt(m_hFile, 0, bytes, sizeof(bytes), &got);
    const uint64_t fileSize = got == sizeof(bytes) ? Filesystem::FileGetSize(m_hFile) : got;
    m_layout = CMapFileLayout();
    return CMapFileLayout::Make(CMapFileLayout::ParseHeader(bytes), fileSize, m_layout);
}
}  // namespace Library
