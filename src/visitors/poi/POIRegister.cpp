/*
 * Caches the points of the loaded scenes and ranks them for visitors. A scene load only drops the
 * cache, and the next AllPOIs call fills it; CurrentPointOfInterests ranks a filtered copy once a
 * frame and hands that list to all who ask within the frame.
 */
#include "visitors/poi/POIRegister.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"

using namespace engine;

void POIRegister::OnEnable()
{
    SingletonComponent::OnEnable();
    Use<Scenes>().Loaded.Subscribe(this, [this] { allPOIs.reset(); });
}

void POIRegister::OnDisable()
{
    SingletonComponent::OnDisable();
    Use<Scenes>().Loaded.Unsubscribe(this);
}

const Refs<InteractionPOI>& POIRegister::AllPOIs()
{
    if (!allPOIs)
        allPOIs = FindAllLoaded<InteractionPOI>();
    return *allPOIs;
}

Refs<InteractionPOI> POIRegister::AvailablePOIs()
{
    Refs<InteractionPOI> available = AllPOIs();
    // Dropping destroyed points here lets the ranking use its pointers unchecked.
    std::erase_if(available, [](const InteractionPOI* poi) { return !poi || !poi->POIAvailableForFreeChoice(); });
    return available;
}

const Refs<InteractionPOI>& POIRegister::CurrentPointOfInterests()
{
    constexpr float ShareOfWhims = 0.2f;
    constexpr std::size_t Candidates = 10;
    if (std::exchange(frameCount, Time::Frame()) == Time::Frame())
        return _currentPOIs;

    _currentPOIs = AvailablePOIs();
    if (Random::Value() > ShareOfWhims) {
        SortBy(_currentPOIs, [](const InteractionPOI* poi) { return -poi->POIAttractiveness(); });
    } else {
        // A random order could put worthless points first, so they are removed; the sort by
        // attractiveness merely places them last.
        std::erase_if(_currentPOIs, [](const InteractionPOI* poi) { return poi->POIAttractiveness() <= 0; });
        SortBy(_currentPOIs, [](const InteractionPOI*) { return Random::Value(); });
    }
    _currentPOIs.resize(std::min(_currentPOIs.size(), Candidates));
    return _currentPOIs;
}
