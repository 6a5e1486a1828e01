#include "Support/GL/GLContext.h"

namespace MorvaTest
{
void GLRendererTest::SetUp()
{
    ASSERT_TRUE(Renderer::CRenderer::Instantiate());
    ASSERT_TRUE(Renderer::CRenderer::ms_pRenderer->CreateView(&m_View)) << "no OpenGL ES context on this machine";
}

void GLRendererTest::TearDown()
{
    Renderer::CRenderer::Destroy();
}

GLint GetInteger(GLenum name)
{
    GLint value = 0;
    CLowGL::glGetIntegerv(name, &value);
    return value;
}

bool IsEnabled(GLenum capability)
{
    return CLowGL::glIsEnabled(capability) == GL_TRUE;
}
}  // namespace MorvaTest
