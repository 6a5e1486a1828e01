#import "ObjCRuntime/WeakReference.h"

#import <objc/runtime.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace ObjCRuntime
{
// The slots of every object that weak references refer to; -[NSObject dealloc] clears an object's slots before the
// object goes. Until the first reference is set, dealloc runs as the runtime has it.
struct WeakTable
{
    std::mutex mutex;
    std::unordered_map<id, std::vector<WeakReference*>> slots;
    std::atomic<std::size_t> referredObjects{0};
    std::atomic<IMP> runtimeDealloc{nullptr};

    static WeakTable& Instance()
    {
        static WeakTable* table = new WeakTable;  // never destroyed: objects are deallocated until the process ends
        return *table;
    }

    // Called with mutex held.
    void Add(id object, WeakReference* reference)
    {
        auto& references = slots[object];
        if (references.empty())
            referredObjects.fetch_add(1, std::memory_order_release);
        references.push_back(reference);
        reference->m_object = object;
    }
    void Remove(WeakReference* reference)
    {
        const auto found = slots.find(reference->m_object);
        reference->m_object = nil;
        if (found == slots.end())
            return;
        auto& references = found->second;
        references.erase(std::remove(references.begin(), references.end(), reference), references.end());
        if (references.empty())
        {
            slots.erase(found);
            referredObjects.fetch_sub(1, std::memory_order_release);
        }
    }
    void Clear(id object)
    {
        if (referredObjects.load(std::memory_order_acquire) == 0)
            return;
        std::lock_guard lock(mutex);
        const auto found = slots.find(object);
        if (found == slots.end())
            return;
        for (WeakReference* reference : found->second)
            reference->m_object = nil;
        slots.erase(found);
        referredObjects.fetch_sub(1, std::memory_order_release);
    }

    // An IMP is called through the type of its method; void (*)() is the cast between function types that the
    // compiler takes as deliberate.
    using Dealloc = void (*)(id, SEL);
    using AnyFunction = void (*)();

    static void ClearingDealloc(id self, SEL command)
    {
        WeakTable& table = Instance();
        table.Clear(self);
        const IMP runtimeDealloc = table.runtimeDealloc.load(std::memory_order_acquire);
        reinterpret_cast<Dealloc>(reinterpret_cast<AnyFunction>(runtimeDealloc))(self, command);
    }
    void HookDealloc()
    {
        static std::once_flag hooked;
        std::call_once(hooked,
                       [this]
                       {
                           // The runtime's dealloc is kept before the hook is in: another thread's object may
                           // reach the hook as soon as it is.
                           Method dealloc = class_getInstanceMethod([NSObject class], @selector(dealloc));
                           runtimeDealloc.store(method_getImplementation(dealloc), std::memory_order_release);
                           method_setImplementation(
                               dealloc, reinterpret_cast<IMP>(reinterpret_cast<AnyFunction>(&ClearingDealloc)));
                       });
    }
};

void WeakReference::Reset(id object)
{
    WeakTable& table = WeakTable::Instance();
    if (object != nil)
        table.HookDealloc();
    std::lock_guard lock(table.mutex);
    if (m_object != nil)
        table.Remove(this);
    if (object != nil)
        table.Add(object, this);
}

void WeakReference::CopyFrom(const WeakReference& other)
{
    if (this == &other)
        return;
    WeakTable& table = WeakTable::Instance();
    std::lock_guard lock(table.mutex);
    if (m_object != nil)
        table.Remove(this);
    if (other.m_object != nil)
        table.Add(other.m_object, this);
}

id WeakReference::Get() const
{
    WeakTable& table = WeakTable::Instance();
    std::lock_guard lock(table.mutex);
    return [[m_object retain] autorelease];
}
}  // namespace ObjCRuntime
