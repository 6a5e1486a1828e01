// Feeds arbitrary bytes to the file layer as a ".pak" package and opens entries through it the way resources are
// opened: every entry it lists must read exactly its size from inside the package, nothing more.
#include "Fuzz/Support/FuzzRoots.h"

#include "Root/Source/FileSystem/Filesystem.h"

#include "PAL/Filesystem/CLowIO.h"

#include <cstdlib>
#include <vector>

namespace
{
namespace Filesystem = Library::Filesystem;

constexpr const char* kPackage = "res/input.pak";
// The names the seeds store; lookups ignore case.
constexpr const char* kEntries[] = {"res/input.pak/sound.ogg", "res/input.pak/DIR/B.TXT",
                                    "res/input.pak/caf\xC3\xA9.txt"};

// Reads the whole entry; it must give exactly its size.
void ReadWhole(Filesystem::FileHandle file)
{
    std::vector<unsigned char> buffer(4096);
    const uint32_t size = Filesystem::FileGetSize(file);
    uint64_t total = 0;
    uint32_t got = 0;
    while (total <= size && Filesystem::FileRead(file, buffer.data(), static_cast<uint32_t>(buffer.size()), &got))
        total += got;
    if (total != size || Filesystem::FileGetPos(file) != size)
        std::abort();
    // Past the end of the entry nothing is read, even where the package goes on.
    if (Filesystem::FileSetPointer(file, 1, CLowIO::SeekEnd) &&
        Filesystem::FileRead(file, buffer.data(), static_cast<uint32_t>(buffer.size()), &got))
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::WriteFile(MorvaFuzz::CFuzzRoots::Get().Writable(kPackage), data, size);
    // Two entries open at once share the package and its table; the table is read again once both are closed.
    std::vector<Filesystem::FileHandle> open;
    for (const char* entry : kEntries)
    {
        const Filesystem::FileHandle file = Filesystem::FileOpen(entry, CLowIO::ModeRead);
        if (file == Filesystem::InvalidFileHandle())
            continue;
        ReadWhole(file);
        open.push_back(file);
        if (open.size() == 2)
        {
            for (Filesystem::FileHandle handle : open)
                Filesystem::FileClose(handle);
            open.clear();
        }
    }
    for (Filesystem::FileHandle handle : open)
        Filesystem::FileClose(handle);
    return 0;
}
