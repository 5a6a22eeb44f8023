#pragma once

#include "engine/content/Fields.h"

namespace engine {

/// The classes that content may name. Each folder adds its own in its Register.cpp. A service.
class ClassRegistry {
public:
    /// Under their own names, without namespaces.
    template <class... Classes>
    void Add()
    {
        (AddAs(ClassOf<Classes>().Name(), ClassOf<Classes>()), ...);
    }

    /// For a class whose own name is taken.
    void AddAs(const std::string& name, const ClassInfo& info);

    const ClassInfo* Find(std::string_view name) const;

private:
    std::map<std::string, const ClassInfo*, std::less<>> classes;
};

} // namespace engine
