#pragma once

// The search module: text search over the loaded maps and typed coordinates, and the roads at a position.
//
//   Search::ISDKSearch* search = Search::ISDKSearch::SharedInstance();
//   search->Initialize();  // after the map manager
//   search->GetGeocoder()->Search(Search::CSearchRequest("Avenue de la Costa")).Then(..., Library::InlineExecutor());
//   search->GetReverseGeocoder()->GetSelectionAsync(position).Then(..., Library::InlineExecutor());
namespace Search
{
class ISDKGeocoder;
class ISDKReverseGeocoder;

class ISDKSearch
{
public:
    virtual ~ISDKSearch() = default;

    // The running engine context's module (Context::CEngineContext); throws std::logic_error while none runs.
    static ISDKSearch* SharedInstance();

    virtual void Initialize() = 0;
    // Cancels the running searches and waits for them.
    virtual void Deinitialize() = 0;
    virtual ISDKGeocoder* GetGeocoder() = 0;
    virtual ISDKReverseGeocoder* GetReverseGeocoder() = 0;
};
}  // namespace Search
