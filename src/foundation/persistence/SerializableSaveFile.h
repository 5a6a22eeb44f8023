#pragma once

#include "engine/core/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace VLM::Pelmo {

struct Entry {
    std::string Key;
    std::string Value;
};

/// The content of a save file, and its form as XML.
struct SerializableSaveFile {
    /// In the order in which their keys were first set.
    std::vector<Entry> Entries;

    static engine::Result<SerializableSaveFile> FromXml(std::string_view bytes);
    std::string ToXml() const;

    /// Removes every entry with this key.
    void DeleteKey(const std::string& key);
};

} // namespace VLM::Pelmo
