/*
 * Owns the temporary folder of the process and turns relative names into real paths below its two
 * roots. The first Get creates the folder and points the file layer at it; the destructor undoes
 * both in reverse order. The file helpers take real paths, such as those Writable and Bundle
 * return.
 */
#include "Fuzz/Support/FuzzRoots.h"

#include "PAL/Filesystem/CMorvaWritable.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace MorvaFuzz
{
namespace
{
constexpr const char* kBundle = "bundle";
constexpr const char* kWritable = "data";

std::string Join(const std::string& folder, std::string_view relative)
{
    // An empty name gives the folder itself, without a trailing slash.
    return relative.empty() ? folder : folder + "/" + std::string(relative);
}
}  // namespace

const CFuzzRoots& CFuzzRoots::Get()
{
    static const CFuzzRoots s_roots;
    return s_roots;
}

CFuzzRoots::CFuzzRoots() : m_strFolder((std::filesystem::temp_directory_path() / "morva-fuzz-XXXXXX").string())
{
    // mkdtemp replaces the six X characters inside the string itself, so every path joined later
    // uses the final name.
    if (mkdtemp(m_strFolder.data()) == nullptr)
        std::abort();
    for (const char* root : {kBundle, kWritable})
        std::filesystem::create_directories(Join(m_strFolder, root));
    CMorvaWritable::setupMorvaPaths(
        {.bundle = Join(m_strFolder, kBundle), .writable = Join(m_strFolder, kWritable), .override = {}});
}

CFuzzRoots::~CFuzzRoots()
{
    // The file layer lets go of the paths before the folder goes; a failed removal is ignored, not
    // thrown out of a destructor.
    CMorvaWritable::setupMorvaPaths({});
    std::error_code error;
    std::filesystem::remove_all(m_strFolder, error);
}

std::string CFuzzRoots::Writable(std::string_view relative) const
{
    return Join(Join(m_strFolder, kWritable), relative);
}

std::string CFuzzRoots::Bundle(std::string_view relative) const
{
    return Join(Join(m_strFolder, kBundle), relative);
}

void CFuzzRoots::ClearWritable() const
{
    // Walks the top level only, since remove_all takes whole subfolders; the root itself stays for
    // the next run.
    for (const auto& entry : std::filesystem::directory_iterator(Writable()))
        std::filesystem::remove_all(entry.path());
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A new file rather than an emptied one: ext4 writes an emptied file's old blocks out first, which takes
    // milliseconds on every input.
    std::error_code error;
    std::filesystem::remove(path, error);
    FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file != nullptr && std::fwrite(data, 1, size, file) == size;
    // fclose is tested before the write result, so a short write still closes the file, and an
    // error met while flushing counts too.
    if (file == nullptr || std::fclose(file) != 0 || !written)
        std::abort();
}

void WriteFile(const std::string& path, std::string_view text)
{
    WriteFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace MorvaFuzz
