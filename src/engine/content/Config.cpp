/*
 * Answers requests for configuration sections from a list of loaded documents, the latest in
 * front. The constructor loads the base file, Overlay puts another before it, and read takes a
 * section from the first document that has it.
 */
#include "engine/content/Config.h"

#include "engine/content/Script.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Reads plain values only.
class ConfigReader final : public Reader {
public:
    explicit ConfigReader(const Document& document) : document(document) {}

    Authored* Resolve(const Value&, const Cast&) override
    {
        Fail("the configuration cannot refer to objects");
        return nullptr;
    }

    std::shared_ptr<Asset> ReadAsset(const Value&, const AssetKind&) override
    {
        Fail("the configuration cannot hold assets");
        return nullptr;
    }

private:
    std::string describePlace() const override { return document.fileName; }

    const Document& document;
};

} // namespace

Config::Config()
{
    Overlay("config.lua");
}

void Config::Overlay(const std::string& fileName)
{
    // A file that fails to run is logged and leaves the earlier documents in force.
    if (const auto document = Script::Run(fileName))
        documents.insert(documents.begin(), *document);
    else
        Log::Error("{}", document.Message());
}

bool Config::read(std::string_view name, void* into, const ValueType& type) const
{
    for (const auto& document : documents) {
        if (document->root[name].IsNil())
            continue;
        // One document decides alone. Sections are not merged, so a field that an overlay's
        // section leaves out gets its default, even if an older document sets it.
        ConfigReader reader(*document);
        const Reader::Step step(reader, name);
        type.read(into, document->root[name], reader);
        if (!reader.GetStatus())
            Log::Error("{}", reader.GetStatus().Message());
        // On false, Section drops the partly filled value and gives a fresh default.
        return bool(reader.GetStatus());
    }
    return false;
}

} // namespace engine
