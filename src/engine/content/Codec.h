#pragma once

#include "engine/content/FieldTable.h"
#include "engine/core/Names.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

#include <map>

namespace engine {

template <class T>
const FieldTable& FieldsOf();

template <class T>
const ClassInfo& ClassOf();

namespace detail {

void ReadPlain(bool& into, const Value& value, Reader& reader);
void ReadPlain(double& into, const Value& value, Reader& reader);
void ReadPlain(float& into, const Value& value, Reader& reader);
void ReadPlain(std::string& into, const Value& value, Reader& reader);
void ReadPlain(Vector2& into, const Value& value, Reader& reader);
void ReadPlain(Vector3& into, const Value& value, Reader& reader);
void ReadPlain(Vector4& into, const Value& value, Reader& reader);
void ReadPlain(Quaternion& into, const Value& value, Reader& reader);
void ReadPlain(Color& into, const Value& value, Reader& reader);
void ReadPlain(Rectangle& into, const Value& value, Reader& reader);
void ReadPlain(Bounds& into, const Value& value, Reader& reader);
long long ReadInteger(const Value& value, Reader& reader, double min, double max);
long long ReadEnum(const Value& value, Reader& reader, const EnumNames& names);

template <class T>
concept Described = requires
{
    &T::Describe;
};

template <class T>
concept HasNotation = requires(T& into, const Value& value, Reader& reader)
{
    into.FromContent(value, reader);
};

} // namespace detail

/// Flags, numbers and texts; an `enum class` by the name of its value; a vector as `{x, y, z}` or one number for all
/// axes; a rotation as Euler angles; a colour as "#RRGGBB", "#RRGGBBAA" or `{r, g, b, a}`; a rectangle as
/// `{x, y, width, height}`; bounds as `{center = ..., size = ...}`; and any struct with Describe or FromContent,
/// whose `Status Validate() const` is run if it has one.
template <class T>
struct Codec {
    static void Read(T& into, const Value& value, Reader& reader)
    {
        if constexpr (std::is_enum_v<T>) {
            into = static_cast<T>(detail::ReadEnum(value, reader, detail::NamesOf<T>()));
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            into = static_cast<T>(detail::ReadInteger(value, reader, static_cast<double>(std::numeric_limits<T>::min()),
                                                      static_cast<double>(std::numeric_limits<T>::max())));
        } else if constexpr (detail::Described<T> || detail::HasNotation<T>) {
            FieldsOf<T>().Read(&into, value, reader);
            if constexpr (requires { Status(into.Validate()); })
                if (reader.GetStatus())
                    reader.Report(into.Validate());
        } else {
            detail::ReadPlain(into, value, reader);
        }
    }

    static void Copy(T& to, const T& from, Copier& copier)
    {
        if constexpr (std::is_copy_assignable_v<T>)
            to = from;
        if constexpr (detail::Described<T>)
            FieldsOf<T>().Copy(&to, &from, copier);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& into, const Value& value, Reader& reader)
    {
        reader.Read(value, into.emplace(T{}));
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, Copier& copier)
    {
        to.reset();
        if (from)
            Codec<T>::Copy(to.emplace(T{}), *from, copier);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& into, const Value& value, Reader& reader)
    {
        into.clear();
        for (const Value& item : reader.List(value)) {
            const Reader::Step step(reader, into.size());
            T element{};
            reader.Read(item, element);
            into.push_back(std::move(element));
        }
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, Copier& copier)
    {
        to.clear();
        for (const T& item : from) {
            T element{};
            Codec<T>::Copy(element, item, copier);
            to.push_back(std::move(element));
        }
    }
};

template <class T, std::size_t Count>
struct Codec<std::array<T, Count>> {
    static void Read(std::array<T, Count>& into, const Value& value, Reader& reader)
    {
        const std::vector<Value>& items = reader.List(value);
        if (items.size() != Count)
            return reader.Fail("expected {} values, found {}", Count, items.size());
        for (std::size_t i = 0; i < Count; ++i) {
            const Reader::Step step(reader, i);
            reader.Read(items[i], into[i]);
        }
    }

    static void Copy(std::array<T, Count>& to, const std::array<T, Count>& from, Copier& copier)
    {
        for (std::size_t i = 0; i < Count; ++i)
            Codec<T>::Copy(to[i], from[i], copier);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& into, const Value& value, Reader& reader)
    {
        if (!value.AsTable() || !value.AsTable()->items.empty())
            return reader.Expected("named values", value);
        for (const Table::Entry& entry : value.AsTable()->entries)
            reader.Optional(value, entry.key, into[entry.key]);
    }

    static void Copy(Map& to, const Map& from, Copier& copier)
    {
        to.clear();
        for (const auto& [key, item] : from)
            Codec<T>::Copy(to[key], item, copier);
    }
};

/// An object or a component: its table, a path, or a Template. In a copy it points to the copy of its target when
/// that was copied along, and else to the same target.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& into, const Value& value, Reader& reader)
    {
        into = from(reader.Resolve(value, CastTo<T>()));
    }

    static void Copy(Ref<T>& to, const Ref<T>& original, Copier& copier)
    {
        Authored* copy = copier.CopyOf(original.GetLifetime());
        to = copy ? from(copy) : original;
    }

private:
    static Ref<T> from(Authored* target) { return target ? Ref<T>(target->As<T>(), target->GetLifetime()) : Ref<T>(); }
};

template <std::derived_from<Asset> T>
AssetKind KindOf()
{
    AssetKind kind{&ClassOf<T>, &CastTo<T>, nullptr};
    if constexpr (requires(std::string_view name) { T::Open(name); }) {
        kind.open = [](std::string_view name) -> Result<std::shared_ptr<Asset>> {
            auto opened = T::Open(name);
            if (!opened)
                return opened.GetError();
            return std::move(*opened);
        };
    }
    return kind;
}

/// An Asset, by name or as a table. A table that a file uses twice is one asset, and copies share it.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& into, const Value& value, Reader& reader)
    {
        into = std::static_pointer_cast<T>(reader.ReadAsset(value, KindOf<std::remove_const_t<T>>()));
    }

    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, Copier&) { to = from; }
};

/// An Authored part of any registered class derived from `T`. A copy gets its own.
template <class T>
struct Codec<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& into, const Value& value, Reader& reader)
    {
        into.reset(static_cast<T*>(reader.ReadInstance(value, ClassOf<T>(), CastTo<T>()).release()));
    }

    static void Copy(std::unique_ptr<T>& to, const std::unique_ptr<T>& from, Copier& copier)
    {
        to.reset(from ? static_cast<T*>(copier.Clone(*from).release()) : nullptr);
    }
};

template <class T>
inline constexpr ValueType TypeOf{
    [](void* into, const Value& value, Reader& reader) { Codec<T>::Read(*static_cast<T*>(into), value, reader); },
    [](void* to, const void* from, Copier& copier) {
        Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copier);
    },
    typeid(T)};

} // namespace engine
