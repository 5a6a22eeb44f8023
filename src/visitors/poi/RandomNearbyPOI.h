/*
 * Keeps the two points of one kind that are nearest to this one, and picks between them at random.
 * They are gathered at the start, and again when NextPOI finds the list empty or one of them
 * destroyed.
 */
#pragma once

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "visitors/poi/POIRegister.h"

/// Hands visitors on to one of the two nearest points of a kind.
template <class T>
class RandomNearbyPOI : public InteractionPOI {
public:
    bool POIAvailableForFreeChoice() const override { return false; }

    InteractionPOI* NextPOI() override
    {
        const bool knewNone = pois.empty();
        if (knewNone || engine::Contains(pois, nullptr))
            gather();
        return knewNone || pois.empty() ? nullptr : pois[engine::Random::Index(pois.size())].Get();
    }

protected:
    RandomNearbyPOI() = default;

    void OnStart() override { gather(); }

private:
    void gather()
    {
        pois.clear();
        for (InteractionPOI* poi : POIRegister::Instance().AllPOIs()) {
            // A destroyed entry is null, and the cast of null is null, so it is skipped too.
            if (T* ofKind = dynamic_cast<T*>(poi))
                pois.emplace_back(ofKind);
        }
        engine::SortBy(pois, [this](const T* poi) { return engine::Distance(poi->Location().Position(), Position()); });
        // The minimum keeps a list of one from growing by a null entry, which NextPOI would take
        // for a destroyed point.
        pois.resize(std::min<std::size_t>(pois.size(), 2));
    }

    engine::Refs<T> pois;
};

class RandomConsumptionPOI : public RandomNearbyPOI<ConsumptionPOI> {};

class RandomTrashPOI : public RandomNearbyPOI<TrashBinPOI> {};
