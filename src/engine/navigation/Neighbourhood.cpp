#include "engine/navigation/Neighbourhood.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace engine {
namespace {

/// Cells are a hair wider than the farthest sight, so that rounding never puts two who see each other two cells apart.
constexpr float CellMargin = 1.001f;

} // namespace

void Neighbourhood::Find(std::span<const Onlooker> onlookers)
{
    nearest.assign(onlookers.size(), {});
    if (onlookers.empty())
        return;
    // A sight is some radii, and nobody sees anybody if it is none.
    const float farthest = std::ranges::max(onlookers, {}, &Onlooker::sight).sight;
    if (farthest <= 0)
        return;
    const float cellsPerMetre = 1 / (farthest * CellMargin);
    const std::size_t slotCount = std::bit_ceil(2 * onlookers.size());
    slotBits = std::countr_zero(slotCount);

    // Sorted by slot: counted, summed so that each slot's count says where it ends, and filled backwards from there.
    // Each slot keeps its onlookers in their order, and is left with where it starts.
    cells.clear();
    slotStarts.assign(slotCount + 1, 0);
    for (const Onlooker& onlooker : onlookers) {
        cells.push_back({std::bit_cast<std::uint32_t>(FloorToInt(onlooker.position.x * cellsPerMetre)),
                         std::bit_cast<std::uint32_t>(FloorToInt(onlooker.position.z * cellsPerMetre))});
        ++slotStarts[slotOf(cells.back())];
    }
    std::partial_sum(slotStarts.begin(), slotStarts.end(), slotStarts.begin());
    bySlot.resize(onlookers.size());
    for (std::size_t i = onlookers.size(); i-- > 0;)
        bySlot[--slotStarts[slotOf(cells[i])]] = {cells[i], static_cast<std::uint32_t>(i)};

    // Of two neighbouring cells, only one looks into the other: each looks into itself and the four ahead of it.
    constexpr std::array<Cell, 4> Ahead{{{1, ~0u}, {1, 0}, {1, 1}, {0, 1}}};
    for (std::size_t i = 0; i < onlookers.size(); ++i) {
        offerPairs(onlookers, i, cells[i], i + 1);
        for (const Cell step : Ahead)
            offerPairs(onlookers, i, {cells[i][0] + step[0], cells[i][1] + step[1]}, 0);
    }
}

std::size_t Neighbourhood::slotOf(Cell cell) const
{
    const std::uint64_t key = std::uint64_t{cell[0]} << 32 | cell[1];
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15) >> (64 - slotBits));
}

/// Offers the onlooker at `index` and those in `cell` from the index `from` on to each other. Of two, the height of the
/// first counts.
void Neighbourhood::offerPairs(std::span<const Onlooker> onlookers, std::size_t index, Cell cell, std::size_t from)
{
    const std::size_t slot = slotOf(cell);
    for (std::uint32_t k = slotStarts[slot]; k < slotStarts[slot + 1]; ++k) {
        // Other cells may share the slot.
        if (bySlot[k].cell != cell || bySlot[k].index < from)
            continue;
        const std::size_t first = std::min<std::size_t>(index, bySlot[k].index);
        const std::size_t second = std::max<std::size_t>(index, bySlot[k].index);
        const Vector3 offset = onlookers[second].position - onlookers[first].position;
        const float distance = offset.SquaredLength();
        if (distance < onlookers[first].sight * onlookers[second].sight &&
            std::abs(offset.y) < onlookers[first].height) {
            if (!onlookers[first].squeezing)
                nearest[first].Offer(second, distance);
            if (!onlookers[second].squeezing)
                nearest[second].Offer(first, distance);
        }
    }
}

} // namespace engine
