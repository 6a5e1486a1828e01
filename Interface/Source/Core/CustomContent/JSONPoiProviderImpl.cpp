/*
 * Loads a POI file into content registered with the content manager, and carries icon requests and
 * their answers between threads. Create works out which file the path means, loads it on the
 * engine thread and then registers it, which first unregisters earlier content of the same file.
 * An icon request hops to the main thread, where the application's loader is called; the answer is
 * converted and goes on to the image provider. The loader has a mutex of its own, apart from the
 * one the base class uses for the POIs.
 */
#include "Core/CustomContent/Internal/JSONPoiProviderImpl.h"

#include "Core/Private/UIThreadDispatcherServiceLocator.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

#include <filesystem>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Morva::CustomContent
{
namespace
{
using MapReader::CustomSparsePoi::IconImages;
using MapReader::CustomSparsePoi::IImageProvider;

MapReader::CMapContentManager& Content()
{
    return Root::CSingleton<MapReader::CMapContentManager>::ref();
}

// The file the file layer reads for the path, as the disk names it; the path itself when no root holds it.
std::string FileOf(const std::string& path)
{
    // Candidates are tried in the order given, and the first that exists decides.
    for (const std::string& candidate : CMorvaWritable::realMorvaPathsForReading(path))
    {
        std::error_code error;
        if (candidate.empty() || !std::filesystem::exists(candidate, error))
            continue;
        // Resolves links and dot segments, so "poi/cafes.json" and "poi/../poi/cafes.json" give
        // one name and the second load replaces the first.
        const std::filesystem::path file = std::filesystem::weakly_canonical(candidate, error);
        return error ? candidate : file.string();
    }
    return path;
}

// The images the application gave, by icon name; an icon it gave none for, or one of no pixels, is left out.
IconImages IconImagesOf(const std::unordered_map<std::string, std::shared_ptr<Map::Image>>& icons)
{
    IconImages images;
    for (const auto& [name, icon] : icons)
    {
        // The target's sizes have 32 bits: a width of 4294967296 would become 0 in the cast below,
        // so such an image is left out.
        if (!icon || !icon->data || icon->ByteCount() == 0 || icon->width > std::numeric_limits<uint32_t>::max() ||
            icon->height > std::numeric_limits<uint32_t>::max())
            continue;
        auto image = std::make_shared<MapReader::IconImage>();
        image->m_nWidth = static_cast<uint32_t>(icon->width);
        image->m_nHeight = static_cast<uint32_t>(icon->height);
        image->m_rgba.assign(icon->data.get(), icon->data.get() + icon->ByteCount());
        images.emplace(Root::CString(name.c_str()), std::move(image));
    }
    return images;
}

// On the engine thread when one runs; the image provider takes them on any.
void HandOver(const std::shared_ptr<IImageProvider>& imageProvider, IconImages images)
{
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    if (!engine)
    {
        imageProvider->ApplyImage(std::move(images));
        return;
    }
    engine->Dispatcher().RunAsync(
        Library::CDispatchedHandler::Create(nullptr, [imageProvider, images = std::move(images)]() mutable
                                            { imageProvider->ApplyImage(std::move(images)); }));
}
}  // namespace

std::shared_ptr<JSONPoiProvider> JSONPoiProvider::Create(const std::string& path)
{
    auto provider = std::make_shared<JSONPoiProviderImpl>(FileOf(path));
    // Registering comes second, so a file that fails to load leaves the earlier content of that
    // file on the maps.
    if (!provider->LoadFromFile(Root::CFilePath(path.c_str())) || !provider->Register())
        return nullptr;
    return provider;
}

bool JSONPoiProviderImpl::LoadFromFile(const Root::CFilePath& path)
{
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    if (!engine)
    {
        MORVA_LOG(Error) << "Custom poi: no engine runs to load " << path.GetBuffer();
        return false;
    }
    bool loaded = false;
    // The handler captures locals by reference, which works because RunSync returns only after it
    // has run.
    engine->Dispatcher().RunSync(Library::CDispatchedHandler::Create(nullptr, [&] { loaded = LoadJsonFile(path); }));
    return loaded;
}

bool JSONPoiProviderImpl::Register()
{
    // One content of a file at a time, however many threads load it.
    static std::mutex registering;
    // Shared by all instances: without it, two threads loading the same file could each find no
    // earlier content and both register theirs.
    const std::lock_guard lock(registering);
    for (const auto& [id, container] : Content().GetContainers())
        if (const auto* earlier = dynamic_cast<const JSONPoiProviderImpl*>(container.get()))
            if (earlier != this && earlier->m_file == m_file)
                Content().Unregister(id);
    // The content manager becomes a co-owner, so the content stays on the maps even if the
    // application drops its pointer. shared_from_this needs an object already held by a shared
    // pointer, as Create makes it.
    return Content().Register(std::shared_ptr<GeneralSparseCustomPoiContainer>(shared_from_this())) != -1;
}

void JSONPoiProviderImpl::Unload()
{
    // This is -1 once the content is off, so a second Unload finds no container and only clears
    // the loader.
    const short id = RegisteredId();
    // Only this very content: after an engine restart the id may name another's.
    const MapReader::CMapContentManager::Containers containers = Content().GetContainers();
    const auto registered = containers.find(id);
    if (registered != containers.end() && registered->second.get() == this)
        Content().Unregister(id);
    SetIconsLoader({});
}

void JSONPoiProviderImpl::SetIconsLoader(IconsLoaderFunction&& loader)
{
    // Declared outside the locked block so that the old loader is destroyed after the unlock.
    // Destroying what it captured may run application code, which could call back in here and
    // block on the mutex.
    IconsLoaderFunction previous;
    {
        const std::lock_guard lock(m_loaderMutex);
        previous = std::exchange(m_iconsLoader, std::move(loader));
    }
}

bool JSONPoiProviderImpl::RequestIcons(const std::set<Root::CString>& iconNames,
                                       std::shared_ptr<IImageProvider> imageProvider)
{
    const std::shared_ptr<IUIThreadDispatcher> mainThread = UIThreadDispatcherServiceLocator::Shared();
    if (!mainThread)
        return false;
    // The weak pointer keeps a queued request from prolonging the content's life; if the content
    // is gone by then, the request is dropped.
    mainThread->Dispatch(
        [content = weak_from_this(), iconNames, imageProvider = std::move(imageProvider)]
        {
            if (const std::shared_ptr<JSONPoiProviderImpl> alive = content.lock())
                alive->AskForIcons(iconNames, imageProvider);
        });
    return true;
}

void JSONPoiProviderImpl::AskForIcons(const std::set<Root::CString>& iconNames,
                                      const std::shared_ptr<IImageProvider>& imageProvider)
{
    // Copied under the lock and called without it, so the loader may itself call SetIconsLoader or
    // Unload.
    IconsLoaderFunction loader;
    {
        const std::lock_guard lock(m_loaderMutex);
        loader = m_iconsLoader;
    }
    // Tested here and not when the request is queued, so a loader set in the meantime still gets
    // it.
    if (!loader)
        return;
    std::unordered_set<std::string> ids;
    for (const Root::CString& name : iconNames)
        ids.insert(name.GetBuffer());
    // The callback holds the image provider and not this content, so the application may answer
    // later, even after the content is gone.
    loader(ids, [imageProvider](const std::unordered_map<std::string, std::shared_ptr<Map::Image>>& icons)
           { HandOver(imageProvider, IconImagesOf(icons)); });
}
}  // namespace Morva::CustomContent
