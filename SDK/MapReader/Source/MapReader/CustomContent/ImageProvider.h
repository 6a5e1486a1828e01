#pragma once

#include "Library/Source/Async/CPromise.h"
#include "MapReader/Source/MapReader/MapContent/IconImage.h"
#include "Root/Source/String/CString.h"

#include <atomic>
#include <map>
#include <memory>

namespace MapReader::CustomSparsePoi
{
// The icon images the application loaded, by icon name.
using IconImages = std::map<Root::CString, std::shared_ptr<IconImage>>;

// Where the application delivers the icon images a custom POI provider asked it for, on any thread.
class IImageProvider
{
public:
    virtual ~IImageProvider() = default;

    virtual void ApplyImage(IconImages images) = 0;
};

// Hands the images of one icon request to the future the provider waits on. Only the first delivery counts;
// dropped without one, it fails that future.
class CImageProvider final : public IImageProvider
{
public:
    // Once.
    Library::CFuture<IconImages> GetImages() { return m_promise.GetFuture(); }

    void ApplyImage(IconImages images) override;

private:
    Library::CPromise<IconImages> m_promise;
    std::atomic<bool> m_bApplied{false};
};
}  // namespace MapReader::CustomSparsePoi
