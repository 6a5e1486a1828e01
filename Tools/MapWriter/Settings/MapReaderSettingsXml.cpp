/*
 * Writes a settings document that holds at most one value, the file handling mode. The value comes
 * either from the enum, turned into its qualified name, or from raw text that takes precedence,
 * and it is escaped before it enters the attribute.
 */
#include "MapWriter/Settings/MapReaderSettingsXml.h"

namespace MapWriter
{
namespace
{
std::string EscapedAttribute(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
    {
        // Works character by character, so the ampersand of an inserted entity is not escaped
        // again: a"b&c becomes a&quot;b&amp;c.
        switch (c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}
}  // namespace

std::string QualifiedName(EFileHandling handling)
{
    const std::string prefix = "MapReader::CMapReaderSettings::EFileHandling::";
    switch (handling)
    {
    case EFileHandling::Compressed:
        return prefix + "Compressed";
    case EFileHandling::UnCompressed:
        return prefix + "UnCompressed";
    case EFileHandling::MemoryMapped:
        return prefix + "MemoryMapped";
    }
    // Reached only by a value outside the enumerators, which yields the bare prefix.
    return prefix;
}

std::string BuildMapReaderSettingsXml(const MapReaderSettings& settings)
{
    std::string member;
    if (settings.rawFileHandling)
        member = *settings.rawFileHandling;
    else if (settings.fileHandling)
        member = QualifiedName(*settings.fileHandling);

    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n  <MapReaderSettings>\n    <object>\n";
    // Tests the optionals and not the text, so a raw value that is set but empty still writes the
    // element with an empty value.
    if (settings.rawFileHandling || settings.fileHandling)
        xml += "      <file_handling value=\"" + EscapedAttribute(member) + "\"/>\n";
    xml += "    </object>\n  </MapReaderSettings>\n</Root>\n";
    return xml;
}
}  // namespace MapWriter
