#pragma once

#include <string>

// The host's graphics commands, on the machine's OpenGL ES context (Mesa's llvmpipe where there is no GPU;
// MESA_GLES_VERSION_OVERRIDE=2.0 gives an OpenGL ES 2 context):
//
//   MorvaHost gl-info              the renderer's capability report: vendor, renderer, version, capabilities,
//                                  formats and shader precisions
//   MorvaHost texture FILE OUT.png loads a PNG, JPEG, BMP, DDS or MFTC file as the engine's texture, draws it into
//                                  a render target and writes what the target holds
namespace MorvaHost
{
// False when no context can be made.
bool PrintGLInfo();
// False when the file cannot be read or loaded, or the picture cannot be written; each is printed with its reason.
bool DrawTexture(const std::string& file, const std::string& picture);
}  // namespace MorvaHost
