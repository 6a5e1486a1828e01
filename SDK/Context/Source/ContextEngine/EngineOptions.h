#pragma once

#include "Root/Source/String/CFilePath.h"

#include <vector>

namespace PAL
{
class CVirtualClock;
}  // namespace PAL

namespace Context
{
// The modules an engine context makes beside the dispatcher, the timer, the worker pools and the map manager, which
// it always has. A module brings the modules it is made over: routing brings search and traffic, position brings
// search. Search starts whenever it is made; traffic brought by routing only is made but not started.
enum class EModule
{
    Search,
    Traffic,
    Routing,
    Position,
    Audio,
    // The repeating hand-over of the resources loaded in the background, for the renderer.
    Resources,
};

struct EngineOptions
{
    // The engine's modules, all but the resource hand-over.
    std::vector<EModule> modules = {EModule::Search, EModule::Traffic, EModule::Routing, EModule::Position,
                                    EModule::Audio};
    // Installed before anything starts and until everything has stopped; null for the host's clocks. It must
    // outlive the context.
    PAL::CVirtualClock* virtualClock = nullptr;
    // The audio module's voices, instead of the voices storage folder. Initialised here so that g++ does not take
    // options that leave it out ({.modules = ...}) for missing an initialiser.
    Root::CFilePath voicesFolder{};
};
}  // namespace Context
