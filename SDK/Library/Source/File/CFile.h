#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/File/CReadState.h"
#include "Root/Source/String/CFilePath.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Library
{
// The engine's file object over the package-aware file layer. Positions are kept per thread, so many threads
// may seek and read one open file at once. Subclasses serve files held in memory and block-compressed map
// files through the same calls; the asynchronous reads of this class run at once and return resolved futures.
//
//   Library::CFile file;
//   if (file.Open("maps/usa.idx", Library::CFile::EAccessMode::Read).IsSuccess())
//       file.ReadAsync(128, 64).Then([](auto read) { read.GetValue().CheckResult(); ... }, Library::InlineExecutor());
class CFile
{
public:
    // Bits; Read | Write opens for update.
    enum class EAccessMode : uint32_t
    {
        Read = 1,
        Write = 2,
        Append = 4,  // the calling thread's position starts at the end
    };

    enum class ESeekMode : uint32_t
    {
        Begin = 1,
        Current = 2,
        End = 4,
    };

    // What a failed asynchronous read turns into when its result is checked; readers that know what they read
    // say it ("deu: read of 12 bytes at 4711 of the level-0 road file (.lv0) failed").
    class read_error : public std::exception
    {
    public:
        read_error() = default;
        explicit read_error(std::string message) : m_pMessage(std::make_shared<const std::string>(std::move(message)))
        {
        }
        const char* what() const noexcept override { return m_pMessage ? m_pMessage->c_str() : "read_error"; }

    private:
        std::shared_ptr<const std::string> m_pMessage;  // shared: copying an exception must not throw
    };

    // An owned byte array that moves and never copies.
    class DataBuffer
    {
    public:
        DataBuffer() = default;
        explicit DataBuffer(uint64_t size);
        DataBuffer(DataBuffer&& other) noexcept;
        DataBuffer& operator=(DataBuffer&& other) noexcept;
        ~DataBuffer();

        // Reallocates, without keeping the contents, only when the capacity is too small.
        void Resize(uint64_t size);

        unsigned char* m_pData = nullptr;
        uint64_t m_nSize = 0;
        uint64_t m_nCapacity = 0;
    };

    struct AsyncReadResult
    {
        AsyncReadResult(bool success, void* buffer, uint32_t bytesRead)
            : m_bSuccess(success), m_pBuffer(buffer), m_nBytesRead(bytesRead)
        {
        }
        void CheckResult() const;

        bool m_bSuccess;
        void* m_pBuffer;  // the caller's
        uint32_t m_nBytesRead;
    };

    struct AsyncReadBufferedResult
    {
        // Allocates size bytes unless size is 0.
        AsyncReadBufferedResult(bool success, uint32_t size);
        AsyncReadBufferedResult(bool success, DataBuffer&& data);
        void CheckResult() const;

        bool m_bSuccess;
        DataBuffer m_data;
    };

    struct ReadDescriptor
    {
        void CheckResult() const;

        bool m_bFailed = true;
        unsigned char* m_pData = nullptr;  // a slice of the request's buffer
        uint32_t m_nOffset = 0;
        uint32_t m_nSize = 0;
        uint32_t m_nBytesRead = 0;
    };

    // Reads that share one buffer. The caller fills offset and size of every read; Prepare gives each a
    // 4-byte-aligned slice of the buffer, in order.
    struct MultiReadAsyncDesc
    {
        void Prepare();

        std::vector<ReadDescriptor> m_reads;
        DataBuffer m_buffer;
    };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // An open file is closed first.
    virtual CReadState Open(const Root::CFilePath& path, EAccessMode mode);
    virtual bool Create(const Root::CFilePath& path, EAccessMode mode);
    virtual void Close();
    virtual bool IsOpen() const;
    virtual uint32_t GetPosition();
    virtual uint32_t GetLength();
    virtual void SetLength(unsigned int length);
    // False when the written bytes could not be brought to storage (a full disk).
    virtual bool Flush();
    // Any mode but Current and End counts from the beginning.
    virtual bool Seek(int offset, ESeekMode mode);
    // Success when at least one byte was read.
    virtual CReadState Read(void* buffer, unsigned int size, unsigned int* bytesRead);
    virtual bool Write(const void* buffer, unsigned int size, unsigned int* bytesWritten);
    virtual CFuture<AsyncReadResult> ReadAsync(void* buffer, unsigned int offset, unsigned int size);
    virtual CFuture<AsyncReadBufferedResult> ReadAsync(unsigned int offset, unsigned int size, DataBuffer&& buffer);
    // Prepares the request and reads every part through ReadAsync; resolves when all parts have, with each part's
    // count and failed flag, or with the exception of a part that threw. A plain CFile, whose reads complete at
    // once, reads the parts one after another and gives a ready future.
    virtual CFuture<MultiReadAsyncDesc> MultiReadAsync(MultiReadAsyncDesc&& request);
    // MultiReadAsync for readers of many small parts that lie close, as the names of a tile do: where the reads
    // complete at once, parts that lie close in any order (a range of at most 64 KiB that holds at most a page
    // more than they ask for) are read as one range that covers them all, else parts that follow one another (each
    // starting inside or right after those before it) as one run, and each part's m_pData points at its bytes inside
    // the range or run, so parts may share bytes and their slices are not aligned. Elsewhere it is MultiReadAsync.
    CFuture<MultiReadAsyncDesc> MultiReadViewsAsync(MultiReadAsyncDesc&& request);
    // The read ReadAsync(buffer, offset, size) would resolve with, made on the calling thread without a future,
    // where this object's reads complete at once (a local file); null elsewhere, reading nothing, for the caller to
    // go through ReadAsync.
    std::optional<AsyncReadResult> ReadAtOnce(void* buffer, unsigned int offset, unsigned int size);
    // A u16 little-endian count of UTF-16 units, then the units.
    virtual bool ReadString(Root::CString& text);
    // False, writing nothing, for a text of more than 65535 UTF-16 units.
    virtual bool WriteString(const Root::CString& text);

    CFuture<AsyncReadBufferedResult> ReadAsync(unsigned int offset, unsigned int size);
    const Root::CFilePath& GetFilename() const { return m_strPath; }

    // Error unless all sizeof(T) bytes came.
    template <class T> CReadState ReadData(T& value)
    {
        unsigned int got = 0;
        const CReadState state = Read(&value, sizeof(T), &got);
        if (!state.IsSuccess())
            return state;
        return got == sizeof(T);
    }

    static bool Exists(const Root::CFilePath& path);
    // True for a path the file layer reads through a package: one that holds ".pak", in any case.
    static bool NamesPackage(std::string_view path);
    // Empty when the file cannot be opened or is empty.
    static std::vector<uint8_t> GetFileContents(const Root::CFilePath& path);
    // Creates or empties the file and writes the bytes; false when it cannot be created or a write is refused
    // (a full disk), so that a caller never takes a cut file for a whole one.
    static bool PutFileContents(const Root::CFilePath& path, const std::vector<uint8_t>& bytes);
    // True when every byte was written and is on the disk, and the copy has the source's length.
    static bool Copy(const Root::CFilePath& from, const Root::CFilePath& to);
    // Never replaces an existing file.
    static bool Rename(const Root::CFilePath& from, const Root::CFilePath& to);
    // Like Rename, but a file at to is replaced in one step: readers find the old file or the new one.
    static bool Replace(const Root::CFilePath& from, const Root::CFilePath& to);
    static bool Remove(const Root::CFilePath& path);
    static bool CreateDirectory(const Root::CFilePath& path);
    // Removes the folder with everything in it, children first.
    static bool RemoveDirectory(const Root::CFilePath& path);
    static bool GetDirectorySize(const Root::CFilePath& path, uint64_t& size);
    // Appends to files. extension: with its dot, compared ignoring case; "" lists names without a dot.
    static void GetFilesInDirectory(const Root::CFilePath& path, std::vector<Root::CFilePath>& files,
                                    const char* extension, bool recursive, bool withOverrides);
    static void GetDirectoriesInDirectory(const Root::CFilePath& path, std::vector<Root::CFilePath>& directories,
                                          bool recursive, bool withOverrides);

protected:
    void* m_hFile = InvalidHandle();
    Root::CFilePath m_strPath;

    static void* InvalidHandle();
    // Reads one range through the virtual Seek and Read.
    AsyncReadResult ReadRange(void* buffer, unsigned int offset, unsigned int size);
    // Prepares the request and reads every part through ReadRange on the calling thread, for an object whose
    // reads complete at once: a batch of small parts then costs no future per part. Parts that follow one another
    // in the file, each starting inside or right after those before it, as a tile's names do, are read as one run
    // and copied out. Only an object of the very class whose ReadAsync reads that way may take it, as a subclass
    // may read its parts otherwise.
    MultiReadAsyncDesc ReadPartsAtOnce(MultiReadAsyncDesc&& request);
    // Whether the reads of this object complete at once on the calling thread, so that its multi-reads take
    // ReadPartsAtOnce and ReadAtOnce reads: true only for an object of the very class whose ReadAsync reads that way.
    virtual bool ReadsAtOnce() const;
    // The prepared request once every part has resolved: each part's count and failed flag, or the exception
    // of a part that threw. At once when the parts are.
    static CFuture<MultiReadAsyncDesc> JoinReads(std::shared_ptr<MultiReadAsyncDesc> reads,
                                                 std::vector<CFuture<AsyncReadResult>> parts);
    // Each resolved part's count and failed flag into reads; rethrows the exception of the first part that threw.
    static void TakeResults(MultiReadAsyncDesc& reads, std::vector<CFuture<AsyncReadResult>>& results);

private:
    static constexpr uint64_t kLengthToAsk = UINT64_MAX;

    // One part through ReadRange, its count and failed flag set.
    void ReadPart(ReadDescriptor& part);
    // The bytes of one run of parts from start to end read once into destination, each part's count and failed
    // flag set; false, changing no part, when the run does not come whole.
    bool ReadRun(unsigned char* destination, ReadDescriptor* parts, size_t count, uint32_t start, uint32_t end);
    // The parts of MultiReadViewsAsync pointed into the runs they make and read at once.
    MultiReadAsyncDesc ReadPartsAsViews(MultiReadAsyncDesc&& request);
    // Every part pointed into one range that covers them all and read with it, where they lie as close as
    // MultiReadViewsAsync says; false, the parts left to be read otherwise, elsewhere and when the range does not
    // come whole.
    bool ReadCoveringRange(MultiReadAsyncDesc& reads);

    // Whether the open file may change under this object: opened for writing or appending.
    bool m_bMayChange = true;
    // The length of a file that may not change, once asked; many threads check ranges against it at once.
    std::atomic<uint64_t> m_nKnownLength{kLengthToAsk};
};
constexpr CFile::EAccessMode operator|(CFile::EAccessMode a, CFile::EAccessMode b)
{
    return static_cast<CFile::EAccessMode>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
}  // namespace Library
