/*
 * Reads a texture back by attaching it to a temporary framebuffer, which needs a current GL
 * context, and then binds the framebuffer that was bound before.
 */
#include "Support/GL/TextureReadback.h"

#include "Renderer/Source/3D/Rendering/OpenGL/GLStates.h"
#include "Renderer/Source/3D/Resources/CTexture.h"

#include "PAL/Graphics/GL/CLowGL.h"

namespace MorvaTest
{
std::vector<uint8_t> ReadTexturePixels(const Library::CTexture& texture)
{
    const GLuint name = Renderer::NameOf(texture.GetTextureState());
    const int width = texture.GetWidth();
    const int height = texture.GetHeight();
    GLint previous = 0;
    CLowGL::glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    CLowGL::glGenFramebuffers(1, &framebuffer);
    CLowGL::glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    CLowGL::glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    std::vector<uint8_t> pixels;
    // A texture name of 0, or a format that GL cannot render to, skips the read and leaves the
    // result empty.
    if (name != 0 && CLowGL::glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
    {
        pixels.resize(static_cast<size_t>(width) * height * 4);
        // Rows of RGBA bytes are multiples of 4, so this alignment adds no padding: width 3 gives
        // 12 bytes. An alignment of 8 would write 16 and overrun the buffer.
        CLowGL::glPixelStorei(GL_PACK_ALIGNMENT, 4);
        CLowGL::glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    CLowGL::glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    CLowGL::glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}
}  // namespace MorvaTest
