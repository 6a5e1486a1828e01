#pragma once

#include "Root/Source/Base/CSerialize.h"
#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <vector>

namespace tinyxml2
{
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace Library
{

// Saves reflected objects into XML files and loads them back. The document's root element ("Root" when
// written) holds a path of section elements; the last one holds an "object" element per stored object.
//
//   Routing::CRoutingSettings settings;
//   Library::CSerializeXml::SimpleLoad("settings.xml", {"Routing"}, settings);  // false: defaults stay
class CSerializeXml : public Root::CSerialize
{
    DECLARE_CLASS(Library::CSerializeXml)

public:
    using ElementPath = std::vector<Root::CString>;

    explicit CSerializeXml(uint32_t memberFilter = 0, bool typeCheck = true);
    // Saves nothing: a writer is written by Close or Flush.
    ~CSerializeXml() override;

    using CSerialize::Serialize;
    // A writer writes its file first.
    void Close() override;
    bool Serialize(Root::CBaseObject& object) override;
    // While reading: fills the object from its own "object" element, found beforehand, where Serialize looks for
    // it by name among the current element's children (a search as long as the children, for every object).
    bool LoadObjectFrom(tinyxml2::XMLElement& element, Root::CBaseObject& object);
    // Closes in the current mode and opens the same file again in the new one.
    void SetMode(EMode mode) override;
    // Turns an open document from reading to writing or back in place: nothing is read or written, and every element
    // stays where it is (pointers into the document keep valid). Ignored while closed or for ModeNone.
    void SwitchMode(EMode mode);
    // Writes the document, creating the file's folder when it is missing.
    bool Flush() override;
    uint32_t GetMemorySize() const override;
    // Reading loads the file, its first element becoming the current one; writing starts a document
    // holding "Root". False for ModeNone or a file that cannot be read as XML, which leaves it closed.
    virtual bool Open(Root::CFilePath const& path, EMode mode);
    // Writing into the file's current document, so that what is not written again stays: a missing file
    // starts a document holding "Root"; a file that cannot be read as XML fails, and is never written over.
    bool OpenForUpdate(Root::CFilePath const& path);

    // Null while closed.
    tinyxml2::XMLDocument* GetXmlDocument() const;
    Root::CFilePath const& GetFilename() const { return m_path; }
    tinyxml2::XMLElement* GetLastSerializedElement() const { return m_pLastSerializedElement; }

    // While open: the element, or the root for null, becomes the current one.
    void SetXmlSerializationElement(tinyxml2::XMLElement* element);
    // False when closed, without root or when the path is missing (reading creates nothing).
    bool SetXmlSerializationElement(ElementPath const& path);
    // While writing: removes the objects stored at the current element and keeps its other children (nested
    // sections), so that the object written next replaces them.
    void RemoveStoredObjects();
    // The element at the path below the root; reading gives null for a missing one, writing creates it.
    tinyxml2::XMLElement* GetXmlSerializationElement(ElementPath const& path) const;
    // The first element named name from the cursor on among its siblings; the cursor moves past the ones
    // looked at. With type checking on, a found element of another type fails.
    bool FindXmlElement(tinyxml2::XMLElement*& cursor, Root::CString const& name, Root::CString const& type) const;

    // "map/roads/settings" gives map, roads, settings.
    static ElementPath ConvertKey(Root::CString const& key);
    // One object at an element path, with the members flagged MfSer and without type texts.
    static bool SimpleLoad(Root::CFilePath const& path, ElementPath const& elementPath, Root::CBaseObject& object);
    // The file afterwards holds only this object.
    static bool SimpleSave(Root::CFilePath const& path, ElementPath const& elementPath, Root::CBaseObject& object);

private:
    // One object through a local serializer in the mode: open, find or create the path, serialize, and write.
    static bool SimpleSerialize(Root::CFilePath const& path, EMode mode, ElementPath const& elementPath,
                                Root::CBaseObject& object);

    std::unique_ptr<tinyxml2::XMLDocument> m_pDocument;
    tinyxml2::XMLElement* m_pCurrentElement = nullptr;
    Root::CFilePath m_path;
    tinyxml2::XMLElement* m_pLastSerializedElement = nullptr;
};

}  // namespace Library
