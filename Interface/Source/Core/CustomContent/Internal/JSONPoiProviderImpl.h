#pragma once

#include "Core/CustomContent/GeneralSparseCustomPoiContainer.h"
#include "Core/CustomContent/JSONPoiProvider.h"

#include <memory>
#include <mutex>
#include <string>

namespace Morva::CustomContent
{
// The content of one custom POI JSON file, registered with the content manager, which shares its ownership until it
// is unloaded or the engine stops. Icon requests go to the main thread, to the icons loader, and its images to the
// engine thread.
class JSONPoiProviderImpl final : public JSONPoiProvider,
                                  public GeneralSparseCustomPoiContainer,
                                  public std::enable_shared_from_this<JSONPoiProviderImpl>
{
public:
    // file: what tells the file apart from any other, whatever path names it.
    explicit JSONPoiProviderImpl(std::string file) : m_file(std::move(file)) {}

    // On the engine thread; the caller waits for it. False as well when no engine runs.
    bool LoadFromFile(const Root::CFilePath& path);
    // Registers the content with the content manager, once loaded, in place of any content of the same file; false
    // when the content manager has no provider id left.
    bool Register();

    void Unload() override;
    void SetIconsLoader(IconsLoaderFunction&& loader) override;
    // True once the request is queued for the main thread; false without a main thread to ask on.
    bool RequestIcons(const std::set<Root::CString>& iconNames,
                      std::shared_ptr<MapReader::CustomSparsePoi::IImageProvider> imageProvider) override;

private:
    // On the main thread: the application's images for the provider, or nothing without a loader.
    void AskForIcons(const std::set<Root::CString>& iconNames,
                     const std::shared_ptr<MapReader::CustomSparsePoi::IImageProvider>& imageProvider);

    const std::string m_file;
    std::mutex m_loaderMutex;
    IconsLoaderFunction m_iconsLoader;
};
}  // namespace Morva::CustomContent
