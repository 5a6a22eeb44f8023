#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// The nearest few of whatever is offered, nearest first, and of two as near the one of the lower index. So what is
/// kept does not depend on the order of the offers.
template <std::size_t Capacity>
class Nearest {
public:
    void Offer(std::size_t index, float distance);
    std::span<const std::size_t> Indices() const { return {indices.data(), count}; }

private:
    bool precedes(std::size_t place, std::size_t index, float distance) const
    {
        return distances[place] < distance || (distances[place] == distance && indices[place] < index);
    }

    std::array<std::size_t, Capacity> indices;
    std::array<float, Capacity> distances;
    std::size_t count = 0;
};

template <std::size_t Capacity>
void Nearest<Capacity>::Offer(std::size_t index, float distance)
{
    if (count == Capacity && precedes(Capacity - 1, index, distance))
        return;
    std::size_t place = count < Capacity ? count++ : Capacity - 1;
    for (; place > 0 && !precedes(place - 1, index, distance); --place) {
        indices[place] = indices[place - 1];
        distances[place] = distances[place - 1];
    }
    indices[place] = index;
    distances[place] = distance;
}

/// Where an agent stands and how far it looks, for the search of its neighbours.
struct Onlooker {
    Vector3 position;
    float sight = 0; ///< Metres.
    float height = 0;
    bool squeezing = false; ///< Held up for so long that it minds the others no more, though they still mind it.
};

/// Who is near whom in a crowd. Two see each other within the geometric mean of their sights, at heights that differ by
/// less than the height of the first of them. Each is compared only with those in its own cell of a grid on the ground
/// and in the eight round it, cells as wide as the farthest sight, so that the search grows with the crowd and not
/// with the square of it. The cells are hashed into a table of about twice as many slots as there are onlookers:
/// ground where nobody stands takes no memory, however large the park.
class Neighbourhood {
public:
    static constexpr std::size_t MaxNeighbours = 6;

    void Find(std::span<const Onlooker> onlookers);
    /// Of the onlooker at `index`, nearest first.
    std::span<const std::size_t> Of(std::size_t index) const { return nearest[index].Indices(); }

private:
    /// Numbers that wrap round rather than overflow at the ends.
    using Cell = std::array<std::uint32_t, 2>;
    struct Entry {
        Cell cell;
        std::uint32_t index = 0;
    };

    std::size_t slotOf(Cell cell) const;
    void offerPairs(std::span<const Onlooker> onlookers, std::size_t index, Cell cell, std::size_t from);

    std::vector<Nearest<MaxNeighbours>> nearest;
    std::vector<Cell> cells; ///< Of each onlooker.
    /// For each slot, where its entries start in `bySlot`; one more at the end.
    std::vector<std::uint32_t> slotStarts;
    /// The onlookers, slot after slot and in their order within each.
    std::vector<Entry> bySlot;
    int slotBits = 0;
};

} // namespace engine
