#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Value.h"

#include <initializer_list>
#include <unordered_map>

namespace engine {

/// How values of one type are read from content and copied. Codec.h has those that need no declaring.
template <class T>
struct Codec;

/// Turns Values into C++ values, and keeps the first fault together with the place where it was found. After a
/// fault reading may go on; its results are thrown away.
///
/// Most classes only list their fields. One with a notation of its own declares
/// `void FromContent(const Value&, Reader&)` and calls Read for the parts.
class Reader {
public:
    virtual ~Reader() = default;

    /// Adds a key or a position to the place that faults name, for as long as it lives.
    class Step {
    public:
        Step(Reader& reader, std::string_view key);
        Step(Reader& reader, std::size_t index);
        ~Step();

    private:
        Reader& reader;
        std::size_t length;
    };

    template <class T>
    void Read(const Value& value, T& into)
    {
        Codec<T>::Read(into, value, *this);
    }

    /// Reads a table's entry if it is there, and tells whether it is.
    template <class T>
    bool Optional(const Value& table, std::string_view key, T& into)
    {
        const Value& value = table[key];
        if (value.IsNil())
            return false;
        const Step step(*this, key);
        Read(value, into);
        return true;
    }

    template <class T>
    void Required(const Value& table, std::string_view key, T& into)
    {
        if (!Optional(table, key, into))
            Missing(key);
    }

    /// Reports any other entry of the table as unknown.
    void Allow(const Value& table, std::initializer_list<std::string_view> keys);
    /// The positional values of a plain list; anything else is a fault, and gives none.
    const std::vector<Value>& List(const Value& value);

    template <class... Args>
    void Fail(fmt::format_string<Args...> format, Args&&... args)
    {
        Report(engine::Fail(format, std::forward<Args>(args)...));
    }
    void Report(const Status& outcome);
    void Expected(std::string_view what, const Value& found);
    void Missing(std::string_view key);
    const Status& GetStatus() const { return status; }

    /// Tells a load that is spread over frames how much was done. One unit is about a microsecond.
    void AddWork(int units) { work += units; }

    /// The object, or its first component, that the value points to and that fits the cast; null after a fault.
    virtual Authored* Resolve(const Value& value, const Cast& cast) = 0;
    virtual std::shared_ptr<Asset> ReadAsset(const Value& value, const AssetKind& kind) = 0;
    /// Makes the class that the table names, or else `fallback`, and reads its fields; null after a fault.
    std::unique_ptr<Authored> ReadInstance(const Value& value, const ClassInfo& fallback, const Cast& cast);

protected:
    /// The file and object being read.
    virtual std::string describePlace() const = 0;

    int work = 0;

private:
    std::string fieldPath;
    Status status;
};

/// Knows, while a tree of objects is copied, which copy stands for which original.
class Copier {
public:
    void Map(const Authored& original, Authored& copy) { copies[original.GetLifetime().Key()] = &copy; }
    /// Null for what lies outside the tree.
    Authored* CopyOf(Lifetime original) const;
    /// Copies every declared field between two instances of one class.
    void CopyFields(Authored& to, const Authored& from);
    /// A new instance of the same class with the same fields.
    std::unique_ptr<Authored> Clone(const Authored& original);

private:
    std::unordered_map<std::uint64_t, Authored*> copies;
};

} // namespace engine
