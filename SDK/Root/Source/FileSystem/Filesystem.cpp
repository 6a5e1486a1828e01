/*
 * Turns paths into handles. A path is corrected, split where it runs through a package, redirected
 * to its override if there is one, and then looked up among the files already open. Each handle
 * points to a record that shares ownership of one low-level file, so a second open of the same
 * place only adds a record. Package tables are cached under the key of the file they were read
 * from and go when that file leaves the registry. Opening, creating and closing hold m_ioLock for
 * all their work on these two maps.
 */
#include "Root/Source/FileSystem/Filesystem.h"

#include "Root/Source/FileSystem/Internal/FileRecords.h"
#include "Root/Source/FileSystem/Internal/PakHeader.h"

#include "PAL/Filesystem/CLowIO.h"
#include "PAL/System/CLowSystem.h"

#include <map>
#include <mutex>
#include <unordered_map>

// Opening, creating and closing: the registry of open files and the cache of package tables.
namespace Library::Filesystem
{
namespace
{
struct FilesystemState
{
    // Taken before any OpenFile::m_lock, never after one.
    std::mutex m_ioLock;
    // Keyed by the path handed to the low-level open. The map's own reference counts too, so a
    // file with two handles has a use_count of 3.
    std::unordered_map<Root::CString, std::shared_ptr<OpenFile>> m_openFiles;
    std::map<Root::CString, PakHeader> m_packageHeaders;
    Root::CFilePath m_strSdkRoot;
    Root::CFilePath m_strAppRoot;
};

// The state is built on the first call, which C++ guards against concurrent callers, so it is
// ready even for code that runs during static initialization.
FilesystemState& State()
{
    static FilesystemState s_state;
    return s_state;
}

// The open file registered under key, opened and registered when there is none. Null when it does not open. size,
// when asked for, gets the file's size: as the open found it, or asked now of a file opened before.
std::shared_ptr<OpenFile> SharedFile(FilesystemState& state, const Root::CFilePath& key, uint32_t mode, uint32_t* size)
{
    // Indexing inserts a null entry for a new key. The failure path below has to erase it again,
    // since ReleaseHandle and FileDeinitialize take every entry for an open file.
    std::shared_ptr<OpenFile>& registered = state.m_openFiles[key];
    if (registered != nullptr)
    {
        if (size != nullptr)
        {
            // Another thread may be between its seek and its transfer on this shared file, so the
            // query waits for the file's own lock.
            const std::lock_guard fileLock(registered->m_lock);
            *size = CLowIO::LowFileGetSize(registered->m_hFile);
        }
        return registered;
    }
    const LowIOHandle file = CLowIO::LowFileOpen(key.GetBuffer(), mode);
    if (file == LowIOInvalidHandle())
    {
        state.m_openFiles.erase(key);
        return nullptr;
    }
    if (size != nullptr)
        *size = CLowIO::LowFileOpenedSize(file);
    registered = std::make_shared<OpenFile>(key, file);
    return registered;
}

// The start position is set for the calling thread alone. The record belongs to the handle's
// holder until FileClose passes it to ReleaseHandle.
FileHandle NewHandle(std::shared_ptr<OpenFile> file, bool entry, uint32_t offset, uint32_t size, uint32_t position)
{
    auto* record = new FileHandleRecord(std::move(file), entry, offset, size);
    ThreadPosition(*record) = position;
    return record;
}

// Needs m_ioLock held, or the use count could change between the test and the erase. With two
// handles the count is 3, so the first close leaves the file registered; the second finds 2 and
// removes it, and deleting the record then drops the last reference and closes the low-level file.
void ReleaseHandle(FilesystemState& state, FileHandleRecord* record)
{
    // This refers into the OpenFile, which the record keeps alive until the delete, so path stays
    // valid through both erases.
    const Root::CFilePath& path = record->m_pFile->m_strPath;
    // FileCreate may have registered a newer file under the same path. Comparing the pointers
    // keeps the close of an older handle from removing that one.
    const auto registered = state.m_openFiles.find(path);
    // The registry holds one reference, this handle the other.
    if (registered != state.m_openFiles.end() && registered->second == record->m_pFile &&
        record->m_pFile.use_count() == 2)
    {
        state.m_packageHeaders.erase(path);
        state.m_openFiles.erase(registered);
    }
    ForgetThreadPosition(*record);
    delete record;
}

FileHandle OpenPlainFile(FilesystemState& state, const Root::CFilePath& path, uint32_t mode, uint32_t* size)
{
    // The override is resolved before the lookup, so the registry key is the place really read,
    // and a path and its override share one file.
    std::shared_ptr<OpenFile> file = SharedFile(state, FindOverride(path, state.m_strAppRoot), mode, size);
    if (file == nullptr)
    {
        return InvalidFileHandle();
    }
    uint32_t position = 0;
    if (mode & CLowIO::ModeAppend)
    {
        const std::lock_guard fileLock(file->m_lock);
        // FileWrite seeks to the thread's position before it writes, so appending works by
        // starting there: 100 for a file of 100 bytes.
        position = CLowIO::LowFileGetSize(file->m_hFile);
    }
    return NewHandle(std::move(file), /*entry=*/false, 0, 0, position);
}

FileHandle OpenPackageEntry(FilesystemState& state, const Root::CFilePath& package, const Root::CFilePath& entry,
                            uint32_t* size)
{
    // An overriding package replaces the whole package. An entry it lacks is not looked for in the
    // one at the original path.
    const Root::CFilePath key = FindOverride(package, state.m_strAppRoot);
    // Entries are only read: the package never opens for writing.
    std::shared_ptr<OpenFile> file = SharedFile(state, key, CLowIO::ModeRead, nullptr);
    if (file == nullptr)
    {
        return InvalidFileHandle();
    }
    auto cached = state.m_packageHeaders.find(key);
    if (cached == state.m_packageHeaders.end())
    {
        PakHeader header;
        {
            const std::lock_guard fileLock(file->m_lock);
            // The result needs no test: on failure header is empty, so the lookup below finds no
            // entry.
            ReadPackageHeader(file->m_hFile, header);
        }
        cached = state.m_packageHeaders.emplace(key, std::move(header)).first;
    }
    const PakHeaderEntry* found = FindPackageEntry(cached->second, entry);
    if (found == nullptr)
    {
        // A throwaway record sends the failed lookup through the normal close path, which drops
        // file and table if nobody else has them open. The move matters: a reference left in this
        // function would raise the count to 3 and keep the file registered.
        ReleaseHandle(state, new FileHandleRecord(std::move(file), /*entry=*/true, 0, 0));
        return InvalidFileHandle();
    }
    if (size != nullptr)
        *size = found->m_dwSize;
    return NewHandle(std::move(file), /*entry=*/true, found->m_dwOffset, found->m_dwSize, 0);
}

FileHandle OpenFileOrEntry(const Root::CFilePath& path, uint32_t mode, uint32_t* size)
{
    if (path.IsEmpty())
    {
        return InvalidFileHandle();
    }
    const Root::CFilePath corrected = Root::CFilePath(path).CorrectPath();
    Root::CFilePath package;
    Root::CFilePath entry;
    FilesystemState& state = State();
    // Held from lookup to finished handle, so that two threads cannot both open a missing file and
    // no close can drop a file just found.
    const std::lock_guard lock(state.m_ioLock);
    if (!corrected.ParsePakPath(package, entry))
    {
        return OpenPlainFile(state, corrected, mode, size);
    }
    if (mode & CLowIO::ModeWrite)
    {
        return InvalidFileHandle();
    }
    return OpenPackageEntry(state, package, entry, size);
}
}  // namespace

FileHandle InvalidFileHandle()
{
    return LowIOInvalidHandle();
}

bool FileInitialize(const Root::CFilePath& sdkRoot, const Root::CFilePath& appRoot)
{
    FilesystemState& state = State();
    {
        const std::lock_guard lock(state.m_ioLock);
        state.m_strSdkRoot = sdkRoot;
        state.m_strAppRoot = appRoot;
    }
    return CLowIO::LowFileInitialize(sdkRoot.GetBuffer(), appRoot.GetBuffer());
}

void FileDeinitialize()
{
    CLowIO::LowFileDeinitialize();
    FilesystemState& state = State();
    const std::lock_guard lock(state.m_ioLock);
    for (const auto& [path, file] : state.m_openFiles)
    {
        CLowSystem::SysDbg("File '%s' still opened.\r\n", path.GetBuffer());
    }
}

// Takes no lock, because FindOverride calls it while m_ioLock is held and a std::mutex must not be
// locked twice by one thread.
const Root::CFilePath& GetSdkRootPath()
{
    return State().m_strSdkRoot;
}

const Root::CFilePath& GetAppRootPath()
{
    return State().m_strAppRoot;
}

bool FileExists(const Root::CFilePath& path)
{
    return !path.IsEmpty() && CLowIO::LowFileExists(path.GetBuffer());
}

Root::CFilePath FindOverride(const Root::CFilePath& path, const Root::CFilePath& appRoot)
{
    if (appRoot.IsEmpty())
    {
        return path;
    }
    // Extract leaves out ".." items, so the result stays below appRoot.
    const Root::CFilePath overridePath = appRoot / path.Extract(GetSdkRootPath()).GetBuffer();
    // A listing path names no single file whose existence could be tested, so it is redirected
    // untested.
    if (path.EndsWith("*"))
    {
        return overridePath;
    }
    // The two are equal when nothing of path is left to append; the application root itself is no
    // override.
    if (overridePath != appRoot && CLowIO::LowFileExists(overridePath.GetBuffer()))
    {
        return Root::CFilePath(overridePath).SimplifyPath();
    }
    return path;
}

FileHandle FileOpen(const Root::CFilePath& path, uint32_t mode)
{
    return OpenFileOrEntry(path, mode, nullptr);
}

FileHandle FileOpen(const Root::CFilePath& path, uint32_t mode, uint32_t& size)
{
    size = 0;
    return OpenFileOrEntry(path, mode, &size);
}

FileHandle FileCreate(const Root::CFilePath& path, uint32_t mode)
{
    if (path.IsEmpty())
    {
        return InvalidFileHandle();
    }
    FilesystemState& state = State();
    const std::lock_guard lock(state.m_ioLock);
    const LowIOHandle created = CLowIO::LowFileCreate(path.GetBuffer(), mode);
    if (created == LowIOInvalidHandle())
    {
        return InvalidFileHandle();
    }
    auto file = std::make_shared<OpenFile>(path, created);
    // Replaces any file registered here before. Older handles keep that one open through their own
    // references.
    state.m_openFiles[path] = file;
    // The file was rewritten: a table read from its old content no longer holds.
    state.m_packageHeaders.erase(path);
    return NewHandle(std::move(file), /*entry=*/false, 0, 0, 0);
}

bool FileClose(FileHandle file)
{
    // Only the null and invalid handles are caught here. A handle must not be used again after its
    // close, in any thread, because its record is deleted.
    FileHandleRecord* record = RecordOf(file);
    if (record == nullptr)
    {
        return false;
    }
    FilesystemState& state = State();
    const std::lock_guard lock(state.m_ioLock);
    ReleaseHandle(state, record);
    return true;
}
}  // namespace Library::Filesystem
