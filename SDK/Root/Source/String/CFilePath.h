#pragma once

#include "Root/Source/String/CString.h"

namespace Root
{
// A file or folder path: a CString whose only separator is '/' (a '\' becomes '/' on construction and
// assignment). Pure text: nothing here touches the file system. An "item" is a run of characters without
// '/'; several '/' in a row separate items like one.
//
//   Root::CFilePath path = Root::CFilePath("res\\voices") / "en.pak/hello.ogg";  // res/voices/en.pak/hello.ogg
//   Root::CFilePath package, entry;
//   path.ParsePakPath(package, entry);                                            // res/voices/en.pak, hello.ogg
class CFilePath : public CString
{
public:
    // Walks the items of a path, which must outlive the enumerator and stay unchanged.
    //
    //   for (auto items = path.GetItemEnumerator(); items.GetNext();)
    //       Use(items.GetItem());
    class CItemEnumerator
    {
    public:
        explicit CItemEnumerator(const CFilePath& path);

        // Moves to the next item; false when none is left.
        bool GetNext();
        CFilePath GetItem() const;
        // The path from its beginning up to the end of the current item.
        CFilePath GetFullPath() const;

    private:
        const CFilePath& m_path;
        Utf8Iterator m_itStart;
        Utf8Iterator m_itEnd;
    };

    CFilePath() = default;
    // A null s gives an empty path.
    CFilePath(const char* s);
    CFilePath(const CString& s);
    CFilePath(CString&& s);

    // A null s keeps the old text (still corrected).
    CFilePath& operator=(const char* s);
    CFilePath& operator=(const CString& s);
    CFilePath& operator=(CString&& s);

    CFilePath& CorrectPath();
    // Joins with one '/': "maps" + "de" and "maps/" + "/de" give "maps/de"; only one leading '/' of other goes.
    CFilePath& AddPath(const CFilePath& other);
    CFilePath operator/(const char* s) const;
    // Drops the last '/' and what follows; a path without '/' stays.
    CFilePath& TruncatePath();
    // Drops "." items (a leading one stays) and resolves ".." against the item before it:
    // "a/./b/../c" gives "a/c", "../../a" stays, "a/.." gives "".
    CFilePath& SimplifyPath();

    // The text before the last '/'; empty without one.
    CFilePath GetPath() const;
    // The text after the last '/'; the whole path without one.
    CFilePath GetFileName() const;
    // The file name without its last extension: "a/b.tar.gz" gives "b.tar", ".profile" gives "".
    CFilePath GetFileNameNoExt() const;
    // The last extension of the file name, without its dot: "a/b.tar.gz" gives "gz", "a.b/c" gives "".
    CString GetFileNameExt() const;

    // This path below root, simplified and without "." or ".." items: "res/maps/./x.map" below "res" gives
    // "maps/x.map". Empty when this path does not start with the text of root (matched as text, not by items).
    CFilePath Extract(const CFilePath& root) const;
    // Splits at the first ".pak/" (any case): "a/en.PAK/x/y.ogg" gives package "a/en.PAK" and entry "x/y.ogg".
    // False, with both outputs untouched, when the path does not run through a package.
    bool ParsePakPath(CFilePath& package, CFilePath& entry) const;

    CItemEnumerator GetItemEnumerator() const { return CItemEnumerator(*this); }
};
}  // namespace Root
