/*
 * Keeps a name-to-class map that stores only the address of each ClassInfo, so a registered one
 * must outlive the registry.
 */
#include "engine/content/ClassRegistry.h"

namespace engine {

void ClassRegistry::AddAs(const std::string& name, const ClassInfo& info)
{
    // emplace leaves an existing entry alone, so adding the same class again under its name
    // passes.
    if (classes.emplace(name, &info).first->second != &info)
        Panic(("two classes are registered as " + name).c_str());
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const
{
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : found->second;
}

} // namespace engine
