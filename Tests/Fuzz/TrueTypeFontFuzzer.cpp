// Feeds arbitrary bytes to the check of the developer GUI's font file, and each font it takes to Dear ImGui's build
// of its font atlas, as the GUI does: the check reads only within the bytes, and the rasteriser within a font it
// takes. ImGui is built without the sanitizers, so the font's last byte lies before a page that no read may touch.
#include "Renderer/Source/3D/Gui/TrueTypeFontCheck.h"

#include <imgui.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

namespace
{
// The bytes copied to end where a page that may not be read starts.
class GuardedCopy
{
public:
    GuardedCopy(const uint8_t* data, size_t size)
    {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        m_length = (size + page - 1) / page * page + page;
        void* const pages = mmap(nullptr, m_length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            std::abort();
        m_pages = static_cast<uint8_t*>(pages);
        mprotect(m_pages + m_length - page, page, PROT_NONE);
        m_data = m_pages + m_length - page - size;
        std::memcpy(m_data, data, size);
    }
    ~GuardedCopy() { munmap(m_pages, m_length); }
    GuardedCopy(const GuardedCopy&) = delete;
    GuardedCopy& operator=(const GuardedCopy&) = delete;

    uint8_t* Data() const { return m_data; }

private:
    uint8_t* m_pages = nullptr;
    size_t m_length = 0;
    uint8_t* m_data = nullptr;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!Renderer::TrueTypeFontFault(std::span<const unsigned char>(data, size)).empty())
        return 0;
    const GuardedCopy font(data, size);
    ImFontAtlas atlas;
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    atlas.AddFontFromMemoryTTF(font.Data(), static_cast<int>(size), 12.0f, &config);
    atlas.Build();
    return 0;
}
