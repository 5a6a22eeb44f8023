#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class FileSystem;

/// The player's preferences, reached as `Use<Preferences>()`: whole numbers, floats and texts by key. They are read
/// on first use, and written by Save and when the world ends. A damaged file is set aside, with a warning.
class Preferences {
public:
    /// On the world's file system.
    Preferences();
    explicit Preferences(FileSystem& files);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// A key that is absent, or that holds another kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { set(key, value); }
    void SetFloat(std::string_view key, float value) { set(key, value); }
    void SetString(std::string_view key, std::string value) { set(key, std::move(value)); }

    bool HasKey(std::string_view key) const { return values.contains(key); }
    void DeleteKey(std::string_view key);

    /// Writes the file if anything has changed. A failure is logged, and the changes wait for the next try.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    void load();

    FileSystem& files;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

} // namespace engine
