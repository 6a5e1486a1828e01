/*
 * Keeps the OpenGL ES entry points as three macro lists, so that code needed once per entry can be
 * generated from a single place. A user passes in its own macro X, and the list expands to one
 * X(...) per entry. X takes four arguments for the core and extension lists, and a fifth, the
 * substitute's name, for the OpenGL ES 3 list. CEglContext::LoadFunctions expands all three to
 * fill a TGLFunctions table by name; it loads glRenderbufferStorage by a line of its own, as that
 * entry is in none of the lists.
 */
#pragma once

// The OpenGL ES entry points the engine calls, each as X(result, name, (parameters), (arguments)). The table of
// CLowGL holds one pointer per entry, filled from the context when it is made; tests replace single pointers to
// count or observe calls. Entries of OpenGL ES 3 and of extensions may stay null on a context without them: their
// callers test the capability first.

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <GLES3/gl3.h>

// These are OpenGL ES 2 entries, loaded by the same names at either API level. With the loader's
// macro, the glClear entry becomes functions.glClear =
// Proc<decltype(functions.glClear)>("glClear"), so the spelling must match the real entry point
// and a table member. The parentheses around parameters and arguments keep their commas inside one
// macro argument; an entry without parameters still needs (). Each line but the last must end in a
// backslash, and a // comment inside the list would swallow the entries after it.
#define MORVA_GL_FUNCTIONS(X)                                                                                          \
    X(void, glActiveTexture, (GLenum texture), (texture))                                                              \
    X(void, glAttachShader, (GLuint program, GLuint shader), (program, shader))                                        \
    X(void, glBindAttribLocation, (GLuint program, GLuint index, const GLchar* name), (program, index, name))          \
    X(void, glBindBuffer, (GLenum target, GLuint buffer), (target, buffer))                                            \
    X(void, glBindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer))                             \
    X(void, glBindRenderbuffer, (GLenum target, GLuint renderbuffer), (target, renderbuffer))                          \
    X(void, glBindTexture, (GLenum target, GLuint texture), (target, texture))                                         \
    X(void, glBlendFunc, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor))                                         \
    X(void, glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage),                            \
      (target, size, data, usage))                                                                                     \
    X(void, glBufferSubData, (GLenum target, GLintptr offset, GLsizeiptr size, const void* data),                      \
      (target, offset, size, data))                                                                                    \
    X(GLenum, glCheckFramebufferStatus, (GLenum target), (target))                                                     \
    X(void, glClear, (GLbitfield mask), (mask))                                                                        \
    X(void, glClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))                                  \
    X(void, glClearDepthf, (GLfloat depth), (depth))                                                                   \
    X(void, glColorMask, (GLboolean r, GLboolean g, GLboolean b, GLboolean a), (r, g, b, a))                           \
    X(void, glCompileShader, (GLuint shader), (shader))                                                                \
    X(void, glCompressedTexImage2D,                                                                                    \
      (GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border,                 \
       GLsizei imageSize, const void* data),                                                                           \
      (target, level, internalformat, width, height, border, imageSize, data))                                         \
    X(GLuint, glCreateProgram, (), ())                                                                                 \
    X(GLuint, glCreateShader, (GLenum type), (type))                                                                   \
    X(void, glCullFace, (GLenum mode), (mode))                                                                         \
    X(void, glDeleteBuffers, (GLsizei n, const GLuint* buffers), (n, buffers))                                         \
    X(void, glDeleteFramebuffers, (GLsizei n, const GLuint* framebuffers), (n, framebuffers))                          \
    X(void, glDeleteProgram, (GLuint program), (program))                                                              \
    X(void, glDeleteRenderbuffers, (GLsizei n, const GLuint* renderbuffers), (n, renderbuffers))                       \
    X(void, glDeleteShader, (GLuint shader), (shader))                                                                 \
    X(void, glDeleteTextures, (GLsizei n, const GLuint* textures), (n, textures))                                      \
    X(void, glDepthFunc, (GLenum func), (func))                                                                        \
    X(void, glDepthMask, (GLboolean flag), (flag))                                                                     \
    X(void, glDepthRangef, (GLfloat n, GLfloat f), (n, f))                                                             \
    X(void, glDisable, (GLenum cap), (cap))                                                                            \
    X(void, glDisableVertexAttribArray, (GLuint index), (index))                                                       \
    X(void, glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))                             \
    X(void, glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices),                            \
      (mode, count, type, indices))                                                                                    \
    X(void, glEnable, (GLenum cap), (cap))                                                                             \
    X(void, glEnableVertexAttribArray, (GLuint index), (index))                                                        \
    X(void, glFinish, (), ())                                                                                          \
    X(void, glFramebufferRenderbuffer,                                                                                 \
      (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer),                              \
      (target, attachment, renderbuffertarget, renderbuffer))                                                          \
    X(void, glFramebufferTexture2D,                                                                                    \
      (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level),                               \
      (target, attachment, textarget, texture, level))                                                                 \
    X(void, glFrontFace, (GLenum mode), (mode))                                                                        \
    X(void, glGenBuffers, (GLsizei n, GLuint * buffers), (n, buffers))                                                 \
    X(void, glGenFramebuffers, (GLsizei n, GLuint * framebuffers), (n, framebuffers))                                  \
    X(void, glGenRenderbuffers, (GLsizei n, GLuint * renderbuffers), (n, renderbuffers))                               \
    X(void, glGenTextures, (GLsizei n, GLuint * textures), (n, textures))                                              \
    X(void, glGenerateMipmap, (GLenum target), (target))                                                               \
    X(void, glGetActiveAttrib,                                                                                         \
      (GLuint program, GLuint index, GLsizei bufSize, GLsizei * length, GLint * size, GLenum * type, GLchar * name),    \
      (program, index, bufSize, length, size, type, name))                                                             \
    X(void, glGetActiveUniform,                                                                                        \
      (GLuint program, GLuint index, GLsizei bufSize, GLsizei * length, GLint * size, GLenum * type, GLchar * name),    \
      (program, index, bufSize, length, size, type, name))                                                             \
    X(GLint, glGetAttribLocation, (GLuint program, const GLchar* name), (program, name))                               \
    X(void, glGetBooleanv, (GLenum pname, GLboolean * data), (pname, data))                                            \
    X(void, glGetBufferParameteriv, (GLenum target, GLenum pname, GLint * params), (target, pname, params))            \
    X(GLenum, glGetError, (), ())                                                                                      \
    X(void, glGetFloatv, (GLenum pname, GLfloat * data), (pname, data))                                                \
    X(void, glGetFramebufferAttachmentParameteriv, (GLenum target, GLenum attachment, GLenum pname, GLint * params),   \
      (target, attachment, pname, params))                                                                             \
    X(void, glGetIntegerv, (GLenum pname, GLint * data), (pname, data))                                                \
    X(void, glGetProgramInfoLog, (GLuint program, GLsizei bufSize, GLsizei * length, GLchar * infoLog),                \
      (program, bufSize, length, infoLog))                                                                             \
    X(void, glGetProgramiv, (GLuint program, GLenum pname, GLint * params), (program, pname, params))                  \
    X(void, glGetRenderbufferParameteriv, (GLenum target, GLenum pname, GLint * params), (target, pname, params))      \
    X(void, glGetShaderInfoLog, (GLuint shader, GLsizei bufSize, GLsizei * length, GLchar * infoLog),                  \
      (shader, bufSize, length, infoLog))                                                                              \
    X(void, glGetShaderPrecisionFormat, (GLenum shadertype, GLenum precisiontype, GLint * range, GLint * precision),   \
      (shadertype, precisiontype, range, precision))                                                                   \
    X(void, glGetShaderiv, (GLuint shader, GLenum pname, GLint * params), (shader, pname, params))                     \
    X(const GLubyte*, glGetString, (GLenum name), (name))                                                              \
    X(void, glGetTexParameteriv, (GLenum target, GLenum pname, GLint * params), (target, pname, params))               \
    X(GLint, glGetUniformLocation, (GLuint program, const GLchar* name), (program, name))                              \
    X(void, glGetVertexAttribiv, (GLuint index, GLenum pname, GLint * params), (index, pname, params))                 \
    X(void, glHint, (GLenum target, GLenum mode), (target, mode))                                                      \
    X(GLboolean, glIsEnabled, (GLenum cap), (cap))                                                                     \
    X(void, glLineWidth, (GLfloat width), (width))                                                                     \
    X(void, glLinkProgram, (GLuint program), (program))                                                                \
    X(void, glPixelStorei, (GLenum pname, GLint param), (pname, param))                                                \
    X(void, glReadPixels,                                                                                              \
      (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels),                     \
      (x, y, width, height, format, type, pixels))                                                                     \
    X(void, glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))                       \
    X(void, glShaderSource, (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length),          \
      (shader, count, string, length))                                                                                 \
    X(void, glStencilFunc, (GLenum func, GLint ref, GLuint mask), (func, ref, mask))                                   \
    X(void, glStencilMask, (GLuint mask), (mask))                                                                      \
    X(void, glStencilOp, (GLenum fail, GLenum zfail, GLenum zpass), (fail, zfail, zpass))                              \
    X(void, glTexImage2D,                                                                                              \
      (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border, GLenum format,   \
       GLenum type, const void* pixels),                                                                               \
      (target, level, internalformat, width, height, border, format, type, pixels))                                    \
    X(void, glTexParameterf, (GLenum target, GLenum pname, GLfloat param), (target, pname, param))                     \
    X(void, glTexSubImage2D,                                                                                           \
      (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format,         \
       GLenum type, const void* pixels),                                                                               \
      (target, level, xoffset, yoffset, width, height, format, type, pixels))                                          \
    X(void, glUniform1f, (GLint location, GLfloat v0), (location, v0))                                                 \
    X(void, glUniform1fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))             \
    X(void, glUniform1i, (GLint location, GLint v0), (location, v0))                                                   \
    X(void, glUniform1iv, (GLint location, GLsizei count, const GLint* value), (location, count, value))               \
    X(void, glUniform2fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))             \
    X(void, glUniform3fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))             \
    X(void, glUniform4fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))             \
    X(void, glUniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value),            \
      (location, count, transpose, value))                                                                             \
    X(void, glUseProgram, (GLuint program), (program))                                                                 \
    X(void, glVertexAttribPointer,                                                                                     \
      (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* pointer),              \
      (index, size, type, normalized, stride, pointer))                                                                \
    X(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))

// OpenGL ES 3 entries, each with the name of the extension entry that stands for it on an OpenGL ES 2 context
// (nullptr: none).
#define MORVA_GL3_FUNCTIONS(X)                                                                                         \
    X(void, glBlitFramebuffer,                                                                                         \
      (GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1,         \
       GLbitfield mask, GLenum filter),                                                                                \
      (srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter), "glBlitFramebufferNV")                   \
    X(void, glInvalidateFramebuffer, (GLenum target, GLsizei numAttachments, const GLenum* attachments),               \
      (target, numAttachments, attachments), nullptr)                                                                  \
    X(void, glRenderbufferStorageMultisample,                                                                          \
      (GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height),                          \
      (target, samples, internalformat, width, height), "glRenderbufferStorageMultisampleEXT")                         \
    X(void, glBindVertexArray, (GLuint array), (array), "glBindVertexArrayOES")                                        \
    X(void, glDeleteVertexArrays, (GLsizei n, const GLuint* arrays), (n, arrays), "glDeleteVertexArraysOES")           \
    X(void, glGenVertexArrays, (GLsizei n, GLuint * arrays), (n, arrays), "glGenVertexArraysOES")                      \
    X(void, glCopyBufferSubData,                                                                                       \
      (GLenum readTarget, GLenum writeTarget, GLintptr readOffset, GLintptr writeOffset, GLsizeiptr size),             \
      (readTarget, writeTarget, readOffset, writeOffset, size), nullptr)                                               \
    X(void, glProgramParameteri, (GLuint program, GLenum pname, GLint value), (program, pname, value), nullptr)       \
    X(const GLubyte*, glGetStringi, (GLenum name, GLuint index), (name, index), nullptr)

// Entries of extensions alone, by their own names.
#define MORVA_GL_EXTENSION_FUNCTIONS(X)                                                                                \
    X(void, glDiscardFramebufferEXT, (GLenum target, GLsizei numAttachments, const GLenum* attachments),               \
      (target, numAttachments, attachments))
