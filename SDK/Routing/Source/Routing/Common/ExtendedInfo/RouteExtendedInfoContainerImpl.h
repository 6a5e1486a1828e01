#pragma once

#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfo.h"

#include <memory>
#include <string>

namespace Root
{
class JSONObject;
}  // namespace Root

namespace RouteCompute
{
class RouteExtendedInfoTreeElementBase;

// The debugging records of one search in a tree of square tiles that grows outward from the first record, so that
// a map view asks for one rectangle without scanning the search. Filled on the search's thread, read after it.
//
//   RouteCompute::RouteExtendedInfoContainerImpl container;
//   container.AddOrModifyExtendedInfo(record);
//   container.PostprocessEntries();
//   auto shown = container.GetExtendedInfo(viewRect, 5);
class RouteExtendedInfoContainerImpl : public Routing::IRouteExtendedInfoContainer
{
public:
    RouteExtendedInfoContainerImpl();
    ~RouteExtendedInfoContainerImpl() override;

    Routing::RouteExtendedInfoList GetExtendedInfo(const Library::LONGRECT& rect, unsigned int level) const override;
    // Stores a copy, or merges it into the record of the same element and level. A record beyond the root grows
    // the root by one step; one still outside after it is not stored.
    void AddOrModifyExtendedInfo(const Routing::RouteExtendedInfo& info);
    // Derives every record's nextNodesLog from the visits the others received; run once per search.
    void PostprocessEntries();

    // The records as objects of the array under key; nothing (not even the key) for an empty container.
    void ToJson(Root::JSONObject& json, const std::string& key) const;
    // Adds the records of the array under key. A missing key or log array throws std::runtime_error "key:value
    // does not exist!" after the records before it were added.
    void FromJson(Root::JSONObject& json, const Root::CString& key);

private:
    std::shared_ptr<RouteExtendedInfoTreeElementBase> m_pRoot;
};
}  // namespace RouteCompute
