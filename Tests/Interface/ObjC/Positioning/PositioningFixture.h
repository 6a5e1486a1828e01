#pragma once

// The fixture of the Objective-C positioning and driving tests: the engine with its position module on a virtual
// clock (PositioningEngine), an MVPositioning of the test's own over the process's positioning manager, and what the
// test made released while the engine still runs, as an application lets it go before the framework stops.

#import "ObjC/Positioning/MVPositioning.h"

#include "Interface/ObjC/Positioning/PositioningEngine.h"

#include "ObjCRuntime/AutoreleasePool.h"
#include "Support/ObjC/ObjCTest.h"

#include <chrono>
#include <optional>

namespace InterfaceTest
{
class PositioningFixture : public MorvaTest::ObjCTest
{
protected:
    void TearDown() override
    {
        [m_positioning release];
        m_positioning = nil;
        m_pool.reset();
        m_engine.reset();
        ObjCTest::TearDown();
    }

    void Start()
    {
        m_engine.emplace();
        m_pool.emplace();
        m_positioning = [[MVPositioning alloc] initSingleton];
    }

    // At 7.42 E, 5 m accurate.
    static MVPosition* At(double latitude, double speed, double course)
    {
        MVGeoCoordinate* const coordinate = [[[MVGeoCoordinate alloc] initWithLatitude:latitude
                                                                             longitude:7.42] autorelease];
        return [[[MVPosition alloc] initWithCoordinate:coordinate
                                      latitudeAccuracy:5.0
                                     longitudeAccuracy:5.0
                                      altitudeAccuracy:0.0
                                                 speed:speed
                                                course:course] autorelease];
    }

    std::optional<PositioningEngine> m_engine;
    std::optional<ObjCRuntime::AutoreleasePool> m_pool;
    MVPositioning* m_positioning = nil;
};
}  // namespace InterfaceTest
