#pragma once

#include "Routing/Source/Routing/Track/Avoids/AvoidCreation.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace RoutingTest
{
// Junction reads through the map reader facade (which must outlive them), each given a deadline so that a read that
// never answers fails the test instead of hanging it. Reads fail while *failing is set; *count counts them.
inline Routing::AdjacencyReader FacadeJunctionReads(MapReader::ISDKMapReader& facade, const bool* failing = nullptr,
                                                    int* count = nullptr)
{
    using Elements = std::vector<MapReader::IGraphElement::Ptr>;
    return [&facade, failing, count](const MapReader::CAdjacentBufferStart& start)
    {
        if (count != nullptr)
            ++*count;
        if (failing != nullptr && *failing)
            return Library::MakeExceptionalFuture<Elements>(
                std::make_exception_ptr(std::runtime_error("junction read failed")));
        Library::CFuture<Elements> read = facade.GetAdjacentElements(start);
        AwaitInTime(read);
        return read;
    };
}
}  // namespace RoutingTest
