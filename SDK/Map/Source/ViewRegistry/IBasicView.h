#pragma once

#include <cstdint>

namespace PAL::Graphics
{
class IHostView;
}  // namespace PAL::Graphics

namespace Map
{
// A view the engine draws on a native drawing target of the host, owned by the list of live views and drawn each
// time its own repeating render timer fires.
class IBasicView
{
public:
    virtual ~IBasicView() = default;

    // The host's drawing target the view was made on.
    virtual PAL::Graphics::IHostView* GetNativeView() const = 0;
    // The id of the view's render timer; 0 while it has none.
    virtual const uint32_t& GetRenderTimerId() const = 0;
    virtual void Resize(int width, int height) = 0;
    virtual void Enable(bool enable) = 0;
    virtual void Render(float deltaSeconds) = 0;
};
}  // namespace Map
