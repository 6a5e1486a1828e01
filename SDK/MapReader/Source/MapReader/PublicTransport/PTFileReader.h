#pragma once

#include "Library/Source/File/CFileMapReaderMT.h"

// The block-compressed reader of one public-transport file: it opens only files that start with the magic
// "1TBP" (0x50425431 read little-endian).
class CPTFileReader : public Library::CFileMapReaderMT
{
public:
    static constexpr uint32_t kMagic = 0x50425431;

    using Library::CFileMapReaderMT::CFileMapReaderMT;

    // The container's own refusal, a failed read of the magic, or Error (the file closed) for another magic.
    Library::CReadState Open(const Root::CFilePath& path, EAccessMode mode) override;
};
