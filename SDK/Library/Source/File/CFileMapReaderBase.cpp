#include "Library/Source/File/CFileMapReaderBase.h"

#include "Root/Source/FileSystem/Filesystem.h"

namespace Library
{
CMapFileLayout::EHeaderError CFileMapReaderBase::ReadLayout(uint32_t fileSize)
{
    unsigned char bytes[CMapFileLayout::kHeaderSize] = {};
    uint32_t got = 0;
    Filesystem::FileReadAt(m_hFile, 0, bytes, sizeof(bytes), &got);
    m_layout = CMapFileLayout();
    return CMapFileLayout::Make(CMapFileLayout::ParseHeader(bytes), got == sizeof(bytes) ? fileSize : got, m_layout);
}
}  // namespace Library
