#pragma once

#include "Traffic/Source/OpenLR/Decoder/DecoderProperties.h"

namespace Library
{
class IExecutor;
}

namespace OpenLR
{
// What the decoding steps run with: the tuning values and the two pools.
struct DecoderContext
{
    COpenLRDecoderProperties properties;  // a copy: steps on the common pool may outlive the traffic manager
    Library::IExecutor& trafficPool;  // steps that follow a map read still on its way, failure handlers
    Library::IExecutor& commonPool;   // the line worker's steps after a route still on its way
};
}  // namespace OpenLR
