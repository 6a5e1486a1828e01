/*
 * Gives reader tests a fixture that writes map files to disk and reads them back through
 * CFileMapReaderMT. WriteMap or Write creates the file, and OpenReader then opens it with the
 * fixture's cache, its XOR decoder and a dictionary provider for the file's folder. ReadAt and
 * Request read from the result, and Slice cuts the expected bytes out of the original content.
 */
#pragma once

#include "Library/Source/File/CFileMapReaderMT.h"

#include "MapFileTestKit.h"
#include "Support/Roots/FileLayerFixture.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

// Map files written below the working folder with the fixture writer and read back through CFileMapReaderMT
// over a private block cache.
class MapReaderTestBase : public MorvaTest::FileLayerFixture
{
protected:
    static constexpr uint32_t kBlockLength = 4096;

    // Writes the file and, for a case with a dictionary, its ".dict" beside it.
    std::string WriteMap(const std::string& name, const MorvaTest::MapFileCase& fileCase,
                         const MorvaTest::Bytes& content, uint32_t blockLength = kBlockLength)
    {
        Write(name, MorvaTest::MakeWriter(fileCase, content, blockLength));
        if (fileCase.dictionary)
        {
            const MorvaTest::Bytes& dictionary = MorvaTest::SampleDictionary();
            // CFolderDictProvider looks for folder/name.dict, so the dictionary of "a.map" has to
            // be "a.map.dict" in the same folder.
            WriteFile(name + ".dict", std::string(dictionary.begin(), dictionary.end()));
        }
        return name;
    }
    std::string Write(const std::string& name, const MapWriter::MapFileWriter& writer)
    {
        const MorvaTest::Bytes file = writer.Build();
        WriteFile(name, std::string(file.begin(), file.end()));
        return name;
    }

    std::unique_ptr<Library::CFileMapReaderMT> OpenReader(const std::string& name)
    {
        const std::string folder = Root::CFilePath(name.c_str()).GetPath().GetBuffer();
        // A name without a folder gives an empty path; "." keeps the provider from looking in the
        // root as "/name.dict".
        auto reader = std::make_unique<Library::CFileMapReaderMT>(
            m_cache, std::make_unique<MorvaTest::CFolderDictProvider>(folder.empty() ? "." : folder));
        // The reader gets a bare pointer to a fixture member and must not outlive the fixture.
        reader->m_pCustomDecoder = &m_decoder;
        // A failed open is reported, but the reader is still returned, since a fatal assertion
        // cannot leave a function that returns a value.
        EXPECT_TRUE(reader->Open(name.c_str(), Library::CFile::EAccessMode::Read).IsSuccess()) << name;
        return reader;
    }

    // Up to size bytes from offset; empty when the read failed.
    static MorvaTest::Bytes ReadAt(Library::CFile& file, uint32_t offset, uint32_t size)
    {
        MorvaTest::Bytes bytes(size);
        unsigned int got = 0;
        file.Seek(static_cast<int>(offset), Library::CFile::ESeekMode::Begin);
        if (!file.Read(bytes.data(), size, &got).IsSuccess())
            return {};
        // Drops the unread tail, so a short read at the end of the stream compares equal to Slice.
        bytes.resize(got);
        return bytes;
    }

    // A multi-part read of (offset, size) parts.
    static Library::CFile::MultiReadAsyncDesc Request(std::initializer_list<std::pair<uint32_t, uint32_t>> parts)
    {
        Library::CFile::MultiReadAsyncDesc request;
        for (auto [offset, size] : parts)
        {
            request.m_reads.emplace_back();
            request.m_reads.back().m_nOffset = offset;
            request.m_reads.back().m_nSize = size;
        }
        return request;
    }

    // Clamps the end: of 10000 bytes, offset 8192 and size 4096 give 1808 bytes. The offset itself
    // must not exceed the size.
    static MorvaTest::Bytes Slice(const MorvaTest::Bytes& bytes, size_t offset, size_t size)
    {
        return MorvaTest::Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                                bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), offset + size)));
    }

    Library::CDataBlockCache m_cache{64};
    MorvaTest::CXorDecoder m_decoder;
};
