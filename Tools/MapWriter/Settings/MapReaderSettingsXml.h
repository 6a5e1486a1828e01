#pragma once

#include <optional>
#include <string>

// The map reader's part of a settings file ("settings.xml" or "settings_local.xml" below the application root):
//
//   <Root><MapReaderSettings><object>
//     <file_handling value="MapReader::CMapReaderSettings::EFileHandling::MemoryMapped"/>
//   </object></MapReaderSettings></Root>
//
// The value is the constant's fully qualified name; "file_handling" decides how map files are opened.
namespace MapWriter
{
enum class EFileHandling
{
    Compressed,    // through the block-compressed map-file reader
    UnCompressed,  // as plain files
    MemoryMapped,
};

struct MapReaderSettings
{
    // No "file_handling" element when unset.
    std::optional<EFileHandling> fileHandling;
    // Written as the value instead of the qualified name ("MemoryMapped", "2").
    std::optional<std::string> rawFileHandling;
};

// "MapReader::CMapReaderSettings::EFileHandling::Compressed" and so on.
std::string QualifiedName(EFileHandling handling);
// A whole settings document holding the one section.
std::string BuildMapReaderSettingsXml(const MapReaderSettings& settings);
}  // namespace MapWriter
