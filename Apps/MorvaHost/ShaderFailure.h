#pragma once

#include <string>

namespace Library
{
class CEffect;
class CShaderFiles;
}  // namespace Library

namespace MorvaHost
{
// Why the effect cannot draw, in a drawing command's words ("the roads' shaders roads.vsh and roads.psh cannot be
// compiled: there is no file res/shaders/opengl/roads.vsh"); empty when it can. A command whose main effect cannot
// draw would write a picture of one flat colour.
std::string ShaderFailure(const char* what, Library::CEffect* effect, const Library::CShaderFiles& files);
}  // namespace MorvaHost
