#pragma once

#include "engine/streaming/Loaders.h"

/// Beside a chunk: shows a cheap stand-in for as long as the chunk is not loaded.
class ProxyObjectLoader : public engine::Component {
public:
    static void Describe(engine::Fields<ProxyObjectLoader>& fields);
    engine::Status Validate() const override;

    engine::StreamingChunk* ToProxyChunk() const { return FindComponent<engine::StreamingChunk>(); }
    engine::Object* ProxyObject() const { return proxyObject; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void showProxy(bool shown);

    engine::Ref<engine::Object> proxyObject;
};

/// Loads the active chunks on and below its object as one group.
class LoadSubChunks : public engine::Component {
protected:
    void OnWake() override;

private:
    engine::Ref<engine::GroupLoader> groupLoader;
};

/// Marks a sector as a tile of the fairground's grid.
class MZ8Tile : public engine::Component {};

/// Logs each tile that the streaming member beside it walks into. It loads nothing.
class MZ8_TileLoader : public engine::SectorLoader {
public:
    bool HasLoaded() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::StreamingMember> member;
};
