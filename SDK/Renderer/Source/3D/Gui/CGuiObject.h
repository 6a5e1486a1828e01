#pragma once

namespace Renderer
{
// A developer window of the GUI: Draw draws the whole window, its Begin and End included, once a frame while the
// window is open.
class CGuiObject
{
public:
    virtual ~CGuiObject() = default;
    virtual void Draw() = 0;
};
}  // namespace Renderer
