#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "foundation/persistence/IPlayerPrefs.h"

#include <optional>
#include <vector>

/// Booleans, vectors, rotations, colours and arrays on top of any store of texts. An array is a little-endian record
/// that begins with its ArrayType, kept as Base64; a single vector, rotation or colour is an array of floats.
///
/// A getter's default stands in only for an absent key. A damaged record, or one of another type, is logged and reads
/// as an empty array, a zero vector, no rotation or a clear colour. The array setters log and refuse an empty array.
class ExtendedPrefs {
public:
    enum class ArrayType : char { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

    /// The store must outlive this view.
    explicit ExtendedPrefs(VLM::Pelmo::IPlayerPrefs& lowerLayer) : lowerLayer(lowerLayer) {}

    /// Like the other setters it answers whether the value was stored; a single number always is.
    bool SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name, bool defaultValue = false) const;

    bool SetVector2(const std::string& key, engine::Vector2 value);
    bool SetVector3(const std::string& key, engine::Vector3 value);
    bool SetQuaternion(const std::string& key, engine::Quaternion value);
    bool SetColor(const std::string& key, engine::Color value);

    engine::Vector2 GetVector2(const std::string& key, engine::Vector2 defaultValue = {}) const;
    engine::Vector3 GetVector3(const std::string& key, engine::Vector3 defaultValue = {}) const;
    engine::Quaternion GetQuaternion(const std::string& key, engine::Quaternion defaultValue = {}) const;
    engine::Color GetColor(const std::string& key, engine::Color defaultValue = engine::Color::Clear) const;

    bool SetIntArray(const std::string& key, const std::vector<int32_t>& values);
    bool SetFloatArray(const std::string& key, const std::vector<float>& values);
    bool SetVector2Array(const std::string& key, const std::vector<engine::Vector2>& values);
    bool SetVector3Array(const std::string& key, const std::vector<engine::Vector3>& values);
    bool SetQuaternionArray(const std::string& key, const std::vector<engine::Quaternion>& values);
    bool SetColorArray(const std::string& key, const std::vector<engine::Color>& values);
    bool SetBoolArray(const std::string& key, const std::vector<bool>& values);
    /// Also refuses a string of more than 255 UTF-16 code units.
    bool SetStringArray(const std::string& key, const std::vector<std::string>& values);

    /// An absent key gives `size` copies of `fill`.
    std::vector<int32_t> GetIntArray(const std::string& key, int32_t fill = 0, size_t size = 0) const;
    std::vector<float> GetFloatArray(const std::string& key, float fill = 0, size_t size = 0) const;
    std::vector<engine::Vector2> GetVector2Array(const std::string& key, engine::Vector2 fill = {},
                                                 size_t size = 0) const;
    std::vector<engine::Vector3> GetVector3Array(const std::string& key, engine::Vector3 fill = {},
                                                 size_t size = 0) const;
    std::vector<engine::Quaternion> GetQuaternionArray(const std::string& key, engine::Quaternion fill = {},
                                                       size_t size = 0) const;
    std::vector<engine::Color> GetColorArray(const std::string& key, engine::Color fill = {}, size_t size = 0) const;
    std::vector<bool> GetBoolArray(const std::string& key, bool fill = false, size_t size = 0) const;
    std::vector<std::string> GetStringArray(const std::string& key, const std::string& fill = {},
                                            size_t size = 0) const;

    /// Logs which kind of array the key holds.
    void ShowArrayType(const std::string& key) const;

private:
    template <class T>
    bool setNumbers(const std::string& key, ArrayType type, const std::vector<T>& values);
    template <class T>
    std::vector<T> getNumbers(const std::string& key, ArrayType type, T fill, size_t size) const;
    template <class T>
    T getFloatsAs(const std::string& key, T ifAbsent, T ifTooFew) const;
    std::string record(const std::string& key) const;

    VLM::Pelmo::IPlayerPrefs& lowerLayer;
};
