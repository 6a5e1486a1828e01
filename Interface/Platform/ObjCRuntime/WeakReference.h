#pragma once

#import <Foundation/NSObject.h>

namespace ObjCRuntime
{
// A reference that does not retain its object and reads nil once the object has been deallocated. This runtime has
// no zeroing weak references, so every weak reference of the interface (a delegate, an adapter's weak self, a
// registry of views) is one of these: a slot in one table that -[NSObject dealloc] clears for its object.
//
//   ObjCRuntime::WeakReference m_delegate;
//   m_delegate.Reset(delegate);
//   id delegate = m_delegate.Get();   // nil once the delegate was deallocated
//
// Any thread may set, read and destroy one. A read that races with the last release of the object on another thread
// is no safer than a plain pointer (the runtime cannot refuse a retain to an object in its dealloc), so the interface
// reads its weak references on the thread that releases their objects: the main thread. An object whose class frees
// it without reaching -[NSObject dealloc] (some of GNUstep's own classes do) is not cleared: refer weakly only to
// objects of the application's and the interface's classes.
class WeakReference
{
public:
    WeakReference() = default;
    explicit WeakReference(id object) { Reset(object); }
    WeakReference(const WeakReference& other) { CopyFrom(other); }
    WeakReference& operator=(const WeakReference& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~WeakReference() { Reset(nil); }

    // Refers to object from now on (nil: to nothing).
    void Reset(id object);
    // The object, retained and autoreleased into the caller's pool, or nil once it was deallocated.
    id Get() const;

private:
    friend struct WeakTable;
    void CopyFrom(const WeakReference& other);

    id m_object = nil;  // read and written under the table's lock
};
}  // namespace ObjCRuntime
