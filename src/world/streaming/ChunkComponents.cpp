/*
 * Connects scene objects with streaming. A proxy object is switched against its chunk's loaded
 * state as ChunkLoadStateNotifier reports it, the chunks below an object are gathered into one
 * group loader, and a streaming member's moves between sectors are followed for the log.
 */
#include "world/streaming/ChunkComponents.h"

#include "world/streaming/ChunkLoadStateNotifier.h"

using namespace engine;

void ProxyObjectLoader::Describe(Fields<ProxyObjectLoader>& fields)
{
    fields.Optional("proxyObject", &ProxyObjectLoader::proxyObject);
}

Status ProxyObjectLoader::Validate() const
{
    if (!ToProxyChunk())
        return Fail("needs a StreamingChunk beside it");
    return {};
}

void ProxyObjectLoader::OnEnable()
{
    ChunkLoadStateNotifier::Instance().ChunkStateChanged.Subscribe(this, [this](StreamingChunk& source, bool loaded) {
        // The notifier speaks for many chunks, so those of others are passed over.
        if (&source == ToProxyChunk())
            showProxy(!loaded);
    });
    // The event tells of changes only, so the present state is read once here.
    if (const StreamingChunk* chunk = ToProxyChunk())
        showProxy(!ChunkLoadStateNotifier::IsChunkLoaded(*chunk));
}

void ProxyObjectLoader::OnDisable()
{
    // The notifier may be gone already, and then there is nothing to unsubscribe from.
    if (ChunkLoadStateNotifier* notifier = ChunkLoadStateNotifier::Existing())
        notifier->ChunkStateChanged.Unsubscribe(this);
}

void ProxyObjectLoader::showProxy(bool shown)
{
    if (proxyObject)
        proxyObject->SetActive(shown);
    else
        Log::Warning("Proxy not set");
}

void LoadSubChunks::OnWake()
{
    groupLoader = GetObject().Add<GroupLoader>([this](GroupLoader& loader) {
        // The chunks are gathered once on waking, so one added below later does not join the
        // group.
        for (const Ref<StreamingChunk>& chunk : FindAllInChildren<StreamingChunk>())
            loader.sectors.push_back(chunk->GetSector());
    });
}

void MZ8_TileLoader::OnEnable()
{
    // Kept in a field so that OnDisable unsubscribes from the same member.
    member = FindComponent<StreamingMember>();
    if (!member)
        return;
    member->MembershipChanged.Subscribe(this, [](const Refs<Sector>&, const Refs<Sector>& joined) {
        for (const Ref<Sector>& sector : joined)
            if (const MZ8Tile* tile = sector ? sector->FindComponent<MZ8Tile>() : nullptr)
                return Log::Info("{}", tile->Path());
    });
}

void MZ8_TileLoader::OnDisable()
{
    SectorLoader::OnDisable();
    if (member)
        member->MembershipChanged.Unsubscribe(this);
}
