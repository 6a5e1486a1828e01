#pragma once

#include "PAL/Graphics/GL/CLowGL.h"

#include <string>

namespace PAL::Graphics::Internal
{
// The process's EGL display, context and pbuffer: a surfaceless Mesa display, else the first EGL device; an OpenGL
// ES 3 context, else OpenGL ES 2; current on the calling thread.
class CEglContext
{
public:
    CEglContext() = default;
    CEglContext(const CEglContext&) = delete;
    CEglContext& operator=(const CEglContext&) = delete;
    ~CEglContext() { Release(); }

    // False, with the reason in error, when no display, configuration, context or current pbuffer can be had.
    bool Create(std::string& error);
    // Releases the context and its pbuffer; the display stays for the next context.
    void Release();
    bool IsCreated() const { return m_pContext != nullptr; }
    // Whether the context is current on the calling thread.
    bool IsCurrent() const;
    // The display's extension names.
    const char* GetExtensions() const { return m_szExtensions; }
    // Fills the table with the entry points of the current context.
    void LoadFunctions(TGLFunctions& functions) const;

private:
    bool OpenDisplay(std::string& error);
    bool CreateContext(int major);

    void* m_pDisplay = nullptr;
    void* m_pConfig = nullptr;
    void* m_pContext = nullptr;
    void* m_pSurface = nullptr;
    int m_nMajor = 0;
    const char* m_szExtensions = nullptr;
};
}  // namespace PAL::Graphics::Internal
