#pragma once

#include <filesystem>
#include <string>

namespace MorvaTest
{
// Paths of the build a test binary belongs to, read at run time from MorvaTestPaths.txt, which configuring writes
// at the top of the build folder (Tests/Support/CMakeLists.txt) and which is found upward from the running binary.
// Compiled in, these absolute paths made every clone compile the files that use them anew. Each throws
// std::runtime_error when no such file lies above the binary.

// The checkout the build was configured from.
std::filesystem::path SourceFolder();
// The maps folder of the host program's default data, where the build writes the built Monaco (Apps/CMakeLists.txt).
std::filesystem::path DefaultMapsFolder();
// The Monaco extract with the synthetic guidance tags of Data/osm/monaco-guidance.osc, and the maps folder of the
// "monaco-guidance" map the build makes from it (Apps/CMakeLists.txt).
std::filesystem::path GuidanceExtract();
std::filesystem::path GuidanceMapsFolder();
// The maps folder the build makes from the extract Data/osm/<name>.osm.pbf: "monaco" is the default map's; "andorra",
// "krems" and "north-bayreuth" are built into folders of their own (Apps/CMakeLists.txt).
std::filesystem::path ExtractMapsFolder(const std::string& name);
// The host program the build made.
std::filesystem::path HostProgram();
// The C++ and the Objective-C flavour of the interface's demo (Apps/MorvaApiDemo).
std::filesystem::path ApiDemoProgram();
std::filesystem::path ApiDemoObjCProgram();
// The loopback server of the online services' recorded answers (Tools/MorvaServices).
std::filesystem::path ServicesProgram();
// The content server's data the build makes (Apps/CMakeLists.txt): its catalogue description "catalogue.json" and the
// maps storage folder "maps" of its packages, served by Tools/MorvaServices.
std::filesystem::path ContentFolder();
// The resources folder the build copies beside the host (Apps/CMakeLists.txt).
std::filesystem::path HostResources();
// The fontconfig configuration of the text tests (the DejaVu fonts alone) and their fonts folder.
std::filesystem::path FontsConfigFile();
std::filesystem::path FontsFolder();
// Where the picture tests write what they drew when it is not what they expected.
std::filesystem::path PictureFailuresFolder();
// The reference Vorbis decoder of the audio tests (Tests/Support/AudioReference).
std::filesystem::path VorbisFileDecoder();
}  // namespace MorvaTest
