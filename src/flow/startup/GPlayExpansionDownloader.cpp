/*
 * Looks on start for the main expansion file and goes straight on to the intro if it is there.
 * Otherwise it asks for a fetch and leaves the rest to a routine, which polls the folder kept in
 * expPath until the file turns up, opens it and loads the intro. Without a folder nothing is
 * started, and the error text stays.
 */
#include "flow/startup/GPlayExpansionDownloader.h"

#include "engine/scene/Scenes.h"
#include "engine/streaming/ExpansionFiles.h"
#include "flow/loading/SceneNames.h"

using namespace engine;

namespace {

void GoOnToIntro()
{
    Use<Scenes>().Load(SceneNames::Intro, LoadMode::Replace, Pace::AtOnce);
}

} // namespace

void GPlayExpansionDownloader::Describe(Fields<GPlayExpansionDownloader>& fields)
{
    fields.Required("text", &GPlayExpansionDownloader::text);
}

void GPlayExpansionDownloader::OnStart()
{
    ExpansionFiles& files = Use<ExpansionFiles>();
    const std::optional<std::filesystem::path> folder = files.Folder();
    if (!folder)
        return text->SetText("Error: External storage is not available!");
    expPath = *folder;
    if (files.MainFile(expPath))
        return GoOnToIntro();
    files.Fetch();
    text->SetText("Starting download of OBB expansion file ...");
    StartRoutine(awaitDownload());
}

Routine GPlayExpansionDownloader::awaitDownload()
{
    std::optional<std::filesystem::path> mainFile;
    while (!mainFile) {
        // The wait comes before each look, so the first check falls half a second after the fetch
        // was requested.
        co_await Seconds(0.5f);
        mainFile = Use<ExpansionFiles>().MainFile(expPath);
        Log::Info("OBB still not there...");
    }
    // The exchange sets the flag and gives its old value, so a second run of the routine would end
    // here without opening the file again.
    if (std::exchange(downloadStarted, true))
        co_return;
    if (const Status opened = Use<ExpansionFiles>().Open(*mainFile)) {
        text->SetText("Finished downloading!");
        GoOnToIntro();
    } else {
        Log::Warning("{}", opened.Message());
        text->SetText("Finished downloading! Please restart the app.");
    }
}
