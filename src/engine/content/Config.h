#pragma once

#include "engine/content/Fields.h"

namespace engine {

/// The application's configuration, content/config.lua: a table of sections. A service.
class Config {
public:
    Config();

    /// Reads a section as any type that a field may have, usually a struct with Describe. A section that is absent
    /// gives the type's default; so does a faulty one, which is logged.
    template <class T>
    T Section(std::string_view name) const
    {
        T section{};
        return read(name, &section, TypeOf<T>) ? std::move(section) : T{};
    }

    /// Lays the sections of another content file over those read so far.
    void Overlay(const std::string& fileName);

private:
    bool read(std::string_view name, void* into, const ValueType& type) const;

    std::vector<std::shared_ptr<const Document>> documents;
};

} // namespace engine
